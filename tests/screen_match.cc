/*
 * Compares screens in tests and, on a mismatch, reports where they differ. The string form splits
 * both texts into lines and reports the first line that differs. The list form finds the first
 * differing entry and reuses the string form's message for it. Quoted makes trailing blanks and
 * control bytes visible in each report.
 */
#include "tests/screen_match.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kesta {
namespace {

// The lines of `text`, split after each '\n'; a text ending in '\n' has an empty last
// line, so a missing or extra final newline counts as a difference.
std::vector<std::string_view> LinesOf(std::string_view text) {
  // Example: "a\nb\n" gives {"a", "b", ""}, and an empty text gives one empty line.
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// A line as a C string literal would show it: quoted, control characters escaped.
std::string Quoted(std::string_view line) {
  std::string out = "\"";
  // Read as unsigned, bytes from 0x80 up are copied unchanged instead of being escaped as negative
  // values; a tab becomes "\x09".
  for (unsigned char c : line) {
    if (c == '\f') {
      out += "\\f";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace

::testing::AssertionResult SameScreen(const char* shown_expression, const char* expected_expression,
                                      std::string_view shown, std::string_view expected) {
  if (shown == expected) return ::testing::AssertionSuccess();
  std::vector<std::string_view> shown_lines = LinesOf(shown);
  std::vector<std::string_view> expected_lines = LinesOf(expected);
  size_t common = std::min(shown_lines.size(), expected_lines.size());
  size_t line =
      std::mismatch(shown_lines.begin(), shown_lines.begin() + common, expected_lines.begin())
          .first -
      shown_lines.begin();
  auto at = [line](const std::vector<std::string_view>& lines) {
    return line < lines.size() ? Quoted(lines[line]) : std::string("(no such line)");
  };
  return ::testing::AssertionFailure()
         << shown_expression << " differs from " << expected_expression << " at line " << line + 1
         << ":\n  expected: " << at(expected_lines) << "\n  shown:    " << at(shown_lines)
         << "\n(expected " << expected_lines.size() << " lines, shown " << shown_lines.size()
         << ")";
}

::testing::AssertionResult SameScreen(const char* shown_expression, const char* expected_expression,
                                      const std::vector<std::string>& shown,
                                      const std::vector<std::string>& expected) {
  if (shown == expected) return ::testing::AssertionSuccess();
  // As in the string form, entry equals common when one list is a prefix of the other.
  size_t common = std::min(shown.size(), expected.size());
  size_t entry =
      std::mismatch(shown.begin(), shown.begin() + common, expected.begin()).first - shown.begin();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << shown_expression << " differs from " << expected_expression << " at entry "
          << entry + 1 << " (expected " << expected.size() << " entries, shown " << shown.size()
          << ")";
  if (entry < common) {
    // The nested comparison names its sides "it" and "the one expected", and its message adds the
    // first differing line inside the entry.
    failure << ": "
            << SameScreen("it", "the one expected", shown[entry], expected[entry]).message();
  } else {
    // Past the common entries, only the longer list has an entry at this index, and the report
    // quotes that first extra entry.
    const std::vector<std::string>& longer = entry < shown.size() ? shown : expected;
    failure << ": " << (entry < shown.size() ? "shown" : "expected") << " goes on with "
            << Quoted(longer[entry]);
  }
  return failure;
}

}  // namespace kesta
