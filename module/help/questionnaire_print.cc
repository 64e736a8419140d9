#include "common/printer_page.h"
#include "module/help/questionnaire_forms.h"
#include "module/help/questionnaire_screens.h"

namespace kesta::module::help {
namespace {

constexpr std::string_view kDataSheetReady[] = {
    "",
    "",
    "",
    " - PRINTER READY? (IF NOT, TYPE 1) -",
};
constexpr std::string_view kDataSheetReadyPrompt =
    "               Just Press Return to PRINT Insurance Information Data Sheet - ";

constexpr std::string_view kFirstPageReady[] = {
    "", "", "", "NOTE: THIS QUESTIONNAIRE IS 2 PAGES AND PRINTER WILL STOP BETWEEN PAGES",
    "", "", "",
};
constexpr std::string_view kFirstPageReadyPrompt =
    " - PRINTER READY? (IF NOT, TYPE 1) - Press Return to PRINT FIRST PAGE - ";

constexpr std::string_view kSecondPageReady[] = {"", "", ""};
constexpr std::string_view kSecondPageReadyPrompt =
    " - PRINTER READY? - PRESS RETURN TO PRINT PAGE 2 - ";

constexpr std::string_view kPrinting[] = {
    "",
    "",
    "",
    "-------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN --------",
};

// Empty lines sent ahead of the questionnaire's first page with the laser printer set-up.
constexpr int kQuestionnaireLaserLeadIn = 5;

// 1 at a printer-ready question asked before anything is printed cancels the print run;
// the preparation then runs again before the menu, reading the hand-over files anew.
constexpr float kCancel = 1;

// Shows a printer-ready screen and reads its answer.
float AskPrinterReady(Console& console, std::span<const std::string_view> screen,
                      std::string_view prompt) {
  console.Clear();
  console.Lines(screen);
  return console.NumberPrompt(prompt);
}

void ShowPrinting(Console& console) {
  console.Clear();
  console.Lines(kPrinting);
}

}  // namespace

QuestionnaireScreen PrintDataSheet(QuestionnaireSide& q) {
  if (AskPrinterReady(q.console, kDataSheetReady, kDataSheetReadyPrompt) == kCancel) {
    return QuestionnaireScreen::kPrepare;
  }
  ShowPrinting(q.console);
  PrinterPage page;
  AddDataSheet(q.settings, &page);
  q.console.SendToPrinter(page);  // on a printer error the menu comes back all the same
  return QuestionnaireScreen::kMenu;
}

QuestionnaireScreen PrintQuestionnaire(QuestionnaireSide& q) {
  if (AskPrinterReady(q.console, kFirstPageReady, kFirstPageReadyPrompt) == kCancel) {
    return QuestionnaireScreen::kPrepare;
  }
  ShowPrinting(q.console);
  PrinterPage first;
  if (q.settings.laser) first.BlankLines(kQuestionnaireLaserLeadIn);
  AddQuestionnairePage1(q.settings, &first);
  if (!q.console.SendToPrinter(first)) return QuestionnaireScreen::kMenu;

  // Page 2 cannot be cancelled: the answer only says the paper is in place.
  AskPrinterReady(q.console, kSecondPageReady, kSecondPageReadyPrompt);
  ShowPrinting(q.console);
  PrinterPage second;
  AddQuestionnairePage2(q.settings, &second);
  q.console.SendToPrinter(second);
  return QuestionnaireScreen::kMenu;
}

}  // namespace kesta::module::help
