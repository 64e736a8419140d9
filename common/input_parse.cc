/*
 * Turns one typed line into a prompt answer. Both parsers refuse an over-long line and trim
 * blanks. A number answer must pass a strict grammar check before strtof converts it, and a text
 * answer is refused if it holds a comma.
 */
#include "common/input_parse.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace kesta {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when `s` is exactly: [sign] digits [. digits] [e [sign] digits], with at least
// one mantissa digit.
bool IsDecimalNumber(std::string_view s) {
  size_t i = 0;
  auto digits = [&] {
    size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i - start;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t mantissa = digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    mantissa += digits();
  }
  // A sign or point alone, as in "-" or ".", has no mantissa digit and is refused, while "5." and
  // ".5" each have one and pass.
  if (mantissa == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // An exponent marker needs digits, so "1e" and "1e+" fail.
    if (digits() == 0) return false;
  }
  return i == s.size();
}

}  // namespace

std::optional<float> ParseNumberAnswer(std::string_view line) {
  if (line.size() > kMaxAnswerLength) return std::nullopt;
  std::string_view s = Trim(line);
  if (s.empty()) return 0.0f;
  if (!IsDecimalNumber(s)) return std::nullopt;
  // strtof needs a null-terminated string, which a string_view does not guarantee.
  std::string text(s);
  float value = std::strtof(text.c_str(), nullptr);
  // Overflow, as in "1e39", makes strtof return infinity, and that answer is refused.
  if (std::isinf(value)) return std::nullopt;
  return value;
}

std::optional<std::string> ParseTextAnswer(std::string_view line) {
  if (line.size() > kMaxAnswerLength) return std::nullopt;
  std::string_view s = Trim(line);
  if (s.find(',') != std::string_view::npos) return std::nullopt;
  return std::string(s);
}

}  // namespace kesta
