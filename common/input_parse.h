#ifndef KESTA_COMMON_INPUT_PARSE_H_
#define KESTA_COMMON_INPUT_PARSE_H_

#include <optional>
#include <string>
#include <string_view>

namespace kesta {

// The longest input line that can be a valid answer.
inline constexpr size_t kMaxAnswerLength = 255;

// Parses a number prompt answer. An empty or blank line is 0. Otherwise, with blanks
// around it ignored, the line must be one decimal number: optional sign, digits with an
// optional decimal point, optional exponent (e or E, optional sign, digits). Returns
// nullopt for anything else, for a value beyond the single-precision range and for a
// line longer than kMaxAnswerLength.
std::optional<float> ParseNumberAnswer(std::string_view line);

// Parses a text prompt answer: blanks around it are removed. Returns nullopt when the
// answer holds a comma or the line is longer than kMaxAnswerLength.
std::optional<std::string> ParseTextAnswer(std::string_view line);

}  // namespace kesta

#endif  // KESTA_COMMON_INPUT_PARSE_H_
