/*
 * Draws the questionnaire print menu and turns the typed number into the next questionnaire
 * screen. The screen is built from fixed text blocks, and three of its choices come from the
 * settings: the title block follows the regular flag, the printer line follows the laser flag, and
 * the item-2 block follows the questionnaire kind. One number prompt then reads the answer. Only
 * the exact values 1, 2 and 0 leave the menu; any other answer asks again.
 */
#include "common/rule_text.h"
#include "module/help/help_unit.h"
#include "module/help/questionnaire_screens.h"

namespace kesta::module::help {
namespace {

constexpr std::string_view kMenuHead[] = {
    Rule<'-', 78>(),
    "QUESTIONNAIRE PRINT MENU:",
    Rule<'-', 25>(),
    "",
};

constexpr std::string_view kPrinterSetUpFor = "      PRINTER SET-UP FOR:  ";
constexpr std::string_view kRegularPrinter = "REGULAR PRINTER";
constexpr std::string_view kLaserPrinterName = "LASER PRINTER";

constexpr std::string_view kDataSheetItem[] = {
    "      (Can Change at MAIN UTILITIES MENU Option #3)",
    "",
    "",
    "      1. INSURANCE INFORMATION DATA SHEET.",
    "              (Life & Disability Insurance Reference Information - 1 Page.",
    "               This Form should be completed and filed with important papers)",
    "",
};

constexpr std::string_view kBlankQuestionnaireItem[] = {
    "      2. DISABILITY INSURANCE BLANK QUESTIONNAIRE. *",
    "              (Income Protection Module Input Data Items - 2 Pages)",
    "",
    "",
    " * (To print QUESTIONNAIRE with Current Data Noted, you must be in Current vs.",
    "    Proposed Mode. Change at Edit Menu Option #4)",
};

constexpr std::string_view kNotedQuestionnaireItem[] = {
    "      2. DISABILITY INSURANCE QUESTIONNAIRE WITH CURRENT DATA NOTED. *",
    "              (Income Protection Module Input Data Items - 2 Pages)",
    "",
    "",
    " * (To print BLANK QUESTIONNAIRE, you must be in Current Only Mode. Change",
    "    at Edit Menu Option #4)",
};

constexpr std::string_view kMenuFoot[] = {
    "",
    Rule<'-', 78>(),
    "TO PRINT - Type Number of Item Desired and Press Return or",
};

constexpr std::string_view kMenuPrompt =
    "             Just Press Return for INCOME PROTECTION MODULE Main Menu:....  ";

// These are kept as float because the prompt returns a float and is compared exactly, so 1.5 or
// 2.5 match neither choice.
constexpr float kDataSheetChoice = 1;
constexpr float kQuestionnaireChoice = 2;

}  // namespace

QuestionnaireScreen ShowQuestionnaireMenu(QuestionnaireSide& q) {
  Console& console = q.console;
  const QuestionnaireSettings& s = q.settings;
  console.Clear();
  PrintModuleTitleBlock(console, s.regular);
  console.Lines(kMenuHead);
  console.Text(kPrinterSetUpFor);
  console.Line(s.laser ? kLaserPrinterName : kRegularPrinter);
  console.Lines(kDataSheetItem);
  // Both item-2 blocks have six lines, so the footer and the prompt land on the same row whichever
  // kind is shown.
  console.Lines(s.kind == QuestionnaireKind::kBlank ? std::span(kBlankQuestionnaireItem)
                                                    : std::span(kNotedQuestionnaireItem));
  console.Lines(kMenuFoot);
  float answer = console.NumberPrompt(kMenuPrompt);

  if (answer == kDataSheetChoice) return QuestionnaireScreen::kDataSheet;
  // Pressing Return alone leaves too, as the prompt offers, and the tests show it ending the unit
  // at once.
  if (answer == 0) return QuestionnaireScreen::kLeave;
  if (answer == kQuestionnaireChoice) return QuestionnaireScreen::kQuestionnaire;
  // Any answer not offered (4 and above, 3, a negative number, a fraction) prints
  // nothing and shows the menu again.
  return QuestionnaireScreen::kMenu;
}

}  // namespace kesta::module::help
