/*
 * Drives the main program as a flat state machine. RunScreen maps each Screen value to its screen
 * function, and that function returns the next screen. RunMainProgram starts at kStartUp and loops
 * until a terminal screen turns into an Outcome. One Main value carries the console, the files and
 * the control record across every screen of the run.
 */
#include "main/main_program.h"

#include "main/main_state.h"

namespace kesta::main_program {
namespace {

// Runs the screen `screen` and returns the one that follows.
Screen RunScreen(Main& m, Screen screen) {
  switch (screen) {
    case Screen::kStartUp:
      return RunStartUp(m);
    case Screen::kIntroduction:
      return RunIntroduction(m);
    case Screen::kMainMenu:
      return ShowMainMenu(m);
    case Screen::kNarrative:
      return RunNarrative(m);
    case Screen::kModuleHandOver:
      return RunModuleHandOver(m);
    case Screen::kUtilitiesEntry:
      return RunUtilitiesEntry(m);
    case Screen::kUtilitiesMenu:
      return ShowUtilitiesMenu(m);
    case Screen::kUtilitiesItem2:
      return RunUtilitiesItem2(m);
    case Screen::kPrinterSetUp:
      return RunPrinterSetUp(m);
    case Screen::kGeneralHelp:
      return RunGeneralHelp(m);
    case Screen::kLicence:
      return RunLicence(m);
    case Screen::kCustomerService:
      return RunCustomerService(m);
    case Screen::kExit:
      return RunExit(m);
    // Terminal screens have no function. They come back unchanged, and RunMainProgram stops on
    // them before calling here.
    case Screen::kStartModule:
    case Screen::kEnd:
      break;
  }
  return screen;
}

}  // namespace

Outcome RunMainProgram(Console& console, FileSystem& files) {
  // Built once per run, so record changes and markers persist from one screen to the next.
  Main m(console, files);
  Screen screen = Screen::kStartUp;
  for (;;) {
    switch (screen) {
      case Screen::kStartModule:
        return Outcome::kStartOtherProgram;  // the record is stored; the top level starts it
      case Screen::kEnd:
        return Outcome::kExit;
      default:
        // Each screen returns instead of calling its successor, so the call depth stays constant
        // however long the run is.
        screen = RunScreen(m, screen);
    }
  }
}

}  // namespace kesta::main_program
