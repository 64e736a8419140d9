/*
 * Drives the item blocks through a scripted console and checks what they print and store. Each
 * test builds a ModuleFixture in a printer mode and an analysis mode, seeds the current and
 * proposed figures, queues typed answers, runs one or more blocks and then compares the output
 * screen, the stored figures and the answers left over. The amount test crosses every block in
 * kAmountBlocks with every typed answer in kZeroEntryCases in both modes, so each combination
 * starts from a fresh fixture with the value at 500.
 */
#include "module/screens/item_blocks.h"

#include <gtest/gtest.h>

#include "tests/entry_test_fixture.h"
#include "tests/screen_match.h"

namespace kesta::module {
namespace {

using entry_testing::ModuleFixture;

// The blocks as the data entry sequence runs them; J5A runs only as a single-item edit.
void RunJ1(Module& m) { RunItemBlock(m, ItemOf("J1"), BlockRun::kInSequence); }
void RunJ5(Module& m) { RunItemBlock(m, ItemOf("J5"), BlockRun::kInSequence); }
// J5A runs as a single-item edit, so blank lines that show only in the sequence are left out of
// its output.
void RunJ5A(Module& m) { RunItemBlock(m, ItemOf("J5A"), BlockRun::kSingleItem); }
void RunJ6(Module& m) { RunItemBlock(m, ItemOf("J6"), BlockRun::kInSequence); }
void RunJ8(Module& m) { RunItemBlock(m, ItemOf("J8"), BlockRun::kInSequence); }
void RunJ9(Module& m) { RunItemBlock(m, ItemOf("J9"), BlockRun::kInSequence); }
void RunJ10(Module& m) { RunItemBlock(m, ItemOf("J10"), BlockRun::kInSequence); }

// One amount block under test, with a pointer to the Situation field it edits so that the same
// checks reach the current and the proposed figures.
struct AmountBlock {
  const char* name;
  void (*run)(Module&);
  float Situation::*field;
};

// Blocks with one amount prompt in either mode, covering each prompt form.
constexpr AmountBlock kAmountBlocks[] = {
    {"J1", RunJ1, &Situation::j1}, {"J8", RunJ8, &Situation::j8}, {"J5A", RunJ5A, &Situation::j5a},
    {"J6", RunJ6, &Situation::j6}, {"J9", RunJ9, &Situation::j9}, {"J10", RunJ10, &Situation::j10},
};

// A typed answer and the value it must leave behind when it started at 500: "1", "1.0" and " 1 "
// all read as 1 and clear it; "", "0", "-50" and "-1" keep it; any other positive answer replaces
// it.
struct ZeroEntryCase {
  const char* typed;
  float after;  // the value was 500 before
};

constexpr ZeroEntryCase kZeroEntryCases[] = {
    {"1", 0},   {"1.0", 0},    {" 1 ", 0},   {"-50", 500},  {"", 500},
    {"0", 500}, {"0.5", 0.5f}, {"750", 750}, {"1.5", 1.5f}, {"-1", 500},
};

// Every amount prompt follows the zero entry rule, for the current value in current mode
// and for the proposed value (never the current one) in current versus proposed mode.
TEST(ItemBlocksTest, AmountPromptsFollowTheZeroEntryRule) {
  for (int mode : {kCurrentMode, kCurrentVersusProposedMode}) {
    for (const AmountBlock& block : kAmountBlocks) {
      for (const ZeroEntryCase& c : kZeroEntryCases) {
        // A new fixture for each case, so an earlier answer cannot leak into the starting value of
        // 500.
        ModuleFixture f(kRegularMode, mode);
        f.m.data.current.*block.field = 500;
        f.m.data.proposed.*block.field = 500;
        f.Answers({c.typed});
        block.run(f.m);
        // In current versus proposed mode only the proposed prompt is asked, so the current value
        // must stay at 500 whatever is typed.
        const bool proposed = mode == kCurrentVersusProposedMode;
        SCOPED_TRACE(std::string(block.name) + " mode " + std::to_string(mode) + " typed '" +
                     c.typed + "'");
        EXPECT_EQ(f.m.data.current.*block.field, proposed ? 500 : c.after);
        EXPECT_EQ(f.m.data.proposed.*block.field, proposed ? c.after : 500);
        // Each block must take exactly one answer in either mode; a second prompt would fail here,
        // and a prompt that never came would leave the answer unused.
        EXPECT_EQ(f.io.answers_left(), 0u);
      }
    }
  }
}

TEST(ItemBlocksTest, SavingsIncomeAndBasisLineInCurrentMode) {
  ModuleFixture f;
  // J9 starts at 0, so the typed 173200 becomes the balance and its income is computed from this
  // 6.5 percent rate.
  f.m.data.current.after_tax_rate = 6.5f;
  f.m.data.proposed.savings_income = 44;
  f.Answers({"173200"});
  RunJ9(f.m);
  EXPECT_SCREEN_EQ(
      f.io.output(),
      JoinLines({
          "",
          "J(9)  CURRENT TOTAL SAVINGS AND INVESTMENTS:.............. $     0.00",
          "      NEW CURRENT AMOUNT or Press Return for SAME:........ $  173200",
          "",
          "      CURRENT MONTHLY INCOME ON SAVINGS & INV:............ $   938.17",
          "      (BASED ON $   173,200.00  PROVIDING A   6.50% AFTER-TAX RATE OF RETURN)",
          "",
      }));
  // 173200 × 6.5% / 12 = 938.1667, printed rounded as 938.17.
  EXPECT_FLOAT_EQ(f.m.data.current.savings_income, 938.16667f);
  // Current mode computes only the current income, so the proposed income seeded as 44 is
  // untouched.
  EXPECT_EQ(f.m.data.proposed.savings_income, 44);  // the other mode's income stays
}

// In current versus proposed mode the current income is shown as stored, and in
// demonstration mode the proposed income is computed at 7.5 percent.
TEST(ItemBlocksTest, ProposedSavingsInDemonstrationModeUseSevenAndAHalfPercent) {
  ModuleFixture f(kDemonstrationMode, kCurrentVersusProposedMode);
  LoadSampleDataSet(&f.m.data);
  // Return keeps the proposed balance, but the answer effect still runs, which forces the 7.5
  // percent rate and recomputes the proposed income.
  f.Answers({""});
  RunJ9(f.m);
  EXPECT_SCREEN_EQ(
      f.io.output(),
      JoinLines({
          "",
          "J(9)  CURRENT TOTAL SAVINGS AND INVESTMENTS:.............. $173200.00",
          "",
          "      CURRENT MONTHLY INCOME ON SAVINGS & INV:............ $   938.00",
          "      (BASED ON $   173,200.00  PROVIDING A   6.50% AFTER-TAX RATE OF RETURN)",
          "",
          "    * PROPOSED TOTAL SAVINGS AND INVESTMENTS:............. $173200.00",
          "      NEW PROPOSED AMOUNT or Press Return for *SAME:...... $  ",
          "",
          "      PROPOSED CLIENT MONTHLY INCOME ON SAVINGS & INV:.... $  1082.50",
          "      (BASED ON $   173,200.00  PROVIDING A   7.50% AFTER-TAX RATE OF RETURN)",
          "",
      }));
  // The current income is shown and kept as the sample stores it, 938, and is not recomputed,
  // although 938.17 would follow from the balance and rate.
  EXPECT_EQ(f.m.data.current.savings_income, 938);
  // The proposed rate is 7.5 percent after the block even though the answer was Return; 173200 ×
  // 7.5% / 12 gives the printed 1082.50.
  EXPECT_EQ(f.m.data.proposed.after_tax_rate, 7.5f);
}

TEST(ItemBlocksTest, PensionBlockInCurrentMode) {
  ModuleFixture f;
  f.m.data.current.j10 = 311000;
  f.m.data.current.after_tax_rate = 6.5f;
  // Return keeps the 311000 balance, yet the income is still computed from it.
  f.Answers({""});
  RunJ10(f.m);
  EXPECT_SCREEN_EQ(
      f.io.output(),
      JoinLines({
          "J(10) CURRENT TOTAL IRA, KEOGH, VESTED PENSION, ETC.:..... $311000.00",
          "      NEW CURRENT AMOUNT or Press Return for SAME:........ $  ",
          "",
          "      CURRENT MONTHLY INCOME ON IRA, PENSION, ETC:........ $  1684.58",
          "      (BASED ON $   311,000.00  PROVIDING A   6.50% AFTER-TAX RATE OF RETURN)",
      }));
  // 311000 × 6.5% / 12 = 1684.5833, printed as 1684.58.
  EXPECT_FLOAT_EQ(f.m.data.current.ira_income, 1684.5834f);
}

// One spouse-block scenario: the mode, the J5A figures before, the typed answers, the expected
// screen lines and the J5A figures after.
struct SpouseCase {
  const char* name;
  int mode;
  float current_j5a;
  float proposed_j5a;
  std::vector<std::string> answers;
  std::vector<std::string> lines;
  float current_after;
  float proposed_after;
};

// The spouse block in each mode, answered yes (Return) and no (1).
const SpouseCase kSpouseCases[] = {
    {"current mode, no",
     kCurrentMode,
     2667,
     1500,
     {"1"},
     {
         "J(5)  WOULD SPOUSE WORK OR CONTINUE TO WORK?",
         "       IF YES=PRESS RETURN - IF NO=TYPE 1 AND PRESS RETURN   1",
         "",
         "J(5a)  NOT APPLICABLE",
         "",
     },
     0,
     1500},
    {"current mode, yes",
     kCurrentMode,
     2667,
     1500,
     {"", "3000"},
     {
         "J(5)  WOULD SPOUSE WORK OR CONTINUE TO WORK?",
         "       IF YES=PRESS RETURN - IF NO=TYPE 1 AND PRESS RETURN   ",
         "",
         "J(5a) SPOUSE'S CURRENT MONTHLY INCOME NOTED IS:........... $   2667.00",
         "      Enter NEW AMOUNT or Press Return for SAME:.......... $    3000",
     },
     3000,
     1500},
    {"proposed, no, current shows no income",
     kCurrentVersusProposedMode,
     0,
     1500,
     {"1", ""},
     {
         "J(5)  CURRENT SITUATION SHOWS NO INCOME FROM SPOUSE.",
         "      FOR PROPOSED, WOULD SPOUSE WORK OR CONTINUE TO WORK?",
         "       IF YES=PRESS RETURN - IF NO=TYPE 1 AND PRESS RETURN   1",
         "",
         "J(5a) SPOUSE'S CURRENT MONTHLY INCOME NOTED IS:........... $      0.00",
         "    * SPOUSE'S PROPOSED INCOME NOW NOTED IS:.............. $      0.00",
         "",
         "PRESS RETURN TO CONTINUE:....   ",
     },
     0,
     0},
    {"proposed, yes, current shows income",
     kCurrentVersusProposedMode,
     2667,
     2667,
     {"", "2800"},
     {
         "J(5)  CURRENT SITUATION SHOWS INCOME FROM SPOUSE.",
         "      FOR PROPOSED, WOULD SPOUSE WORK OR CONTINUE TO WORK?",
         "       IF YES=PRESS RETURN - IF NO=TYPE 1 AND PRESS RETURN   ",
         "",
         "J(5a) SPOUSE'S CURRENT MONTHLY INCOME NOTED IS:........... $   2667.00",
         "    * SPOUSE'S PROPOSED INCOME NOW NOTED IS:.............. $   2667.00",
         "      NEW PROPOSED AMOUNT or Press Return for *SAME:...... $    2800",
     },
     2667,
     2800},
};

TEST(ItemBlocksTest, SpouseBlockForms) {
  for (const SpouseCase& c : kSpouseCases) {
    SCOPED_TRACE(c.name);
    ModuleFixture f(kRegularMode, c.mode);
    f.m.data.current.j5a = c.current_j5a;
    f.m.data.proposed.j5a = c.proposed_j5a;
    f.Answers(c.answers);
    // A no in current mode zeroes the current J5A and skips the amount lines; a no in proposed
    // mode zeroes the proposed J5A, shows both values without a proposed prompt and waits at the
    // continue prompt, which takes the extra "" answer.
    RunJ5(f.m);
    EXPECT_SCREEN_EQ(f.io.output(), JoinLines(c.lines));
    EXPECT_EQ(f.m.data.current.j5a, c.current_after);
    EXPECT_EQ(f.m.data.proposed.j5a, c.proposed_after);
    // Every queued answer must be taken, which checks that the continue prompt appears only after
    // a proposed no.
    EXPECT_EQ(f.io.answers_left(), 0u);
  }
}

// A no answer lasts only for its own block: the next block asks for the amount again.
TEST(ItemBlocksTest, SpouseAnswerIsYesAgainAfterTheBlock) {
  ModuleFixture f(kRegularMode, kCurrentVersusProposedMode);
  // J5 takes "1" and the "" at its continue prompt; the standalone J5A edit then asks for the
  // proposed amount again and takes "900".
  f.Answers({"1", "", "900"});
  RunJ5(f.m);
  RunJ5A(f.m);
  EXPECT_EQ(f.m.data.proposed.j5a, 900);
}

TEST(ItemBlocksTest, ScreenStartReloadsTheSampleOnlyWhenAsked) {
  for (bool reload : {true, false}) {
    ModuleFixture f(kDemonstrationMode, kCurrentMode);
    LoadSampleDataSet(&f.m.data);
    // A value changed after the sample was loaded shows whether DrawScreenStart loads the sample
    // again: 9000 comes back only when reload is true.
    f.m.data.current.j1 = 1234;
    DrawScreenStart(f.m, reload);
    EXPECT_EQ(f.m.data.current.j1, reload ? 9000 : 1234);
    // DrawScreenStart clears the console once, so all of its output lands on a single screen.
    ASSERT_EQ(f.io.Screens().size(), 1u);
    EXPECT_SCREEN_EQ(f.io.LastScreen(),
                     JoinLines({
                         entry_testing::Dashes(79),
                         "KESTA - DISABILITY INSURANCE PLANNER - DEMONSTRATION MODE",
                         entry_testing::Dashes(79),
                         "CURRENT INCOME PROTECTION INPUT  (If Changing Data to 0, Type 1 & "
                         "Press Return)",
                         entry_testing::Dashes(31),
                         "",
                     }));
  }
}

}  // namespace
}  // namespace kesta::module
