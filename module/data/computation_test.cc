/*
 * Checks the threshold in StartUpComputation: with F1 10 and F2 35, each situation's after-tax
 * rate is 6.5, and each net and spare rate takes that value only when it lies below 0.0001f.
 */
#include "module/data/computation.h"

#include <gtest/gtest.h>

#include "common/input_parse.h"

namespace kesta::module {
namespace {

struct SmallRateCase {
  float stored;
  bool replaced;
};

// Rates below 0.0001 are replaced by the after-tax rate at start-up; 0.0001 itself, as
// stored or as typed, stays.
TEST(StartUpComputationTest, ReplacesRatesBelowOneTenThousandth) {
  // "0.0001" typed and parsed must not come out below 0.0001f; zero and negative rates are
  // replaced.
  const SmallRateCase kTestCases[] = {
      {0.0001f, false},   {*ParseNumberAnswer("0.0001"), false},
      {0.0002f, false},   {0.00005f, true},
      {0.0000999f, true}, {0, true},
      {-3, true},
  };
  for (const SmallRateCase& c : kTestCases) {
    SCOPED_TRACE(c.stored);
    AnalysisData data;
    for (Situation* s : {&data.current, &data.proposed}) {
      s->f1 = 10;
      s->f2 = 35;
      // All four rates get the same value, so one expected value checks them all.
      s->net_rate = s->spare_rate1 = s->spare_rate2 = s->spare_rate3 = c.stored;
    }
    StartUpComputation(&data);
    const float expected = c.replaced ? 6.5f : c.stored;
    for (const Situation* s : {&data.current, &data.proposed}) {
      EXPECT_EQ(s->after_tax_rate, 6.5f);
      EXPECT_EQ(s->net_rate, expected);
      EXPECT_EQ(s->spare_rate1, expected);
      EXPECT_EQ(s->spare_rate2, expected);
      EXPECT_EQ(s->spare_rate3, expected);
    }
  }
}

}  // namespace
}  // namespace kesta::module
