#ifndef KESTA_MAIN_MAIN_STATE_H_
#define KESTA_MAIN_MAIN_STATE_H_

#include <string>
#include <string_view>

#include "common/console.h"
#include "common/control_record.h"
#include "common/file_system.h"

namespace kesta::main_program {

// The screens of the main program. Each screen function runs one screen (or one
// self-contained dialogue) and returns the next; RunMainProgram loops over them, so no
// screen ever calls the screen that called it.
enum class Screen {
  kStartUp,          // record read, decision by resume_code
  kIntroduction,     // banner, start-up question, demonstration screens
  kMainMenu,         // main menu and its dispatch
  kNarrative,        // main menu option 1
  kModuleHandOver,   // main menu option 2 (ends in the start of the module)
  kUtilitiesEntry,   // main menu option 3: utilities menu entry
  kUtilitiesMenu,    // utilities menu without the entry's explanation check
  kUtilitiesItem2,   // companion-program pages
  kPrinterSetUp,     // utilities item 3
  kGeneralHelp,      // utilities item 4
  kLicence,          // utilities item 5
  kCustomerService,  // main menu option 4
  kExit,             // main menu option 5: banner, closing line, exit write
  kStartModule,      // the end: start the planning module
  kEnd,              // the end: the program exits
};

// Everything the main program holds while it runs.
struct Main {
  Main(Console& c, FileSystem& f) : console(c), files(f) {}

  Console& console;
  FileSystem& files;
  ControlRecord record;          // the ten values, as last read and changed in memory
  bool exiting = false;          // `exiting marker`: set by main menu choice 5
  int presentation_stopped = 0;  // 1 right after the stop letter, until the next main menu
  int utilities_explained = 0;   // 1 once the utilities explanation screen was shown

  bool regular() const { return IsRegular(record); }
  // The automatic presentation runs (marks, titles, the wording of some prompts).
  bool presentation_runs() const { return IsPresentationOn(record); }
  // Prompts offer the stop letter and menus hand their prompt to the presentation.
  bool presentation_prompts() const {
    return record.presentation_flag != kPresentationOff && !regular();
  }
};

// `title line`: the title of the run mode, then a rule of 80 hyphens.
void PrintTitleLine(Main& m);

// Opens a screen: clears it, prints a rule of `rule` hyphens and the title line.
void OpenScreen(Main& m, int rule);

// `continue pause`: with presentation prompts, the stop-letter text prompt and the stop
// check; otherwise "Press Return to Continue:.....  " with its answer ignored.
void ContinuePause(Main& m);

// `stop check`: "z" or "Z" stops the presentation (flag 0, step 0, presentation_stopped
// 1, record written); any other answer sets the flag to 1. Returns true when stopped.
bool StopCheck(Main& m, std::string_view answer);

// The normalising write: module_mode 0 or above 2 becomes 1, request_code becomes 2.
void NormalisingWrite(Main& m);

// The menu presentation prompt of the step table, shown under the main menu or the
// utilities menu; returns the screen that follows.
Screen MenuPresentationPrompt(Main& m);

// Screen functions. Start-up, introduction, main menu, hand-over, exit and the
// presentation: start_up.cc, main_menu.cc, presentation.cc.
Screen RunStartUp(Main& m);
Screen RunIntroduction(Main& m);
Screen ShowMainMenu(Main& m);
Screen RunModuleHandOver(Main& m);
Screen RunExit(Main& m);

// `intro banner`: clears the screen and shows the framed KESTA banner with its
// distribution notice, then (unless the exiting marker is set) the closing notice line
// and a rule of 80 hyphens.
void ShowIntroBanner(Main& m);

// Utilities menu and its items: utilities.cc. Narrative, information pages and customer
// service: information.cc.
Screen RunUtilitiesEntry(Main& m);
Screen ShowUtilitiesMenu(Main& m);
Screen RunUtilitiesItem2(Main& m);
Screen RunPrinterSetUp(Main& m);
Screen RunGeneralHelp(Main& m);
Screen RunLicence(Main& m);
Screen RunNarrative(Main& m);
Screen RunCustomerService(Main& m);

}  // namespace kesta::main_program

#endif  // KESTA_MAIN_MAIN_STATE_H_
