#include "module/help/help_unit.h"
#include "module/screens/load_save.h"
#include "module/screens/module_state.h"

namespace kesta::module {
namespace {

// Clears the screen and shows a loading line.
void ShowLoading(Module& m, std::string_view line) {
  m.console.Clear();
  m.console.WaitLine(line);
}

// Sets what the help and questionnaire unit reads from the stored record: it receives
// nothing in memory. The record is stored with the hand-over files, as one save.
void SetRequest(Module& m, int request_code) {
  m.record.request_code = request_code;
  m.record.program_code = kProgramHelpUnit;
  m.record.resume_code = kResumeHandOverData;
}

// Runs the unit, then restarts the module from the control record.
Screen RunUnitAndRestart(Module& m) {
  help::RunHelpAndQuestionnaireScreens(m.console, m.files);
  m.console.Clear();
  return Screen::kRestartAfterVisit;
}

}  // namespace

Screen OpenQuestionnairePrintMenu(Module& m) {
  ShowLoading(m, " -----  LOADING QUESTIONNAIRE PRINT MODULE, WAIT FOR NEW SCREEN  -----");
  SetRequest(m, kRequestQuestionnaire);
  SaveRecordAndHandOverForQuestionnaire(m.console, m.files, m.record, m.data);
  return RunUnitAndRestart(m);
}

Screen OpenModuleHelpMenu(Module& m) {
  ShowLoading(m, "-------- LOADING HELP/TRAINING MODULE, WAIT FOR NEW SCREEN --------");
  SetRequest(m, kRequestHelp);
  SaveRecordAndHandOverForHelp(m.files, m.record, m.data);
  return RunUnitAndRestart(m);
}

}  // namespace kesta::module
