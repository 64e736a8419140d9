/*
 * Computes the derived figures of the analysis: the after-tax rate, monthly income on a balance,
 * each situation's total, and the differences between the situations. Each formula works in double
 * and narrows the result to float, the width the values are stored in. StartUpComputation first
 * computes each after_tax_rate and then uses it to replace any net or spare rate below
 * kSmallestRate.
 */
#include "module/computation.h"

namespace kesta::module {
namespace {

// Compared in single precision, as the rates are stored: 0.0001 itself stays (as a double,
// 0.0001 lies above the single-precision value 0.0001 becomes).
constexpr float kSmallestRate = 0.0001f;

void ReplaceSmallRate(float* rate, float after_tax_rate) {
  if (*rate < kSmallestRate) *rate = after_tax_rate;
}

void ReplaceSmallRates(Situation* s) {
  ReplaceSmallRate(&s->net_rate, s->after_tax_rate);
  ReplaceSmallRate(&s->spare_rate1, s->after_tax_rate);
  ReplaceSmallRate(&s->spare_rate2, s->after_tax_rate);
  ReplaceSmallRate(&s->spare_rate3, s->after_tax_rate);
}

}  // namespace

float AfterTaxRate(float f1, float f2) {
  // For example, f1 = 10 and f2 = 35 give (1 - 0.35) * 10 = 6.5.
  return static_cast<float>((1.0 - static_cast<double>(f2) / 100.0) * f1);
}

float MonthlyIncome(float balance, float after_tax_rate) {
  // The rate is an annual percentage, so it is divided by 100 and by 12. For example, 173200 at
  // 6.5 gives 938.17.
  return static_cast<float>(static_cast<double>(balance) * after_tax_rate / 1200.0);
}

void StartUpComputation(AnalysisData* data) {
  data->current.after_tax_rate = AfterTaxRate(data->current.f1, data->current.f2);
  data->proposed.after_tax_rate = AfterTaxRate(data->proposed.f1, data->proposed.f2);
  ReplaceSmallRates(&data->current);
  ReplaceSmallRates(&data->proposed);
}

float CurrentTotal(const Situation& s) {
  // Adds every monthly income source except j1, the desired income, and the balances. With the
  // sample current values this gives 1500 + 1000 + 938 + 2667 + 650 + 1685 = 8440.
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
  // Adds the same nine members as CurrentTotal, in a different order.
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
  if (both) data->proposed.total_income = ProposedTotal(data->proposed);
}

float ExcessOrDeficiency(float j1, float total) {
  // Gives total - j1. For example, 8440 against 9000 gives -560, a deficiency.
  return static_cast<float>(-(static_cast<double>(j1) - total));
}

float Change(float proposed, float current) {
  return static_cast<float>(static_cast<double>(proposed) - current);
}

float ExcessChange(const Situation& current, const Situation& proposed) {
  // Each excess is computed in double from the stored floats, and only the difference is narrowed.
  double proposed_excess = -(static_cast<double>(proposed.j1) - proposed.total_income);
  double current_excess = -(static_cast<double>(current.j1) - current.total_income);
  return static_cast<float>(proposed_excess - current_excess);
}

}  // namespace kesta::module
