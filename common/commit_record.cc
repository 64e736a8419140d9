#include "common/commit_record.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace kesta {
namespace {

constexpr std::string_view kFirstLine = "KESTA COMMIT";
constexpr std::string_view kLastLine = "END";
constexpr std::string_view kRename = "RENAME ";
constexpr std::string_view kDelete = "DELETE ";
constexpr size_t kSuffixLength = 6;

// The lines of `text`, which must end with a line end.
std::optional<std::vector<std::string_view>> LinesOf(std::string_view text) {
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

std::optional<CommitStep> ParseStep(std::string_view line) {
  if (line.starts_with(kDelete)) {
    std::string_view target = line.substr(kDelete.size());
    if (!IsStoredFile(target)) return std::nullopt;
    return CommitStep{"", std::string(target)};
  }
  if (!line.starts_with(kRename)) return std::nullopt;
  std::string_view names = line.substr(kRename.size());
  size_t space = names.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  std::string_view temporary = names.substr(0, space);
  std::string_view target = names.substr(space + 1);
  if (!IsStoredFile(target) || !IsTemporaryOf(temporary, target)) return std::nullopt;
  return CommitStep{std::string(temporary), std::string(target)};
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
  if (name.size() != target.size() + 2 + kSuffixLength) return false;
  if (name[0] != '.' || name.substr(1, target.size()) != target) return false;
  if (name[target.size() + 1] != '.') return false;
  std::string_view suffix = name.substr(target.size() + 2);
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
    if (step.temporary.empty()) {
      text.append(kDelete).append(step.target);
    } else {
      text.append(kRename).append(step.temporary).append(" ").append(step.target);
    }
    text.append("\n");
  }
  return text.append(kLastLine).append("\n");
}

std::optional<CommitRecord> ParseCommitRecord(std::string_view text) {
  auto lines = LinesOf(text);
  if (!lines || lines->size() < 2 || lines->front() != kFirstLine || lines->back() != kLastLine) {
    return std::nullopt;
  }
  CommitRecord record;
  std::set<std::string> targets;
  for (size_t i = 1; i + 1 < lines->size(); ++i) {
    std::optional<CommitStep> step = ParseStep((*lines)[i]);
    if (!step || !targets.insert(step->target).second) return std::nullopt;
    record.push_back(*step);
  }
  return record;
}

}  // namespace kesta
