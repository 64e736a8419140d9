#include "module/analysis_data.h"
#include "module/economic_assumptions.h"
#include "module/edit_choice.h"
#include "module/edit_menu_texts.h"
#include "module/item_blocks.h"
#include "module/module_state.h"

namespace kesta::module {
namespace {

namespace t = edit_menu_texts;

// Draws the menu, sets the single-item flag and reads the edit choice.
void DrawMenuAndAsk(Module& m) {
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
  m.single_item = true;
  m.console.Rule(78);
  m.edit_choice = m.console.TextPrompt(t::kMenuPrompt);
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
  m.console.BlankLines(3);
  m.console.Line(t::kDeleting);
  DeleteDataFiles(m.files, &m.record);
  m.single_item = false;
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

// A single-item edit of F1 or F2: its block, the after-tax rate lines and the screen's
// confirmation; on 1 the economic assumptions heading and the same item again.
void EditRate(Module& m, EditItem item) {
  for (;;) {
    if (item == EditItem::kF1) {
      RunF1Block(m);
    } else {
      RunF2Block(m);
    }
    ShowAfterTaxRates(m);
    if (!AsksToReeditAssumptions(m)) return;
    DrawEconomicAssumptionsHeading(m);
  }
}

// A balance item (J9 or J10) ends with the item confirmation; on 1 the same item again,
// from its item heading.
void EditBalance(Module& m, EditItem item) {
  for (;;) {
    if (item == EditItem::kJ9) {
      RunSavingsBlock(m);
    } else {
      RunPensionBlock(m);
    }
    if (!AsksToReedit(m, 78)) return;
    m.console.Clear();
    DrawItemHeading(m);
  }
}

// The single-item edit of `item`, below the item heading already shown.
void EditItemAlone(Module& m, EditItem item) {
  switch (item) {
    case EditItem::kJ1:
      return RunStandardBlock(m, StandardItem::kJ1);
    case EditItem::kJ2:
      return RunStandardBlock(m, StandardItem::kJ2);
    case EditItem::kJ3:
      return RunStandardBlock(m, StandardItem::kJ3);
    case EditItem::kJ4:
      return RunStandardBlock(m, StandardItem::kJ4);
    case EditItem::kJ7:
      return RunStandardBlock(m, StandardItem::kJ7);
    case EditItem::kJ8:
      return RunStandardBlock(m, StandardItem::kJ8);
    case EditItem::kJ5:
      return RunSpouseBlock(m, SpouseEntry::kQuestion);
    case EditItem::kJ5A:
      return RunSpouseBlock(m, SpouseEntry::kAmount);
    case EditItem::kJ6:
      return RunOtherIncomeBlock(m);
    case EditItem::kJ9:
    case EditItem::kJ10:
      return EditBalance(m, item);
    case EditItem::kF1:
    case EditItem::kF2:
      return EditRate(m, item);
  }
}

}  // namespace

// The utilities/edit menu. Every action but items 2, 5 and a confirmed deletion ends by
// drawing the menu again; single-item edits change the data set in memory only.
Screen RunEditMenu(Module& m) {
  for (;;) {
    m.single_item = false;  // back at the menu; drawing it sets the flag again
    DrawMenuAndAsk(m);
    m.console.Clear();
    const std::string& choice = m.edit_choice;
    if (choice == "5") {
      m.single_item = false;
      return Screen::kHelp;
    }
    if (choice == "4") {
      SwitchMode(m);
    } else if (choice == "3") {
      if (ConfirmsDeletion(m)) {
        DeleteData(m);
        return Screen::kStart;
      }
    } else if (choice == "2") {
      m.single_item = false;
      return Screen::kModuleScreenBothTotals;
    } else if (choice == "1") {
      RunEconomicAssumptionsScreen(m);
    } else {
      DrawItemHeading(m);
      std::optional<EditItem> item = ItemOfEditChoice(choice);
      if (item) {
        EditItemAlone(m, *item);
      } else {
        ShowEntryError(m);
      }
    }
  }
}

}  // namespace kesta::module
