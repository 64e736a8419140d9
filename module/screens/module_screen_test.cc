/*
 * Screen tests for the module. Each test writes a control record (run mode, module mode and
 * sometimes the presentation flag) and may write a saved data set through the fixture. It then
 * calls Run with the answers to type and checks the screens Run returns, the stored record and the
 * fake file system. Whole screens are compared with EXPECT_SCREEN_EQ, or a single line is searched
 * for with find. Where one test runs twice, io (and sometimes files) is replaced first, so the
 * second run's output holds nothing from the first.
 */
#include <gtest/gtest.h>

#include "module/module_program.h"
#include "tests/module_fixture.h"
#include "tests/screen_match.h"

namespace kesta::module {
namespace {

// Joins the gtest base with the fixture that owns the fake console, the fake files and the record
// helpers. The using declaration names the fixture's Run for the test bodies.
class ModuleScreenTest : public ::testing::Test, public ModuleFixture {
 protected:
  using ModuleFixture::Run;
};

// The current column adds up as 1,500 + 0 + 1,000 + 2,667 + 938 + 1,685 + 0 + 650 + 0 = 8,440. The
// rate rows are left out of the totals. The excess is 8,440 − 9,000 = −560. The trailing 3 is the
// typed answer shown after the prompt.
constexpr char kDemonstrationThreeColumns[] =
    "------------------------------------------------------------------------------\n"
    "INCOME PROTECTION DEMONSTRATION MODULE    CURRENT     PROPOSED     CHANGE\n"
    "--------------------------------------   ----------  ----------  ----------\n"
    "   DESIRED INCOME PER MONTH:...........  $ 9,000.00  $ 9,000.00  $     0.00\n"
    "      PERSONAL INSURANCE AMOUNT:.......  $ 1,500.00  $ 2,000.00  $   500.00\n"
    "      SOCIAL SECURITY BENEFITS:........        0.00        0.00        0.00\n"
    "      EMPLOYER BENEFITS:...............    1,000.00    1,000.00        0.00\n"
    "      SPOUSE INCOME:...................    2,667.00    2,667.00        0.00\n"
    "      SAVINGS & INVESTMENTS:...........      938.00    1,083.00      145.00\n"
    "        USING NET RATE OF RETURN:......       6.50%       7.50%       1.00%\n"
    "      IRA, PENSION, ETC:...............    1,685.00    2,019.00      334.00\n"
    "        USING NET RATE OF RETURN:......       6.50%       7.50%       1.00%\n"
    "      REDUCTION IN EXPENSES:...........        0.00        0.00        0.00\n"
    "      OTHER INCOME:....................      650.00      650.00        0.00\n"
    "      OTHER BENEFITS:..................        0.00        0.00        0.00\n"
    "                                         ----------  ----------  ----------\n"
    "                TOTALS:................  $ 8,440.00  $ 9,418.00  $   978.00\n"
    "   AMOUNT EXCESS OR -DEFICIENCY:.......  $  -560.00  $   418.00  $   978.00\n"
    "------------------------------------------------------------------------------\n"
    "    OPTIONS:         1. ENTER/REENTER ALL INFORMATION\n"
    "    --------         2. MODULE UTILITIES/EDIT MENU\n"
    "                     3. RETURN TO MAIN MENU (NOT SAVING NEW DATA)\n"
    "                     4. QUESTIONNAIRE PRINT MENU\n"
    "                     5. RETURN TO MAIN MENU (SAVE NEW DATA)\n"
    "------------------------------------------------------------------------------\n"
    "TYPE OPTION # DESIRED & PRESS RETURN (Just Press Return to Print Report):.. 3\n";

// No StoreSavedData: in demonstration mode the figures come from the sample data set, not from
// files.
TEST_F(ModuleScreenTest, DemonstrationShowsTheSampleInThreeColumns) {
  StoreRecord(kDemonstrationMode, kCurrentVersusProposedMode);
  auto screens = Run({"3"});
  ASSERT_GE(screens.size(), 1u);
  EXPECT_SCREEN_EQ(screens[0], kDemonstrationThreeColumns);
  // 25 lines before the prompt: the title stays on the top line of a 25-line console.
  EXPECT_EQ(std::count(screens[0].begin(), screens[0].end(), '\n'), 26);
  EXPECT_TRUE(files.files.count("DISA.DAT") == 0) << "demonstration mode reads no data file";
}

// Only the current situation is filled; proposed stays at its defaults. The rates agree with each
// other: a before-tax yield of 10% in a 35% bracket gives 10 × (1 − 0.35) = 6.5%.
AnalysisData RegularData() {
  AnalysisData data;
  Situation& c = data.current;
  c.j1 = 4000;
  c.j2 = 1200;
  c.j3 = 300;
  c.j4 = 500;
  c.j5a = 250.5f;
  c.j6 = 100;
  c.j7 = 50;
  c.j8 = 75;
  c.f1 = 10;
  c.f2 = 35;
  // Unrounded on purpose: the masks round 938.1667 to 938.17 and 1684.5834 to 1,684.58.
  c.savings_income = 938.1667f;
  c.ira_income = 1684.5834f;
  c.net_rate = 6.5f;
  return data;
}

// Worked totals: 1,200 + 300 + 500 + 250.50 + 938.17 + 1,684.58 + 75 + 100 + 50 = 5,098.25. The
// excess is 5,098.25 − 4,000 = 1,098.25. In this layout the rate is folded into the savings and
// IRA labels instead of having its own rows.
constexpr char kRegularOneColumn[] =
    "------------------------------------------------------------------------------\n"
    "INCOME PROTECTION MODULE                   CURRENT\n"
    "--------------------------------------   -----------\n"
    "   DESIRED INCOME PER MONTH:...........  $  4,000.00\n"
    "      PERSONAL INSURANCE AMOUNT:.......  $  1,200.00\n"
    "      SOCIAL SECURITY BENEFITS:........       300.00\n"
    "      EMPLOYER BENEFITS:...............       500.00\n"
    "      SPOUSE INCOME:...................       250.50\n"
    "      SAVINGS & INVEST (@ 6.50% ):.....       938.17\n"
    "      IRA, PENSION, ETC(@ 6.50% ):.....     1,684.58\n"
    "      REDUCTION IN EXPENSES:...........        75.00\n"
    "      OTHER INCOME:....................       100.00\n"
    "      OTHER BENEFITS:..................        50.00\n"
    "                                         -----------\n"
    "                TOTALS:................  $  5,098.25\n"
    "   AMOUNT EXCESS OR -DEFICIENCY:.......  $  1,098.25\n"
    "------------------------------------------------------------------------------\n"
    "OPTIONS:                            3. RETURN TO MAIN MENU (NOT SAVE NEW DATA)\n"
    "    1. ENTER/REENTER INFORMATION    4. QUESTIONNAIRE PRINT MENU\n"
    "    2. MODULE UTILITIES/EDIT MENU   5. RETURN TO MAIN MENU (SAVE NEW DATA)\n"
    "------------------------------------------------------------------------------\n"
    "TYPE OPTION # DESIRED & PRESS RETURN (Just Press Return to Print Report):.. 3\n";

// In regular mode the saved files are read first, so screens[0] is the wait message and the module
// screen is screens[1].
TEST_F(ModuleScreenTest, RegularCurrentModeShowsOneColumnAfterTheWaitMessage) {
  StoreRecord(kRegularMode, kCurrentMode);
  StoreSavedData(RegularData());
  auto screens = Run({"3"});
  ASSERT_GE(screens.size(), 2u);
  EXPECT_SCREEN_EQ(screens[0], "\n\n\nGETTING DATA FROM DATA FILES - WAIT FOR NEW SCREEN\n");
  EXPECT_SCREEN_EQ(screens[1], kRegularOneColumn);
  // The one-column screen has 21 lines, so the prompt line makes 22 newlines.
  EXPECT_EQ(std::count(screens[1].begin(), screens[1].end(), '\n'), 22);  // 21 + the prompt
}

// Replacing J2 1,200 with 150,000 lifts the current total to 5,098.25 − 1,200 + 150,000 =
// 153,898.25. That is six digits before the point. The three-column money mask has room for only
// five, so the value comes out with a leading %. The one-column mask has room for six.
TEST_F(ModuleScreenTest, LargeTotalOverflowsOnlyTheThreeColumnMask) {
  AnalysisData data = RegularData();
  data.current.j2 = 150000;
  data.proposed.j1 = 1;
  StoreRecord(kRegularMode, kCurrentVersusProposedMode);
  StoreSavedData(data);
  auto three = Run({"3"});
  EXPECT_NE(
      three[1].find(
          "                TOTALS:................  $%153,898.25  $     0.00  $%-153,898.25\n"),
      std::string::npos)
      << three[1];

  // Only the console is replaced. The saved data stays in files, so the second run loads the same
  // figures in current mode.
  io = FakeIo();
  StoreRecord(kRegularMode, kCurrentMode);
  auto one = Run({"3"});
  EXPECT_NE(one[1].find("                TOTALS:................  $153,898.25\n"),
            std::string::npos)
      << one[1];
}

// A zero current net rate is filled in from F1 and F2: 10 × (1 − 0.35) = 6.50%. The nonzero
// proposed rate of 5 is kept, although its F1 and F2 would give 10 × (1 − 0.25) = 7.50%.
TEST_F(ModuleScreenTest, StartUpComputationFillsMissingRatesInRegularModeOnly) {
  AnalysisData data = RegularData();
  data.current.net_rate = 0;
  data.proposed.net_rate = 5;
  data.proposed.f1 = 10;
  data.proposed.f2 = 25;
  data.proposed.j1 = 1;
  StoreRecord(kRegularMode, kCurrentVersusProposedMode);
  StoreSavedData(data);
  auto screens = Run({"3"});
  EXPECT_NE(screens[1].find("        USING NET RATE OF RETURN:......       6.50%       5.00%"),
            std::string::npos)
      << screens[1];
}

// With no saved data, the four data files are created empty. The desired income then reads 0,
// which switches the record to current mode, so the one-column screen shows an excess of 0.00.
TEST_F(ModuleScreenTest, FirstRegularRunCreatesEmptyFilesAndForcesCurrentMode) {
  StoreRecord(kRegularMode, kCurrentVersusProposedMode);
  auto screens = Run({"3"});
  for (const char* name : {"DISA.DAT", "DISB.DAT", "DISC.DAT", "DISD.DAT"}) {
    ASSERT_TRUE(files.Exists(name)) << name;
    EXPECT_TRUE(files.files[name].empty()) << name;
  }
  EXPECT_NE(screens[1].find("INCOME PROTECTION MODULE                   CURRENT\n"),
            std::string::npos);
  EXPECT_NE(screens[1].find("   AMOUNT EXCESS OR -DEFICIENCY:.......  $      0.00\n"),
            std::string::npos);
  EXPECT_EQ(StoredRecord().module_mode, kCurrentMode) << "the forced mode is stored on return";
}

// A nonzero saved J1 keeps the mode as stored, so the regular three-column title appears.
TEST_F(ModuleScreenTest, SavedDesiredIncomeKeepsCurrentVersusProposedMode) {
  AnalysisData data;
  data.current.j1 = 1500;
  StoreRecord(kRegularMode, kCurrentVersusProposedMode);
  StoreSavedData(data);
  auto screens = Run({"3"});
  EXPECT_NE(screens[1].find("INCOME PROTECTION ANALYSIS                CURRENT     PROPOSED"),
            std::string::npos);
}

// The file map is copied before the run, so every data file can be compared byte for byte
// afterwards.
TEST_F(ModuleScreenTest, ChoiceThreeStoresResumeCodeAndSavesNothing) {
  AnalysisData data = RegularData();
  StoreRecord(kRegularMode, kCurrentMode);
  StoreSavedData(data);
  auto before = files.files;
  auto screens = Run({"3"});
  EXPECT_SCREEN_EQ(screens.back(),
                   "\n\n\n-----  RETURNING TO MAIN MENU, WAIT FOR NEW SCREEN  -----\n");
  ControlRecord stored = StoredRecord();
  EXPECT_EQ(stored.resume_code, 3);
  for (const char* name : {"DISA.DAT", "DISB.DAT", "DISC.DAT", "DISD.DAT"}) {
    EXPECT_EQ(files.files[name], before[name]) << name;
  }
}

// The save message is the next-to-last screen because the return message follows it.
TEST_F(ModuleScreenTest, ChoiceFiveSavesInRegularModeOnly) {
  StoreRecord(kRegularMode, kCurrentMode);
  auto screens = Run({"5"});
  ASSERT_GE(screens.size(), 2u);
  EXPECT_EQ(screens[screens.size() - 2], "\n\n\nSAVING DATA TO DATA FILES - WAIT FOR NEW SCREEN\n");
  EXPECT_EQ(files.files["DISA.DAT"].size(), 110u);
  EXPECT_EQ(files.files["DISD.DAT"].size(), 44u);
  EXPECT_EQ(StoredRecord().resume_code, 3);
  // The record that hands back joins the save: no crash can store one without the other.
  FakeFileSystem::Save together{{"DISA.DAT", "DISB.DAT", "DISC.DAT", "DISD.DAT", "OPNS.CTR"},
                                Durability::kSynced};
  EXPECT_EQ(files.saves.back(), together);

  // Demonstration mode: no save message and no data file appear; only the control record is
  // written, synced.
  files = FakeFileSystem();
  io = FakeIo();
  StoreRecord(kDemonstrationMode, kCurrentVersusProposedMode);
  screens = Run({"5"});
  EXPECT_EQ(io.output().find("SAVING DATA"), std::string::npos);
  EXPECT_FALSE(files.Exists("DISA.DAT"));
  EXPECT_EQ(files.saves.back(), (FakeFileSystem::Save{{"OPNS.CTR"}, Durability::kSynced}));
  EXPECT_SCREEN_EQ(screens.back(),
                   "\n\n\n-----  RETURNING TO MAIN MENU, WAIT FOR NEW SCREEN  -----\n");
}

// The empty answer is included: every answer, blank or a menu number, must hand back the same way.
TEST_F(ModuleScreenTest, PresentationPromptHandsBackWhateverIsTyped) {
  // Each answer gets fresh files and a fresh console, so no record or file is left over from the
  // answer before.
  for (const char* answer : {"", "1", "5"}) {
    files = FakeFileSystem();
    io = FakeIo();
    StoreRecord(kDemonstrationMode, kCurrentVersusProposedMode, /*presentation_flag=*/1);
    auto screens = Run({answer});
    EXPECT_NE(screens[0].find(">>>>> Press Return to continue with AUTOMATIC PRESENTATION:..... " +
                              std::string(answer) + "\n"),
              std::string::npos);
    ControlRecord stored = StoredRecord();
    EXPECT_EQ(stored.presentation_step, 10) << answer;
    EXPECT_EQ(stored.resume_code, 3) << answer;
    // The presentation flag is stored back unchanged.
    EXPECT_EQ(stored.presentation_flag, 1) << answer;
    EXPECT_FALSE(files.Exists("DISA.DAT")) << answer;
  }
}

}  // namespace
}  // namespace kesta::module
