/*
 * Tests the economic assumptions screen by feeding scripted answers through ModuleFixture, then
 * checking the captured screen text, the stored F1 and F2 values and the rates derived from them.
 * Answers are consumed in order: the F1 prompt, the F2 prompt, then the confirmation. In current
 * versus proposed mode the prompts edit the proposed situation, and the current after-tax rate is
 * still printed. Every expected rate follows F1 × (1 − F2/100); for example, 10 and 35 give 6.50%.
 */
#include "module/screens/economic_assumptions.h"

#include <gtest/gtest.h>

#include "tests/entry_test_fixture.h"
#include "tests/screen_match.h"

namespace kesta::module {
namespace {

using entry_testing::Dashes;
using entry_testing::ModuleFixture;

// The proposed values are set beforehand so the test can show that current mode leaves that side
// untouched.
TEST(EconomicAssumptionsTest, WholeScreenInCurrentMode) {
  ModuleFixture f;
  f.m.data.current.f1 = 10;
  f.m.data.current.f2 = 35;
  f.m.data.current.savings_income = 111;
  f.m.data.proposed.f1 = 12;
  f.m.data.proposed.net_rate = 3;
  // Two empty answers keep F1 and F2, and the empty confirmation ends the loop after one screen.
  f.Answers({"", "", ""});
  RunEconomicAssumptionsScreen(f.m);
  ASSERT_EQ(f.io.Screens().size(), 1u);
  EXPECT_SCREEN_EQ(f.io.LastScreen(),
                   JoinLines({
                       Dashes(79),
                       "KESTA - DISABILITY INSURANCE PLANNER - REGULAR MODE",
                       Dashes(79),
                       "ECONOMIC ASSUMPTIONS             (If Changing Data to 0, Type 1 & Press "
                       "Return)",
                       Dashes(20),
                       "",
                       "F(1)  CURRENT BEFORE-TAX  Yield Rate:.................. % 10.00",
                       "      NEW CURRENT RATE or Press Return for SAME:....... % ",
                       "",
                       "F(2)  CURRENT Marginal Tax Bracket:.................... % 35.00",
                       "      NEW CURRENT BRACKET or Press Return for SAME:.... % ",
                       "",
                       "",
                       "   CURRENT AFTER-TAX RATE (To be Used in Computations):....  6.50%",
                       "",
                       Dashes(79),
                       "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ",
                   }));
  // 10 × (1 − 0.35) = 6.5, stored both as the after-tax rate and as the net rate.
  EXPECT_EQ(f.m.data.current.after_tax_rate, 6.5f);
  EXPECT_EQ(f.m.data.current.net_rate, 6.5f);
  EXPECT_EQ(f.m.data.current.savings_income, 111);  // incomes wait for J9 and J10
  EXPECT_EQ(f.m.data.proposed.net_rate, 3);         // the proposed rate is not computed
  EXPECT_EQ(f.m.data.proposed.after_tax_rate, 0);
}

// The sample data set gives proposed F1 10 and F2 25, so the proposed rate is 10 × 0.75 = 7.5. The
// net rate preset to 1 shows that this value overwrites it.
TEST(EconomicAssumptionsTest, WholeScreenInCurrentVersusProposedMode) {
  ModuleFixture f(kDemonstrationMode, kCurrentVersusProposedMode);
  LoadSampleDataSet(&f.m.data);
  f.m.data.proposed.net_rate = 1;
  f.Answers({"", "", ""});
  RunEconomicAssumptionsScreen(f.m);
  ASSERT_EQ(f.io.Screens().size(), 1u);
  EXPECT_SCREEN_EQ(f.io.LastScreen(),
                   JoinLines({
                       Dashes(79),
                       "KESTA - DISABILITY INSURANCE PLANNER - DEMONSTRATION MODE",
                       Dashes(79),
                       "ECONOMIC ASSUMPTIONS             (If Changing Data to 0, Type 1 & Press "
                       "Return)",
                       Dashes(20),
                       "",
                       "F(1)  CURRENT BEFORE-TAX  Yield Rate:.................. % 10.00",
                       "    * PROPOSED BEFORE-TAX YIELD RATE:.................. % 10.00",
                       "      NEW PROPOSED RATE or Press Return for *SAME:..... % ",
                       "",
                       "F(2)  CURRENT Marginal Tax Bracket:.................... % 35.00",
                       "    * PROPOSED Marginal Tax Bracket:................... % 25.00",
                       "      NEW PROPOSED BRACKET or Press Return for *SAME:.. % ",
                       "",
                       "   CURRENT AFTER-TAX RATE (To be Used in Computations):....  6.50%",
                       "",
                       "   PROPOSED AFTER-TAX RATE (To be Used in Computations):...  7.50%",
                       "",
                       Dashes(79),
                       "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ",
                   }));
  EXPECT_EQ(f.m.data.proposed.after_tax_rate, 7.5f);
  EXPECT_EQ(f.m.data.proposed.net_rate, 7.5f);
}

// One scripted F1/F2 pair: the typed answers, the values expected afterwards on the edited side,
// and the current rate text expected in the output. Typing 1, or 1.0 in current mode, sets an item
// to 0. An F2 of −20 gives 10 × 1.2 = 12.00%.
struct RateCase {
  int mode;
  const char* f1;
  const char* f2;
  float f1_after;  // F1 and F2 were 10 and 35 before, on both sides
  float f2_after;
  const char* current_line;  // the current after-tax rate as shown
};

// The current rate rule lets negative current rates through; the proposed prompts follow
// the zero entry rule. Current F1 and F2 count only in current mode.
constexpr RateCase kRateCases[] = {
    {kCurrentMode, "", "", 10, 35, " 6.50%"},
    {kCurrentMode, "", "100", 10, 100, " 0.00%"},
    {kCurrentMode, "12", "25", 12, 25, " 9.00%"},
    {kCurrentMode, "-2", "", -2, 35, "-1.30%"},
    {kCurrentMode, "1", "1.0", 0, 0, " 0.00%"},
    {kCurrentMode, "", "-20", 10, -20, "12.00%"},
    {kCurrentVersusProposedMode, "-2", "", 10, 35, " 6.50%"},
    {kCurrentVersusProposedMode, "12", "25", 12, 25, " 6.50%"},
    {kCurrentVersusProposedMode, "1", "-5", 0, 35, " 6.50%"},
};

// Both situations start at F1 10 and F2 35, so the side that is not edited can be checked as
// unchanged. In proposed mode the current line therefore stays at 6.50%.
TEST(EconomicAssumptionsTest, RatePromptsAndAfterTaxRates) {
  for (const RateCase& c : kRateCases) {
    SCOPED_TRACE(std::string("mode ") + std::to_string(c.mode) + " F1 '" + c.f1 + "' F2 '" + c.f2 +
                 "'");
    ModuleFixture f(kRegularMode, c.mode);
    for (Situation* s : {&f.m.data.current, &f.m.data.proposed}) {
      s->f1 = 10;
      s->f2 = 35;
    }
    f.Answers({c.f1, c.f2, ""});
    RunEconomicAssumptionsScreen(f.m);
    const bool proposed = c.mode == kCurrentVersusProposedMode;
    const Situation& edited = proposed ? f.m.data.proposed : f.m.data.current;
    const Situation& other = proposed ? f.m.data.current : f.m.data.proposed;
    EXPECT_EQ(edited.f1, c.f1_after);
    EXPECT_EQ(edited.f2, c.f2_after);
    EXPECT_EQ(other.f1, 10);
    EXPECT_EQ(other.f2, 35);
    // The fixed prefix and the trailing newline pin the whole printed rate, including the leading
    // space that pads values below ten.
    EXPECT_NE(f.io.output().find(std::string("   CURRENT AFTER-TAX RATE (To be Used in "
                                             "Computations):.... ") +
                                 c.current_line + "\n"),
              std::string::npos);
    // This holds in both modes, because the current rate is recomputed on each pass even when only
    // the proposed side was edited.
    EXPECT_EQ(f.m.data.current.net_rate, f.m.data.current.after_tax_rate);
  }
}

TEST(EconomicAssumptionsTest, AnswerOneShowsTheWholeScreenAgain) {
  ModuleFixture f;
  f.Answers({"10", "", "1", "", "30", ""});
  RunEconomicAssumptionsScreen(f.m);
  auto screens = f.io.Screens();
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_NE(screens[1].find("F(1)  CURRENT BEFORE-TAX  Yield Rate:.................. % 10.00"),
            std::string::npos);
  EXPECT_EQ(f.m.data.current.f2, 30);
  EXPECT_EQ(f.m.data.current.after_tax_rate, 7);
}

}  // namespace
}  // namespace kesta::module
