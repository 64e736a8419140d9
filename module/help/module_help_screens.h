#ifndef KESTA_MODULE_HELP_MODULE_HELP_SCREENS_H_
#define KESTA_MODULE_HELP_MODULE_HELP_SCREENS_H_

#include <string_view>

#include "common/console.h"
#include "common/rule_text.h"

// The screens of the module help/training menu. Each screen function draws its screen,
// reads one answer and returns the screen that comes next; RunModuleHelpMenu loops over
// them, so going round the help any number of times never deepens the stack.
namespace kesta::module::help::training {

enum class Screen {
  kDone,  // answer 0 at the module help/training menu: the help ends
  kMenu,  // the module help/training menu
  kTopic1,
  kTopic3,
  kTopic5,
  kTopic6,
  kOptionsMenu,  // explains the module's options menu
  kOption1,
  kOption2,
  kOption3,
  kOption4,  // the questionnaire print menu, with its own two item screens
  kOption5,
  kOption6,
  kQuestionnaireItem1,
  kQuestionnaireItem2,
  kEditMenu,  // explains the utilities/edit menu
  kEditItem1,
  kEditItem2,
  kEditItem3,
  kEditItem4,
  kEditItem5,
  kEditItem6,
};

// The n-th screen of a run that starts at `first`: Nth(Screen::kOption1, 3) is kOption3.
constexpr Screen Nth(Screen first, int n) {
  return static_cast<Screen>(static_cast<int>(first) + n - 1);
}
// Where `screen` stands in its run starting at `first`, counted from 1.
constexpr int NumberOf(Screen screen, Screen first) {
  return static_cast<int>(screen) - static_cast<int>(first) + 1;
}

// The whole number 1 to `last` that `answer` is exactly, or 0 for anything else (0 itself,
// a negative number, a fraction, a number above `last`).
int WholeChoice(float answer, int last);

// module_help_menu.cc: the menu and the help topic screens.
Screen ShowMenu(Console& console, bool regular_mode);
Screen ShowTopic(Console& console, Screen topic);

// module_help_options.cc: the options menu help screen and what it leads to.
Screen ShowOptionsMenu(Console& console);
Screen ShowOption(Console& console, int option);  // 1, 2, 3, 5 and 6
Screen ShowQuestionnaireMenu(Console& console);   // option 4
Screen ShowQuestionnaireItem(Console& console, int item);

// module_help_edit.cc: the utilities/edit menu help screen and its item screens.
Screen ShowEditMenu(Console& console);
Screen ShowEditItem(Console& console, int item);

}  // namespace kesta::module::help::training

#endif  // KESTA_MODULE_HELP_MODULE_HELP_SCREENS_H_
