/*
 * Tests the data entry sequence by scripting the answers typed at each prompt and checking the
 * screens the fixture records. The scripts are grouped by screen, with three answers for the
 * economic assumptions screen and, on each input screen, one answer per prompt plus one for the
 * confirmation. Between them the tests cover the order of screens in both modes, exact layouts and
 * blank lines, re-edits, and the demonstration reload of the sample data. They also check which
 * stored values the sequence changes and which it recomputes.
 */
#include <gtest/gtest.h>

#include "module/data/computation.h"
#include "module/screens/module_state.h"
#include "tests/entry_test_fixture.h"
#include "tests/screen_match.h"

namespace kesta::module {
namespace {

using entry_testing::AllValues;
using entry_testing::Dashes;
using entry_testing::ModuleFixture;
using entry_testing::Returns;
using entry_testing::Script;

// Runs the whole sequence; it must use up exactly the answers given.
void RunSequence(ModuleFixture& f, const std::vector<std::string>& answers) {
  // Checking that no answers are left makes a prompt that is missing or added show up, even when
  // the screens still match.
  f.Answers(answers);
  EXPECT_EQ(RunDataEntry(f.m), Screen::kModuleScreen);
  EXPECT_EQ(f.io.answers_left(), 0u);
}

// Answers of just Return for each screen of the sequence, by mode.
std::vector<std::string> AllReturns(bool proposed) {
  // economic assumptions 3; screens 1, 2 and 4: 3 each; screen 3: 4; screen 5: 3 in
  // current mode, 2 (J9 and its own confirmation) and screen 6 2 in the other.
  return Returns(proposed ? 20 : 19);
}

Situation SomeSituation(float base) {
  Situation s;
  // Each field gets base plus the next hundred, so every value is distinct. For example, base
  // 100000 gives j1 100100 up to j10 101000.
  float Situation::*fields[] = {&Situation::j1,  &Situation::j2, &Situation::j3, &Situation::j4,
                                &Situation::j5a, &Situation::j6, &Situation::j7, &Situation::j8,
                                &Situation::j9,  &Situation::j10};
  float value = base;
  for (auto field : fields) s.*field = value += 100;
  // With f1 10 and f2 35, the tests expect an after-tax rate of 6.5, which is 10 × 0.65.
  s.f1 = 10;
  s.f2 = 35;
  // The derived figures get small distinct values, so any recomputation by the sequence shows up
  // in the comparison.
  s.savings_income = 5;
  s.ira_income = 6;
  s.total_income = 7;
  s.net_rate = 8;
  s.after_tax_rate = 9;
  s.spare_rate1 = 10;
  s.spare_rate2 = 11;
  s.spare_rate3 = 12;
  return s;
}

struct ScreenOrderCase {
  // kCurrentMode or kCurrentVersusProposedMode, which decides the number of screens.
  int mode;
  // The item headings each screen shows, after the economic assumptions screen.
  std::vector<std::vector<std::string>> shows;
  // For each screen, headings that must not appear, so a screen that also showed a neighbouring
  // item would fail.
  std::vector<std::vector<std::string>> hides;
};

const ScreenOrderCase kScreenOrderCases[] = {
    {kCurrentMode,
     {{"J(1)", "J(2)"}, {"J(3)", "J(4)"}, {"J(5)", "J(6)"}, {"J(7)", "J(8)"}, {"J(9)", "J(10)"}},
     {{"J(3)"}, {"J(5)"}, {"J(7)"}, {"J(9)"}, {"J(1)"}}},
    {kCurrentVersusProposedMode,
     {{"J(1)", "J(2)"}, {"J(3)", "J(4)"}, {"J(5)", "J(6)"}, {"J(7)", "J(8)"}, {"J(9)"}, {"J(10)"}},
     {{"J(3)"}, {"J(5)"}, {"J(7)"}, {"J(9)"}, {"J(10)"}, {"J(9)"}}},
};

TEST(DataEntryTest, ScreensFollowInOrderAndEndAtTheModuleScreen) {
  for (const ScreenOrderCase& c : kScreenOrderCases) {
    SCOPED_TRACE(c.mode);
    ModuleFixture f(kRegularMode, c.mode);
    RunSequence(f, AllReturns(c.mode == kCurrentVersusProposedMode));
    auto screens = f.io.Screens();
    ASSERT_EQ(screens.size(), c.shows.size() + 2);  // economic assumptions, ..., cleared
    EXPECT_NE(screens[0].find("ECONOMIC ASSUMPTIONS"), std::string::npos);
    for (size_t i = 0; i < c.shows.size(); ++i) {
      for (const std::string& text : c.shows[i]) {
        EXPECT_NE(screens[i + 1].find(text), std::string::npos) << i + 1 << " " << text;
      }
      for (const std::string& text : c.hides[i]) {
        EXPECT_EQ(screens[i + 1].find(text), std::string::npos) << i + 1 << " " << text;
      }
    }
    // The sequence clears the screen before it returns, leaving an empty last screen.
    EXPECT_SCREEN_EQ(screens.back(), "");
  }
}

TEST(DataEntryTest, ScreenOneInCurrentMode) {
  ModuleFixture f;
  f.m.data.current.j1 = 5000;
  f.m.data.current.j2 = 1200;
  // Three answers for the economic assumptions, 6000 at J1 and Return at J2 and the confirmation,
  // then 13 Returns for screens 2 to 5.
  RunSequence(f, Script({Returns(3), {"6000", "", ""}, Returns(13)}));
  EXPECT_SCREEN_EQ(
      f.io.Screens()[1],
      JoinLines({
          Dashes(79),
          "KESTA - DISABILITY INSURANCE PLANNER - REGULAR MODE",
          Dashes(79),
          "CURRENT INCOME PROTECTION INPUT  (If Changing Data to 0, Type 1 & Press Return)",
          Dashes(31),
          "",
          "J(1)  DESIRED MONTHLY INCOME, IF DISABLED:",
          "      (SUGGEST AT LEAST 60% OF TOTAL CURRENT MONTHLY INCOME)",
          "          CURRENT DESIRED MONTHLY INCOME NOTED IS:........ $  5000.00",
          "      NEW CURRENT AMOUNT or Press Return for SAME:........ $  6000",
          "",
          "J(2)  PERSONAL DISABILITY INSURANCE BENEFITS:",
          "          CURRENT INCOME BENEFITS PAYABLE PER MONTH:...... $  1200.00",
          "      NEW CURRENT AMOUNT or Press Return for SAME:........ $  ",
          "",
          Dashes(78),
          "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ",
      }));
  // The answer is stored as soon as the J1 prompt takes it, and the screens after it do not change
  // it.
  EXPECT_EQ(f.m.data.current.j1, 6000);
}

// Where the blank lines fall between the items of a screen.
TEST(DataEntryTest, ScreensTwoAndFourInCurrentMode) {
  ModuleFixture f;
  // Returns for the economic assumptions and screen 1, then 300 at J4, Return on screen 3, 50 and
  // 75 on screen 4, and Return on screen 5.
  RunSequence(f, Script({Returns(6), {"", "300", ""}, Returns(4), {"50", "75", ""}, Returns(3)}));
  auto screens = f.io.Screens();
  ASSERT_EQ(screens.size(), 7u);
  auto screen = [](const std::vector<std::string>& items) {
    return JoinLines(Script({
        {Dashes(79), "KESTA - DISABILITY INSURANCE PLANNER - REGULAR MODE", Dashes(79),
         "CURRENT INCOME PROTECTION INPUT  (If Changing Data to 0, Type 1 & Press Return)",
         Dashes(31), ""},
        items,
        {"", Dashes(78), "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  "},
    }));
  };
  const std::string benefits = "          CURRENT MONTHLY INCOME BENEFITS:................ $";
  const std::string prompt = "      NEW CURRENT AMOUNT or Press Return for SAME:........ $  ";
  // Screen 2 starts with a blank line before J(3), while screen 4 starts directly with J(7).
  EXPECT_SCREEN_EQ(screens[2], screen({
                                   "",
                                   "J(3)  SOCIAL SECURITY DISABILITY BENEFITS:",
                                   benefits + "     0.00",
                                   prompt,
                                   "",
                                   "J(4)  EMPLOYER PROVIDED DISABILITY BENEFITS:",
                                   benefits + "     0.00",
                                   prompt + "300",
                               }));
  // The value column of J(7) and J(8) is one place narrower than that of J(3) and J(4).
  EXPECT_SCREEN_EQ(screens[4],
                   screen({
                       "J(7)  OTHER PROVIDED DISABILITY BENEFITS:",
                       benefits + "    0.00",
                       prompt + "50",
                       "",
                       "J(8)  REDUCTION IN MONTHLY EXPENSES (IF DISABLED):",
                       "          CURRENT MONTHLY REDUCTION AMOUNT:............... $    0.00",
                       prompt + "75",
                   }));
}

// Screen 5 of current mode, right after a single-item edit of J9 (which ends without the
// blank line below J9's basis line): the sequence shows it, between J9 and J10.
TEST(DataEntryTest, ScreenFiveInCurrentModeAfterASingleItemEditOfJ9) {
  ModuleFixture f;
  // These give the 6.5 percent rate shown on screen 5.
  f.m.data.current.f1 = 10;
  f.m.data.current.f2 = 35;
  // A single-item edit of J9 through the edit menu, run before the sequence so that it leaves
  // m.single_item behind it.
  f.Answers({"j9", "", "", "2"});
  EXPECT_EQ(RunEditMenu(f.m), Screen::kModuleScreenBothTotals);
  // Sixteen Returns cover the economic assumptions and screens 1 to 4; then J9 and J10 get
  // balances, and Return confirms screen 5.
  RunSequence(f, Script({Returns(16), {"250000", "100000", ""}}));
  auto screens = f.io.Screens();
  ASSERT_GE(screens.size(), 2u);
  // The next to last screen is screen 5. The two blank lines before J(9) come from the screen
  // start and the savings block. The blank line after J9's basis line shows that the single-item
  // setting no longer applies. 250000 and 100000 at 6.5 percent give 1354.17 and 541.67.
  EXPECT_EQ(screens[screens.size() - 2],
            JoinLines({
                Dashes(79),
                "KESTA - DISABILITY INSURANCE PLANNER - REGULAR MODE",
                Dashes(79),
                "CURRENT INCOME PROTECTION INPUT  (If Changing Data to 0, Type 1 & Press Return)",
                Dashes(31),
                "",
                "",
                "J(9)  CURRENT TOTAL SAVINGS AND INVESTMENTS:.............. $     0.00",
                "      NEW CURRENT AMOUNT or Press Return for SAME:........ $  250000",
                "",
                "      CURRENT MONTHLY INCOME ON SAVINGS & INV:............ $  1354.17",
                "      (BASED ON $   250,000.00  PROVIDING A   6.50% AFTER-TAX RATE OF RETURN)",
                "",
                "J(10) CURRENT TOTAL IRA, KEOGH, VESTED PENSION, ETC.:..... $     0.00",
                "      NEW CURRENT AMOUNT or Press Return for SAME:........ $  100000",
                "",
                "      CURRENT MONTHLY INCOME ON IRA, PENSION, ETC:........ $   541.67",
                "      (BASED ON $   100,000.00  PROVIDING A   6.50% AFTER-TAX RATE OF RETURN)",
                "",
                Dashes(78),
                "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ",
            }));
}

// Screen 1 of current versus proposed mode in demonstration mode, with the answers typed
// at the J2 prompt and at the confirmation.
std::string ProposedDemonstrationScreenOne(const std::string& j2, const std::string& confirm) {
  // In proposed mode there is no 60 percent suggestion, and proposed lines are marked with an
  // asterisk.
  return JoinLines({
      Dashes(79),
      "KESTA - DISABILITY INSURANCE PLANNER - DEMONSTRATION MODE",
      Dashes(79),
      "PROPOSED INCOME PROTECTION INPUT (If Changing Data to 0, Type 1 & Press Return)",
      Dashes(32),
      "",
      "J(1)  DESIRED MONTHLY INCOME, IF DISABLED:",
      "          CURRENT DESIRED MONTHLY INCOME NOTED IS:........ $  9000.00",
      "        * PROPOSED DESIRED MONTHLY INCOME NOTED IS:....... $  9000.00",
      "      NEW PROPOSED AMOUNT or Press Return for *SAME:...... $  ",
      "",
      "J(2)  PERSONAL DISABILITY INSURANCE BENEFITS:",
      "          CURRENT INCOME BENEFITS PAYABLE PER MONTH:...... $  1500.00",
      "        * PROPOSED MONTHLY INCOME BENEFITS:............... $  2000.00",
      "      NEW PROPOSED AMOUNT or Press Return for *SAME:...... $  " + j2,
      "",
      Dashes(78),
      "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  " + confirm,
  });
}

// Demonstration mode: screen 1 repeated starts from the sample value again, not from the
// value just typed.
TEST(DataEntryTest, ScreenOneInCurrentVersusProposedDemonstrationMode) {
  ModuleFixture f(kDemonstrationMode, kCurrentVersusProposedMode);
  LoadSampleDataSet(&f.m.data);
  // Screen 1 gets 2500 at J2 and 1 at the confirmation, then Returns on its second showing; 14
  // Returns cover screens 2 to 6.
  RunSequence(f, Script({Returns(3), {"", "2500", "1"}, {"", "", ""}, Returns(14)}));
  auto screens = f.io.Screens();
  // Economic assumptions, screen 1 twice, screens 2 to 6, and the cleared screen.
  ASSERT_EQ(screens.size(), 9u);
  EXPECT_SCREEN_EQ(screens[1], ProposedDemonstrationScreenOne("2500", "1"));
  EXPECT_SCREEN_EQ(screens[2], ProposedDemonstrationScreenOne("", ""));
  // The 2500 typed first was replaced by the sample value when screen 1 started again.
  EXPECT_EQ(f.m.data.proposed.j2, 2000);
}

TEST(DataEntryTest, DemonstrationValuesLastOnlyUntilTheNextScreenStarts) {
  ModuleFixture f(kDemonstrationMode, kCurrentMode);
  LoadSampleDataSet(&f.m.data);
  RunSequence(f, Script({Returns(3), {"4444", "", ""}, Returns(13)}));
  AnalysisData sample;
  LoadSampleDataSet(&sample);
  // The 4444 typed at J1 is overwritten by the sample value of 9000 when screen 2 starts.
  EXPECT_EQ(f.m.data.current.j1, 9000);
  // Current mode never writes to the proposed situation, so it still matches the sample.
  EXPECT_EQ(AllValues(f.m.data.proposed), AllValues(sample.proposed));
}

TEST(DataEntryTest, ScreenThreeAnsweredOneStartsAgainWithTheValuesJustEntered) {
  ModuleFixture f;
  f.m.data.current.j6 = 650;
  // Screen 3 gets Return at the spouse question, 2500 at J5A, Return at J6 and 1. On its second
  // showing it gets 700 at J6 and Return. Six Returns cover screens 4 and 5.
  RunSequence(
      f, Script({Returns(6), Returns(3), {"", "2500", "", "1"}, {"", "", "700", ""}, Returns(6)}));
  auto screens = f.io.Screens();
  ASSERT_EQ(screens.size(), 8u);
  // The fourth input screen shown is screen 3 again, with 2500 from its first pass. The two blank
  // lines before the rule come from the other income block's closing line and from the
  // confirmation.
  EXPECT_SCREEN_EQ(
      screens[4],
      JoinLines({
          Dashes(79),
          "KESTA - DISABILITY INSURANCE PLANNER - REGULAR MODE",
          Dashes(79),
          "CURRENT INCOME PROTECTION INPUT  (If Changing Data to 0, Type 1 & Press Return)",
          Dashes(31),
          "",
          "J(5)  WOULD SPOUSE WORK OR CONTINUE TO WORK?",
          "       IF YES=PRESS RETURN - IF NO=TYPE 1 AND PRESS RETURN   ",
          "",
          "J(5a) SPOUSE'S CURRENT MONTHLY INCOME NOTED IS:........... $   2500.00",
          "      Enter NEW AMOUNT or Press Return for SAME:.......... $    ",
          "",
          "J(6)  MONTHLY OTHER CURRENT INCOME (RENTS, ROYALTIES, ETC) $    650.00",
          "      Enter NEW AMOUNT or Press Return for SAME:.......... $    700",
          "",
          "",
          Dashes(78),
          "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ",
      }));
  EXPECT_NE(screens[5].find("J(7)"), std::string::npos);  // screen 4 follows
  EXPECT_EQ(screens[5].find("J(5)"), std::string::npos);
  EXPECT_EQ(f.m.data.current.j5a, 2500);
  EXPECT_EQ(f.m.data.current.j6, 700);
}

TEST(DataEntryTest, ScreenSixAnsweredOneShowsScreenSixOnlyAgain) {
  ModuleFixture f(kRegularMode, kCurrentVersusProposedMode);
  f.m.data.current.j10 = 311000;
  // At 6.5 percent, 311000 would give 1684.58. The stored 1685 appearing on the screen shows that
  // the current income is displayed as stored, not recomputed.
  f.m.data.current.ira_income = 1685;
  f.m.data.current.f1 = 10;
  f.m.data.current.f2 = 35;
  f.m.data.proposed.f1 = 12;
  f.m.data.proposed.f2 = 25;
  // Sixteen Returns, Return at J9 and at screen 5's confirmation, then 100000 and 1 on screen 6,
  // and Returns on its second showing.
  RunSequence(f, Script({Returns(16), {"", ""}, {"100000", "1"}, {"", ""}}));
  const std::string screen_six = JoinLines({
      Dashes(79),
      "KESTA - DISABILITY INSURANCE PLANNER - REGULAR MODE",
      Dashes(79),
      "PROPOSED INCOME PROTECTION INPUT (If Changing Data to 0, Type 1 & Press Return)",
      Dashes(32),
      "",
      "J(10) CURRENT TOTAL IRA, KEOGH, VESTED PENSION, ETC.:..... $311000.00",
      "",
      "      CURRENT MONTHLY INCOME ON IRA, PENSION, ETC:........ $  1685.00",
      "      (BASED ON $   311,000.00  PROVIDING A   6.50% AFTER-TAX RATE OF RETURN)",
      "",
      "    * PROPOSED TOTAL IRA, KEOGH, VESTED PENSION, ETC.:.... $100000.00",
      "      NEW PROPOSED AMOUNT or Press Return for *SAME:...... $  ",
      "",
      "      PROPOSED MONTHLY INCOME ON IRA, PENSION, ETC:....... $   750.00",
      "      (BASED ON $   100,000.00  PROVIDING A   9.00% AFTER-TAX RATE OF RETURN)",
      "",
      "",
      Dashes(78),
      "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ",
  });
  auto screens = f.io.Screens();
  ASSERT_EQ(screens.size(), 9u);
  // Screen 6 repeated keeps the 100000 typed on its first pass; screen 5 is not shown again.
  EXPECT_SCREEN_EQ(screens[7], screen_six);
  EXPECT_SCREEN_EQ(screens[8], "");
  // 100000 at the proposed 9 percent, from f1 12 and f2 25, gives 750 a month.
  EXPECT_EQ(f.m.data.proposed.ira_income, 750);
}

// Screen 5's own confirmation leads on without the demonstration reload: a proposed
// balance typed there is still there on screen 5 repeated and on screen 6.
TEST(DataEntryTest, ScreenFiveOwnConfirmationKeepsTheValuesInDemonstrationMode) {
  ModuleFixture f(kDemonstrationMode, kCurrentVersusProposedMode);
  LoadSampleDataSet(&f.m.data);
  // 200000 at J9 and 1 on screen 5, then Returns on screen 5 repeated and on screen 6. No reload
  // happens between them, even in demonstration mode.
  RunSequence(f, Script({Returns(16), {"200000", "1"}, {"", ""}, {"", ""}}));
  auto screens = f.io.Screens();
  ASSERT_EQ(screens.size(), 9u);
  const std::string kept = "    * PROPOSED TOTAL SAVINGS AND INVESTMENTS:............. $200000.00";
  EXPECT_NE(screens[6].find(kept), std::string::npos);
  EXPECT_EQ(screens[6].find("J(10)"), std::string::npos);
  EXPECT_NE(screens[7].find("J(10)"), std::string::npos);
  EXPECT_EQ(f.m.data.proposed.j9, 200000);
  EXPECT_EQ(f.m.data.proposed.savings_income, 1250);  // at 7.5 percent
}

TEST(DataEntryTest, ReturnEverywhereRecomputesOnlyTheDerivedValuesOfTheMode) {
  for (int mode : {kCurrentMode, kCurrentVersusProposedMode}) {
    SCOPED_TRACE(mode);
    ModuleFixture f(kRegularMode, mode);
    f.m.data.current = SomeSituation(100000);
    f.m.data.proposed = SomeSituation(200000);
    f.m.data.proposed.f1 = 12;
    f.m.data.proposed.f2 = 25;
    AnalysisData expected = f.m.data;
    RunSequence(f, AllReturns(mode == kCurrentVersusProposedMode));

    // The economic assumptions screen sets the current rates to 6.5 from f1 10 and f2 35 in both
    // modes.
    expected.current.after_tax_rate = expected.current.net_rate = 6.5f;
    Situation& edited = mode == kCurrentMode ? expected.current : expected.proposed;
    // In current versus proposed mode only the proposed rates become 9, from f1 12 and f2 25.
    if (mode == kCurrentVersusProposedMode) edited.after_tax_rate = edited.net_rate = 9;
    // Only the two monthly incomes of the edited situation are recomputed; total_income and the
    // other fields keep the values SomeSituation gave them.
    edited.savings_income = MonthlyIncome(edited.j9, edited.after_tax_rate);
    edited.ira_income = MonthlyIncome(edited.j10, edited.after_tax_rate);
    EXPECT_EQ(AllValues(f.m.data.current), AllValues(expected.current));
    EXPECT_EQ(AllValues(f.m.data.proposed), AllValues(expected.proposed));
  }
}

TEST(DataEntryTest, NoCurrentValueChangesInCurrentVersusProposedMode) {
  ModuleFixture f(kRegularMode, kCurrentVersusProposedMode);
  f.m.data.current = SomeSituation(1000);
  f.m.data.current.after_tax_rate = f.m.data.current.net_rate = 6.5f;
  const Situation before = f.m.data.current;
  // The economic assumptions get 5 and 20. Then every proposed amount prompt gets 777, with Return
  // at the spouse question and at each confirmation.
  RunSequence(f, Script({{"5", "20", ""},
                         {"777", "777", ""},
                         {"777", "777", ""},
                         {"", "777", "777", ""},
                         {"777", "777", ""},
                         {"777", ""},
                         {"777", ""}}));
  EXPECT_EQ(AllValues(f.m.data.current), AllValues(before));
  const Situation& p = f.m.data.proposed;
  for (float value : {p.j1, p.j2, p.j3, p.j4, p.j5a, p.j6, p.j7, p.j8, p.j9, p.j10}) {
    EXPECT_EQ(value, 777);
  }
  // 5 and 20 give a proposed rate of 4, which is 5 × 0.8.
  EXPECT_EQ(p.after_tax_rate, 4);
  EXPECT_EQ(p.net_rate, 4);
  // 777 at 4 percent gives 2.59 a month.
  EXPECT_FLOAT_EQ(p.savings_income, 2.59f);
  EXPECT_FLOAT_EQ(p.ira_income, 2.59f);
}

}  // namespace
}  // namespace kesta::module
