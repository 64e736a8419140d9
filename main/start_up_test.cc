/*
 * Tests of start-up: the intro banner and start-up question, the three demonstration screens, the
 * presentation question, and the way a stored resume code picks the first screen. Expected screens
 * are built here from literal text rather than from the texts header, so an edit to a screen shows
 * up as a failure here. Most cases queue answers and run RunMainProgram until EndOfInput is
 * thrown, then compare the screens split at each console clear. The control file is checked both
 * as raw bytes and as a decoded record, with a count of writes.
 */
#include <gtest/gtest.h>

#include "main/start_up_texts.h"
#include "tests/main_test_support.h"
#include "tests/screen_match.h"

namespace kesta::main_program::testing {
namespace {

using StartUpTest = MainProgramTest;

// The whole first screen as the user sees it: the banner lines, the closing notice, an 80-column
// rule, the start-up question and the prompt with `answer` echoed after it. There is no trailing
// newline, because input ends at the prompt.
std::string IntroductionScreen(std::string_view answer) {
  std::vector<std::string> lines = BannerLines();
  lines.push_back("  See MAIN MENU Option 4 to register, and Utilities Item 5 for the LICENSE.");
  lines.push_back(kRule80);
  lines.push_back("Type 1 & Press Return for DEMONSTRATION Program or");
  return JoinLines(lines) +
         "                                 Just Press Return for REGULAR Program:....  " +
         std::string(answer) + "\n";
}

// The suggested instructions screen: a rule, the demonstration title and a rule above the lines, a
// rule below, and the prompt added by the caller.
const std::string kSuggestedInstructions = JoinLines({
    kRule80,
    kDemonstrationTitle,
    kRule80,
    "SUGGESTED INSTRUCTIONS TO USE THIS PROGRAM",
    "------------------------------------------",
    " (This program has two main Modes, DEMONSTRATION and REGULAR. Suggest review",
    "     of the DEMONSTRATION Mode before using the REGULAR Mode.)",
    "",
    "   1. At the Introduction Screen, choose the AUTOMATIC PRESENTATION (Type 1",
    "      and Press Return). After reviewing each screen, Press Return to Continue",
    "      until you reach the end of the program. This is a quick general review",
    "      of the programs features and benefits.",
    "",
    "   2. After the end of the Automatic Presentation, the MAIN MENU will reappear",
    "      as just the Demonstration Mode. You may choose any item desired for",
    "      for furthur review. You should, as a minimum, review menu items not",
    "      presented during the Automatic Presentation.",
    "",
    kRule80,
});
constexpr char kSuggestedInstructionsPrompt[] = "Press Return to Continue: ";

// The introduction screen starts with one rule drawn by the console, then the screen's own title
// line and its dashed lines.
const std::string kIntroductionScreen = JoinLines({
    kRule80,
    "KESTA - INCOME PROTECTION FINANCIAL PLANNER - DEMO MODE  -  INTRODUCTION SCREEN",
    kRule80,
    "",
    "                            TOLVERIN",
    "",
    "                                 * * * * * * *",
    "                                 *   KESTA   *",
    "                                 * * * * * * *",
    "",
    "     INCOME PROTECTION (DISABILITY INSURANCE) FINANCIAL PLANNER Version 3.0",
    "",
    kRule80,
    "",
    "  For This DEMONSTRATION you have the Option for an AUTOMATIC PRESENTATION or",
    "  you may choose to proceed at your choice. If you have not reviewed the",
    "  program, suggest you use the AUTOMATIC PRESENTATION first. You may STOP",
    "  the Automatic Presentation when offered as that option. This will present",
    "  the MAIN MENU OF OPTIONS and allow you to proceed by your choice.",
    "",
    kRule80,
    "Type 1 and Press Return for AUTOMATIC PRESENTATION or",
});
// The presentation question's prompt, kept with its trailing blank so the echoed answer lines up
// exactly.
constexpr char kPresentationQuestion[] =
    "                             Just Press Return for MAIN MENU OF OPTIONS:..... ";

// The main menu explanation screen up to its pause, with `title`.
std::string ExplanationScreen(std::string_view title) {
  return JoinLines({
      kRule80,
      std::string(title),
      kRule80,
      "(In the Demonstration Mode, Each Menu will be preceded by an explanation screen)",
      "",
      "The MAIN MENU OF OPTIONS allows for the selection of any of five options:",
      "",
      "   OPTION 1 = Program Narrative Presentation: General Information relative to",
      "              the features and benefits of the program.",
      "",
      "   OPTION 2 = INCOME PROTECTION PLANNING MODULE:  Questionnaire, Data Input",
      "              and Illustration for Disability Analysis.",
      "",
      "   OPTION 3 = Utilities Options Menu: Presents program maintenance and special",
      "              options.",
      "",
      "   OPTION 4 = Customer Service and Order Information/Form: Where to send your",
      "              questions, how to register and the terms of use.",
      "",
      "   OPTION 5 = Exit KESTA Demonstration Program: Will exit the program and return",
      "              your computer system to DOS.",
      "",
      kRule80,
  });
}

// The explanation pause has two forms: the stop form when the presentation is on, the plain form
// when it is off.
constexpr char kStopPause[] =
    ">>>>> Press Return to Continue (or Type z and Press Return to STOP):.....  ";
constexpr char kPlainPause[] = "Press Return to Continue:.....  ";

// With no stored record, the program starts at the introduction, and the single Return chooses the
// regular program.
TEST_F(StartUpTest, FirstStartShowsTheIntroductionAndStoresTheExampleRecord) {
  RunUntilInputEnds({""});

  ASSERT_GE(Screens().size(), 1u);
  EXPECT_SCREEN_EQ(Screens()[0], IntroductionScreen(""));
  // The whole stored record after the introduction write, compared byte for byte. Choosing the
  // regular program afterwards stores nothing more, so the write count stays at 1.
  const Bytes example = {0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                         0x00, 0x20, 0x20, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00,
                         0x00, 0x20, 0x20, 0x00, 0x00, 0x20, 0x20, 0x00, 0x00};
  EXPECT_EQ(StoredBytes(), example);
  EXPECT_EQ(files.writes, 1);
}

// The introduction write clears what an earlier run left and normalises the record; the
// values chosen at the start-up question are not stored yet.
TEST_F(StartUpTest, IntroductionWriteNormalisesWhatTheLastRunLeft) {
  // Every field is given a value so that the test can see which ones the introduction write
  // changes and which it keeps.
  ControlRecord left;
  left.request_code = 7;
  left.presentation_flag = 1;
  left.program_code = 9;
  left.module_mode = 5;
  left.presentation_step = 16;
  left.reserved_6 = 33;
  left.run_mode = 4;
  left.resume_code = 0;
  left.reserved_9 = 1234;
  left.printer_setup = 1;
  Store(left);

  RunUntilInputEnds({"1"});

  // The introduction write resets these six fields. run_mode stays 4 although the answer 1 chose
  // the demonstration, because the start-up answer is set only in memory, after the write;
  // printer_setup and reserved_9 pass through unchanged.
  ControlRecord expected = left;
  expected.request_code = 2;
  expected.presentation_flag = 0;
  expected.program_code = 0;
  expected.module_mode = 1;
  expected.presentation_step = 0;
  expected.reserved_6 = 0;
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(files.writes, 1);
}

// Checks the banner geometry that the header's comments describe, so that a change to a letter row
// cannot shift the frame.
TEST_F(StartUpTest, BannerLettersStayInsideTheirColumns) {
  ASSERT_EQ(std::size(texts::kBannerLetters), 9u);
  for (std::string_view line : texts::kBannerLetters) {
    ASSERT_EQ(line.size(), 79u) << line;
    EXPECT_EQ(line.front(), '*');
    EXPECT_EQ(line.back(), '*');
    // Columns 2 to 10 and 70 to 78 stay blank; the letters have asterisks.
    EXPECT_EQ(line.substr(1, 9), std::string(9, ' ')) << line;
    EXPECT_EQ(line.substr(69, 9), std::string(9, ' ')) << line;
    // Columns 11 to 69 must hold at least one asterisk on every row, so no row of the letters is
    // blank.
    EXPECT_NE(line.substr(10, 59).find('*'), std::string_view::npos) << line;
  }
  EXPECT_EQ(texts::kBannerLetters[7], texts::kBannerLetters[8]);  // bottom row twice
  EXPECT_EQ(texts::kStarLine.size(), 79u);
  for (std::string_view line : texts::kBannerFrame) EXPECT_EQ(line.size(), 79u) << line;
}

// One answer to the start-up question and whether it should lead to the demonstration.
struct StartUpAnswerCase {
  const char* answer;
  bool demonstration;
};

// The answer is read as a number and compared with 1, so 1.0 counts as 1, while 0.5, -1, 2 and
// Return do not.
constexpr StartUpAnswerCase kStartUpAnswers[] = {
    {"1", true},   {"", false},    {"2", false},  {"0", false},
    {"-1", false}, {"0.5", false}, {"1.0", true},
};

TEST_F(StartUpTest, OnlyOneAtTheStartUpQuestionChoosesTheDemonstration) {
  for (const StartUpAnswerCase& c : kStartUpAnswers) {
    SCOPED_TRACE(c.answer);
    MainSession run;
    run.io.Answer(c.answer);
    // Only one answer is queued, so the run ends at the next prompt with EndOfInput.
    EXPECT_THROW(RunMainProgram(run.console, run.files), EndOfInput);

    auto screens = run.io.Screens();
    // Three screens: the banner with its question, the empty screen left by the clear, and the
    // first screen of the chosen mode.
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_SCREEN_EQ(screens[0], IntroductionScreen(c.answer));
    EXPECT_SCREEN_EQ(screens[1], "");  // the question's screen is cleared, then the next one
    if (c.demonstration) {
      // The demonstration's first screen is the suggested instructions, waiting at its prompt for
      // an answer that never comes.
      EXPECT_SCREEN_EQ(screens[2], kSuggestedInstructions + kSuggestedInstructionsPrompt);
    } else {
      EXPECT_SCREEN_EQ(screens[2],
                       MainMenuScreen(kRegularTitle, 0, ExitForm::kRegular, kOptionPrompt));
    }
  }
}

TEST_F(StartUpTest, DemonstrationWithoutThePresentation) {
  // Demonstration, Return at the instructions, Return at the presentation question (presentation
  // off), and Return at the explanation pause.
  RunUntilInputEnds({"1", "", "", ""});

  auto screens = Screens();
  ASSERT_EQ(screens.size(), 6u);
  // Screens 0 and 1 are the banner and the cleared screen; each later screen ends with the echoed
  // Return.
  EXPECT_SCREEN_EQ(screens[2], kSuggestedInstructions + kSuggestedInstructionsPrompt + "\n");
  EXPECT_SCREEN_EQ(screens[3], kIntroductionScreen + kPresentationQuestion + "\n");
  EXPECT_SCREEN_EQ(screens[4], ExplanationScreen(kDemonstrationTitle) + kPlainPause + "\n");
  EXPECT_SCREEN_EQ(screens[5],
                   MainMenuScreen(kDemonstrationTitle, 0, ExitForm::kDemonstration, kOptionPrompt));
  // Nothing is stored after the introduction write until a menu choice stores it.
  EXPECT_EQ(files.writes, 1);
}

struct PresentationAnswerCase {
  const char* answer;
  bool presentation;
};

// Only 1 turns the presentation on; 0.5 and the other numbers leave it off.
constexpr PresentationAnswerCase kPresentationAnswers[] = {
    {"1", true}, {"", false}, {"0", false}, {"5", false}, {"-1", false}, {"0.5", false},
};

TEST_F(StartUpTest, OnlyOneAtThePresentationQuestionStartsThePresentation) {
  for (const PresentationAnswerCase& c : kPresentationAnswers) {
    SCOPED_TRACE(c.answer);
    MainSession run;
    // Demonstration, Return at the instructions, the case's answer at the presentation question,
    // then Return at the explanation pause.
    for (const char* answer : {"1", "", c.answer, ""}) run.io.Answer(answer);
    EXPECT_THROW(RunMainProgram(run.console, run.files), EndOfInput);

    auto screens = run.io.Screens();
    ASSERT_EQ(screens.size(), 6u);
    EXPECT_SCREEN_EQ(screens[3], kIntroductionScreen + kPresentationQuestion + c.answer + "\n");
    if (c.presentation) {
      // With the presentation on, the explanation carries the presentation title and the stop
      // pause, and the menu marks option 1 with the first option's prompt.
      EXPECT_SCREEN_EQ(screens[4], ExplanationScreen(kPresentationTitle) + kStopPause + "\n");
      EXPECT_SCREEN_EQ(screens[5], MainMenuScreen(kPresentationTitle, 1, ExitForm::kPresentation,
                                                  kFirstOptionPrompt));
    } else {
      EXPECT_SCREEN_EQ(screens[4], ExplanationScreen(kDemonstrationTitle) + kPlainPause + "\n");
      EXPECT_SCREEN_EQ(screens[5], MainMenuScreen(kDemonstrationTitle, 0, ExitForm::kDemonstration,
                                                  kOptionPrompt));
    }
  }
}

TEST_F(StartUpTest, StopLetterAtTheExplanationGivesTheOrdinaryMenu) {
  for (const char* stop : {"Z", "z"}) {
    SCOPED_TRACE(stop);
    MainSession run;
    // The stop letter is given at the explanation's stop pause, the first place a presentation can
    // be stopped.
    for (const char* answer : {"1", "", "1", stop}) run.io.Answer(answer);
    EXPECT_THROW(RunMainProgram(run.console, run.files), EndOfInput);

    auto screens = run.io.Screens();
    ASSERT_EQ(screens.size(), 6u);
    EXPECT_SCREEN_EQ(screens[4], ExplanationScreen(kPresentationTitle) + kStopPause + stop + "\n");
    EXPECT_SCREEN_EQ(screens[5], MainMenuScreen(kDemonstrationTitle, 0, ExitForm::kDemonstration,
                                                kOptionPrompt));
    // The stop stores the record: the tour is cleared, and the demonstration mode chosen at
    // start-up is now stored as well.
    ControlRecord stored = DecodeControlRecord(run.files.files[kControlRecordFile]);
    EXPECT_EQ(stored.presentation_flag, 0);
    EXPECT_EQ(stored.presentation_step, 0);
    EXPECT_EQ(stored.run_mode, kDemonstrationMode);
    EXPECT_EQ(run.files.writes, 2);  // the introduction write and the stop
  }
}

struct ResumeCase {
  int resume_code;
  Screen next;
};

// Codes 1, 2 and 3 open the main menu, 4 opens utilities item 2 and 5 the utilities entry; 0, 6,
// negative and large codes all fall back to the introduction.
constexpr ResumeCase kResumeCases[] = {
    {0, Screen::kIntroduction}, {1, Screen::kMainMenu},       {2, Screen::kMainMenu},
    {3, Screen::kMainMenu},     {4, Screen::kUtilitiesItem2}, {5, Screen::kUtilitiesEntry},
    {6, Screen::kIntroduction}, {-1, Screen::kIntroduction},  {8224, Screen::kIntroduction},
};

TEST_F(StartUpTest, ResumeCodeDecidesWhereTheProgramBegins) {
  for (const ResumeCase& c : kResumeCases) {
    SCOPED_TRACE(c.resume_code);
    MainSession run;
    // Each record is stored with the tour at step 10, flag 1, so the test can see which resume
    // codes keep the tour and which clear it.
    RecordWrite(run.files, StartRecord(kDemonstrationMode, c.resume_code, 1, 10));
    EXPECT_EQ(RunStartUp(run.m), c.next);
    // An interrupted information page cannot resume the tour; step 10 after the module can.
    bool tour_kept = c.resume_code != 1 && c.resume_code != 2;
    EXPECT_EQ(run.m.record.presentation_flag, tour_kept ? 1 : 0);
    EXPECT_EQ(run.m.record.presentation_step, tour_kept ? 10 : 0);
    EXPECT_EQ(run.files.writes, 1);  // the start-up itself stores nothing
  }
}

struct ResumedMenuCase {
  int run_mode;
  int resume_code;
  const char* title;
  ExitForm exit_form;
};

// Both run modes are tried with resume codes 1, 2 and 3, each of which opens the main menu.
constexpr ResumedMenuCase kResumedMenus[] = {
    {kRegularMode, 3, kRegularTitle, ExitForm::kRegular},
    {kDemonstrationMode, 3, kDemonstrationTitle, ExitForm::kDemonstration},
    {kRegularMode, 1, kRegularTitle, ExitForm::kRegular},
    {kDemonstrationMode, 2, kDemonstrationTitle, ExitForm::kDemonstration},
};

// A resumed start shows no banner: its first screen is the main menu of the stored mode.
TEST_F(StartUpTest, ResumedStartOpensTheMainMenuInTheStoredMode) {
  for (const ResumedMenuCase& c : kResumedMenus) {
    SCOPED_TRACE(c.resume_code);
    MainSession run;
    ControlRecord stored = StartRecord(c.run_mode, c.resume_code);
    RecordWrite(run.files, stored);
    EXPECT_THROW(RunMainProgram(run.console, run.files), EndOfInput);

    // The menu is the first and only screen, drawn after a clear, with the title and exit form of
    // the stored mode.
    EXPECT_SCREEN_EQ(run.io.output(),
                     AfterClear(MainMenuScreen(c.title, 0, c.exit_form, kOptionPrompt)));
    // The stored record is unchanged, so showing the resumed menu writes nothing.
    EXPECT_EQ(DecodeControlRecord(run.files.files[kControlRecordFile]), stored);
  }
}

// A run stopped during the information pages of a tour leaves resume_code 2 with the
// tour's flag: the next start gives the ordinary demonstration menu, not half a tour.
TEST_F(StartUpTest, InterruptedInformationPagesDoNotResumeTheTour) {
  // Resume code 2 with the flag set and the tour at step 1.
  Store(StartRecord(kDemonstrationMode, 2, 1, 1));
  RunUntilInputEnds({});
  EXPECT_SCREEN_EQ(
      io.output(),
      AfterClear(MainMenuScreen(kDemonstrationTitle, 0, ExitForm::kDemonstration, kOptionPrompt)));
}

}  // namespace
}  // namespace kesta::main_program::testing
