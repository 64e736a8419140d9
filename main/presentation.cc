// The menu presentation prompt of the automatic presentation: at each step of the tour
// the main menu or the utilities menu hands its prompt here, and the step table says
// what the prompt reads, which step follows and where the tour goes next.
#include <string_view>

#include "main/main_state.h"

namespace kesta::main_program {
namespace {

struct TourStep {
  int step;
  std::string_view prompt;
  int next_step;
  Screen next;
};

constexpr TourStep kTourSteps[] = {
    {kTourModule, "Press Return for MAIN OPTION #2 (or Type z and Press Return to STOP):..... ",
     kTourEnteringModule, Screen::kModuleHandOver},
    {kTourUtilities, "Press Return for MAIN OPTION #3 (or Type z and Press Return to STOP):..... ",
     kTourUtilitiesItem2, Screen::kUtilitiesEntry},
    {kTourUtilitiesItem2,
     "Press Return for UTILITIES OPTION #2 (or Type z and Press Return to STOP):... ",
     kTourUtilitiesItem3, Screen::kUtilitiesItem2},
    {kTourUtilitiesItem3,
     "Press Return for UTILITIES OPTION #3 (or Type z and Press Return to STOP):... ",
     kTourUtilitiesItem4, Screen::kPrinterSetUp},
    {kTourUtilitiesItem4,
     "Press Return for UTILITIES OPTION #4 (or Type z and Press Return to STOP):... ",
     kTourUtilitiesItem5, Screen::kGeneralHelp},
    {kTourUtilitiesItem5,
     "Press Return for UTILITIES OPTION #5 (or Type z and Press Return to STOP):... ",
     kTourBackToMainMenu, Screen::kLicence},
    {kTourBackToMainMenu,
     ">>>>> Press Return for the MAIN MENU (or Type z and Press Return to STOP):.. ",
     kTourCustomerService, Screen::kMainMenu},
    {kTourCustomerService,
     "Press Return for MAIN OPTION #4 (or Type z and Press Return to STOP):..... ", kTourEnd,
     Screen::kCustomerService},
};

// A step the tour never stands at when a menu asks: taken as step 1, which leads on to
// the planning module, where the module's own prompt hands the tour back at step 10.
constexpr const TourStep& kOtherStep = kTourSteps[0];

constexpr std::string_view kEndLine =
    ">>>>> This ENDS the AUTOMATIC PRESENTATION - When MAIN MENU reappears,";
constexpr std::string_view kEndPrompt =
    "                you may proceed at your choice - Press Return for Main Menu:.. ";
// Whatever is typed at the end prompt counts as the stop letter, so the tour ends there.
constexpr std::string_view kStopLetter = "Z";

const TourStep& StepOf(int step) {
  for (const TourStep& row : kTourSteps) {
    if (row.step == step) return row;
  }
  return kOtherStep;
}

}  // namespace

Screen MenuPresentationPrompt(Main& m) {
  if (m.record.presentation_step == kTourEnd) {
    m.console.Line(kEndLine);
    m.console.TextPrompt(kEndPrompt);
    StopCheck(m, kStopLetter);  // flag and step 0, stored: the ordinary menu follows
    return Screen::kMainMenu;
  }
  const TourStep& row = StepOf(m.record.presentation_step);
  if (StopCheck(m, m.console.TextPrompt(row.prompt))) return Screen::kMainMenu;
  m.record.presentation_step = row.next_step;
  return row.next;
}

}  // namespace kesta::main_program
