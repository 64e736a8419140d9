#ifndef KESTA_MODULE_DATA_COMPUTATION_H_
#define KESTA_MODULE_DATA_COMPUTATION_H_

#include "module/data/analysis_data.h"

namespace kesta::module {

// Every formula of the analysis. Each expression is evaluated in double precision and
// its result rounded to single precision, as the data set stores it.

// (1 - f2 / 100) * f1, in percent.
float AfterTaxRate(float f1, float f2);

// Stores the after-tax rate of the situation's F1 and F2 as its after-tax rate and as its
// net rate of return. The monthly incomes keep their values until J9 and J10 are entered.
void UpdateAfterTaxRate(Situation* s);

// balance * rate / 1200: the product first, then the division.
float MonthlyIncome(float balance, float after_tax_rate);

// Regular mode, at every module start and restart and after a cancelled print: computes
// both after-tax rates, then replaces each net rate of return and spare rate below
// 0.0001 by the after-tax rate of its situation. Nothing else changes.
void StartUpComputation(AnalysisData* data);

// J2 + J3 + J4 + J7 + savings income + J5A + J6 + J8 + IRA income, in that order.
float CurrentTotal(const Situation& current);
// J2 + J3 + J4 + J5A + savings income + J8 + J6 + J7 + IRA income, in that order.
float ProposedTotal(const Situation& proposed);

// Stores the current total available income, and the proposed one when `both`.
void ComputeTotals(AnalysisData* data, bool both);

// total - j1: positive is an excess, negative a deficiency.
float ExcessOrDeficiency(float j1, float total);

// proposed - current: the change column.
float Change(float proposed, float current);

// The change of the excess or deficiency row.
float ExcessChange(const Situation& current, const Situation& proposed);

// Whether an answer that turns the data set `before` into `after` can be taken. It can
// when no figure of the analysis that is finite with `before` is infinite or NaN with
// `after`, and when it changes no entered value (Return keeps a value, even one that a
// stored file made infinite or NaN). The figures: the after-tax rate of each situation
// (from F1 and F2), its monthly incomes (as stored, and as its balances give them at its
// after-tax rate), its total and its excess or deficiency, and the change of each row.
bool KeepsFiguresFinite(const AnalysisData& before, const AnalysisData& after);

}  // namespace kesta::module

#endif  // KESTA_MODULE_DATA_COMPUTATION_H_
