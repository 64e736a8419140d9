/*
 * Drives the utilities/edit menu through RunMenu with scripted answers, and compares the captured
 * screens with texts rebuilt by the helpers below. The clear after each menu choice starts a new
 * captured screen, which stays empty when the action it leads to clears again. The tests cover the
 * mode switch of item 4, leaving by items 2 and 5, unknown choices, single-item edits on the side
 * that matches the mode, the reedit confirmations of balances and rates, and the deletion dialogue
 * with its file checks.
 */
#include <gtest/gtest.h>

#include "module/data/analysis_data.h"
#include "module/screens/module_state.h"
#include "tests/entry_test_fixture.h"
#include "tests/screen_match.h"

namespace kesta::module {
namespace {

using entry_testing::AllValues;
using entry_testing::Dashes;
using entry_testing::ModuleFixture;

// Returns the title line for regular or demonstration mode; it sits between the 79-dash rules of
// the title block.
std::string Title(bool regular) {
  return regular ? "KESTA - DISABILITY INSURANCE PLANNER - REGULAR MODE"
                 : "KESTA - DISABILITY INSURANCE PLANNER - DEMONSTRATION MODE";
}

// Builds the expected menu screen. In proposed mode the heading, its dash rule (34 dashes instead
// of 33) and the item 4 text change; `answer` is the text echoed after the prompt.
std::string MenuScreen(bool regular, bool proposed, const std::string& answer) {
  return JoinLines({
      Dashes(79),
      Title(regular),
      Dashes(78),
      proposed ? "EDITING DATA FOR PROPOSED ANALYSIS" : "EDITING DATA FOR CURRENT ANALYSIS",
      Dashes(proposed ? 34 : 33),
      "",
      "       1. ECONOMIC ASSUMPTIONS (F(1)-F(2))",
      "               (RATE OF RETURN - TAX BRACKET)",
      "",
      "       2. EDIT COMPLETE - RETURN TO MODULE MENU SCREEN",
      "",
      "       3. DELETE ALL EXISTING DATA FOR THIS ANALYSIS",
      "",
      proposed ? "       4. CHANGE MODE FROM CURRENT VS PROPOSED TO CURRENT ONLY ANALYSIS"
               : "       4. CHANGE MODE FROM CURRENT TO CURRENT VS. PROPOSED ANALYSIS",
      "",
      "       5. MODULE HELP/TRAINING MENU",
      "",
      "       NOTE: To Edit Specific Line Number - Refer to Questionnaire",
      "             and Enter Line Number WITHOUT the () i.e. J(4) as J4",
      "",
      Dashes(78),
      "ENTER ITEM DESIRED OR LINE NUMBER FROM QUESTIONNAIRE TO EDIT: " + answer,
  });
}

// The item heading of a single-item edit, then `lines`.
std::string ItemScreen(const std::vector<std::string>& lines) {
  // Item screens in these tests are always in regular mode. The heading's 19-dash rule is followed
  // by two blank lines before any item text.
  std::vector<std::string> all = {
      Dashes(79), Title(true),
      Dashes(79), "EDITING DATA ITEMS: (NOTE: If Changing Data to 0, Type 1 & Press Return)",
      Dashes(19), "",
      "",
  };
  all.insert(all.end(), lines.begin(), lines.end());
  return JoinLines(all);
}

// Fails the test when scripted answers are left over, so each case must supply exactly as many
// answers as the menu has prompts.
Screen RunMenu(ModuleFixture& f, const std::vector<std::string>& answers) {
  f.Answers(answers);
  Screen next = RunEditMenu(f.m);
  EXPECT_EQ(f.io.answers_left(), 0u);
  return next;
}

// Sets all twelve questionnaire items to one value, so any change made by a menu action stands out
// against it.
void SetEveryItem(Situation* s, float value) {
  for (float* item : {&s->j1, &s->j2, &s->j3, &s->j4, &s->j5a, &s->j6, &s->j7, &s->j8, &s->j9,
                      &s->j10, &s->f1, &s->f2}) {
    *item = value;
  }
}

// The answers 4, 4, 2 draw the menu three times: in current, proposed, then current mode. Screens
// 1, 3 and 5 are the empty ones left by the clear after each choice.
TEST(EditMenuTest, ItemFourTwiceReturnsToTheFirstMode) {
  ModuleFixture f;
  EXPECT_EQ(RunMenu(f, {"4", "4", "2"}), Screen::kModuleScreenBothTotals);
  auto screens = f.io.Screens();
  ASSERT_EQ(screens.size(), 6u);
  EXPECT_SCREEN_EQ(screens[0], MenuScreen(true, false, "4"));
  EXPECT_SCREEN_EQ(screens[2], MenuScreen(true, true, "4"));
  EXPECT_SCREEN_EQ(screens[4], MenuScreen(true, false, "2"));
  EXPECT_SCREEN_EQ(screens[5], "");
  EXPECT_EQ(f.m.record.module_mode, kCurrentMode);
  EXPECT_EQ(f.files.writes, 0);  // the mode reaches the file at the next record write
}

// SwitchMode compares only with kCurrentMode, so 0, 3 and current versus proposed all become
// current mode.
TEST(EditMenuTest, ItemFourSwitchesAnyOtherModeToCurrentMode) {
  for (int mode : {kCurrentVersusProposedMode, 0, 3}) {
    ModuleFixture f(kDemonstrationMode, mode);
    RunMenu(f, {"4", "2"});
    EXPECT_EQ(f.m.record.module_mode, kCurrentMode) << mode;
  }
}

// Both exits return straight after the clear, so only the menu and one empty screen are captured.
TEST(EditMenuTest, ItemsTwoAndFiveLeaveTheMenu) {
  struct {
    const char* typed;
    Screen next;
  } const cases[] = {{"2", Screen::kModuleScreenBothTotals}, {"5", Screen::kHelp}};
  for (const auto& c : cases) {
    ModuleFixture f(kDemonstrationMode, kCurrentVersusProposedMode);
    EXPECT_EQ(RunMenu(f, {c.typed}), c.next);
    auto screens = f.io.Screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_SCREEN_EQ(screens[0], MenuScreen(false, true, c.typed));
  }
}

// Answers that are neither a menu item nor a questionnaire key.
constexpr const char* kEntryErrorChoices[] = {"J5a", "j5A", "01", "2.0", "", "J11", "F(1)", "6"};

// A choice that is neither a menu string nor a FindItem key draws the item heading and the error
// block. The empty answer dismisses the error prompt, and 2 leaves the menu. Menu choices are
// compared as exact strings, so 01 and 2.0 count as errors.
TEST(EditMenuTest, UnknownChoicesShowTheEntryErrorScreen) {
  for (const char* typed : kEntryErrorChoices) {
    SCOPED_TRACE(typed);
    ModuleFixture f;
    SetEveryItem(&f.m.data.current, 500);
    const AnalysisData before = f.m.data;
    EXPECT_EQ(RunMenu(f, {typed, "", "2"}), Screen::kModuleScreenBothTotals);
    auto screens = f.io.Screens();
    ASSERT_EQ(screens.size(), 4u);
    EXPECT_SCREEN_EQ(screens[1],
                     ItemScreen({
                         "     **** ENTRY ERROR ****",
                         "",
                         "          ------------------------------------------------------------",
                         "          Possible Error:       1. Questionnaire Line Number Incorrect",
                         "",
                         "                                2. Not an Option (Use 1 - 5  or Valid",
                         "                                   Questionnaire Line Variable)",
                         "",
                         "                                3. Use Option #2 for Main Screen",
                         "          ------------------------------------------------------------",
                         "",
                         "     PRESS RETURN FOR EDIT MENU AND RECHECK INPUT:.......... ",
                     }));
    EXPECT_SCREEN_EQ(screens[2], MenuScreen(true, false, "2"));
    // No item may change while the error screen is shown.
    EXPECT_EQ(AllValues(f.m.data.current), AllValues(before.current));
  }
}

// One case of the single-item edit test. `item` is a member pointer, so the same field can be read
// on both the edited and the other side. `answers` includes the confirmation that balances and
// rates ask for.
struct ItemEditCase {
  int mode;
  const char* typed;
  std::vector<std::string> answers;  // after the edit choice
  float Situation::*item;
  float after;                // every item was 500
  const char* below_heading;  // how the screen goes on below the item heading
};

// Each key opens its item for the side of the mode and comes back to the menu.
const ItemEditCase kItemEditCases[] = {
    {kCurrentMode, "j1", {"4000"}, &Situation::j1, 4000, "J(1)  DESIRED MONTHLY INCOME"},
    {kCurrentMode, "J2", {"1"}, &Situation::j2, 0, "J(2)  PERSONAL DISABILITY"},
    {kCurrentMode, "j3", {"-5"}, &Situation::j3, 500, "J(3)  SOCIAL SECURITY"},
    {kCurrentMode, "J4", {"40"}, &Situation::j4, 40, "J(4)  EMPLOYER PROVIDED"},
    {kCurrentMode, "j5", {"1"}, &Situation::j5a, 0, "J(5)  WOULD SPOUSE WORK"},
    {kCurrentMode, "J5", {"", "250"}, &Situation::j5a, 250, "J(5)  WOULD SPOUSE WORK"},
    {kCurrentMode, "j5a", {"300"}, &Situation::j5a, 300, "J(5a) SPOUSE'S CURRENT MONTHLY"},
    {kCurrentMode, "j6", {"60"}, &Situation::j6, 60, "\nJ(6)  MONTHLY OTHER CURRENT INCOME"},
    {kCurrentMode, "J7", {"70"}, &Situation::j7, 70, "J(7)  OTHER PROVIDED"},
    {kCurrentMode, "j8", {"80"}, &Situation::j8, 80, "J(8)  REDUCTION IN MONTHLY"},
    {kCurrentMode, "j9", {"900", ""}, &Situation::j9, 900, "\nJ(9)  CURRENT TOTAL SAVINGS"},
    {kCurrentMode, "J10", {"1000", ""}, &Situation::j10, 1000, "J(10) CURRENT TOTAL IRA"},
    {kCurrentMode, "f1", {"-2", ""}, &Situation::f1, -2, "F(1)  CURRENT BEFORE-TAX"},
    {kCurrentMode, "F2", {"30", ""}, &Situation::f2, 30, "F(2)  CURRENT Marginal"},
    {kCurrentVersusProposedMode, "J1", {"4000"}, &Situation::j1, 4000, "J(1)  DESIRED MONTHLY"},
    {kCurrentVersusProposedMode, "j5", {"1", ""}, &Situation::j5a, 0, "J(5)  CURRENT SITUATION"},
    {kCurrentVersusProposedMode, "J5A", {"350"}, &Situation::j5a, 350, "J(5a) SPOUSE'S CURRENT"},
    {kCurrentVersusProposedMode, "j10", {"2000", ""}, &Situation::j10, 2000, "J(10) CURRENT TOTAL"},
    {kCurrentVersusProposedMode, "f1", {"-2", ""}, &Situation::f1, 500, "F(1)  CURRENT BEFORE"},
    {kCurrentVersusProposedMode, "f2", {"25", ""}, &Situation::f2, 25, "F(2)  CURRENT Marginal"},
};

// In the table, typing 1 sets the item to 0, and a negative J3 or proposed F1 keeps 500. J5
// answered 1 sets J5a to 0, while an empty answer goes on to ask for J5a. Each run is choice, item
// answers, then 2, which gives four screens: menu, item edit, menu, empty.
TEST(EditMenuTest, SingleItemEditsChangeTheirItemAndReturnToTheMenu) {
  for (const ItemEditCase& c : kItemEditCases) {
    SCOPED_TRACE(std::string(c.typed) + " in mode " + std::to_string(c.mode));
    ModuleFixture f(kRegularMode, c.mode);
    SetEveryItem(&f.m.data.current, 500);
    SetEveryItem(&f.m.data.proposed, 500);
    std::vector<std::string> answers = {c.typed};
    answers.insert(answers.end(), c.answers.begin(), c.answers.end());
    answers.push_back("2");
    EXPECT_EQ(RunMenu(f, answers), Screen::kModuleScreenBothTotals);
    const bool proposed = c.mode == kCurrentVersusProposedMode;
    const Situation& edited = proposed ? f.m.data.proposed : f.m.data.current;
    const Situation& other = proposed ? f.m.data.current : f.m.data.proposed;
    EXPECT_EQ(edited.*c.item, c.after);
    EXPECT_EQ(other.*c.item, 500);
    auto screens = f.io.Screens();
    ASSERT_EQ(screens.size(), 4u);
    // rfind at position 0 checks that the item screen starts with the heading followed by the
    // expected first item text.
    EXPECT_EQ(screens[1].rfind(ItemScreen({}) + c.below_heading, 0), 0u) << screens[1];
    EXPECT_SCREEN_EQ(screens[2], MenuScreen(true, proposed, "2"));
  }
}

// In proposed mode the current value is shown for reference, and the starred proposed value is the
// one replaced.
TEST(EditMenuTest, ProposedJ1ShowsTheCurrentValueAndAsksForTheProposedOne) {
  ModuleFixture f(kRegularMode, kCurrentVersusProposedMode);
  f.m.data.current.j1 = 5000;
  f.m.data.proposed.j1 = 5500;
  RunMenu(f, {"j1", "6000", "2"});
  EXPECT_SCREEN_EQ(f.io.Screens()[1],
                   ItemScreen({
                       "J(1)  DESIRED MONTHLY INCOME, IF DISABLED:",
                       "          CURRENT DESIRED MONTHLY INCOME NOTED IS:........ $  5000.00",
                       "        * PROPOSED DESIRED MONTHLY INCOME NOTED IS:....... $  5500.00",
                       "      NEW PROPOSED AMOUNT or Press Return for *SAME:...... $  6000",
                   }));
  EXPECT_EQ(f.m.data.proposed.j1, 6000);
}

// J5 answered no on its own: no spouse income may stay in the analysis.
TEST(EditMenuTest, CurrentJ5AnsweredNoClearsTheSpouseIncome) {
  // The J5a prompt is replaced by a not-applicable line, so no answer is read for it and the
  // script needs only J5, 1 and 2.
  ModuleFixture f;
  f.m.data.current.j5a = 2667;
  RunMenu(f, {"J5", "1", "2"});
  EXPECT_SCREEN_EQ(f.io.Screens()[1],
                   ItemScreen({
                       "J(5)  WOULD SPOUSE WORK OR CONTINUE TO WORK?",
                       "       IF YES=PRESS RETURN - IF NO=TYPE 1 AND PRESS RETURN   1",
                       "",
                       "J(5a)  NOT APPLICABLE",
                       "",
                   }));
  EXPECT_EQ(f.m.data.current.j5a, 0);
}

// After 5000, the answer 1 at the confirmation repeats J9; an empty answer keeps 5000 and another
// empty answer confirms. The repeat draws the item heading again and shows 5000 × 6.5% ÷ 12 =
// 27.08 of monthly income.
TEST(EditMenuTest, J9AnsweredOneAtItsConfirmationShowsJ9Again) {
  ModuleFixture f;
  f.m.data.current.after_tax_rate = 6.5f;
  EXPECT_EQ(RunMenu(f, {"j9", "5000", "1", "", "", "2"}), Screen::kModuleScreenBothTotals);
  auto screens = f.io.Screens();
  ASSERT_EQ(screens.size(), 5u);
  EXPECT_SCREEN_EQ(
      screens[2],
      ItemScreen({
          "",
          "J(9)  CURRENT TOTAL SAVINGS AND INVESTMENTS:.............. $  5000.00",
          "      NEW CURRENT AMOUNT or Press Return for SAME:........ $  ",
          "",
          "      CURRENT MONTHLY INCOME ON SAVINGS & INV:............ $    27.08",
          "      (BASED ON $     5,000.00  PROVIDING A   6.50% AFTER-TAX RATE OF RETURN)",
          "",
          Dashes(78),
          "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ",
      }));
  EXPECT_SCREEN_EQ(screens[3], MenuScreen(true, false, "2"));
}

// F1 10 with F2 30 gives 10 × 0.70 = 7.00. The first pass sits below the item heading. Answered 1,
// the repeat clears the screen and draws the economic assumptions heading, but runs only F2.
TEST(EditMenuTest, F2AnsweredOneAtTheConfirmationShowsF2AgainNotF1) {
  ModuleFixture f;
  f.m.data.current.f1 = 10;
  f.m.data.current.f2 = 35;
  EXPECT_EQ(RunMenu(f, {"f2", "30", "1", "", "", "2"}), Screen::kModuleScreenBothTotals);
  auto screens = f.io.Screens();
  ASSERT_EQ(screens.size(), 5u);
  const std::vector<std::string> rate_lines = {
      "", "", "   CURRENT AFTER-TAX RATE (To be Used in Computations):....  7.00%", "", Dashes(79),
  };
  std::vector<std::string> first = {
      "F(2)  CURRENT Marginal Tax Bracket:.................... % 35.00",
      "      NEW CURRENT BRACKET or Press Return for SAME:.... % 30",
  };
  first.insert(first.end(), rate_lines.begin(), rate_lines.end());
  first.push_back("CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  1");
  EXPECT_SCREEN_EQ(screens[1], ItemScreen(first));

  std::vector<std::string> again = {
      Dashes(79),
      Title(true),
      Dashes(79),
      "ECONOMIC ASSUMPTIONS             (If Changing Data to 0, Type 1 & Press Return)",
      Dashes(20),
      "",
      "F(2)  CURRENT Marginal Tax Bracket:.................... % 30.00",
      "      NEW CURRENT BRACKET or Press Return for SAME:.... % ",
  };
  again.insert(again.end(), rate_lines.begin(), rate_lines.end());
  again.push_back("CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ");
  EXPECT_SCREEN_EQ(screens[2], JoinLines(again));
  EXPECT_SCREEN_EQ(screens[3], MenuScreen(true, false, "2"));
  EXPECT_EQ(f.m.data.current.net_rate, 7);
}

// Item 1 runs the whole assumptions screen: 12 and 25 give 12 × 0.75 = 9. Screen 1 is empty
// because the assumptions screen clears again after the menu's clear.
TEST(EditMenuTest, ItemOneShowsTheWholeAssumptionsScreenAndReturnsToTheMenu) {
  ModuleFixture f;
  EXPECT_EQ(RunMenu(f, {"1", "12", "25", "", "2"}), Screen::kModuleScreenBothTotals);
  auto screens = f.io.Screens();
  ASSERT_EQ(screens.size(), 5u);
  EXPECT_SCREEN_EQ(screens[1], "");
  EXPECT_NE(screens[2].find("ECONOMIC ASSUMPTIONS"), std::string::npos);
  EXPECT_NE(screens[2].find("F(1)"), std::string::npos);
  EXPECT_NE(screens[2].find("F(2)"), std::string::npos);
  EXPECT_SCREEN_EQ(screens[3], MenuScreen(true, false, "2"));
  EXPECT_EQ(f.m.data.current.net_rate, 9);
}

// The eight data files and the control record, each with some content.
void PutDataFiles(FakeFileSystem& files) {
  // Both file sets are filled, and so is the control record, so deletion can be checked file by
  // file.
  for (FileSet set : {FileSet::kSaved, FileSet::kHandOver}) {
    for (const char* name : DataFileNames(set)) files.files[name] = Bytes(40, 7);
  }
  files.files[kControlRecordFile] = Bytes(27, 0x20);
}

// Builds the expected deletion question; `answer` is echoed after the prompt.
std::string DeletionQuestion(bool regular, const std::string& answer) {
  return JoinLines({
      Dashes(79),
      Title(regular),
      Dashes(78),
      "",
      "ARE YOU SURE YOU WANT TO DELETE EXISTING DATA FOR THIS MODULE?",
      "",
      Dashes(78),
      "TYPE 1 AND PRESS RETURN TO DELETE DATA or",
      "                                  Just Press Return for Edit Menu:....  " + answer,
  });
}

// Builds the expected wait screen, shown just before the data files are deleted.
std::string DeletionMessage(bool regular) {
  return JoinLines({
      Dashes(79),
      Title(regular),
      Dashes(78),
      "",
      "",
      "",
      " ******  DELETEING DATA FILES FOR THIS MODULE - WAIT FOR NEW SCREEN  ******",
  });
}

// resume_code starts at 1 to show that deletion leaves 0 in the record. A confirmed deletion
// returns kStart at once, so no menu follows the message.
TEST(EditMenuTest, DeletionAnsweredOneDeletesTheDataFilesAndRestarts) {
  ModuleFixture f;
  PutDataFiles(f.files);
  f.m.record.resume_code = 1;  // after a help visit
  EXPECT_EQ(RunMenu(f, {"3", "1"}), Screen::kStart);
  auto screens = f.io.Screens();
  ASSERT_EQ(screens.size(), 4u);
  EXPECT_SCREEN_EQ(screens[2], DeletionQuestion(true, "1"));
  EXPECT_SCREEN_EQ(screens[3], DeletionMessage(true));
  for (FileSet set : {FileSet::kSaved, FileSet::kHandOver}) {
    for (const char* name : DataFileNames(set)) EXPECT_FALSE(f.files.Exists(name)) << name;
  }
  EXPECT_EQ(RecordRead(f.files).resume_code, 0);  // the restart reads the saved files
}

// Only the answer the prompt offers deletes; in demonstration mode nothing is deleted.
TEST(EditMenuTest, EveryOtherAnswerDeletesNothing) {
  // The deletion prompt must return exactly 1 to delete. The answers empty, 2, −1, 0 and 1.5 all
  // return to the menu with the files as they were.
  for (const char* typed : {"", "2", "-1", "0", "1.5"}) {
    SCOPED_TRACE(typed);
    ModuleFixture f;
    PutDataFiles(f.files);
    const auto before = f.files.files;
    EXPECT_EQ(RunMenu(f, {"3", typed, "2"}), Screen::kModuleScreenBothTotals);
    auto screens = f.io.Screens();
    ASSERT_EQ(screens.size(), 5u);
    EXPECT_SCREEN_EQ(screens[2], DeletionQuestion(true, typed));
    EXPECT_SCREEN_EQ(screens[3], MenuScreen(true, false, "2"));
    EXPECT_EQ(f.files.files, before);
  }
}

// The dialogue, the wait message and the kStart return are the same as in regular mode; only the
// file contents are left as they were.
TEST(EditMenuTest, DeletionInDemonstrationModeKeepsTheSavedFiles) {
  ModuleFixture f(kDemonstrationMode, kCurrentVersusProposedMode);
  PutDataFiles(f.files);
  const auto before = f.files.files;
  EXPECT_EQ(RunMenu(f, {"3", "1"}), Screen::kStart);
  auto screens = f.io.Screens();
  ASSERT_EQ(screens.size(), 4u);
  EXPECT_SCREEN_EQ(screens[2], DeletionQuestion(false, "1"));
  EXPECT_SCREEN_EQ(screens[3], DeletionMessage(false));
  EXPECT_EQ(f.files.files, before);
}

}  // namespace
}  // namespace kesta::module
