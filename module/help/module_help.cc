/*
 * Runs the help/training screens as a state machine. Each Show function draws one screen, reads
 * its answer and returns the next Screen. RunModuleHelpMenu keeps calling Show until a screen
 * returns kDone, so no screen calls another directly.
 */
#include "module/help/module_help.h"

#include "module/help/module_help_screens.h"

namespace kesta::module::help {

namespace training {

// Returns the whole number from 1 to last that the answer equals exactly, else 0. With last 6, for
// example, 3.0 gives 3, while 2.5, -1 and 7 give 0, which callers read as naming no item.
int WholeChoice(float answer, int last) {
  for (int n = 1; n <= last; ++n) {
    if (answer == static_cast<float>(n)) return n;
  }
  return 0;
}

namespace {

Screen Show(Console& console, bool regular_mode, Screen screen) {
  switch (screen) {
    case Screen::kMenu:
      return ShowMenu(console, regular_mode);
    case Screen::kTopic1:
    case Screen::kTopic3:
    case Screen::kTopic5:
    case Screen::kTopic6:
      return ShowTopic(console, screen);
    case Screen::kOptionsMenu:
      return ShowOptionsMenu(console);
    case Screen::kOption4:
      return ShowQuestionnaireMenu(console);
    case Screen::kOption1:
    case Screen::kOption2:
    case Screen::kOption3:
    case Screen::kOption5:
    case Screen::kOption6:
      return ShowOption(console, NumberOf(screen, Screen::kOption1));
    case Screen::kQuestionnaireItem1:
    case Screen::kQuestionnaireItem2:
      return ShowQuestionnaireItem(console, NumberOf(screen, Screen::kQuestionnaireItem1));
    case Screen::kEditMenu:
      return ShowEditMenu(console);
    case Screen::kEditItem1:
    case Screen::kEditItem2:
    case Screen::kEditItem3:
    case Screen::kEditItem4:
    case Screen::kEditItem5:
    case Screen::kEditItem6:
      return ShowEditItem(console, NumberOf(screen, Screen::kEditItem1));
    // kDone draws nothing; leaving the switch for it, or for any value not listed, returns kDone
    // and stops the loop.
    case Screen::kDone:
      break;
  }
  return Screen::kDone;
}

}  // namespace
}  // namespace training

void RunModuleHelpMenu(Console& console, bool regular_mode) {
  training::Screen screen = training::Screen::kMenu;
  while (screen != training::Screen::kDone) screen = training::Show(console, regular_mode, screen);
}

}  // namespace kesta::module::help
