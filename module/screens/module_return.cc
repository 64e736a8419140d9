#include "module/screens/load_save.h"
#include "module/screens/module_state.h"

namespace kesta::module {
namespace {

// The return screen is shown and the main program started; every change not saved
// before is lost with the module program.
Screen HandBack(Module& m) {
  m.console.Clear();
  m.console.WaitLine("-----  RETURNING TO MAIN MENU, WAIT FOR NEW SCREEN  -----");
  return Screen::kHandBack;
}

}  // namespace

Screen ReturnNotSaving(Module& m) {
  m.record.resume_code = kResumeMainMenu;
  RecordWrite(m.files, m.record);
  return HandBack(m);
}

// The record joins the save of the data files, so that no crash can leave one without
// the other.
Screen ReturnSaving(Module& m) {
  m.record.resume_code = kResumeMainMenu;
  SaveRecordAndSavedFiles(m.console, m.files, m.record, m.data);
  return HandBack(m);
}

}  // namespace kesta::module
