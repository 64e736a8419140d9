// Start-up, the introduction with its intro banner and start-up question, and the
// demonstration screens that lead to the main menu.
#include "common/control_record.h"
#include "main/main_state.h"
#include "main/start_up_texts.h"

namespace kesta::main_program {
namespace {

void ShowSuggestedInstructions(Main& m) {
  OpenScreen(m, 80);
  m.console.Lines(texts::kSuggestedInstructions);
  m.console.Rule(80);
  m.console.NumberPrompt(texts::kSuggestedInstructionsPrompt);
}

// The introduction screen with the presentation question. Only the answer 1 starts the
// automatic presentation; any other number leaves it off.
void ShowIntroductionScreen(Main& m) {
  m.console.Clear();
  m.console.Rule(80);
  m.console.Lines(texts::kIntroductionScreen);
  float answer = m.console.NumberPrompt(texts::kPresentationPrompt);
  m.record.presentation_flag = answer == 1 ? kPresentationOn : kPresentationOff;
  m.record.presentation_step = kTourNotStarted;
}

void ShowMainMenuExplanation(Main& m) {
  OpenScreen(m, 80);
  m.console.Lines(texts::kMainMenuExplanation);
  m.console.Rule(80);
  ContinuePause(m);
}

}  // namespace

Screen RunStartUp(Main& m) {
  m.record = RecordRead(m.files);
  switch (m.record.resume_code) {
    case kResumeUtilitiesItem2:
      return Screen::kUtilitiesItem2;
    case kResumeMainMenu:
      return Screen::kMainMenu;
    case kResumeUtilitiesMenu:
      return Screen::kUtilitiesEntry;
    case kResumeCompanionPages:
    case kResumeDistribution:
      // The run stopped while information pages were shown (the companion pages of
      // utilities item 2 or the narrative's distribution pages): open the main menu in
      // the stored run mode. A presentation left half-way cannot be picked up from there.
      m.record.presentation_flag = kPresentationOff;
      m.record.presentation_step = kTourNotStarted;
      return Screen::kMainMenu;
    default:
      return Screen::kIntroduction;
  }
}

void ShowIntroBanner(Main& m) {
  m.console.Clear();
  m.console.Line(texts::kStarLine);
  m.console.Lines(texts::kBannerLetters);
  m.console.Lines(texts::kBannerFrame);
  m.console.Line(texts::kStarLine);
  m.console.Rule(80);
  m.console.Lines(texts::kDistributionNotice);
  if (!m.exiting) {
    m.console.Line(texts::kClosingNotice);
    m.console.Rule(80);
  }
}

Screen RunIntroduction(Main& m) {
  m.record.reserved_6 = 0;
  m.record.presentation_flag = kPresentationOff;
  m.record.program_code = kProgramMain;
  m.record.presentation_step = kTourNotStarted;
  NormalisingWrite(m);

  ShowIntroBanner(m);
  m.console.Line(texts::kStartUpQuestion);
  float answer = m.console.NumberPrompt(texts::kStartUpPrompt);
  if (answer == 1) {
    m.record.run_mode = kDemonstrationMode;
  } else {
    m.record.run_mode = kRegularMode;
    m.record.presentation_flag = kPresentationOff;
    m.record.resume_code = kResumeIntroduction;
    m.record.presentation_step = kTourNotStarted;
  }
  m.console.Clear();
  if (m.regular()) return Screen::kMainMenu;

  ShowSuggestedInstructions(m);
  ShowIntroductionScreen(m);
  ShowMainMenuExplanation(m);
  return Screen::kMainMenu;
}

}  // namespace kesta::main_program
