#include "module/data/computation.h"
#include "module/screens/load_save.h"
#include "module/screens/module_state.h"

namespace kesta::module {
namespace {

// Steps 4 to 7 of the start sequence: the record as stored (undoing a mode switch not
// yet stored), current mode while there is no desired income, the start-up computation
// in regular mode; the module screen computes the totals of the mode.
Screen FinishStart(Module& m) {
  m.record = RecordRead(m.files);
  if (m.data.current.j1 == 0) m.record.module_mode = kCurrentMode;
  if (m.regular()) StartUpComputation(&m.data);
  return Screen::kModuleScreen;
}

// Steps 1 to 3: the record, the sample set in demonstration mode, the load at start as
// `load_record` decides.
Screen Start(Module& m, bool after_visit) {
  m.record = RecordRead(m.files);
  if (!m.regular()) LoadSampleDataSet(&m.data);
  ControlRecord load_record = m.record;
  // A visit to the help and questionnaire screens runs in this process and restarts the
  // module in it, with its data set. Stored at a process's start, kResumeHandOverData is
  // left by a visit cut short, whose data set died with it: the saved files are loaded
  // instead, as after a return to the main menu.
  if (!after_visit && load_record.resume_code == kResumeHandOverData) {
    load_record.resume_code = kResumeMainMenu;
  }
  LoadAtStart(m.console, m.files, load_record, &m.data);
  return FinishStart(m);
}

}  // namespace

Screen RunStartSequence(Module& m) { return Start(m, /*after_visit=*/false); }

Screen RunRestartAfterVisit(Module& m) { return Start(m, /*after_visit=*/true); }

Screen RunResumeAfterCancel(Module& m) { return FinishStart(m); }

}  // namespace kesta::module
