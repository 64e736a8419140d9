/*
 * Runs the planning module as a loop over screens, where each screen handler does its work on the
 * shared Module and returns the screen to run next. The loop ends at kHandBack, reached through
 * the return screens or any value the dispatcher does not know.
 */
#include "module/module_program.h"

#include "module/screens/module_state.h"

namespace kesta::module {
namespace {

Screen RunScreen(Screen screen, Module& m) {
  switch (screen) {
    case Screen::kStart:
      return RunStartSequence(m);
    case Screen::kRestartAfterVisit:
      return RunRestartAfterVisit(m);
    case Screen::kResumeAfterCancel:
      return RunResumeAfterCancel(m);
    case Screen::kModuleScreen:
      return ShowModuleScreen(m);
    case Screen::kModuleScreenBothTotals:
      return ShowModuleScreenBothTotals(m);
    case Screen::kDataEntry:
      return RunDataEntry(m);
    case Screen::kEditMenu:
      return RunEditMenu(m);
    case Screen::kIllustration:
      return RunIllustration(m);
    case Screen::kQuestionnaire:
      return OpenQuestionnairePrintMenu(m);
    case Screen::kHelp:
      return OpenModuleHelpMenu(m);
    case Screen::kReturnNotSaving:
      return ReturnNotSaving(m);
    case Screen::kReturnSaving:
      return ReturnSaving(m);
    case Screen::kHandBack:
      break;
  }
  // Reached for kHandBack and for any value outside the enum, so the loop in RunModule always ends
  // there.
  return Screen::kHandBack;
}

}  // namespace

Outcome RunModule(Console& console, FileSystem& files) {
  Module m(console, files);
  Screen screen = Screen::kStart;
  while (screen != Screen::kHandBack) screen = RunScreen(screen, m);
  // The outcome does not depend on how the screens went; it is always kStartOtherProgram.
  return Outcome::kStartOtherProgram;
}

}  // namespace kesta::module
