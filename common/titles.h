#ifndef KESTA_COMMON_TITLES_H_
#define KESTA_COMMON_TITLES_H_

#include <string_view>

namespace kesta::titles {

// The title lines of the main program's screens and of the module's help and
// questionnaire menus, by run mode.
inline constexpr std::string_view kRegular =
    "KESTA - INCOME PROTECTION FINANCIAL PLANNER - REGULAR MODE";
inline constexpr std::string_view kPresentation =
    "KESTA - INCOME PROTECTION FINANCIAL PLANNER - DEMO MODE -AUTOMATIC PRESENTATION";
inline constexpr std::string_view kDemonstration =
    "KESTA - INCOME PROTECTION FINANCIAL PLANNER - DEMONSTRATION MODE";

// The title of a screen: regular mode, else the presentation's title while it runs.
inline constexpr std::string_view For(bool regular, bool presentation_runs) {
  if (regular) return kRegular;
  return presentation_runs ? kPresentation : kDemonstration;
}

}  // namespace kesta::titles

#endif  // KESTA_COMMON_TITLES_H_
