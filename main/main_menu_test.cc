/*
 * Checks the main menu screen by screen. Each mix of run mode, presentation flag and tour step
 * must print the exact expected menu, each answer must lead to the expected next Screen, and the
 * hand-overs and the exit must leave the expected control record. Some tests call ShowMainMenu on
 * a prepared Main; others store a record, run the whole program, and then compare the captured
 * screens with the decoded stored record. The fake files count writes, so a test can tell whether
 * a step stored anything.
 */
#include <gtest/gtest.h>

#include "tests/main_test_support.h"
#include "tests/screen_match.h"

namespace kesta::main_program::testing {
namespace {

using MainMenuTest = MainProgramTest;

// One row of kMenuForms. It gives the run mode, flag and step passed to StartRecord, then the
// expected title, the option shown marked (0 for none), the exit-option form and the prompt that
// ends the screen.
struct MenuFormCase {
  const char* name;
  int run_mode;
  int flag;
  int step;
  const char* title;
  int marked;
  ExitForm exit_form;
  const char* prompt;
};

// Expected prompts at tour steps 1, 10 and 20. Each names the option that the step marks, so they
// match the marked column of kMenuForms.
constexpr char kStep1Prompt[] =
    "Press Return for MAIN OPTION #2 (or Type z and Press Return to STOP):..... ";
constexpr char kStep10Prompt[] =
    "Press Return for MAIN OPTION #3 (or Type z and Press Return to STOP):..... ";
constexpr char kStep20Prompt[] =
    "Press Return for MAIN OPTION #4 (or Type z and Press Return to STOP):..... ";

// In the tour rows, the marked option follows the step: step 0 marks option 1, step 1 marks option
// 2, step 10 marks option 3 and step 20 marks option 4.
constexpr MenuFormCase kMenuForms[] = {
    {"regular", kRegularMode, 0, 0, kRegularTitle, 0, ExitForm::kRegular, kOptionPrompt},
    {"demonstration", kDemonstrationMode, 0, 0, kDemonstrationTitle, 0, ExitForm::kDemonstration,
     kOptionPrompt},
    {"tour step 0", kDemonstrationMode, 1, 0, kPresentationTitle, 1, ExitForm::kPresentation,
     kFirstOptionPrompt},
    {"tour step 1", kDemonstrationMode, 1, 1, kPresentationTitle, 2, ExitForm::kPresentation,
     kStep1Prompt},
    {"tour step 10", kDemonstrationMode, 1, 10, kPresentationTitle, 3, ExitForm::kPresentation,
     kStep10Prompt},
    {"tour step 20", kDemonstrationMode, 1, 20, kPresentationTitle, 4, ExitForm::kPresentation,
     kStep20Prompt},
    // Step 10 marks option 3 and turns the presentation on, even from flag 0; the title
    // was printed before.
    {"step 10, flag 0", kDemonstrationMode, 0, 10, kDemonstrationTitle, 3, ExitForm::kPresentation,
     kStep10Prompt},
    // Marks follow the step alone; regular mode takes no presentation prompt.
    {"regular, step 1", kRegularMode, 1, 1, kRegularTitle, 2, ExitForm::kRegular, kOptionPrompt},
};

TEST_F(MainMenuTest, ShowsEachFormWhole) {
  for (const MenuFormCase& c : kMenuForms) {
    SCOPED_TRACE(c.name);
    // An answer that neither stops a tour nor leaves the menu for another screen.
    std::string answer = c.prompt == kOptionPrompt ? "0" : "zz";
    MainSession run{{answer}};
    run.m.record = StartRecord(c.run_mode, 0, c.flag, c.step);
    ShowMainMenu(run.m);
    // The screen ends with the prompt and the echoed answer. Only ShowMainMenu runs, so the
    // returned Screen is never shown.
    std::string tail = c.prompt + answer + "\n";
    EXPECT_SCREEN_EQ(run.io.output(),
                     AfterClear(MainMenuScreen(c.title, c.marked, c.exit_form, tail)));
  }
}

// With step 10 and the flag off, PrintOptions turns the flag on, so the presentation prompt is
// used. The empty answer is then expected to lead to utilities entry with the step at 12.
TEST_F(MainMenuTest, StepTenTurnsThePresentationOn) {
  m.record = StartRecord(kDemonstrationMode, 3, 0, 10);
  io.Answer("");
  EXPECT_EQ(ShowMainMenu(m), Screen::kUtilitiesEntry);
  EXPECT_EQ(m.record.presentation_flag, 1);
  EXPECT_EQ(m.record.presentation_step, 12);
}

// Showing the menu clears what the last visit to the other screens left in memory.
TEST_F(MainMenuTest, ClearsTheStateOfTheLastVisit) {
  m.record = StartRecord(kRegularMode, 5);
  m.utilities_explained = 1;
  m.presentation_stopped = 1;
  io.Answer("0");
  ShowMainMenu(m);
  EXPECT_EQ(m.utilities_explained, 0);
  EXPECT_EQ(m.presentation_stopped, 0);
  // ShowMainMenu sets resume_code to kResumeIntroduction, which is 0 here, whatever StartRecord
  // gave.
  EXPECT_EQ(m.record.resume_code, 0);
}

struct DispatchCase {
  const char* answer;
  Screen next;
};

// Dispatch compares a float. Values below 1 or above 5, such as 0.5 and 5.5, redraw the menu. Only
// an exact 1, 4 or 5 is matched, so 1.5, 2.5 and 4.9 fall through to utilities entry, like 3.
constexpr DispatchCase kDispatch[] = {
    {"", Screen::kMainMenu},          {"0", Screen::kMainMenu},
    {"6", Screen::kMainMenu},         {"-1", Screen::kMainMenu},
    {"5.5", Screen::kMainMenu},       {"0.5", Screen::kMainMenu},
    {"1", Screen::kNarrative},        {"2", Screen::kModuleHandOver},
    {"3", Screen::kUtilitiesEntry},   {"2.5", Screen::kUtilitiesEntry},
    {"1.5", Screen::kUtilitiesEntry}, {"4.9", Screen::kUtilitiesEntry},
    {"4", Screen::kCustomerService},  {"5", Screen::kExit},
};

TEST_F(MainMenuTest, DispatchesTheChoice) {
  for (int run_mode : {kRegularMode, kDemonstrationMode}) {
    for (const DispatchCase& c : kDispatch) {
      SCOPED_TRACE(std::string(c.answer) + " in run mode " + std::to_string(run_mode));
      MainSession run{{c.answer}};
      run.m.record = StartRecord(run_mode, 3);
      EXPECT_EQ(ShowMainMenu(run.m), c.next);
      // Only choice 5 sets exiting, and the result is the same in both run modes.
      EXPECT_EQ(run.m.exiting, c.next == Screen::kExit);
    }
  }
}

TEST_F(MainMenuTest, RejectedAnswersRedrawTheMenu) {
  Store(StartRecord(kRegularMode, 3));
  // "abc" is refused with "Redo from start" and asked again on the same screen, where 0 is taken.
  // Answers 0, 6, -1 and an empty line each give a fresh menu, and 5 leads to the exit screen, for
  // six screens in all.
  Run({"abc", "0", "6", "-1", "", "5"});

  auto screens = Screens();
  ASSERT_EQ(screens.size(), 6u);
  std::string menu = MainMenuScreen(kRegularTitle, 0, ExitForm::kRegular, kOptionPrompt);
  EXPECT_SCREEN_EQ(screens[0], menu + "abc\nRedo from start\n" + kOptionPrompt + "0\n");
  EXPECT_SCREEN_EQ(screens[1], menu + "6\n");
  EXPECT_SCREEN_EQ(screens[2], menu + "-1\n");
  EXPECT_SCREEN_EQ(screens[3], menu + "\n");
  EXPECT_SCREEN_EQ(screens[4], menu + "5\n");
  EXPECT_SCREEN_EQ(screens[5], ExitScreen());
}

// The stop letter at the first tour prompt gives the ordinary demonstration menu; any
// other answer takes option 1.
TEST_F(MainMenuTest, FirstTourPromptTakesOptionOneOrStops) {
  struct Case {
    const char* answer;
    Screen next;
    int flag;
  };
  // "zz" and "5" show that only a lone z or Z stops. Any other answer takes option 1, because
  // ShowMainMenu then dispatches 1 without reading a number.
  const Case cases[] = {{"", Screen::kNarrative, 1},   {"x", Screen::kNarrative, 1},
                        {"zz", Screen::kNarrative, 1}, {"5", Screen::kNarrative, 1},
                        {"z", Screen::kMainMenu, 0},   {"Z", Screen::kMainMenu, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    MainSession run{{c.answer}};
    run.m.record = StartRecord(kDemonstrationMode, 0, 1, 0);
    EXPECT_EQ(ShowMainMenu(run.m), c.next);
    EXPECT_EQ(run.m.record.presentation_flag, c.flag);
    EXPECT_EQ(run.m.presentation_stopped, 1 - c.flag);
    EXPECT_EQ(run.files.writes, 1 - c.flag);  // only the stop is stored
  }
}

TEST_F(MainMenuTest, StopAtTheFirstTourPromptRedrawsTheOrdinaryMenu) {
  Store(StartRecord(kDemonstrationMode, 3, 1, 0));
  // Input ends at the redrawn menu, so the second screen ends with the unanswered ordinary prompt.
  RunUntilInputEnds({"Z"});

  auto screens = Screens();
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_SCREEN_EQ(screens[0], MainMenuScreen(kPresentationTitle, 1, ExitForm::kPresentation,
                                              std::string(kFirstOptionPrompt) + "Z\n"));
  EXPECT_SCREEN_EQ(screens[1],
                   MainMenuScreen(kDemonstrationTitle, 0, ExitForm::kDemonstration, kOptionPrompt));
  EXPECT_EQ(Stored().presentation_flag, 0);
  EXPECT_EQ(Stored().presentation_step, 0);
}

// The whole screen expected from RunModuleHandOver after its Clear: three empty lines followed by
// the wait line.
const std::string kLoadingScreen =
    "\n\n\n------- LOADING INCOME PROTECTION PLANNING MODULE, WAIT FOR NEW SCREEN -------\n";

struct ModuleModeCase {
  int stored;
  int handed_over;
};

// Pairs of stored mode and handed-over mode: 0 and 3 become 1, 2 is kept, and -1 is kept because
// it is neither 0 nor above 2.
constexpr ModuleModeCase kModuleModes[] = {{0, 1}, {1, 1}, {2, 2}, {3, 1}, {-1, -1}};

TEST_F(MainMenuTest, RegularHandOverStoresTheNormalisedRecordAndStartsTheModule) {
  for (const ModuleModeCase& c : kModuleModes) {
    SCOPED_TRACE(c.stored);
    MainSession run{{"2"}};
    ControlRecord left = StartRecord(kRegularMode, 3);
    // The odd values show which fields NormalisingWrite changes: only request_code, which becomes
    // 2, and module_mode.
    left.request_code = 7;
    left.module_mode = c.stored;
    left.program_code = 9;
    left.printer_setup = 1;
    RecordWrite(run.files, left);

    EXPECT_EQ(RunMainProgram(run.console, run.files), Outcome::kStartOtherProgram);

    auto screens = run.io.Screens();
    // Regular mode skips the explanation, so the loading screen follows the menu directly.
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_SCREEN_EQ(screens[0], MainMenuScreen(kRegularTitle, 0, ExitForm::kRegular,
                                                std::string(kOptionPrompt) + "2\n"));
    EXPECT_SCREEN_EQ(screens[1], kLoadingScreen);
    ControlRecord expected = left;
    expected.request_code = 2;
    expected.module_mode = c.handed_over;
    EXPECT_EQ(DecodeControlRecord(run.files.files[kControlRecordFile]), expected);
    EXPECT_EQ(run.files.writes, 2);  // the test's own record and the hand-over
  }
}

// Builds the expected explanation screen: rule, title and rule, then the shared text, the mode's
// paragraph, a closing rule, and the prompt with its echoed answer.
std::string ModuleExplanation(std::string_view title, const std::vector<std::string>& paragraph,
                              std::string_view prompt) {
  std::vector<std::string> lines = {
      kRule80,
      std::string(title),
      kRule80,
      "",
      "     We will now present the INCOME PROTECTION PLANNING MODULE. This analysis",
      "determines your situation in case your were disabled. Most people are four",
      "times more likely to be disabled than to die and most do not know the amount",
      "of benefits they would get. An important part of this analysis is ascertaining",
      "the amount of benefits you would get. Questions about disablility insurance",
      "should be directed to an experienced insurance representative.",
      "",
      "     For the Demonstration version, the data will already be noted as a sample.",
      "In the sample case, the current situation shows a shortage of $560 per month,",
      "if disabled. The purchase of $500 per month in additional personal disability",
      "insurance and reduction of the marginal tax bracket, changes the situation",
      "to be over the requirement by $418 per month.",
      "",
  };
  lines.insert(lines.end(), paragraph.begin(), paragraph.end());
  lines.push_back(kRule80);
  return JoinLines(lines) + std::string(prompt);
}

const std::vector<std::string> kDemonstrationParagraph = {
    "     In this Demonstration you may review every feature of the module: enter",
    "and edit data, change modes, and print the Questionnaire and Illustration with",
    "the sample numbers. To prepare the analysis of your own situation, exit and",
    "restart the program and choose the REGULAR Mode.",
};
const std::vector<std::string> kPresentationParagraph = {
    "     For the Automatic Presentation we will only view the module screen for",
    "Current and Proposed Situation. You should review all the attributes and print",
    "the Questionnaire and Illustration from the Regular or Non-Automatic Demo Mode.",
};
constexpr char kModulePrompt[] = "Press Return for INCOME PROTECTION PLANNING MODULE:......   ";
constexpr char kModulePresentationPrompt[] =
    "Press Return for INCOME PROTECT MODULE (or Type z and Press Return to STOP):. ";

TEST_F(MainMenuTest, DemonstrationHandOverExplainsTheModuleThenStoresTheRecord) {
  ControlRecord left = StartRecord(kDemonstrationMode, 3);
  left.module_mode = 1;
  left.request_code = 7;
  Store(left);

  // Nothing is stored until the explanation screen's prompt is answered.
  RunUntilInputEnds({"2"});
  EXPECT_EQ(files.writes, 0);

  // The number prompt accepts 4.5. Screens 0 and 1 come from the interrupted first run, so index 3
  // is this run's explanation.
  EXPECT_EQ(Run({"2", "4.5"}), Outcome::kStartOtherProgram);
  auto screens = Screens();
  ASSERT_EQ(screens.size(), 5u);
  EXPECT_SCREEN_EQ(screens[3], ModuleExplanation(kDemonstrationTitle, kDemonstrationParagraph,
                                                 std::string(kModulePrompt) + "4.5\n"));
  EXPECT_SCREEN_EQ(screens[4], kLoadingScreen);
  ControlRecord expected = left;
  expected.module_mode = 2;
  EXPECT_EQ(Stored(), expected);  // request_code is kept: no normalising write here
  EXPECT_EQ(files.writes, 1);
}

struct ModulePromptCase {
  const char* answer;
  bool stopped;
};

constexpr ModulePromptCase kModulePromptAnswers[] = {
    {"", false}, {"x", false}, {"zz", false}, {"1", false}, {"z", true}, {"Z", true},
};

// The tour's step 1: the menu hands over to the module, whose explanation screen offers
// the stop letter; stopped or not, the module is loaded.
TEST_F(MainMenuTest, PresentationHandOverStoresTheTourForTheModule) {
  for (const ModulePromptCase& c : kModulePromptAnswers) {
    SCOPED_TRACE(c.answer);
    // The empty first answer is taken at the menu's step 1 prompt, and the second answer goes to
    // the explanation prompt.
    MainSession run{{"", c.answer}};
    RecordWrite(run.files, StartRecord(kDemonstrationMode, 3, 1, 1));

    EXPECT_EQ(RunMainProgram(run.console, run.files), Outcome::kStartOtherProgram);

    auto screens = run.io.Screens();
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_SCREEN_EQ(screens[0], MainMenuScreen(kPresentationTitle, 2, ExitForm::kPresentation,
                                                std::string(kStep1Prompt) + "\n"));
    EXPECT_SCREEN_EQ(screens[1],
                     ModuleExplanation(kPresentationTitle, kPresentationParagraph,
                                       std::string(kModulePresentationPrompt) + c.answer + "\n"));
    EXPECT_SCREEN_EQ(screens[2], kLoadingScreen);
    ControlRecord stored = DecodeControlRecord(run.files.files[kControlRecordFile]);
    // A stop clears the flag and the step through StopCheck; otherwise the tour moves on to step
    // 10. In both cases resume_code 3 and module_mode 2 are stored.
    EXPECT_EQ(stored.presentation_flag, c.stopped ? 0 : 1);
    EXPECT_EQ(stored.presentation_step, c.stopped ? 0 : 10);
    EXPECT_EQ(stored.resume_code, 3);
    EXPECT_EQ(stored.module_mode, 2);
  }
}

TEST_F(MainMenuTest, ExitShowsTheBannerAndStoresTheRecordForANewStart) {
  for (int run_mode : {kRegularMode, kDemonstrationMode}) {
    SCOPED_TRACE(run_mode);
    MainSession run{{"5"}};
    ControlRecord left = StartRecord(run_mode, 3);
    left.request_code = 7;
    left.program_code = 9;
    left.module_mode = 0;
    // The reserved fields and printer_setup hold arbitrary values, to show that the exit carries
    // them over unchanged.
    left.reserved_6 = 6;
    left.reserved_9 = 99;
    left.printer_setup = 1;
    RecordWrite(run.files, left);

    EXPECT_EQ(RunMainProgram(run.console, run.files), Outcome::kExit);

    auto screens = run.io.Screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_SCREEN_EQ(screens[1], ExitScreen());
    // The exit changes only request_code, program_code, resume_code and module_mode, which is
    // normalised from 0 to 1.
    ControlRecord expected = left;
    expected.request_code = 2;
    expected.program_code = 0;
    expected.module_mode = 1;
    expected.resume_code = 0;
    EXPECT_EQ(DecodeControlRecord(run.files.files[kControlRecordFile]), expected);
  }
}

}  // namespace
}  // namespace kesta::main_program::testing
