/*
 * Draws the module's main screen and reads the options choice that selects the next Screen.
 * ShowModuleScreen computes totals for the module mode, and ShowModuleScreenBothTotals for both
 * columns. DrawModuleScreen then clears the screen and, in demonstration mode, loads the sample
 * set. It prints the heading and either three columns (current, proposed, change) or one current
 * column, then the options and the prompt. The row printers store a freshly computed current total
 * into m.data before printing it.
 */
#include "module/data/computation.h"
#include "module/screens/module_screen_texts.h"
#include "module/screens/module_state.h"

namespace kesta::module {
namespace {

void PrintHeading(Module& m) {
  m.console.Rule(78);
  // Mode picks the column layout and run mode the title, giving four headings.
  if (m.proposed_mode()) {
    m.console.Line(m.regular() ? texts::kThreeColumnTitleRegular
                               : texts::kThreeColumnTitleDemonstration);
    m.console.Line(texts::kThreeColumnUnderline);
  } else {
    m.console.Line(m.regular() ? texts::kOneColumnTitleRegular
                               : texts::kOneColumnTitleDemonstration);
    m.console.Line(texts::kOneColumnUnderline);
  }
}

// One three-column row: current, proposed and change, each in `mask`.
void PrintThreeColumns(Module& m, std::string_view label, std::string_view mask, float current,
                       float proposed, float change) {
  m.console.Text(label);
  m.console.Number(current, mask);
  m.console.Number(proposed, mask);
  m.console.NumberLine(change, mask);
}

void PrintThreeColumnRows(Module& m) {
  const Situation& c = m.data.current;
  const Situation& p = m.data.proposed;
  for (const texts::ValueRow& row : texts::kThreeColumnRows) {
    // Each row names a Situation member, so one table drives both columns; Change takes proposed
    // before current.
    PrintThreeColumns(m, row.label, row.mask, c.*row.value, p.*row.value,
                      Change(p.*row.value, c.*row.value));
  }
  m.console.Line(texts::kThreeColumnSeparator);
  // `c` refers into m.data, so the totals row below reads this stored value.
  m.data.current.total_income = CurrentTotal(m.data.current);
  PrintThreeColumns(m, texts::kTotalsLabel, texts::kMoneyMask3, c.total_income, p.total_income,
                    Change(p.total_income, c.total_income));
  // The change column of the excess row comes from ExcessChange, not from Change.
  PrintThreeColumns(m, texts::kExcessLabel, texts::kMoneyMask3,
                    ExcessOrDeficiency(c.j1, c.total_income),
                    ExcessOrDeficiency(p.j1, p.total_income), ExcessChange(c, p));
}

void PrintOneColumnRow(Module& m, std::string_view label, std::string_view mask, float value) {
  m.console.Text(label);
  m.console.NumberLine(value, mask);
}

void PrintRateLine(Module& m, std::string_view start, float income) {
  m.console.Text(start);
  // The current net rate is printed on both the savings and the IRA lines.
  m.console.Number(m.data.current.net_rate, texts::kRateLineRateMask);
  m.console.Text(texts::kRateLineMiddle);
  m.console.NumberLine(income, texts::kRateLineAmountMask);
}

void PrintOneColumnRows(Module& m) {
  const Situation& c = m.data.current;
  for (const texts::ValueRow& row : texts::kOneColumnRowsBefore) {
    PrintOneColumnRow(m, row.label, row.mask, c.*row.value);
  }
  // The two rate lines sit between the rows before and the rows after.
  PrintRateLine(m, texts::kSavingsLineStart, c.savings_income);
  PrintRateLine(m, texts::kIraLineStart, c.ira_income);
  for (const texts::ValueRow& row : texts::kOneColumnRowsAfter) {
    PrintOneColumnRow(m, row.label, row.mask, c.*row.value);
  }
  m.console.Line(texts::kOneColumnSeparator);
  // As in the three-column rows, the current total is stored before it is printed.
  m.data.current.total_income = CurrentTotal(m.data.current);
  PrintOneColumnRow(m, texts::kTotalsLabel, texts::kMoneyMask1, c.total_income);
  PrintOneColumnRow(m, texts::kExcessLabel, texts::kMoneyMask1,
                    ExcessOrDeficiency(c.j1, c.total_income));
}

void PrintOptionsMenu(Module& m) {
  m.console.Rule(78);
  if (m.proposed_mode()) {
    m.console.Lines(texts::kThreeColumnOptions);
  } else {
    m.console.Lines(texts::kOneColumnOptions);
  }
  m.console.Rule(78);
}

// Reads the options menu choice and leads to the activity chosen.
Screen AskChoice(Module& m) {
  // While a presentation runs, any number answers the prompt and the module returns without
  // saving, the tour step set.
  if (m.record.presentation_flag != kPresentationOff) {
    m.console.NumberPrompt(texts::kPresentationPrompt);
    m.record.presentation_step = kTourUtilities;  // the tour goes on at main option 3
    m.console.Clear();
    return Screen::kReturnNotSaving;
  }
  // Choices are compared as exact floats: the flow tests show 1.0 reaching data entry, and 2.5, -1
  // or an empty answer falling through to the illustration.
  float choice = m.console.NumberPrompt(texts::kOptionsPrompt);
  m.console.Clear();
  if (choice == 4) return Screen::kQuestionnaire;
  if (choice == 5) return Screen::kReturnSaving;
  if (choice == 3) return Screen::kReturnNotSaving;
  if (choice == 1) return Screen::kDataEntry;
  // Only the edit menu and illustration paths clear the screen a second time.
  m.console.Clear();
  return choice == 2 ? Screen::kEditMenu : Screen::kIllustration;
}

// Draws the module screen; the totals have just been computed.
Screen DrawModuleScreen(Module& m) {
  m.console.Clear();
  // The sample set is loaded on each draw, after the totals were computed.
  if (!m.regular()) LoadSampleDataSet(&m.data);
  PrintHeading(m);
  if (m.proposed_mode()) {
    PrintThreeColumnRows(m);
  } else {
    PrintOneColumnRows(m);
  }
  PrintOptionsMenu(m);
  return AskChoice(m);
}

}  // namespace

Screen ShowModuleScreen(Module& m) {
  // Proposed totals are computed only in proposed mode.
  ComputeTotals(&m.data, m.proposed_mode());
  return DrawModuleScreen(m);
}

Screen ShowModuleScreenBothTotals(Module& m) {
  // Both columns' totals are computed whatever the module mode.
  ComputeTotals(&m.data, true);
  return DrawModuleScreen(m);
}

}  // namespace kesta::module
