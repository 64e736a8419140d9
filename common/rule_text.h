#ifndef KESTA_COMMON_RULE_TEXT_H_
#define KESTA_COMMON_RULE_TEXT_H_

#include <cstddef>
#include <string_view>

namespace kesta {

namespace text_detail {

template <char C, std::size_t N>
struct Repeated {
  char chars[N];
  constexpr Repeated() : chars{} {
    for (char& c : chars) c = C;
  }
};

template <char C, std::size_t N>
inline constexpr Repeated<C, N> kRepeated{};

}  // namespace text_detail

// A rule line of `N` copies of `C` (79 hyphens, 79 full stops, ...) for constant text
// tables of screens and printed forms, so that no table spells one out by hand.
template <char C, std::size_t N>
constexpr std::string_view Rule() {
  return {text_detail::kRepeated<C, N>.chars, N};
}

}  // namespace kesta

#endif  // KESTA_COMMON_RULE_TEXT_H_
