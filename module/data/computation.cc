/*
 * Implements the analysis formulas and the check that an answer does not make a finite figure
 * infinite or NaN. Each formula widens its float inputs to double, evaluates, and rounds once to
 * float. StartUpComputation derives both after-tax rates from F1 and F2 and only then replaces the
 * small rates with them. KeepsFiguresFinite builds the figure list through Figures for the data
 * after the answer; it builds the list for the data before only when some figure after is not
 * finite, and then compares the two lists position by position.
 */
#include "module/data/computation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kesta::module {
namespace {

// Compared in single precision, as the rates are stored: 0.0001 itself stays (as a double,
// 0.0001 lies above the single-precision value 0.0001 becomes).
constexpr float kSmallestRate = 0.0001f;

// A NaN rate compares false and so is kept, while 0 or a negative rate is replaced.
void ReplaceSmallRate(float* rate, float after_tax_rate) {
  if (*rate < kSmallestRate) *rate = after_tax_rate;
}

// Expects after_tax_rate to be set already; StartUpComputation sets it before calling this.
void ReplaceSmallRates(Situation* s) {
  ReplaceSmallRate(&s->net_rate, s->after_tax_rate);
  ReplaceSmallRate(&s->spare_rate1, s->after_tax_rate);
  ReplaceSmallRate(&s->spare_rate2, s->after_tax_rate);
  ReplaceSmallRate(&s->spare_rate3, s->after_tax_rate);
}

// The values the user enters; everything else of a situation is computed from them.
constexpr float Situation::*kEnteredValues[] = {&Situation::j1,  &Situation::j2,  &Situation::j3,
                                                &Situation::j4,  &Situation::j5a, &Situation::j6,
                                                &Situation::j7,  &Situation::j8,  &Situation::j9,
                                                &Situation::j10, &Situation::f1,  &Situation::f2};

// The rows whose change the three-column screen and page show, totals apart.
constexpr float Situation::*kChangedRows[] = {
    &Situation::j1,       &Situation::j2,         &Situation::j3,
    &Situation::j4,       &Situation::j5a,        &Situation::savings_income,
    &Situation::net_rate, &Situation::ira_income, &Situation::j8,
    &Situation::j6,       &Situation::j7};

// Returns false at the first entered value whose bits differ; computed values such as the totals
// are not compared.
bool SameEnteredValues(const AnalysisData& a, const AnalysisData& b) {
  for (const Situation AnalysisData::*side : {&AnalysisData::current, &AnalysisData::proposed}) {
    for (float Situation::*value : kEnteredValues) {
      // Bit for bit, so that a NaN kept by Return counts as the same value.
      if (std::bit_cast<uint32_t>(a.*side.*value) != std::bit_cast<uint32_t>(b.*side.*value)) {
        return false;
      }
    }
  }
  return true;
}

// Every figure of the analysis of `data`, always in the same order.
std::vector<float> Figures(const AnalysisData& data) {
  // Works on copies, so the totals computed here never change the caller's data.
  Situation current = data.current;
  Situation proposed = data.proposed;
  // The totals are recomputed rather than taken as stored, so they follow the entered amounts.
  current.total_income = CurrentTotal(current);
  proposed.total_income = ProposedTotal(proposed);
  std::vector<float> figures;
  for (const Situation* s : {&current, &proposed}) {
    // Seven figures per situation, current first, then eleven row changes and two more changes: 7
    // × 2 + 11 + 2 = 27 figures. KeepsFiguresFinite relies on both lists having this same order.
    figures.push_back(AfterTaxRate(s->f1, s->f2));
    figures.push_back(s->savings_income);
    figures.push_back(s->ira_income);
    // Uses the stored after_tax_rate, while the first figure of each situation recomputes the rate
    // from F1 and F2.
    figures.push_back(MonthlyIncome(s->j9, s->after_tax_rate));
    figures.push_back(MonthlyIncome(s->j10, s->after_tax_rate));
    figures.push_back(s->total_income);
    figures.push_back(ExcessOrDeficiency(s->j1, s->total_income));
  }
  for (float Situation::*row : kChangedRows) {
    figures.push_back(Change(proposed.*row, current.*row));
  }
  figures.push_back(Change(proposed.total_income, current.total_income));
  figures.push_back(ExcessChange(current, proposed));
  return figures;
}

}  // namespace

float AfterTaxRate(float f1, float f2) {
  // Example: F1 10 and F2 35 give (1 − 35 / 100) × 10 = 6.5.
  return static_cast<float>((1.0 - static_cast<double>(f2) / 100.0) * f1);
}

void UpdateAfterTaxRate(Situation* s) {
  s->after_tax_rate = AfterTaxRate(s->f1, s->f2);
  // Overwrites any net rate already present, whereas StartUpComputation replaces only rates below
  // 0.0001.
  s->net_rate = s->after_tax_rate;
}

float MonthlyIncome(float balance, float after_tax_rate) {
  // Example: a balance of 173200 at 6.5 gives 173200 × 6.5 / 1200 ≈ 938.17.
  return static_cast<float>(static_cast<double>(balance) * after_tax_rate / 1200.0);
}

void StartUpComputation(AnalysisData* data) {
  // The after-tax rates must be computed first, because ReplaceSmallRates copies them into the
  // small rates.
  data->current.after_tax_rate = AfterTaxRate(data->current.f1, data->current.f2);
  data->proposed.after_tax_rate = AfterTaxRate(data->proposed.f1, data->proposed.f2);
  ReplaceSmallRates(&data->current);
  ReplaceSmallRates(&data->proposed);
}

float CurrentTotal(const Situation& s) {
  // The terms are summed in double in the fixed order given, since reordering a floating-point sum
  // can change its rounded result.
  double sum = s.j2;
  sum += s.j3;
  sum += s.j4;
  sum += s.j7;
  sum += s.savings_income;
  sum += s.j5a;
  sum += s.j6;
  sum += s.j8;
  sum += s.ira_income;
  return static_cast<float>(sum);
}

float ProposedTotal(const Situation& s) {
  double sum = s.j2;
  sum += s.j3;
  sum += s.j4;
  sum += s.j5a;
  sum += s.savings_income;
  sum += s.j8;
  sum += s.j6;
  sum += s.j7;
  sum += s.ira_income;
  return static_cast<float>(sum);
}

void ComputeTotals(AnalysisData* data, bool both) {
  data->current.total_income = CurrentTotal(data->current);
  // When `both` is false, the proposed total keeps its stored value.
  if (both) data->proposed.total_income = ProposedTotal(data->proposed);
}

float ExcessOrDeficiency(float j1, float total) {
  // Example: J1 9000 and a total of 8440 give −560, a deficiency.
  return static_cast<float>(-(static_cast<double>(j1) - total));
}

float Change(float proposed, float current) {
  return static_cast<float>(static_cast<double>(proposed) - current);
}

float ExcessChange(const Situation& current, const Situation& proposed) {
  // Both excesses stay in double and only their difference is rounded, which can differ from
  // subtracting two rounded ExcessOrDeficiency results.
  double proposed_excess = -(static_cast<double>(proposed.j1) - proposed.total_income);
  double current_excess = -(static_cast<double>(current.j1) - current.total_income);
  return static_cast<float>(proposed_excess - current_excess);
}

bool KeepsFiguresFinite(const AnalysisData& before, const AnalysisData& after) {
  // Unchanged entered values pass even when some figures are already infinite or NaN.
  if (SameEnteredValues(before, after)) return true;
  std::vector<float> is = Figures(after);
  // Nearly every answer leaves every figure finite: the figures before are worked out only
  // when one is not.
  if (std::all_of(is.begin(), is.end(), [](float figure) { return std::isfinite(figure); })) {
    return true;
  }
  std::vector<float> was = Figures(before);
  for (size_t i = 0; i < was.size(); ++i) {
    // An answer fails only when a figure turns from finite to non-finite; a figure that was
    // already non-finite may stay so.
    if (std::isfinite(was[i]) && !std::isfinite(is[i])) return false;
  }
  return true;
}

}  // namespace kesta::module
