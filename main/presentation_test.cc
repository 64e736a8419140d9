/*
 * Tests of the tour prompt that the main and utilities menus hand over, and of the main menu as
 * the tour passes through it. Each case builds its own MainSession with queued answers, sets the
 * control record in memory with StartRecord, then either calls one screen function or runs the
 * program until input ends. It then compares the echoed screen text, the screen returned, the
 * record in memory and the record decoded from the stored control file. The count of file writes
 * shows whether a step stored anything.
 */
#include <gtest/gtest.h>

#include "tests/main_test_support.h"
#include "tests/screen_match.h"

namespace kesta::main_program::testing {
namespace {

using PresentationTest = MainProgramTest;

// Expected outcome of one prompt: the step the record stands at, the exact prompt text with its
// trailing blanks, the step left in the record afterwards and the screen returned.
struct StepCase {
  int step;
  const char* prompt;
  int next_step;
  Screen next;
};

// The eight steps of the tour table by number, then four numbers the table lacks. Those four all
// fall back to the first row, so step 2 answered with Return stays at step 2 and goes to the
// module hand-over again; a step missing from the table does not end the tour by itself.
constexpr StepCase kSteps[] = {
    {1, "Press Return for MAIN OPTION #2 (or Type z and Press Return to STOP):..... ", 2,
     Screen::kModuleHandOver},
    {10, "Press Return for MAIN OPTION #3 (or Type z and Press Return to STOP):..... ", 12,
     Screen::kUtilitiesEntry},
    {12, "Press Return for UTILITIES OPTION #2 (or Type z and Press Return to STOP):... ", 13,
     Screen::kUtilitiesItem2},
    {13, "Press Return for UTILITIES OPTION #3 (or Type z and Press Return to STOP):... ", 14,
     Screen::kPrinterSetUp},
    {14, "Press Return for UTILITIES OPTION #4 (or Type z and Press Return to STOP):... ", 15,
     Screen::kGeneralHelp},
    {15, "Press Return for UTILITIES OPTION #5 (or Type z and Press Return to STOP):... ", 16,
     Screen::kLicence},
    {16, ">>>>> Press Return for the MAIN MENU (or Type z and Press Return to STOP):.. ", 20,
     Screen::kMainMenu},
    {20, "Press Return for MAIN OPTION #4 (or Type z and Press Return to STOP):..... ", 21,
     Screen::kCustomerService},
    // Steps the tour never stands at when a menu asks: taken as step 1.
    {0, "Press Return for MAIN OPTION #2 (or Type z and Press Return to STOP):..... ", 2,
     Screen::kModuleHandOver},
    {2, "Press Return for MAIN OPTION #2 (or Type z and Press Return to STOP):..... ", 2,
     Screen::kModuleHandOver},
    {11, "Press Return for MAIN OPTION #2 (or Type z and Press Return to STOP):..... ", 2,
     Screen::kModuleHandOver},
    {22, "Press Return for MAIN OPTION #2 (or Type z and Press Return to STOP):..... ", 2,
     Screen::kModuleHandOver},
};

// Return, and answers that are not exactly the stop letter, go on with the tour.
TEST_F(PresentationTest, EachStepShowsItsPromptAndTakesTheTourOn) {
  // Every step is tried with four answers, each in a fresh session, so nothing carries from one
  // case to the next.
  for (const StepCase& c : kSteps) {
    // zz, x and 1 are not the stop letter, so the tour goes on; the screen shows the prompt, then
    // the echoed answer and a newline.
    for (const char* answer : {"", "zz", "x", "1"}) {
      SCOPED_TRACE(std::to_string(c.step) + " answered '" + answer + "'");
      MainSession run{{answer}};
      // Demonstration mode, resume code 0, presentation flag 1 and the step under test.
      run.m.record = StartRecord(kDemonstrationMode, 0, 1, c.step);

      EXPECT_EQ(MenuPresentationPrompt(run.m), c.next);
      EXPECT_SCREEN_EQ(run.io.output(), std::string(c.prompt) + answer + "\n");
      EXPECT_EQ(run.m.record.presentation_step, c.next_step);
      EXPECT_EQ(run.m.record.presentation_flag, 1);
      EXPECT_EQ(run.m.presentation_stopped, 0);
      // Going on with the tour only moves the step in memory; the control file is not written.
      EXPECT_EQ(run.files.writes, 0);
    }
  }
}

// Run with the same twelve steps as above, so the fall-back steps can be stopped as well.
TEST_F(PresentationTest, StopLetterAtAStepPromptStopsTheTour) {
  for (const StepCase& c : kSteps) {
    // The stop letter matches in either case and with blanks around it, unlike zz above, which
    // goes on.
    for (const char* stop : {"z", "Z", "  z  "}) {
      SCOPED_TRACE(std::to_string(c.step) + " answered '" + stop + "'");
      MainSession run{{stop}};
      run.m.record = StartRecord(kDemonstrationMode, 0, 1, c.step);
      run.m.record.printer_setup = 1;  // chosen in memory, stored with the stop

      EXPECT_EQ(MenuPresentationPrompt(run.m), Screen::kMainMenu);
      EXPECT_EQ(run.m.presentation_stopped, 1);
      // The stop clears the flag and the step in memory. The stored file must decode to that same
      // record, printer choice included, so the stop stores the whole record held in memory, not
      // just the two tour fields.
      ControlRecord expected = run.m.record;
      EXPECT_EQ(expected.presentation_flag, 0);
      EXPECT_EQ(expected.presentation_step, 0);
      EXPECT_EQ(DecodeControlRecord(run.files.files[kControlRecordFile]), expected);
    }
  }
}

// At step 21 the prompt offers no choice: Return, a letter, a number and z all end the tour in the
// same way, and the output is the two closing lines with the answer echoed.
TEST_F(PresentationTest, AnyAnswerAtStepTwentyOneEndsTheTour) {
  for (const char* answer : {"", "x", "1", "z"}) {
    SCOPED_TRACE(answer);
    MainSession run{{answer}};
    run.m.record = StartRecord(kDemonstrationMode, 0, 1, 21);

    EXPECT_EQ(MenuPresentationPrompt(run.m), Screen::kMainMenu);
    EXPECT_SCREEN_EQ(
        run.io.output(),
        ">>>>> This ENDS the AUTOMATIC PRESENTATION - When MAIN MENU reappears,\n"
        "                you may proceed at your choice - Press Return for Main Menu:.. " +
            std::string(answer) + "\n");
    EXPECT_EQ(run.m.presentation_stopped, 1);
    // Ending the tour stores the record, so the stored copy equals the one in memory with the tour
    // cleared.
    ControlRecord stored = DecodeControlRecord(run.files.files[kControlRecordFile]);
    EXPECT_EQ(stored.presentation_flag, 0);
    EXPECT_EQ(stored.presentation_step, 0);
    EXPECT_EQ(stored, run.m.record);
  }
}

// The main program's own part of the tour, menu by menu: the screens of the other
// families are stood in for by the state they leave (the narrative sets step 1, the
// module stores step 10, the utilities menu's step 16 prompt leads here with step 20).
TEST_F(PresentationTest, MainMenuMarksFollowTheTour) {
  // One main menu visit: the step it is shown at, the option it marks, the prompt it shows, the
  // screen it leads to and the step left in the record.
  struct MenuVisit {
    int step;
    int marked;
    const char* prompt;
    Screen next;
    int next_step;
  };
  // Step 0 marks option 1 and goes to the narrative with the step left at 0. The other three
  // visits move on as the tour table does; for example, step 10 marks option 3, goes to the
  // utilities entry and leaves step 12.
  const MenuVisit visits[] = {
      {0, 1, "Press Return for MAIN OPTION #1 (or Type z and Press Return to STOP):..... ",
       Screen::kNarrative, 0},
      {1, 2, "Press Return for MAIN OPTION #2 (or Type z and Press Return to STOP):..... ",
       Screen::kModuleHandOver, 2},
      {10, 3, "Press Return for MAIN OPTION #3 (or Type z and Press Return to STOP):..... ",
       Screen::kUtilitiesEntry, 12},
      {20, 4, "Press Return for MAIN OPTION #4 (or Type z and Press Return to STOP):..... ",
       Screen::kCustomerService, 21},
  };
  for (const MenuVisit& v : visits) {
    SCOPED_TRACE(v.step);
    MainSession run{{""}};
    // Resume code 3 with flag 1 and the visit's step; the single Return answers the menu's tour
    // prompt.
    run.m.record = StartRecord(kDemonstrationMode, 3, 1, v.step);
    EXPECT_EQ(ShowMainMenu(run.m), v.next);
    // The expected menu is wrapped by AfterClear, so the output must start with the menu's clear.
    EXPECT_SCREEN_EQ(run.io.output(), AfterClear(MainMenuScreen(kPresentationTitle, v.marked,
                                                                ExitForm::kPresentation,
                                                                std::string(v.prompt) + "\n")));
    EXPECT_EQ(run.m.record.presentation_step, v.next_step);
  }
}

// After the customer service pages the menu stands at step 21: nothing is marked, option
// 5 has its one-line form, and the closing lines end the tour; the menu then comes back
// in its ordinary demonstration form.
TEST_F(PresentationTest, TourEndsAtTheMainMenuAfterStepTwentyOne) {
  // Stored before the run, so the program starts at the main menu at step 21 instead of the
  // introduction.
  Store(StartRecord(kDemonstrationMode, 3, 1, 21));
  RunUntilInputEnds({"anything"});

  auto screens = Screens();
  // Exactly two screens: the closing prompt takes the one answer, and the ordinary menu then waits
  // for input that never comes.
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_SCREEN_EQ(
      screens[0],
      MainMenuScreen(
          kPresentationTitle, 0, ExitForm::kPresentation,
          ">>>>> This ENDS the AUTOMATIC PRESENTATION - When MAIN MENU reappears,\n"
          "                you may proceed at your choice - Press Return for Main Menu:.. "
          "anything\n"));
  EXPECT_SCREEN_EQ(screens[1],
                   MainMenuScreen(kDemonstrationTitle, 0, ExitForm::kDemonstration, kOptionPrompt));
  EXPECT_EQ(Stored().presentation_flag, 0);
  EXPECT_EQ(Stored().presentation_step, 0);
  EXPECT_EQ(Stored().run_mode, kDemonstrationMode);
}

}  // namespace
}  // namespace kesta::main_program::testing
