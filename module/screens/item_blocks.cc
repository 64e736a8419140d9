#include "module/screens/item_blocks.h"

#include <string_view>

#include "module/data/computation.h"
#include "module/screens/entry_texts.h"

namespace kesta::module {
namespace {

namespace t = entry_texts;

// In demonstration mode every proposed monthly income is computed at this rate.
constexpr float kDemonstrationProposedRate = 7.5f;

using Side = Situation AnalysisData::*;

// The zero entry rule of every amount and proposed rate prompt: a positive answer
// replaces the value, except that exactly 1 sets it to 0 (so 0 can be entered while
// Return keeps the value); 0 (just Return) and negative answers leave it as it was.
void ApplyZeroEntry(float answer, float* value) {
  if (answer > 0) *value = answer == 1 ? 0 : answer;
}

// The rule of the current rate prompts in current mode: 0 leaves the value, 1 sets it to
// 0, and any other answer, negative ones included, becomes the value.
void ApplyCurrentRateRule(float answer, float* value) {
  if (answer != 0) *value = answer == 1 ? 0 : answer;
}

// The zero entry rule for `value` of the situation `side`, and nothing else.
AnswerEffect ZeroEntry(Side side, float Situation::*value) {
  return
      [side, value](AnalysisData& d, float answer) { ApplyZeroEntry(answer, &(d.*side.*value)); };
}

// Whether a blank line the item has before or after its block shows, in the mode in force
// and where the block runs.
bool Shows(Blank blank, const Module& m, BlockRun run) {
  switch (blank) {
    case Blank::kNever:
      return false;
    case Blank::kAlways:
      return true;
    case Blank::kInCurrentMode:
      return !m.proposed_mode();
    case Blank::kInProposedMode:
      return m.proposed_mode();
    case Blank::kInSequence:
      return run == BlockRun::kInSequence;
  }
  return false;
}

void LabelledValue(Module& m, std::string_view label, float value, std::string_view mask) {
  m.console.Text(label);
  m.console.NumberLine(value, mask);
}

// The value lines of `item` and its prompt: the current value, and in current mode the
// prompt for it; in current versus proposed mode the proposed value beside it and the
// prompt for that (unless `asks_proposed` is false).
void ValueLines(Module& m, const QuestionnaireItem& item, const AnswerEffect& current_effect,
                const AnswerEffect& proposed_effect, bool asks_proposed = true) {
  LabelledValue(m, item.current_label, m.data.current.*item.value, item.mask);
  if (!m.proposed_mode()) {
    AskAnswer(m, item.current_prompt, current_effect);
    return;
  }
  std::string_view proposed_mask = item.proposed_mask.empty() ? item.mask : item.proposed_mask;
  LabelledValue(m, item.proposed_label, m.data.proposed.*item.value, proposed_mask);
  if (asks_proposed) AskAnswer(m, item.proposed_prompt, proposed_effect);
}

// An amount, with the zero entry rule.
void RunAmountBlock(Module& m, const QuestionnaireItem& item, bool asks_proposed = true) {
  ValueLines(m, item, ZeroEntry(&AnalysisData::current, item.value),
             ZeroEntry(&AnalysisData::proposed, item.value), asks_proposed);
}

// The spouse question for the situation `side`; true on 1 (no spouse income), which takes
// that situation's spouse income out of the analysis, in the sequence or on its own.
bool AsksNoSpouseIncome(Module& m, Side side, float Situation::*income) {
  auto no_income = [side, income](AnalysisData& d, float answer) {
    if (answer == 1) d.*side.*income = 0;
  };
  return AskAnswer(m, t::kSpousePrompt, no_income) == 1;
}

// J5: the question, then the J5A lines. The answers live only while the block runs: they
// are yes again when it ends.
void RunSpouseBlock(Module& m, const QuestionnaireItem& item) {
  bool current_no = false;
  bool proposed_no = false;
  if (m.proposed_mode()) {
    const bool has_income = m.data.current.*item.value > 0;
    m.console.Line(has_income ? t::kSpouseShowsIncome : t::kSpouseShowsNoIncome);
    m.console.Line(t::kSpouseProposedQuestion);
    proposed_no = AsksNoSpouseIncome(m, &AnalysisData::proposed, item.value);
  } else {
    m.console.Line(t::kSpouseQuestion);
    current_no = AsksNoSpouseIncome(m, &AnalysisData::current, item.value);
  }
  m.console.Line();
  if (current_no) {
    m.console.Line(t::kSpouseNotApplicable);
    m.console.Line();
    return;
  }
  RunAmountBlock(m, ItemOf("J5A"), !proposed_no);
  if (proposed_no) {
    m.console.Line();
    m.console.NumberPrompt(t::kSpouseContinuePrompt);
  }
}

void BasisLine(Module& m, float balance, float after_tax_rate) {
  m.console.Text(t::kBasisStart);
  m.console.Number(balance, t::kBasisBalanceMask);
  m.console.Text(t::kBasisMiddle);
  m.console.Number(after_tax_rate, t::kRateMask);
  m.console.Line(t::kBasisEnd);
}

// The balance and the monthly income it gives, current and (in current versus proposed
// mode) proposed. Only the balances of the mode are asked for, and only their incomes
// are computed.
void RunBalanceBlock(Module& m, const QuestionnaireItem& item) {
  float Situation::*balance = item.value;
  float Situation::*income = item.income;
  Situation& current = m.data.current;
  Situation& proposed = m.data.proposed;
  LabelledValue(m, item.current_label, current.*balance, item.mask);
  if (!m.proposed_mode()) {
    AskAnswer(m, item.current_prompt, [&](AnalysisData& d, float answer) {
      ApplyZeroEntry(answer, &(d.current.*balance));
      d.current.*income = MonthlyIncome(d.current.*balance, d.current.after_tax_rate);
    });
  }
  m.console.Line();
  LabelledValue(m, item.current_income_label, current.*income, item.mask);
  BasisLine(m, current.*balance, current.after_tax_rate);
  if (!m.proposed_mode()) return;

  m.console.Line();
  LabelledValue(m, item.proposed_label, proposed.*balance, item.mask);
  const bool regular = m.regular();
  AskAnswer(m, item.proposed_prompt, [&](AnalysisData& d, float answer) {
    ApplyZeroEntry(answer, &(d.proposed.*balance));
    if (!regular) d.proposed.after_tax_rate = kDemonstrationProposedRate;
    d.proposed.*income = MonthlyIncome(d.proposed.*balance, d.proposed.after_tax_rate);
  });
  m.console.Line();
  LabelledValue(m, item.proposed_income_label, proposed.*income, item.mask);
  BasisLine(m, proposed.*balance, proposed.after_tax_rate);
}

// A rate: the current one in current mode with the current rate rule, the proposed one
// beside it with the zero entry rule. An answer is judged with the after-tax rates the
// economic assumptions screen computes from it: the current one, and in current versus
// proposed mode the proposed one too.
void RunRateBlock(Module& m, const QuestionnaireItem& item) {
  float Situation::*rate = item.value;
  ValueLines(
      m, item,
      [rate](AnalysisData& d, float answer) {
        ApplyCurrentRateRule(answer, &(d.current.*rate));
        UpdateAfterTaxRate(&d.current);
      },
      [rate](AnalysisData& d, float answer) {
        ApplyZeroEntry(answer, &(d.proposed.*rate));
        UpdateAfterTaxRate(&d.current);
        UpdateAfterTaxRate(&d.proposed);
      });
}

}  // namespace

float AskAnswer(Module& m, std::string_view prompt, const AnswerEffect& effect) {
  float answer = m.console.NumberPrompt(prompt, [&](float candidate) {
    AnalysisData after = m.data;
    effect(after, candidate);
    return KeepsFiguresFinite(m.data, after);
  });
  effect(m.data, answer);
  return answer;
}

void RunItemBlock(Module& m, const QuestionnaireItem& item, BlockRun run) {
  if (Shows(item.blank_before, m, run)) m.console.Line();
  if (!item.heading.empty()) m.console.Line(item.heading);
  if (!item.current_mode_note.empty() && !m.proposed_mode()) {
    m.console.Line(item.current_mode_note);
  }
  switch (item.block) {
    case Block::kAmount:
      RunAmountBlock(m, item);
      break;
    case Block::kSpouse:
      RunSpouseBlock(m, item);
      break;
    case Block::kBalance:
      RunBalanceBlock(m, item);
      break;
    case Block::kRate:
      RunRateBlock(m, item);
      break;
  }
  if (Shows(item.blank_after, m, run)) m.console.Line();
}

void DrawScreenStart(Module& m, bool reload_sample) {
  m.console.Clear();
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
  return m.console.NumberPrompt(t::kConfirmPrompt) == 1;
}

}  // namespace kesta::module
