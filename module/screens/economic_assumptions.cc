/*
 * Draws the economic assumptions screen, runs the F1 and F2 item blocks in turn, then computes and
 * prints the after-tax rates. The whole sequence repeats from a cleared screen while the
 * confirmation asks for a reedit. The current rate is computed on every pass, and the proposed
 * rate only in current versus proposed mode.
 */
#include "module/screens/economic_assumptions.h"

#include "module/data/computation.h"
#include "module/screens/entry_texts.h"
#include "module/screens/item_blocks.h"

namespace kesta::module {

namespace t = entry_texts;

void RunEconomicAssumptionsScreen(Module& m) {
  do {
    DrawEconomicAssumptionsHeading(m);
    RunItemBlock(m, ItemOf("F1"), BlockRun::kInSequence);
    RunItemBlock(m, ItemOf("F2"), BlockRun::kInSequence);
    ShowAfterTaxRates(m);
  } while (AsksToReeditAssumptions(m));
}

void DrawEconomicAssumptionsHeading(Module& m) {
  m.console.Clear();
  PrintPlannerTitleBlock(m);
  m.console.Rule(79);
  m.console.Line(t::kEconomicHeading);
  m.console.Rule(20);
  m.console.Line();
}

void ShowAfterTaxRates(Module& m) {
  m.console.Line();
  UpdateAfterTaxRate(&m.data.current);
  m.console.Text(t::kCurrentAfterTaxRate);
  m.console.NumberLine(m.data.current.after_tax_rate, t::kRateMask);
  // Returning here leaves the proposed side untouched in current mode, so its after-tax rate keeps
  // whatever value it had.
  if (!m.proposed_mode()) return;
  UpdateAfterTaxRate(&m.data.proposed);
  m.console.Line();
  m.console.Text(t::kProposedAfterTaxRate);
  m.console.NumberLine(m.data.proposed.after_tax_rate, t::kRateMask);
}

bool AsksToReeditAssumptions(Module& m) { return AsksToReedit(m, 79); }

}  // namespace kesta::module
