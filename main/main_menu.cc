// The main menu and its dispatch, the hand-over to the planning module and the exit.
#include "common/control_record.h"
#include "main/main_menu_texts.h"
#include "main/main_state.h"

namespace kesta::main_program {
namespace {

// Prints option `number` (1 to 4), marked or plain, and its blank line.
void PrintOption(Main& m, int number, bool marked) {
  const texts::MenuOption& option = texts::kMainMenuOptions[number - 1];
  m.console.Line(marked ? option.marked : option.plain);
  m.console.Line();
}

void PrintOptions(Main& m) {
  ControlRecord& r = m.record;
  PrintOption(m, 1, IsPresentationOn(r) && r.presentation_step == kTourNotStarted);
  PrintOption(m, 2, r.presentation_step == kTourModule);
  // The tour comes back from the planning module at this step: the mark turns the
  // presentation on again, whatever flag the record brought.
  bool utilities_marked = r.presentation_step == kTourUtilities;
  if (utilities_marked) r.presentation_flag = kPresentationOn;
  PrintOption(m, 3, utilities_marked);
  PrintOption(m, 4, r.presentation_step == kTourCustomerService);
  if (m.regular()) {
    m.console.Lines(texts::kExitOptionRegular);
  } else if (r.presentation_flag == kPresentationOff) {
    m.console.Lines(texts::kExitOptionDemonstration);
  } else {
    m.console.Lines(texts::kExitOptionPresentation);
  }
  m.console.Line();
}

Screen Dispatch(Main& m, float choice) {
  if (choice < 1 || choice > 5) return Screen::kMainMenu;
  if (choice == 1) return Screen::kNarrative;
  if (choice == 5) {
    m.exiting = true;
    m.record.resume_code = kResumeIntroduction;
    m.record.presentation_flag = kPresentationOff;
    return Screen::kExit;
  }
  if (choice == 2) {
    m.record.resume_code = kResumeMainMenu;
    if (m.regular()) NormalisingWrite(m);
    return Screen::kModuleHandOver;
  }
  if (choice == 4) return Screen::kCustomerService;
  return Screen::kUtilitiesEntry;  // 3, or a number with a fraction
}

// The demonstration's explanation before the planning module, ending with the record
// written for the module.
void ShowModuleExplanation(Main& m) {
  OpenScreen(m, 80);
  m.console.Lines(texts::kModuleExplanation);
  if (m.presentation_runs()) {
    m.console.Lines(texts::kModuleExplanationPresentation);
  } else {
    m.console.Lines(texts::kModuleExplanationDemonstration);
  }
  m.record.module_mode = kCurrentVersusProposedMode;
  m.console.Rule(80);
  if (!m.presentation_runs()) {
    m.console.NumberPrompt(texts::kModulePrompt);
    RecordWrite(m.files, m.record);
    return;
  }
  if (!StopCheck(m, m.console.TextPrompt(texts::kModulePresentationPrompt))) {
    m.record.presentation_step = kTourUtilities;
    m.record.presentation_flag = kPresentationOn;
  }
  m.record.resume_code = kResumeMainMenu;
  RecordWrite(m.files, m.record);
}

}  // namespace

Screen ShowMainMenu(Main& m) {
  m.console.Clear();
  m.utilities_explained = 0;
  m.record.resume_code = kResumeIntroduction;
  m.presentation_stopped = 0;
  m.console.Rule(80);
  PrintTitleLine(m);
  m.console.Lines(texts::kMainMenuHeading);
  PrintOptions(m);
  m.console.Rule(80);

  if (m.presentation_prompts()) {
    if (m.record.presentation_step > kTourNotStarted) return MenuPresentationPrompt(m);
    StopCheck(m, m.console.TextPrompt(texts::kFirstOptionPrompt));
    return Dispatch(m, m.presentation_runs() ? 1 : 0);
  }
  return Dispatch(m, m.console.NumberPrompt(texts::kOptionPrompt));
}

Screen RunModuleHandOver(Main& m) {
  if (!m.regular()) ShowModuleExplanation(m);
  m.console.Clear();
  m.console.WaitLine(texts::kLoadingModule);
  return Screen::kStartModule;
}

Screen RunExit(Main& m) {
  ShowIntroBanner(m);
  m.console.Rule(80);
  m.console.Line(texts::kTurnOff);
  m.record.program_code = kProgramMain;
  m.record.resume_code = kResumeIntroduction;
  NormalisingWrite(m);
  return Screen::kEnd;
}

}  // namespace kesta::main_program
