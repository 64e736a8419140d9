#ifndef KESTA_MODULE_SCREENS_MODULE_STATE_H_
#define KESTA_MODULE_SCREENS_MODULE_STATE_H_

#include "common/console.h"
#include "common/control_record.h"
#include "common/file_system.h"
#include "module/data/analysis_data.h"

namespace kesta::module {

// The screens of the planning module. Each screen function runs one screen (or one
// self-contained dialogue) and returns the next screen; RunModule loops over them, so no
// screen ever calls the screen that called it.
enum class Screen {
  kStart,                   // start sequence: module start, restart after a deletion
  kRestartAfterVisit,       // start sequence after the help and questionnaire screens
  kResumeAfterCancel,       // start sequence from its second record read
  kModuleScreen,            // totals of the mode in force, then the module screen
  kModuleScreenBothTotals,  // totals of both situations, then the module screen
  kDataEntry,               // economic assumptions screen, then the input screens
  kEditMenu,                // utilities/edit menu
  kIllustration,            // illustration print screen
  kQuestionnaire,           // open questionnaire print menu (then a restart)
  kHelp,                    // open module help/training menu (then a restart)
  kReturnNotSaving,         // return to the main menu without saving
  kReturnSaving,            // return to the main menu saving
  kHandBack,                // the end: start the main program
};

// Everything the module holds while it runs.
struct Module {
  Module(Console& c, FileSystem& f) : console(c), files(f) {}

  Console& console;
  FileSystem& files;
  ControlRecord record;  // the ten values, as last read and changed in memory
  AnalysisData data;     // survives module restarts

  bool regular() const { return IsRegular(record); }
  bool proposed_mode() const { return IsCurrentVersusProposed(record); }
};

// Screen functions, one file each.
Screen RunStartSequence(Module& m);      // module_start.cc
Screen RunRestartAfterVisit(Module& m);  // module_start.cc
Screen RunResumeAfterCancel(Module& m);  // module_start.cc
Screen ShowModuleScreen(Module& m);      // module_screen.cc
Screen ShowModuleScreenBothTotals(Module& m);
Screen RunDataEntry(Module& m);                // data_entry.cc
Screen RunEditMenu(Module& m);                 // edit_menu.cc
Screen RunIllustration(Module& m);             // illustration.cc
Screen OpenQuestionnairePrintMenu(Module& m);  // module_handover.cc
Screen OpenModuleHelpMenu(Module& m);          // module_handover.cc
Screen ReturnNotSaving(Module& m);             // module_return.cc
Screen ReturnSaving(Module& m);

// Prints the planner title block: 79 hyphens, then the planner title of the run mode.
void PrintPlannerTitleBlock(Module& m);

}  // namespace kesta::module

#endif  // KESTA_MODULE_SCREENS_MODULE_STATE_H_
