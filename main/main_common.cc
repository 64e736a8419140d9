/*
 * Shared screen pieces: the title line with its rule, the pause that also takes the stop letter
 * during a presentation, and record writes that stop the tour or normalise the record before
 * storing it.
 */
#include "common/titles.h"
#include "main/main_state.h"

namespace kesta::main_program {
namespace {

constexpr std::string_view kStopPause =
    ">>>>> Press Return to Continue (or Type z and Press Return to STOP):.....  ";
constexpr std::string_view kPlainPause = "Press Return to Continue:.....  ";

}  // namespace

void PrintTitleLine(Main& m) {
  m.console.Line(titles::For(m.regular(), m.presentation_runs()));
  m.console.Rule(80);
}

void OpenScreen(Main& m, int rule) {
  m.console.Clear();
  m.console.Rule(rule);
  PrintTitleLine(m);
}

void ContinuePause(Main& m) {
  if (m.presentation_prompts()) {
    StopCheck(m, m.console.TextPrompt(kStopPause));
  } else {
    m.console.NumberPrompt(kPlainPause);
  }
}

// Only a lone z or Z stops. Any other answer, including an empty one or "zz", sets the flag on,
// and only a stop writes the record.
bool StopCheck(Main& m, std::string_view answer) {
  if (answer == "z" || answer == "Z") {
    m.record.presentation_flag = kPresentationOff;
    m.record.presentation_step = kTourNotStarted;
    m.presentation_stopped = 1;
    RecordWrite(m.files, m.record);
    return true;
  }
  m.record.presentation_flag = kPresentationOn;
  return false;
}

// For example, stored modes 0 and 3 become 1 and 2 stays 2. A mode of -1 is kept, because it is
// neither unset nor above 2.
void NormalisingWrite(Main& m) {
  int& mode = m.record.module_mode;
  if (mode == kModuleModeUnset || mode > kCurrentVersusProposedMode) mode = kCurrentMode;
  m.record.request_code = kRequestFromMainProgram;
  RecordWrite(m.files, m.record);
}

}  // namespace kesta::main_program
