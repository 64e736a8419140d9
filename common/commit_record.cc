/*
 * Holds the names the program may touch and turns a commit record into text and back.
 * EncodeCommitRecord writes a header line, one WRITE or DELETE line per step with the record in
 * lower-case hex, and an END line. ParseCommitRecord checks the header and END lines, parses each
 * line between them with ParseStep and ParseHex, and refuses a target named twice.
 * TemporaryTemplate and IsTemporaryOf must agree on the "." + name + "." + six characters layout.
 */
#include "common/commit_record.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace kesta {
namespace {

constexpr std::string_view kFirstLine = "KESTA COMMIT";
constexpr std::string_view kLastLine = "END";
constexpr std::string_view kWrite = "WRITE ";
constexpr std::string_view kDelete = "DELETE ";
constexpr size_t kSuffixLength = 6;

// The lines of `text`, which must end with a line end.
std::optional<std::vector<std::string_view>> LinesOf(std::string_view text) {
  // Requiring a final line end refuses a record cut off mid-line, and it means find always finds a
  // '\n' in the loop: "A\nEND\n" gives two lines.
  if (text.empty() || text.back() != '\n') return std::nullopt;
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

constexpr char kHexDigits[] = "0123456789abcdef";

// The value of lower-case hexadecimal digit `c`, or -1.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::vector<uint8_t>> ParseHex(std::string_view hex) {
  // An odd count would leave half a byte; the cap bounds a record to kMaxCommittedRecordSize bytes
  // before anything is allocated.
  if (hex.size() % 2 != 0 || hex.size() > 2 * kMaxCommittedRecordSize) return std::nullopt;
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    // Upper-case digits give -1 and are refused, matching the lower-case digits the encoder
    // writes.
    int high = DigitValue(hex[i]);
    int low = DigitValue(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  return bytes;
}

std::optional<CommitStep> ParseStep(std::string_view line) {
  if (line.starts_with(kDelete)) {
    std::string_view target = line.substr(kDelete.size());
    if (!IsStoredFile(target)) return std::nullopt;
    return CommitStep{std::string(target), std::nullopt};
  }
  if (!line.starts_with(kWrite)) return std::nullopt;
  std::string_view rest = line.substr(kWrite.size());
  // The target is everything before the first space and the rest is hex, so "WRITE OPNS.CTR "
  // parses to an empty record.
  size_t space = rest.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  std::string_view target = rest.substr(0, space);
  std::optional<std::vector<uint8_t>> record = ParseHex(rest.substr(space + 1));
  if (!IsStoredFile(target) || !record) return std::nullopt;
  return CommitStep{std::string(target), std::move(record)};
}

}  // namespace

bool IsStoredFile(std::string_view name) {
  return std::find(kStoredFiles.begin(), kStoredFiles.end(), name) != kStoredFiles.end();
}

std::string TemporaryTemplate(std::string_view target) {
  std::string name = ".";
  name.append(target).append(".").append(kSuffixLength, 'X');
  return name;
}

bool IsTemporaryOf(std::string_view name, std::string_view target) {
  // For "DISA.DAT", 8 characters, a temporary name has 1 + 8 + 1 + 6 = 16 characters.
  if (name.size() != target.size() + 2 + kSuffixLength) return false;
  if (name[0] != '.' || name.substr(1, target.size()) != target) return false;
  if (name[target.size() + 1] != '.') return false;
  std::string_view suffix = name.substr(target.size() + 2);
  // The cast to unsigned char keeps isalnum defined for bytes above 0x7f.
  return std::all_of(suffix.begin(), suffix.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool IsTemporaryFile(std::string_view name) {
  return std::any_of(kStoredFiles.begin(), kStoredFiles.end(),
                     [&](std::string_view target) { return IsTemporaryOf(name, target); });
}

std::string EncodeCommitRecord(const CommitRecord& record) {
  std::string text;
  text.append(kFirstLine).append("\n");
  for (const CommitStep& step : record) {
    if (!step.record) {
      text.append(kDelete).append(step.target);
    } else {
      text.append(kWrite).append(step.target).append(" ");
      // The text grows once and is filled in place, two digits per byte with the high half first:
      // 0x7a gives "7a".
      size_t at = text.size();
      text.resize(at + 2 * step.record->size());
      for (uint8_t byte : *step.record) {
        text[at++] = kHexDigits[byte >> 4];
        text[at++] = kHexDigits[byte & 0xF];
      }
    }
    text.append("\n");
  }
  return text.append(kLastLine).append("\n");
}

std::optional<CommitRecord> ParseCommitRecord(std::string_view text) {
  auto lines = LinesOf(text);
  // Two lines at least, header and END, so a record with no steps is valid and parses to an empty
  // list.
  if (!lines || lines->size() < 2 || lines->front() != kFirstLine || lines->back() != kLastLine) {
    return std::nullopt;
  }
  CommitRecord record;
  std::set<std::string> targets;
  for (size_t i = 1; i + 1 < lines->size(); ++i) {
    std::optional<CommitStep> step = ParseStep((*lines)[i]);
    // A target named twice makes the whole record damaged, not just that step.
    if (!step || !targets.insert(step->target).second) return std::nullopt;
    record.push_back(*step);
  }
  return record;
}

}  // namespace kesta
