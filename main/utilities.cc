// The main utilities menu and its items 3 to 5. Item 2, the companion-program pages,
// lives with the other information pages in information.cc.
#include <iterator>
#include <string>

#include "main/main_state.h"
#include "main/utilities_texts.h"

namespace kesta::main_program {
namespace {

namespace texts = utilities_texts;

constexpr int kFirstItem = 2;  // the menu has no item 1

// The presentation step at which the tour marks item `item` of the menu.
constexpr int TourStepOfItem(int item) { return kTourUtilities + item; }
static_assert(TourStepOfItem(2) == kTourUtilitiesItem2 && TourStepOfItem(5) == kTourUtilitiesItem5);

// A line and a hyphen rule of its own length under it.
void Underlined(Main& m, std::string_view heading) {
  m.console.Line(heading);
  m.console.Rule(static_cast<int>(heading.size()));
}

// The explanation screen shown in demonstration mode before the first utilities menu
// after each main menu.
void ShowExplanation(Main& m) {
  OpenScreen(m, 80);
  m.utilities_explained = 1;
  m.console.Lines(texts::kExplanation);
  m.console.Rule(80);
  ContinuePause(m);
}

// The text of item 3 for the current printer set-up, up to the rule before the prompt.
void ShowPrinterInstructions(Main& m) {
  OpenScreen(m, 80);
  Underlined(m, texts::kPrinterHeading);
  m.console.Line();
  if (IsLaserPrinter(m.record)) {
    m.console.Lines(texts::kLaserSetUp);
  } else {
    m.console.Lines(texts::kRegularSetUp);
  }
  m.console.Lines(texts::kPrinterProblems);
  if (m.presentation_runs()) m.console.Line(texts::kPrinterPresentationNote);
  m.console.Rule(80);
  m.console.Line(m.presentation_runs() ? texts::kMarkedChangePrinterQuestion
                                       : texts::kChangePrinterQuestion);
}

// The two pages item 4 shows during the automatic presentation instead of its menu.
Screen ShowHelpPresentationPages(Main& m) {
  OpenScreen(m, 80);
  m.console.Line(texts::kHelpPresentationHeading);
  m.console.Rule(80, '.');
  m.console.Lines(texts::kHelpPresentationIntro);
  m.console.Rule(80, '.');
  m.console.Lines(texts::kFurtherHelp);
  m.console.Lines(texts::kHelpPresentationItems);
  m.console.Rule(80);
  StopCheck(m, m.console.TextPrompt(texts::kHelpPresentationPrompt));

  // A stop on the first page still shows the second; its prompt then only leads on, so
  // that the presentation stays off.
  OpenScreen(m, 80);
  m.console.Lines(texts::kModuleHelpHeading);
  m.console.Rule(80, '.');
  m.console.Lines(texts::kModuleHelpIntro);
  m.console.Rule(80, '.');
  m.console.Lines(texts::kModuleHelpItems);
  m.console.Rule(80);
  std::string answer = m.console.TextPrompt(texts::kUtilitiesStopPrompt);
  if (m.presentation_stopped == 0) StopCheck(m, answer);
  return Screen::kUtilitiesMenu;
}

void ShowHelpMenu(Main& m) {
  OpenScreen(m, 79);
  m.console.Lines(texts::kHelpMenuHeading);
  m.console.Lines(texts::kFurtherHelp);
  m.console.Line();
  m.console.Lines(texts::kHelpMenuItems);
  m.console.Line();
  m.console.Rule(79);
}

void ShowHelpScreen(Main& m, const texts::HelpScreen& screen) {
  m.console.Clear();
  m.console.Rule(79);
  Underlined(m, screen.heading);
  m.console.Lines(screen.body);
  m.console.Rule(79);
  m.console.NumberPrompt(texts::kHelpScreenPrompt);
}

}  // namespace

Screen RunUtilitiesEntry(Main& m) {
  if (m.record.resume_code == kResumeUtilitiesMenu) m.record.resume_code = kResumeIntroduction;
  if (!m.regular() && m.utilities_explained != 1) ShowExplanation(m);
  return Screen::kUtilitiesMenu;
}

Screen ShowUtilitiesMenu(Main& m) {
  OpenScreen(m, 80);
  m.console.Lines(texts::kMenuHeading);
  for (int i = 0; i < std::ssize(texts::kMenuItems); ++i) {
    bool marked = m.record.presentation_step == TourStepOfItem(kFirstItem + i);
    m.console.Line(marked ? texts::kMarkedMenuItems[i] : texts::kMenuItems[i]);
    m.console.Line();
  }
  m.console.Rule(80);
  if (m.presentation_prompts()) return MenuPresentationPrompt(m);

  m.console.Line(texts::kMenuQuestion);
  float choice = m.console.NumberPrompt(texts::kMenuPrompt);
  if (choice == 0) return Screen::kMainMenu;
  if (choice == 4) return Screen::kGeneralHelp;
  if (choice > 5) return Screen::kMainMenu;
  if (choice == 2) return Screen::kUtilitiesItem2;
  if (choice == 3) return Screen::kPrinterSetUp;
  if (choice == 5) return Screen::kLicence;
  return Screen::kUtilitiesMenu;
}

Screen RunPrinterSetUp(Main& m) {
  for (;;) {
    ShowPrinterInstructions(m);
    bool change = false;
    if (m.presentation_prompts()) {
      // Only "1" asks for the change; any other answer counts as just Return.
      std::string answer = m.console.TextPrompt(texts::kPrinterStopPrompt);
      StopCheck(m, answer);
      change = answer == "1";
    }
    if (!m.presentation_runs()) {
      if (m.presentation_stopped == 1) return Screen::kMainMenu;
      change = m.console.NumberPrompt(texts::kPrinterPrompt) == 1;
    }
    m.console.Clear();
    if (!change) return Screen::kUtilitiesEntry;
    // Held in memory only: the next record write stores it.
    m.record.printer_setup = IsLaserPrinter(m.record) ? kRegularPrinter : kLaserPrinter;
  }
}

Screen RunGeneralHelp(Main& m) {
  if (m.presentation_runs()) return ShowHelpPresentationPages(m);
  for (;;) {
    ShowHelpMenu(m);
    float choice = m.console.NumberPrompt(texts::kHelpMenuPrompt);
    if (choice == 0) {
      m.console.Clear();
      return Screen::kUtilitiesEntry;
    }
    for (int i = 0; i < std::ssize(texts::kHelpScreens); ++i) {
      if (choice == i + 1) {
        m.console.Clear();
        ShowHelpScreen(m, texts::kHelpScreens[i]);
      }
    }
  }
}

Screen RunLicence(Main& m) {
  m.console.Clear();
  m.console.Rule(79);
  m.console.Line(texts::kLicenceTitle);
  m.console.Rule(79);
  m.console.Lines(texts::kLicence);
  m.console.Rule(79);
  if (!m.regular()) {
    if (m.presentation_prompts()) StopCheck(m, m.console.TextPrompt(texts::kUtilitiesStopPrompt));
    if (m.presentation_runs()) return Screen::kUtilitiesEntry;
    if (m.presentation_stopped == 1) return Screen::kMainMenu;
  }
  m.console.NumberPrompt(texts::kLicencePrompt);
  return Screen::kUtilitiesEntry;
}

}  // namespace kesta::main_program
