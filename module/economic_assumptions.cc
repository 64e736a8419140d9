/*
 * Draws and runs the economic assumptions screen: a heading, the F1 and F2 rates, and the
 * after-tax rates derived from them, repeated while the user asks to re-edit. In current mode only
 * each rate's current value is asked for; in proposed mode the current value is shown and only the
 * proposed value is asked for. Each answer goes through AskAnswer with a callback that first
 * applies the answer to the rate and then recomputes the after-tax rates in the data it is given.
 */
#include "module/economic_assumptions.h"

#include <string_view>

#include "module/computation.h"
#include "module/entry_rules.h"
#include "module/entry_texts.h"
#include "module/item_blocks.h"

namespace kesta::module {
namespace {

namespace t = entry_texts;

// One rate of the screen: the current value, and then either the current value's prompt
// (current mode, current rate rule) or the proposed value and its prompt (zero entry).
void RunRateLines(Module& m, float Situation::*rate, std::string_view current_label,
                  std::string_view current_prompt, std::string_view proposed_label,
                  std::string_view proposed_prompt, std::string_view mask) {
  // An answer is judged with the after-tax rates the screen computes from it.
  const bool proposed = m.proposed_mode();
  // The proposed situation is recomputed only in proposed mode, just as in ShowAfterTaxRates.
  auto update_rates = [proposed](AnalysisData& d) {
    UpdateAfterTaxRate(&d.current);
    if (proposed) UpdateAfterTaxRate(&d.proposed);
  };
  m.console.Text(current_label);
  m.console.NumberLine(m.data.current.*rate, mask);
  if (!proposed) {
    // The callbacks change the AnalysisData that AskAnswer passes in, not m.data directly.
    AskAnswer(m, current_prompt, [&](AnalysisData& d, float answer) {
      ApplyCurrentRateRule(answer, &(d.current.*rate));
      update_rates(d);
    });
    return;
  }
  m.console.Text(proposed_label);
  m.console.NumberLine(m.data.proposed.*rate, mask);
  AskAnswer(m, proposed_prompt, [&](AnalysisData& d, float answer) {
    // A proposed rate goes through ApplyZeroEntry, while a current rate in current mode goes
    // through ApplyCurrentRateRule.
    ApplyZeroEntry(answer, &(d.proposed.*rate));
    update_rates(d);
  });
}

}  // namespace

void RunEconomicAssumptionsScreen(Module& m) {
  m.single_item = false;
  do {
    DrawEconomicAssumptionsHeading(m);
    RunF1Block(m);
    RunF2Block(m);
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

void RunF1Block(Module& m) {
  RunRateLines(m, &Situation::f1, t::kF1Current, t::kF1CurrentPrompt, t::kF1Proposed,
               t::kF1ProposedPrompt, t::kF1Mask);
  m.console.Line();
}

void RunF2Block(Module& m) {
  RunRateLines(m, &Situation::f2, t::kF2Current, t::kF2CurrentPrompt, t::kF2Proposed,
               t::kF2ProposedPrompt, t::kF2Mask);
  if (!m.proposed_mode()) m.console.Line();
}

void ShowAfterTaxRates(Module& m) {
  m.console.Line();
  // Recomputed before it is shown, which also sets each net rate to the after-tax rate.
  UpdateAfterTaxRate(&m.data.current);
  m.console.Text(t::kCurrentAfterTaxRate);
  m.console.NumberLine(m.data.current.after_tax_rate, t::kRateMask);
  if (!m.proposed_mode()) return;
  UpdateAfterTaxRate(&m.data.proposed);
  m.console.Line();
  m.console.Text(t::kProposedAfterTaxRate);
  m.console.NumberLine(m.data.proposed.after_tax_rate, t::kRateMask);
}

bool AsksToReeditAssumptions(Module& m) { return AsksToReedit(m, 79); }

}  // namespace kesta::module
