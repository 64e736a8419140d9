/*
 * Shows the questionnaire item blocks of the input screens and stores each answer in the module's
 * data set as soon as its prompt takes it. Every entry goes through AskAnswer, which tries the
 * answer's effect on a copy of the data set first and applies it for real only once the figures
 * stay finite. The mode decides which situation is shown and asked: current mode asks only current
 * values, and current versus proposed mode shows the current value beside the proposed one and
 * asks only for the proposed one. The savings and pension blocks also compute the monthly income
 * of a balance inside the same effect.
 */
#include "module/item_blocks.h"

#include <string_view>

#include "module/computation.h"
#include "module/entry_rules.h"
#include "module/entry_texts.h"

namespace kesta::module {
namespace {

namespace t = entry_texts;

// In demonstration mode every proposed monthly income is computed at this rate.
constexpr float kDemonstrationProposedRate = 7.5f;

using Side = Situation AnalysisData::*;

// An amount prompt for `field` of the situation `side`, with the zero entry rule.
void AskAmount(Module& m, std::string_view prompt, Side side, float Situation::*field) {
  // ApplyZeroEntry decides how the answer changes the field. The lambda captures `side` and
  // `field` by reference, which holds because AskAnswer runs the effect only before it returns.
  AskAnswer(m, prompt,
            [&](AnalysisData& d, float answer) { ApplyZeroEntry(answer, &(d.*side.*field)); });
}

// The spouse question for the situation `side`; true on 1 (no spouse income), which takes
// that situation's spouse income out of the analysis, in the sequence or on its own.
bool AsksNoSpouseIncome(Module& m, Side side) {
  // This effect also runs on the trial copy, so zeroing j5a on answer 1 is checked by
  // KeepsFiguresFinite like any amount.
  auto no_income = [side](AnalysisData& d, float answer) {
    if (answer == 1) (d.*side).j5a = 0;
  };
  // Only an answer of exactly 1 counts as no spouse income; any other accepted number leaves j5a
  // as it was.
  return AskAnswer(m, t::kSpousePrompt, no_income) == 1;
}

void LabelledValue(Module& m, std::string_view label, float value, std::string_view mask) {
  m.console.Text(label);
  m.console.NumberLine(value, mask);
}

// kJ8, and any value outside the enum, leaves the switch and gets kJ8Texts, so a reference is
// always returned.
const t::StandardItemTexts& TextsOf(StandardItem item) {
  switch (item) {
    case StandardItem::kJ1:
      return t::kJ1Texts;
    case StandardItem::kJ2:
      return t::kJ2Texts;
    case StandardItem::kJ3:
      return t::kJ3Texts;
    case StandardItem::kJ4:
      return t::kJ4Texts;
    case StandardItem::kJ7:
      return t::kJ7Texts;
    case StandardItem::kJ8:
      break;
  }
  return t::kJ8Texts;
}

// Falls back to j8 in the same way as TextsOf, so the two always agree on an item.
float Situation::*FieldOf(StandardItem item) {
  switch (item) {
    case StandardItem::kJ1:
      return &Situation::j1;
    case StandardItem::kJ2:
      return &Situation::j2;
    case StandardItem::kJ3:
      return &Situation::j3;
    case StandardItem::kJ4:
      return &Situation::j4;
    case StandardItem::kJ7:
      return &Situation::j7;
    case StandardItem::kJ8:
      break;
  }
  return &Situation::j8;
}

// One line built from three fixed texts with the balance and the rate between them.
void BasisLine(Module& m, float balance, float after_tax_rate) {
  m.console.Text(t::kBasisStart);
  m.console.Number(balance, t::kBasisBalanceMask);
  m.console.Text(t::kBasisMiddle);
  m.console.Number(after_tax_rate, t::kRateMask);
  m.console.Line(t::kBasisEnd);
}

// The lines shared by the savings and pension blocks: the balance and the monthly income
// it gives, current and (in current versus proposed mode) proposed. Only the balances of
// the mode are asked for, and only their incomes are computed.
void BalanceLines(Module& m, const t::BalanceItemTexts& texts, float Situation::*balance,
                  float Situation::*income) {
  // These are references into m.data, so the labels printed after each AskAnswer show the values
  // it has just stored.
  Situation& current = m.data.current;
  Situation& proposed = m.data.proposed;
  LabelledValue(m, texts.current_balance, current.*balance, t::kAmountMask);
  if (!m.proposed_mode()) {
    // The income is computed inside the effect, so the finiteness check covers it as well as the
    // balance. In proposed mode the current balance is not asked, and its stored income is shown
    // without being recomputed.
    AskAnswer(m, t::kNewCurrentAmount, [&](AnalysisData& d, float answer) {
      ApplyZeroEntry(answer, &(d.current.*balance));
      d.current.*income = MonthlyIncome(d.current.*balance, d.current.after_tax_rate);
    });
  }
  m.console.Line();
  LabelledValue(m, texts.current_income, current.*income, t::kAmountMask);
  BasisLine(m, current.*balance, current.after_tax_rate);
  if (!m.proposed_mode()) return;

  m.console.Line();
  LabelledValue(m, texts.proposed_balance, proposed.*balance, t::kAmountMask);
  // Read once before the prompt; the effect may run several times, once for each candidate answer
  // and once for real.
  const bool regular = m.regular();
  AskAnswer(m, t::kNewProposedAmount, [&](AnalysisData& d, float answer) {
    ApplyZeroEntry(answer, &(d.proposed.*balance));
    // In demonstration mode the proposed rate is overwritten before the income is computed, every
    // time the effect runs. For example, 200000 at 7.5 gives 1250 a month in the tests.
    if (!regular) d.proposed.after_tax_rate = kDemonstrationProposedRate;
    d.proposed.*income = MonthlyIncome(d.proposed.*balance, d.proposed.after_tax_rate);
  });
  m.console.Line();
  LabelledValue(m, texts.proposed_income, proposed.*income, t::kAmountMask);
  BasisLine(m, proposed.*balance, proposed.after_tax_rate);
}

}  // namespace

// For each candidate the effect runs on a copy of the data set, and the candidate is judged
// against the unchanged m.data. After that the effect runs once more on m.data itself. An effect
// must therefore change nothing except the data it is given.
float AskAnswer(Module& m, std::string_view prompt, const AnswerEffect& effect) {
  float answer = m.console.NumberPrompt(prompt, [&](float candidate) {
    AnalysisData after = m.data;
    effect(after, candidate);
    return KeepsFiguresFinite(m.data, after);
  });
  effect(m.data, answer);
  return answer;
}

void RunStandardBlock(Module& m, StandardItem item) {
  const t::StandardItemTexts& texts = TextsOf(item);
  float Situation::*field = FieldOf(item);
  m.console.Line(texts.heading);
  // The 60 percent suggestion appears only for J1 and only in current mode.
  if (item == StandardItem::kJ1 && !m.proposed_mode()) m.console.Line(t::kSuggestSixtyPercent);
  LabelledValue(m, texts.current_label, m.data.current.*field, texts.mask);
  // Current mode asks for the current value and stops. Current versus proposed mode never asks for
  // a current value.
  if (!m.proposed_mode()) {
    AskAmount(m, t::kNewCurrentAmount, &AnalysisData::current, field);
    return;
  }
  LabelledValue(m, texts.proposed_label, m.data.proposed.*field, texts.mask);
  AskAmount(m, t::kNewProposedAmount, &AnalysisData::proposed, field);
}

void RunSpouseBlock(Module& m, SpouseEntry entry) {
  Situation& current = m.data.current;
  Situation& proposed = m.data.proposed;
  // The spouse answers live only while the block runs: they are yes again when it ends.
  bool current_no = false;
  bool proposed_no = false;
  // With kAmount, both answers stay false, so the amount lines are shown and asked at once.
  if (entry == SpouseEntry::kQuestion) {
    if (m.proposed_mode()) {
      // In proposed mode the current spouse state is only reported, taken from whether the current
      // j5a is above zero; the question applies to the proposed situation alone.
      m.console.Line(current.j5a > 0 ? t::kSpouseShowsIncome : t::kSpouseShowsNoIncome);
      m.console.Line(t::kSpouseProposedQuestion);
      proposed_no = AsksNoSpouseIncome(m, &AnalysisData::proposed);
    } else {
      m.console.Line(t::kSpouseQuestion);
      current_no = AsksNoSpouseIncome(m, &AnalysisData::current);
    }
    m.console.Line();
    // current_no can be true only in current mode. Its effect has already set the current j5a to
    // 0, so nothing else is shown or asked.
    if (current_no) {
      m.console.Line(t::kSpouseNotApplicable);
      m.console.Line();
      return;
    }
  }

  LabelledValue(m, t::kSpouseCurrent, current.j5a, t::kSpouseCurrentMask);
  if (m.proposed_mode()) {
    LabelledValue(m, t::kSpouseProposed, proposed.j5a, t::kSpouseProposedMask);
    // After a no, the proposed j5a is already 0 and is shown that way. It gets no amount prompt,
    // only the continue prompt below, whose answer is not used.
    if (!proposed_no) {
      AskAmount(m, t::kNewProposedAmountWide, &AnalysisData::proposed, &Situation::j5a);
    }
  } else {
    AskAmount(m, t::kEnterNewAmountWide, &AnalysisData::current, &Situation::j5a);
  }
  if (proposed_no) {
    m.console.Line();
    m.console.NumberPrompt(t::kSpouseContinuePrompt);
  }
}

void RunOtherIncomeBlock(Module& m) {
  m.console.Line();
  LabelledValue(m, t::kOtherIncomeCurrent, m.data.current.j6, t::kAmountMask);
  if (m.proposed_mode()) {
    LabelledValue(m, t::kOtherIncomeProposed, m.data.proposed.j6, t::kAmountMask);
    AskAmount(m, t::kNewProposedAmountWide, &AnalysisData::proposed, &Situation::j6);
  } else {
    AskAmount(m, t::kEnterNewAmountWide, &AnalysisData::current, &Situation::j6);
  }
  m.console.Line();
}

void RunSavingsBlock(Module& m) {
  m.console.Line();
  BalanceLines(m, t::kSavingsTexts, &Situation::j9, &Situation::savings_income);
  // A single-item edit leaves out the closing blank line, so the line after the basis line differs
  // from the sequence.
  if (!m.single_item) m.console.Line();
}

void RunPensionBlock(Module& m) {
  BalanceLines(m, t::kPensionTexts, &Situation::j10, &Situation::ira_income);
  // The closing blank line appears only in current versus proposed mode, where J10 ends a screen
  // of its own.
  if (m.proposed_mode()) m.console.Line();
}

void DrawScreenStart(Module& m, bool reload_sample) {
  m.console.Clear();
  // The reload replaces values typed on earlier screens, so in demonstration mode those values
  // last only until the next screen start.
  if (reload_sample && !m.regular()) LoadSampleDataSet(&m.data);
  PrintPlannerTitleBlock(m);
  m.console.Rule(79);
  if (m.proposed_mode()) {
    m.console.Line(t::kProposedInputHeading);
    m.console.Rule(32);
  } else {
    m.console.Line(t::kCurrentInputHeading);
    m.console.Rule(31);
  }
  m.console.Line();
}

bool AsksToReedit(Module& m, int rule_width) {
  m.console.Line();
  m.console.Rule(rule_width);
  // Only an answer of exactly 1 asks for the screen again; Return or any other number confirms it.
  return m.console.NumberPrompt(t::kConfirmPrompt) == 1;
}

}  // namespace kesta::module
