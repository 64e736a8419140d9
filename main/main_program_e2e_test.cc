// The main program run as a real program, handing over to the real planning module and
// being started again by it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/control_record.h"
#include "tests/e2e_harness.h"
#include "tests/main_test_support.h"
#include "tests/screen_match.h"

namespace kesta::main_program::testing {
namespace {

using e2e::kModuleOptionsPrompt;
using e2e::RunResult;
using e2e::WorkDir;

const std::string kLoadingScreen =
    "\n\n\n------- LOADING INCOME PROTECTION PLANNING MODULE, WAIT FOR NEW SCREEN -------\n";
const std::string kReturningScreen =
    "\n\n\n-----  RETURNING TO MAIN MENU, WAIT FOR NEW SCREEN  -----\n";
constexpr char kModulePresentationPrompt[] =
    ">>>>> Press Return to continue with AUTOMATIC PRESENTATION:..... ";

RunResult RunMain(const WorkDir& dir, const std::vector<std::string>& answers) {
  return e2e::Run(e2e::MainProgram(), dir, answers);
}

// The index of the first screen at or after `from` that contains `text`, or -1.
int FindScreen(const RunResult& result, std::string_view text, size_t from = 0) {
  for (size_t i = from; i < result.screens.size(); ++i) {
    if (result.screens[i].find(text) != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

// How often `text` occurs in `output`.
int Count(const std::string& output, std::string_view text) {
  int count = 0;
  for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) {
    ++count;
  }
  return count;
}

// The first screen after `index` that shows anything.
std::string NextShown(const RunResult& result, int index) {
  for (size_t i = static_cast<size_t>(index) + 1; i < result.screens.size(); ++i) {
    if (!result.screens[i].empty()) return result.screens[i];
  }
  return "";
}

// The typical run, cut after each record write: what OPNS.CTR holds at that point.
struct TypicalRunCut {
  const char* after;
  std::vector<std::string> answers;
  int status;
  Bytes record;
};

const TypicalRunCut kTypicalRunCuts[] = {
    {"the introduction", {""}, 3, {0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                                   0x00, 0x20, 0x20, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x20, 0x20, 0x00, 0x00, 0x20, 0x20, 0x00, 0x00}},
    {"the hand-over to the module", {"", "2"}, 3, {0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01,
                                                   0x00, 0x00, 0x00, 0x20, 0x20, 0x20, 0x00,
                                                   0x00, 0x04, 0x00, 0x03, 0x00, 0x20, 0x20,
                                                   0x00, 0x00, 0x20, 0x20, 0x00, 0x00}},
    {"the module's save and return", {"", "2", "5"}, 3, {0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01,
                                                         0x00, 0x00, 0x00, 0x20, 0x20, 0x20, 0x00,
                                                         0x00, 0x04, 0x00, 0x03, 0x00, 0x20, 0x20,
                                                         0x00, 0x00, 0x20, 0x20, 0x00, 0x00}},
    {"the exit", {"", "2", "5", "5"}, 0, {0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                                          0x00, 0x20, 0x20, 0x20, 0x00, 0x00, 0x04, 0x00, 0x00,
                                          0x00, 0x20, 0x20, 0x00, 0x00, 0x20, 0x20, 0x00, 0x00}},
};

TEST(MainProgramEndToEndTest, TypicalRunStoresTheRecordAtEachStep) {
  for (const TypicalRunCut& cut : kTypicalRunCuts) {
    SCOPED_TRACE("after " + std::string(cut.after));
    WorkDir dir;
    RunResult result = RunMain(dir, cut.answers);
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.status, cut.status) << result.output << result.errors;
    EXPECT_EQ(dir.Read(kControlRecordFile), cut.record);
  }
}

TEST(MainProgramEndToEndTest, TypicalRunThroughTheModuleAndBack) {
  WorkDir dir;
  RunResult result = RunMain(dir, {"", "2", "5", "5"});
  ASSERT_EQ(result.status, 0) << result.output << result.errors;

  const auto& screens = result.screens;
  size_t n = screens.size();
  ASSERT_GE(n, 8u) << result.output;
  EXPECT_SCREEN_EQ(screens[2], MainMenuScreen(kRegularTitle, 0, ExitForm::kRegular,
                                              std::string(kOptionPrompt) + "2\n"));
  EXPECT_SCREEN_EQ(screens[3], kLoadingScreen);
  // The module in current mode with the empty saved files: every value 0.
  int module_screen = FindScreen(result, "INCOME PROTECTION MODULE                   CURRENT\n");
  ASSERT_GT(module_screen, 3) << result.output;
  EXPECT_NE(screens[module_screen].find("                TOTALS:................  $      0.00\n"),
            std::string::npos)
      << screens[module_screen];
  EXPECT_TRUE(screens[module_screen].ends_with(std::string(kModuleOptionsPrompt) + "5\n"));
  EXPECT_SCREEN_EQ(screens[n - 3], kReturningScreen);
  EXPECT_SCREEN_EQ(screens[n - 2], MainMenuScreen(kRegularTitle, 0, ExitForm::kRegular,
                                                  std::string(kOptionPrompt) + "5\n"));
  EXPECT_SCREEN_EQ(screens[n - 1], ExitScreen());

  EXPECT_EQ(dir.Read("DISA.DAT").size(), 110u);
  EXPECT_EQ(dir.Read("DISB.DAT").size(), 40u);
  EXPECT_EQ(dir.Read("DISC.DAT").size(), 40u);
  EXPECT_EQ(dir.Read("DISD.DAT").size(), 44u);
}

// The main program alone in its directory: the module is found neither there nor beside
// the program, which ends with "File not found" after storing the record.
TEST(MainProgramEndToEndTest, MissingModuleIsFatalAfterTheRecordIsStored) {
  WorkDir dir;
  std::filesystem::copy_file(e2e::MainProgram(), dir.PathOf("TAVORIN"));
  RunResult result = e2e::Run(dir.PathOf("TAVORIN"), dir, {"", "2"});

  EXPECT_EQ(result.status, 1) << result.output << result.errors;
  ASSERT_FALSE(result.screens.empty());
  EXPECT_SCREEN_EQ(result.screens.back(),
                   kLoadingScreen + "File not found\nHit any key to return to system\n");
  ControlRecord stored = StoredRecord(dir);
  EXPECT_EQ(stored.resume_code, 3);
  EXPECT_EQ(stored.run_mode, kRegularMode);

  // The next start opens at the main menu.
  result = e2e::Run(dir.PathOf("TAVORIN"), dir, {"5"});
  EXPECT_EQ(result.status, 0);
  ASSERT_EQ(result.screens.size(), 2u);
  EXPECT_SCREEN_EQ(result.screens[0], MainMenuScreen(kRegularTitle, 0, ExitForm::kRegular,
                                                     std::string(kOptionPrompt) + "5\n"));
}

// The stop letter at the module's prompt of the tour still loads the module, which then
// shows its ordinary options prompt; its return leads to the ordinary demonstration menu.
TEST(MainProgramEndToEndTest, StopAtTheModulePromptStillLoadsTheModule) {
  WorkDir dir;
  StoreRecord(dir, StartRecord(kDemonstrationMode, 3, 1, 1));
  RunResult result = RunMain(dir, {"", "Z", "3", "5"});
  ASSERT_EQ(result.status, 0) << result.output << result.errors;

  const auto& screens = result.screens;
  size_t n = screens.size();
  ASSERT_GE(n, 7u) << result.output;
  EXPECT_TRUE(screens[1].ends_with(
      "Press Return for INCOME PROTECT MODULE (or Type z and Press Return to STOP):. Z\n"));
  EXPECT_SCREEN_EQ(screens[2], kLoadingScreen);
  int module_screen =
      FindScreen(result, "INCOME PROTECTION DEMONSTRATION MODULE    CURRENT     PROPOSED");
  ASSERT_GT(module_screen, 2) << result.output;
  EXPECT_TRUE(screens[module_screen].ends_with(std::string(kModuleOptionsPrompt) + "3\n"))
      << screens[module_screen];
  EXPECT_SCREEN_EQ(screens[n - 3], kReturningScreen);
  EXPECT_SCREEN_EQ(screens[n - 2], MainMenuScreen(kDemonstrationTitle, 0, ExitForm::kDemonstration,
                                                  std::string(kOptionPrompt) + "5\n"));
  EXPECT_SCREEN_EQ(screens[n - 1], ExitScreen());
}

// The tour's passage through the module: the main program stores step 10, the module
// shows its presentation prompt and hands back, and the restarted main program marks
// option 3.
TEST(MainProgramEndToEndTest, TourPassesThroughTheModuleAndIsPickedUpAgain) {
  WorkDir dir;
  StoreRecord(dir, StartRecord(kDemonstrationMode, 3, 1, 1));
  RunResult result = RunMain(dir, {"", "", "1"});
  EXPECT_EQ(result.status, 3) << result.output << result.errors;

  const auto& screens = result.screens;
  size_t n = screens.size();
  ASSERT_GE(n, 6u) << result.output;
  EXPECT_SCREEN_EQ(screens[2], kLoadingScreen);
  int module_screen =
      FindScreen(result, "INCOME PROTECTION DEMONSTRATION MODULE    CURRENT     PROPOSED");
  ASSERT_GT(module_screen, 2) << result.output;
  // Whatever is typed at the module's prompt, the tour goes on.
  EXPECT_TRUE(screens[module_screen].ends_with(std::string(kModulePresentationPrompt) + "1\n"))
      << screens[module_screen];
  EXPECT_SCREEN_EQ(screens[n - 2], kReturningScreen);
  EXPECT_SCREEN_EQ(screens[n - 1],
                   MainMenuScreen(kPresentationTitle, 3, ExitForm::kPresentation,
                                  "Press Return for MAIN OPTION #3 (or Type z and Press Return to "
                                  "STOP):..... \n"));  // the end of input ends the prompt's line
  ControlRecord stored = StoredRecord(dir);
  EXPECT_EQ(stored.presentation_flag, 1);
  EXPECT_EQ(stored.presentation_step, 10);
  EXPECT_EQ(stored.resume_code, 3);
  EXPECT_EQ(stored.module_mode, 2);
}

// One menu screen of the tour: the option marked on it ("" for none) and its prompt.
struct TourMenu {
  const char* heading;
  const char* marked;
  const char* prompt;
};

constexpr char kMainHeading[] = "MAIN MENU OF OPTIONS:\n---------------------\n";
constexpr char kUtilitiesHeading[] = "MAIN UTILITIES MENU\n-------------------\n";

const TourMenu kTourMenus[] = {
    {kMainHeading, "             >>>>> 1 = Program Narrative Presentation.",
     "Press Return for MAIN OPTION #1 (or Type z and Press Return to STOP):..... "},
    {kMainHeading, "             >>>>> 2 = INCOME PROTECTION FINANCIAL PLANNER MODULE",
     "Press Return for MAIN OPTION #2 (or Type z and Press Return to STOP):..... "},
    {kMainHeading, "             >>>>> 3 = Main Utilities Options Menu.",
     "Press Return for MAIN OPTION #3 (or Type z and Press Return to STOP):..... "},
    {kUtilitiesHeading, " >>>>> 2. DETAILS OF A TOTAL PRELIMINARY FINANCIAL ANALYSIS PROGRAM",
     "Press Return for UTILITIES OPTION #2 (or Type z and Press Return to STOP):... "},
    {kUtilitiesHeading, " >>>>> 3. SPECIAL INSTRUCTIONS FOR PRINTING",
     "Press Return for UTILITIES OPTION #3 (or Type z and Press Return to STOP):... "},
    {kUtilitiesHeading, " >>>>> 4. GENERAL HELP/TRAINING MENU",
     "Press Return for UTILITIES OPTION #4 (or Type z and Press Return to STOP):... "},
    {kUtilitiesHeading, " >>>>> 5. LICENSE AGREEMENT",
     "Press Return for UTILITIES OPTION #5 (or Type z and Press Return to STOP):... "},
    {kUtilitiesHeading, "",
     ">>>>> Press Return for the MAIN MENU (or Type z and Press Return to STOP):.. "},
    {kMainHeading, "             >>>>> 4 = Customer Service and Order Information/Form.",
     "Press Return for MAIN OPTION #4 (or Type z and Press Return to STOP):..... "},
    {kMainHeading, "",
     "                you may proceed at your choice - Press Return for Main Menu:.. "},
    {kMainHeading, "", "Type Number of Option Desired, Then Press Return:  "},
};

// The lines of `screen` that carry a presentation mark.
std::vector<std::string> MarkedLines(const std::string& screen) {
  std::vector<std::string> marked;
  size_t start = 0;
  while (start < screen.size()) {
    size_t end = screen.find('\n', start);
    if (end == std::string::npos) end = screen.size();
    std::string line = screen.substr(start, end - start);
    if (line.find(">>>>> ") != std::string::npos && line.find(" = ") != std::string::npos) {
      marked.push_back(line);
    } else if (line.starts_with(" >>>>> ")) {
      marked.push_back(line);
    }
    start = end + 1;
  }
  return marked;
}

// Return at every prompt of a demonstration with the presentation: the whole tour,
// through a real hand-over to the module and back, to the ordinary demonstration menu.
TEST(MainProgramEndToEndTest, ReturnAtEveryPromptTakesTheWholeTour) {
  WorkDir dir;
  std::vector<std::string> answers = {"1", "", "1"};
  answers.resize(answers.size() + 60, "");  // more than the tour needs: the rest redraw
  answers.push_back("5");
  RunResult result = RunMain(dir, answers);
  ASSERT_EQ(result.status, 0) << result.output << result.errors;

  // The menu screens of the tour, in order.
  std::vector<size_t> menus;
  for (size_t i = 0; i < result.screens.size(); ++i) {
    const std::string& screen = result.screens[i];
    if (screen.find(kMainHeading) != std::string::npos ||
        screen.find(kUtilitiesHeading) != std::string::npos) {
      menus.push_back(i);
    }
  }
  ASSERT_GE(menus.size(), std::size(kTourMenus)) << result.output;
  for (size_t k = 0; k < std::size(kTourMenus); ++k) {
    SCOPED_TRACE("tour menu " + std::to_string(k));
    const TourMenu& expected = kTourMenus[k];
    const std::string& screen = result.screens[menus[k]];
    EXPECT_NE(screen.find(expected.heading), std::string::npos) << screen;
    std::vector<std::string> marked = MarkedLines(screen);
    if (*expected.marked == '\0') {
      EXPECT_TRUE(marked.empty()) << screen;
    } else {
      EXPECT_EQ(marked, std::vector<std::string>{expected.marked}) << screen;
    }
    EXPECT_TRUE(screen.ends_with(std::string(expected.prompt) + "\n")) << screen;
  }
  // The module screen with its presentation prompt stands between the second and the
  // third menu, after the loading screen.
  int module_screen = FindScreen(result, kModulePresentationPrompt, menus[1]);
  ASSERT_GT(module_screen, static_cast<int>(menus[1]));
  EXPECT_LT(module_screen, static_cast<int>(menus[2]));
  EXPECT_SCREEN_EQ(result.screens[module_screen - 1], kLoadingScreen);
  EXPECT_EQ(NextShown(result, module_screen), kReturningScreen);

  // From the explanation screen to the end of the tour every title of the main program is
  // the presentation title.
  int first = FindScreen(result, "(In the Demonstration Mode, Each Menu will be preceded");
  ASSERT_GE(first, 0);
  for (size_t i = static_cast<size_t>(first); i <= menus[std::size(kTourMenus) - 2]; ++i) {
    const std::string& screen = result.screens[i];
    if (screen.find("KESTA - INCOME PROTECTION FINANCIAL PLANNER - ") == std::string::npos) {
      continue;
    }
    EXPECT_NE(screen.find(kPresentationTitle), std::string::npos) << "screen " << i << screen;
  }
  // The presentation forms of the utilities items.
  EXPECT_GE(FindScreen(result,
                       "     NOTE: Using this Option Now will not affect the AUTOMATIC "
                       "Presentation.\n"),
            0);
  int help_page = FindScreen(result, "Utilities Option 4 - GENERAL HELP/TRAINING MENU\n");
  ASSERT_GE(help_page, 0);
  EXPECT_TRUE(result.screens[help_page].ends_with(
      ">>>>> Press Return to Continue (or Type z and Press Return to STOP):..... \n"));
  EXPECT_NE(result.screens[help_page + 1].find(
                "INCOME PROTECTION PLANNER MODULE HELP/TRAINING MENU\n" + std::string(51, '-')),
            std::string::npos);
  EXPECT_TRUE(result.screens[help_page + 1].ends_with(
      ">>>>> Press Return for UTILITIES MENU (or Type z and Press Return to STOP):. \n"));

  // The continue pauses of the tour offer the stop letter: the main menu explanation, the
  // two narrative pages and the utilities explanation; the six information pages and the
  // two customer service pages mark their pauses without it.
  EXPECT_EQ(Count(result.output,
                  ">>>>> Press Return to Continue (or Type z and Press Return to "
                  "STOP):.....  \n"),
            4);
  EXPECT_EQ(Count(result.output, ">>>>> Press Return to Continue:.....  \n"), 6);
  EXPECT_EQ(Count(result.output, ">>>>> Press Return to Continue:... \n"), 2);

  ControlRecord stored = StoredRecord(dir);
  EXPECT_EQ(stored.presentation_flag, 0);
  EXPECT_EQ(stored.presentation_step, 0);
  EXPECT_EQ(stored.resume_code, 0);
  EXPECT_EQ(stored.program_code, 0);
}

}  // namespace
}  // namespace kesta::main_program::testing
