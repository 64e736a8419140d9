#include "module/computation.h"
#include "module/module_state.h"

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

}  // namespace

Screen RunStartSequence(Module& m) {
  m.record = RecordRead(m.files);
  if (!m.regular()) LoadSampleDataSet(&m.data);
  LoadAtStart(m.console, m.files, m.record, &m.data);
  return FinishStart(m);
}

Screen RunResumeAfterCancel(Module& m) { return FinishStart(m); }

}  // namespace kesta::module
