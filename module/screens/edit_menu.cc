#include <string>

#include "module/screens/economic_assumptions.h"
#include "module/screens/edit_menu_texts.h"
#include "module/screens/item_blocks.h"
#include "module/screens/load_save.h"
#include "module/screens/module_state.h"
#include "module/screens/questionnaire_items.h"

namespace kesta::module {
namespace {

namespace t = edit_menu_texts;

// Draws the menu and returns the edit choice typed at its prompt.
std::string DrawMenuAndAsk(Module& m) {
  m.console.Clear();
  PrintPlannerTitleBlock(m);
  m.console.Rule(78);
  if (m.proposed_mode()) {
    m.console.Line(t::kProposedHeading);
    m.console.Rule(34);
  } else {
    m.console.Line(t::kCurrentHeading);
    m.console.Rule(33);
  }
  m.console.Lines(t::kMenuTop);
  m.console.Line(m.proposed_mode() ? t::kSwitchToCurrent : t::kSwitchToProposed);
  m.console.Lines(t::kMenuBottom);
  m.console.Rule(78);
  return m.console.TextPrompt(t::kMenuPrompt);
}

void SwitchMode(Module& m) {
  m.record.module_mode =
      m.record.module_mode == kCurrentMode ? kCurrentVersusProposedMode : kCurrentMode;
}

// The deletion question; true when the user confirms with 1, the answer it offers.
bool ConfirmsDeletion(Module& m) {
  m.console.Clear();
  PrintPlannerTitleBlock(m);
  m.console.Rule(78);
  m.console.Line();
  m.console.Line(t::kDeleteQuestion);
  m.console.Line();
  m.console.Rule(78);
  m.console.Line(t::kDeleteOffer);
  return m.console.NumberPrompt(t::kDeletePrompt) == 1;
}

void DeleteData(Module& m) {
  m.console.Clear();
  PrintPlannerTitleBlock(m);
  m.console.Rule(78);
  m.console.WaitLine(t::kDeleting);
  DeleteDataFiles(m.files, &m.record);
}

void DrawItemHeading(Module& m) {
  PrintPlannerTitleBlock(m);
  m.console.Rule(79);
  m.console.Line(t::kItemHeading);
  m.console.Rule(19);
  m.console.BlankLines(2);
}

void ShowEntryError(Module& m) {
  m.console.Lines(t::kEntryError);
  m.console.NumberPrompt(t::kEntryErrorPrompt);
}

// The single-item edit of `item`, below the item heading already shown. Balances and rates
// end with a confirmation; answered 1 it shows the same item again: a balance below the
// item heading, a rate with the after-tax rates below the economic assumptions heading.
void EditItemAlone(Module& m, const QuestionnaireItem& item) {
  for (;;) {
    RunItemBlock(m, item, BlockRun::kSingleItem);
    switch (item.block) {
      case Block::kAmount:
      case Block::kSpouse:
        return;
      case Block::kBalance:
        if (!AsksToReedit(m, 78)) return;
        m.console.Clear();
        DrawItemHeading(m);
        break;
      case Block::kRate:
        ShowAfterTaxRates(m);
        if (!AsksToReeditAssumptions(m)) return;
        DrawEconomicAssumptionsHeading(m);
        break;
    }
  }
}

}  // namespace

// The utilities/edit menu. Every action but items 2, 5 and a confirmed deletion ends by
// drawing the menu again; single-item edits change the data set in memory only.
Screen RunEditMenu(Module& m) {
  for (;;) {
    const std::string choice = DrawMenuAndAsk(m);
    m.console.Clear();
    if (choice == "5") return Screen::kHelp;
    if (choice == "4") {
      SwitchMode(m);
    } else if (choice == "3") {
      if (ConfirmsDeletion(m)) {
        DeleteData(m);
        return Screen::kStart;
      }
    } else if (choice == "2") {
      return Screen::kModuleScreenBothTotals;
    } else if (choice == "1") {
      RunEconomicAssumptionsScreen(m);
    } else {
      DrawItemHeading(m);
      if (const QuestionnaireItem* item = FindItem(choice)) {
        EditItemAlone(m, *item);
      } else {
        ShowEntryError(m);
      }
    }
  }
}

}  // namespace kesta::module
