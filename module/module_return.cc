#include "module/module_state.h"

namespace kesta::module {
namespace {

// The record is stored, the return screen shown, and the main program started; every
// change not saved before is lost with the module program.
Screen HandBack(Module& m) {
  RecordWrite(m.files, m.record);
  m.console.Clear();
  m.console.BlankLines(3);
  m.console.Line("-----  RETURNING TO MAIN MENU, WAIT FOR NEW SCREEN  -----");
  return Screen::kHandBack;
}

}  // namespace

Screen ReturnNotSaving(Module& m) {
  m.record.resume_code = kResumeMainMenu;
  return HandBack(m);
}

Screen ReturnSaving(Module& m) {
  m.record.resume_code = kResumeMainMenu;
  SaveSavedFiles(m.console, m.files, m.record, m.data);
  return HandBack(m);
}

}  // namespace kesta::module
