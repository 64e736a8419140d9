/*
 * Tests the utilities screens of the main program: the entry with its demonstration explanation,
 * the menu and its dispatch, the printer set-up, the general help, the licence and the text
 * tables. Session builds a Main over FakeIo and FakeFileSystem with scripted answers, and each
 * screen function is called on it directly. RunUtilities chains those functions the way the
 * program's loop does. Expected screens are built whole with JoinLines and compared with
 * EXPECT_SCREEN_EQ. Presentation cases also check the stop letter, the record stored by a stop and
 * how many record writes happened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/control_record.h"
#include "main/main_state.h"
#include "main/utilities_texts.h"
#include "tests/fake_file_system.h"
#include "tests/fake_io.h"
#include "tests/main_test_support.h"
#include "tests/screen_match.h"

namespace kesta::main_program {
namespace {

namespace texts = utilities_texts;

// The 79-hyphen rule that the help menu, the help screens and the licence open and close with.
const std::string kRule79(79, '-');
// The dotted rule that separates the parts of the automatic presentation's help pages.
const std::string kDots80(80, '.');
// The titles and the rule of every main program screen, shared with the other tests.
using testing::kPresentationTitle;
using testing::kRegularTitle;
using testing::kRule80;
constexpr const char* kDemoTitle = testing::kDemonstrationTitle;

// A regular-mode record. Its module_mode is set to 1, while Demo uses 2.
ControlRecord Regular() {
  ControlRecord r;
  r.run_mode = kRegularMode;
  r.module_mode = 1;
  return r;
}
// run_mode stays at its default, so m.regular() is false. These tests read that as demonstration
// mode, and RunUtilitiesEntry shows the explanation for it.
ControlRecord Demo() {
  ControlRecord r;
  r.module_mode = 2;
  return r;
}
// Demonstration mode with the automatic presentation at `step`.
ControlRecord Presenting(int step) {
  // Built on Demo, so the presentation always runs in demonstration mode.
  ControlRecord r = Demo();
  r.presentation_flag = 1;
  // The step decides which menu item the tour marks: item n is marked at step kTourUtilities + n.
  // The cases below show that step 12 marks item 2, so steps 12 to 15 mark items 2 to 5.
  r.presentation_step = step;
  return r;
}

// A main program in memory with scripted answers and an empty working directory.
struct Session {
  // The answers move into the FakeIo, which hands them out in order to each prompt.
  explicit Session(ControlRecord record, std::vector<std::string> answers = {})
      : io(std::move(answers)) {
    // Assigned after m has been built, so the record replaces whatever Main starts with.
    m.record = record;
  }
  // Members are initialised in declaration order. console binds to io, and m binds to console and
  // files, so io must come first and m last.
  FakeIo io;
  Console console{io};
  FakeFileSystem files;
  Main m{console, files};

  // The screens shown, without the empty ones that two clears in a row leave.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const std::string& s : io.Screens()) {
      // Example: RunPrinterSetUp clears once the answer is given, and the next screen's opening
      // clears again. That leaves one empty screen, which is dropped here.
      if (!s.empty()) shown.push_back(s);
    }
    return shown;
  }
};

// True when `part` occurs anywhere in `text`.
bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// Runs the utilities screens from `screen` the way the program's loop does, until a
// screen outside the utilities is next; returns that screen.
Screen RunUtilities(Main& m, Screen screen) {
  // The cap turns a screen loop that never leaves into a test failure instead of a hang.
  for (int i = 0; i < 200; ++i) {
    switch (screen) {
      case Screen::kUtilitiesEntry:
        screen = RunUtilitiesEntry(m);
        break;
      case Screen::kUtilitiesMenu:
        screen = ShowUtilitiesMenu(m);
        break;
      case Screen::kUtilitiesItem2:
        screen = RunUtilitiesItem2(m);
        break;
      case Screen::kPrinterSetUp:
        screen = RunPrinterSetUp(m);
        break;
      case Screen::kGeneralHelp:
        screen = RunGeneralHelp(m);
        break;
      case Screen::kLicence:
        screen = RunLicence(m);
        break;
      // Every screen outside the utilities, the main menu above all, ends the run and goes back to
      // the test.
      default:
        return screen;
    }
  }
  // Reached only after 200 screens without leaving the utilities.
  ADD_FAILURE() << "the utilities never led out";
  return screen;
}

// FakeIo echoes each answer after its prompt, so the expected screen ends with the answer.
std::string RegularMenuScreen(const std::string& answer) {
  return JoinLines({
      kRule80,
      kRegularTitle,
      kRule80,
      "MAIN UTILITIES MENU",
      "-------------------",
      "",
      "       2. DETAILS OF A TOTAL PRELIMINARY FINANCIAL ANALYSIS PROGRAM",
      "",
      "       3. SPECIAL INSTRUCTIONS FOR PRINTING",
      "",
      "       4. GENERAL HELP/TRAINING MENU",
      "",
      "       5. LICENSE AGREEMENT",
      "",
      kRule80,
      "Type Number of ITEM DESIRED and Press Return or",
      "                             Just Press Return for MAIN MENU OF OPTIONS:..... " + answer,
  });
}

// Dispatch trace: "" reads as 0, which leads to the main menu. 7 and 5.5 are above 5, so they also
// lead to the main menu, and that check comes before the item checks. 1, -2, 2.5 and 4.5 match no
// item and fall through to a redraw of the menu.
TEST(UtilitiesMenuTest, RegularMenuScreenAndItsDispatch) {
  struct Case {
    const char* answer;
    Screen next;
  };
  constexpr Case kTestCases[] = {
      {"", Screen::kMainMenu},         {"0", Screen::kMainMenu},
      {"7", Screen::kMainMenu},        {"5.5", Screen::kMainMenu},
      {"2", Screen::kUtilitiesItem2},  {"3", Screen::kPrinterSetUp},
      {"4", Screen::kGeneralHelp},     {"5", Screen::kLicence},
      {"1", Screen::kUtilitiesMenu},   {"-2", Screen::kUtilitiesMenu},
      {"2.5", Screen::kUtilitiesMenu}, {"4.5", Screen::kUtilitiesMenu},
  };
  for (const Case& c : kTestCases) {
    Session s(Regular(), {c.answer});
    EXPECT_EQ(ShowUtilitiesMenu(s.m), c.next) << "answer " << c.answer;
    // Each call draws exactly one screen, whatever the answer.
    ASSERT_EQ(s.io.Screens().size(), 1u);
    EXPECT_SCREEN_EQ(s.io.LastScreen(), RegularMenuScreen(c.answer)) << "answer " << c.answer;
  }
}

// "x" is no number. The prompt says Redo from start and asks again on the same screen, and the
// second answer, 3, is the one dispatched.
TEST(UtilitiesMenuTest, RedoFromStartAsksAgain) {
  Session s(Regular(), {"x", "3"});
  EXPECT_EQ(ShowUtilitiesMenu(s.m), Screen::kPrinterSetUp);
  EXPECT_TRUE(Contains(s.io.LastScreen(),
                       "..... x\nRedo from start\n" + std::string(texts::kMenuPrompt) + "3\n"));
}

// Steps 10 and 16 lie outside 12 to 15, so they mark no item.
TEST(UtilitiesMenuTest, MarksTheItemOfThePresentationStepAndLeavesTheAnswerToIt) {
  struct Case {
    int step;
    const char* marked;  // nullptr: no item marked
  };
  constexpr Case kTestCases[] = {
      {12, " >>>>> 2. DETAILS OF A TOTAL PRELIMINARY FINANCIAL ANALYSIS PROGRAM"},
      {13, " >>>>> 3. SPECIAL INSTRUCTIONS FOR PRINTING"},
      {14, " >>>>> 4. GENERAL HELP/TRAINING MENU"},
      {15, " >>>>> 5. LICENSE AGREEMENT"},
      {16, nullptr},
      {10, nullptr},
  };
  for (const Case& c : kTestCases) {
    // The stop letter lets the presentation prompt finish, whatever its step.
    Session s(Presenting(c.step), {"z"});
    // During the presentation the menu ends in the presentation prompt. There the stop letter
    // leads to the main menu.
    EXPECT_EQ(ShowUtilitiesMenu(s.m), Screen::kMainMenu);
    std::vector<std::string> lines = SplitLines(s.io.Screens().at(0));
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[1], kPresentationTitle);
    int marks = 0;
    // Screen layout: title at index 1, then the heading and its underline at 3 and 4 and a blank
    // at 5. Items sit at 6, 8, 10 and 12 with blanks between them, and the closing rule is at 14.
    for (size_t i = 6; i <= 12; i += 2) {
      if (lines[i].starts_with(" >>>>> ")) {
        ++marks;
        EXPECT_EQ(lines[i], c.marked) << "step " << c.step;
      } else {
        // An unmarked item keeps its seven-space indent in place of the mark.
        EXPECT_TRUE(lines[i].starts_with("       ")) << lines[i];
      }
    }
    EXPECT_EQ(marks, c.marked ? 1 : 0) << "step " << c.step;
    EXPECT_EQ(lines[14], kRule80);
    // The presentation prompt replaces the menu's own question.
    EXPECT_FALSE(Contains(s.io.output(), texts::kMenuQuestion)) << "step " << c.step;
  }
}

// The demonstration explanation: the kExplanation lines under the demonstration title, then an
// 80-column rule and the plain pause.
std::string DemoExplanationScreen() {
  return JoinLines({
      kRule80,
      kDemoTitle,
      kRule80,
      std::string(texts::kExplanation[0]),
      "",
      "  OPTION 2. DETAILS OF A TOTAL PRELIMINARY FINANCIAL ANALYSIS PROGRAM:",
      "            Over-all Analysis Shareware program explained.",
      "",
      "  OPTION 3. SPECIAL INSTRUCTIONS FOR PRINTING: Allows for Set-Up to accommodate",
      "            Laser Printers and comments on printing problems.",
      "",
      "  OPTION 4. GENERAL HELP/TRAINING MENU: Program items explained in detail.",
      "",
      "  ",
      "",
      kRule80,
      "Press Return to Continue:.....  ",
  });
}

// 5 is the utilities-menu resume code here, and the entry turns it to 0. Regular mode shows
// nothing and writes no record.
TEST(UtilitiesEntryTest, RegularModeGoesStraightToTheMenu) {
  Session s(Regular());
  s.m.record.resume_code = 5;
  EXPECT_EQ(RunUtilitiesEntry(s.m), Screen::kUtilitiesMenu);
  EXPECT_SCREEN_EQ(s.io.output(), "");
  EXPECT_EQ(s.m.record.resume_code, 0);
  EXPECT_EQ(s.files.writes, 0);
}

// ShowExplanation sets utilities_explained to 1. The check on that flag keeps the second entry
// silent.
TEST(UtilitiesEntryTest, DemonstrationExplainsOnceBetweenMainMenuVisits) {
  Session s(Demo(), {""});
  s.m.record.resume_code = 5;
  EXPECT_EQ(RunUtilitiesEntry(s.m), Screen::kUtilitiesMenu);
  ASSERT_EQ(s.io.Screens().size(), 1u);
  EXPECT_SCREEN_EQ(s.io.LastScreen(), DemoExplanationScreen());
  EXPECT_EQ(s.m.utilities_explained, 1);
  EXPECT_EQ(s.m.record.resume_code, 0);

  // Coming back from an item: no second explanation.
  EXPECT_EQ(RunUtilitiesEntry(s.m), Screen::kUtilitiesMenu);
  EXPECT_EQ(s.io.Screens().size(), 1u);
}

// Answer trace: Return at the explanation, then 5 for the licence and Return at its prompt. Then 4
// for help and 0 to leave it, which clears and re-enters without a second explanation. A last 0 at
// the menu leads to the main menu.
TEST(UtilitiesEntryTest, DemonstrationRoundOfItemsShowsTheExplanationFirstOnly) {
  // Explanation, menu, licence, menu, help menu, back, menu, main menu.
  Session s(Demo(), {"", "5", "", "4", "0", "0"});
  EXPECT_EQ(RunUtilities(s.m, Screen::kUtilitiesEntry), Screen::kMainMenu);
  EXPECT_EQ(s.io.answers_left(), 0u);
  std::vector<std::string> shown = s.Shown();
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[0], DemoExplanationScreen());
  // The menu appears once at the start and again after each item.
  for (size_t i : {1u, 3u, 5u}) EXPECT_TRUE(Contains(shown[i], "MAIN UTILITIES MENU\n")) << i;
  EXPECT_TRUE(Contains(shown[2], texts::kLicenceTitle));
  EXPECT_TRUE(Contains(shown[4], "GENERAL HELP/TRAINING MENU\n"));
  EXPECT_EQ(s.files.writes, 0);
}

// After Return the presentation goes on, so the flag and the step are left as they were.
TEST(UtilitiesEntryTest, PresentationExplanationOffersTheStopLetter) {
  Session s(Presenting(12), {""});
  EXPECT_EQ(RunUtilitiesEntry(s.m), Screen::kUtilitiesMenu);
  std::vector<std::string> lines = SplitLines(s.io.LastScreen());
  EXPECT_EQ(lines[1], kPresentationTitle);
  EXPECT_EQ(lines.back(),
            ">>>>> Press Return to Continue (or Type z and Press Return to STOP):.....  ");
  EXPECT_EQ(s.m.record.presentation_flag, 1);
  EXPECT_EQ(s.m.record.presentation_step, 12);
}

// Stopped at the explanation screen, items 3 and 5 show their screen and go straight to
// the main menu without a prompt.
TEST(UtilitiesEntryTest, AfterAStopItemsThreeAndFiveReturnToTheMainMenuAtOnce) {
  struct Case {
    const char* item;
    std::string_view last_line;
  };
  // Item 3 ends on the unmarked change question, since the presentation no longer runs. Item 5
  // ends on its closing rule.
  const Case kTestCases[] = {
      {"3", texts::kChangePrinterQuestion},
      {"5", kRule79},
  };
  for (const Case& c : kTestCases) {
    // The z answers the explanation's pause. The item number then answers the ordinary menu that
    // follows.
    Session s(Presenting(12), {"z", c.item});
    EXPECT_EQ(RunUtilities(s.m, Screen::kUtilitiesEntry), Screen::kMainMenu) << c.item;
    EXPECT_EQ(s.io.answers_left(), 0u);
    // The stop is kept in Main as presentation_stopped. RunPrinterSetUp and RunLicence test that
    // flag to leave before their own prompt.
    EXPECT_EQ(s.m.presentation_stopped, 1);
    // The menu after the stop is the ordinary demonstration menu.
    std::vector<std::string> shown = s.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(Contains(shown[1], kDemoTitle));
    EXPECT_TRUE(Contains(shown[1], texts::kMenuQuestion));
    EXPECT_EQ(SplitLines(shown[2]).back(), c.last_line) << c.item;
    // The stop stores the record with the presentation flag cleared.
    EXPECT_EQ(RecordRead(s.files).presentation_flag, 0);
    EXPECT_EQ(s.files.writes, 1);  // the stop only
  }
}

// The heading's underline is 54 hyphens, the heading's own length. The regular set-up text comes
// before the printing-problems text.
std::string RegularPrinterScreen(const std::string& answer) {
  return JoinLines({
      kRule80,
      kRegularTitle,
      kRule80,
      "Utilities Option 3 - Special Instructions for Printing",
      std::string(54, '-'),
      "",
      "     This Program is now set-up for REGULAR PRINTERS",
      "",
      "         Align top of sheet at paper guide bar on your printer. This will",
      "     be the proper position on most printers. If you have a Laser Printer",
      "     you need to change the set-up as instructed below.",
      "",
      "         Most printing problems are due to the printer not being turned on and",
      "     running out of paper. Before printing the program will ask you if the",
      "     printer is ready. Please take that time to check.",
      "",
      kRule80,
      "Type 1 and Press Return to CHANGE PRINTER SET-UP or",
      "                                   Just Press Return for UTILITIES MENU:..... " + answer,
  });
}

// In the presentation a note precedes the rule, and the change question carries the mark and the z
// hint.
std::string PresentationLaserPrinterScreen(const std::string& answer) {
  return JoinLines({
      kRule80,
      kPresentationTitle,
      kRule80,
      "Utilities Option 3 - Special Instructions for Printing",
      std::string(54, '-'),
      "",
      "     This Program is now set-up for LASER PRINTERS",
      "",
      "         You may change the set-up to use a regular printer as instructed",
      "     below.",
      "",
      "         Most printing problems are due to the printer not being turned on and",
      "     running out of paper. Before printing the program will ask you if the",
      "     printer is ready. Please take that time to check.",
      "",
      "     NOTE: Using this Option Now will not affect the AUTOMATIC Presentation.",
      kRule80,
      ">>>>> Type 1 and Press Return to CHANGE PRINTER SET-UP or",
      "                       Just Press Return for UTILITIES MENU (z to STOP):..... " + answer,
  });
}

// Both forms leave on Return to the utilities entry.
TEST(PrinterSetUpTest, WholeScreensOfBothForms) {
  Session regular(Regular(), {""});
  EXPECT_EQ(RunPrinterSetUp(regular.m), Screen::kUtilitiesEntry);
  EXPECT_SCREEN_EQ(regular.io.Screens().at(0), RegularPrinterScreen(""));

  ControlRecord laser = Presenting(14);
  laser.printer_setup = kLaserPrinter;
  Session presenting(laser, {""});
  EXPECT_EQ(RunPrinterSetUp(presenting.m), Screen::kUtilitiesEntry);
  EXPECT_SCREEN_EQ(presenting.io.Screens().at(0), PresentationLaserPrinterScreen(""));
}

// Trace of the first two cases. The default printer_setup reads as regular, so 1 switches it to
// kLaserPrinter, stored as 1, and the next 1 switches it back to kRegularPrinter, stored as 0. A
// stored 2 is not laser, so 1 turns it into laser (1). Each change redraws the screen with the new
// set-up.
TEST(PrinterSetUpTest, ChangeRequestsSwitchTheSetUpInMemory) {
  struct Case {
    const char* name;
    ControlRecord record;
    bool stopped;  // presentation_stopped when the item starts
    std::vector<std::string> answers;
    Screen next;
    int printer_setup;               // in memory afterwards
    std::vector<std::string> shown;  // set-up named by each screen, in order
  };
  ControlRecord stored2 = Regular();
  stored2.printer_setup = 2;
  ControlRecord laser_demo = Demo();
  laser_demo.printer_setup = kLaserPrinter;
  // The presentation flag is 0 here because an earlier screen's stop already cleared it. The loop
  // sets presentation_stopped for this case.
  ControlRecord stopped_demo = Demo();  // flag 0 after a stop at an earlier screen
  // Presentation answers are compared as text: " 1 " counts as 1 and changes the set-up, while
  // "11" and "x" count as Return. A capital Z stops like z and leads to the main menu. A stop made
  // earlier skips the prompt and consumes no answer.
  const Case kTestCases[] = {
      {"twice, then Return",
       Regular(),
       false,
       {"1", "1", ""},
       Screen::kUtilitiesEntry,
       0,
       {"REGULAR", "LASER", "REGULAR"}},
      {"2 reads as regular",
       stored2,
       false,
       {"1", ""},
       Screen::kUtilitiesEntry,
       1,
       {"REGULAR", "LASER"}},
      {"other numbers change nothing",
       laser_demo,
       false,
       {"2"},
       Screen::kUtilitiesEntry,
       1,
       {"LASER"}},
      {"presentation: 1 changes, others count as Return",
       Presenting(14),
       false,
       {" 1 ", "11"},
       Screen::kUtilitiesEntry,
       1,
       {"REGULAR", "LASER"}},
      {"presentation: x counts as Return",
       Presenting(14),
       false,
       {"x"},
       Screen::kUtilitiesEntry,
       0,
       {"REGULAR"}},
      {"presentation: stop letter",
       Presenting(14),
       false,
       {"Z"},
       Screen::kMainMenu,
       0,
       {"REGULAR"}},
      {"stopped earlier: no prompt", stopped_demo, true, {}, Screen::kMainMenu, 0, {"REGULAR"}},
  };
  for (const Case& c : kTestCases) {
    Session s(c.record, c.answers);
    // presentation_stopped belongs to Main, not to the record, so it is set after the Session is
    // built.
    s.m.presentation_stopped = c.stopped ? 1 : 0;
    EXPECT_EQ(RunPrinterSetUp(s.m), c.next) << c.name;
    EXPECT_EQ(s.io.answers_left(), 0u) << c.name;
    EXPECT_EQ(s.m.record.printer_setup, c.printer_setup) << c.name;
    std::vector<std::string> shown;
    for (const std::string& screen : s.Shown()) {
      // Each shown screen is named by the set-up its text reports. A screen with neither text
      // becomes "?" and fails the comparison.
      shown.push_back(Contains(screen, "set-up for LASER PRINTERS")     ? "LASER"
                      : Contains(screen, "set-up for REGULAR PRINTERS") ? "REGULAR"
                                                                        : "?");
    }
    EXPECT_EQ(shown, c.shown) << c.name;
  }
}

// Answers: 3 for the set-up, 1 to switch to laser, Return to leave, 0 at the menu. No record is
// written on the way; only the later NormalisingWrite stores the switch.
TEST(PrinterSetUpTest, TheChoiceReachesTheFileWithTheNextWriteOnly) {
  Session s(Regular(), {"3", "1", "", "0"});
  EXPECT_EQ(RunUtilities(s.m, Screen::kUtilitiesMenu), Screen::kMainMenu);
  EXPECT_EQ(s.files.writes, 0);
  NormalisingWrite(s.m);
  EXPECT_EQ(RecordRead(s.files).printer_setup, kLaserPrinter);
}

// The 1 switches to laser before the z stops. The stop's record write therefore carries the laser
// set-up along with the cleared flag and step.
TEST(PrinterSetUpTest, StopLetterStoresTheRecordWithTheChangeMadeBefore) {
  Session s(Presenting(14), {"1", "z"});
  EXPECT_EQ(RunPrinterSetUp(s.m), Screen::kMainMenu);
  ControlRecord stored = RecordRead(s.files);
  EXPECT_EQ(stored.printer_setup, kLaserPrinter);
  EXPECT_EQ(stored.presentation_flag, 0);
  EXPECT_EQ(stored.presentation_step, 0);
}

// The help menu opens with a 79-hyphen rule but closes its title section with an 80-hyphen one.
std::string RegularHelpMenuScreen(const std::string& answer) {
  std::vector<std::string> lines = {
      kRule79, kRegularTitle, kRule80, "GENERAL HELP/TRAINING MENU", std::string(26, '-'), ""};
  for (std::string_view line : texts::kFurtherHelp) lines.emplace_back(line);
  lines.insert(lines.end(),
               {"", "    1. GENERAL OPERATING ITEMS", "    2. STARTING & OPERATING PROGRAM",
                "    3. STOPPING PROGRAM", "    4. PRINTING", "", kRule79,
                "CHOOSE OPTION DESIRED OR PRESS RETURN FOR MAIN UTILITIES MENU:..... " + answer});
  return JoinLines(lines);
}

// "5", "-1" and "1.5" match none of the four help screens, so the menu redraws each time. "x" gets
// Redo from start on the same screen, and 0 clears before returning.
TEST(GeneralHelpTest, MenuRedrawsOnAnswersThatAreNoItemAndReturnsOnZero) {
  Session s(Regular(), {"5", "-1", "1.5", "x", "0"});
  EXPECT_EQ(RunGeneralHelp(s.m), Screen::kUtilitiesEntry);
  std::vector<std::string> screens = s.io.Screens();
  ASSERT_EQ(screens.size(), 5u);  // four menus, then the clear before the utilities menu
  EXPECT_SCREEN_EQ(screens[0], RegularHelpMenuScreen("5"));
  EXPECT_SCREEN_EQ(screens[1], RegularHelpMenuScreen("-1"));
  EXPECT_SCREEN_EQ(screens[2], RegularHelpMenuScreen("1.5"));
  EXPECT_SCREEN_EQ(screens[3], RegularHelpMenuScreen("x") + "Redo from start\n" +
                                   std::string(texts::kHelpMenuPrompt) + "0\n");
  EXPECT_SCREEN_EQ(screens[4], "");
}

// Each help screen's underline is as long as its heading, and the whole screen must fit in 25
// lines.
TEST(GeneralHelpTest, EachHelpScreenHasItsHeadingRuleTextAndPrompt) {
  struct Case {
    const char* answer;
    const char* heading;
    std::vector<std::string> must_say;
    std::vector<std::string> must_not_say;
  };
  const Case kTestCases[] = {
      {"1",
       "GENERAL HELP/TRAINING MENU OPTION #1: GENERAL OPERATING ITEMS",
       {"GENERAL PROBLEMS WITH THE PROGRAM NOT OPERATING CORRECTLY AND SUGGESTED\n"
        "CORRECTIVE MEASURES=FIX\n\n1. "},
       {}},
      {"2",
       "GENERAL HELP/TRAINING MENU OPTION #2: STARTING & OPERATING PROGRAM",
       {"make run", "build/TAVORIN", "TAVORINM", "\"File not found\"",
        "\"Path/File access error\""},
       {"Type mismatch"}},
      {"3",
       "GENERAL HELP/TRAINING MENU OPTION #3: STOPPING PROGRAM",
       {"THREE WAYS CAN BE USED TO EXIT THE PROGRAM:\n", "Ctrl-C", "Nothing\n   new is saved",
        "resumes from the last stored control record",
        "\n    (Suggest ONLY using Item One for EXIT of the Program)\n" + kRule79},
       {}},
      {"4",
       "GENERAL HELP/TRAINING MENU OPTION #4: PRINTING",
       {"KESTA_PRINTER", "nothing is lost", "LASER PRINTER set-up in MAIN UTILITIES MENU item 3"},
       {"data are lost"}},
  };
  for (const Case& c : kTestCases) {
    // Answers: the item, Return at the help screen, then 0 at the menu drawn again.
    Session s(Regular(), {c.answer, "", "0"});
    EXPECT_EQ(RunGeneralHelp(s.m), Screen::kUtilitiesEntry);
    std::vector<std::string> screens = s.io.Screens();
    // Menu, the clear before the help screen, help screen, menu, clear.
    ASSERT_EQ(screens.size(), 5u) << c.answer;
    EXPECT_SCREEN_EQ(screens[1], "");
    EXPECT_SCREEN_EQ(screens[3], RegularHelpMenuScreen("0"));
    const std::string& help = screens[2];
    std::vector<std::string> lines = SplitLines(help);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], kRule79);
    EXPECT_EQ(lines[1], c.heading);
    EXPECT_EQ(lines[2], std::string(std::string_view(c.heading).size(), '-'));
    EXPECT_EQ(lines[lines.size() - 2], kRule79);
    EXPECT_EQ(lines.back(), "Press RETURN For GENERAL HELP/TRAINING MENU:...  ");
    // The whole screen fits on 25 lines with the prompt.
    EXPECT_LE(lines.size(), 25u) << c.answer;
    for (const std::string& part : c.must_say) EXPECT_TRUE(Contains(help, part)) << part;
    for (const std::string& part : c.must_not_say) EXPECT_FALSE(Contains(help, part)) << part;
  }
}

// Title is a parameter because the pages can follow a stop, when the presentation title gives way
// to the demonstration title.
std::string HelpPresentationPage1(const char* title, const std::string& answer) {
  std::vector<std::string> lines = {
      kRule80,
      title,
      kRule80,
      "Utilities Option 4 - GENERAL HELP/TRAINING MENU",
      kDots80,
      "",
      "     We will not review the individual items from this AUTOMATIC Presentation,",
      "but you can and should review each one from the Non-Automatic Demonstration",
      "Mode or Regular Mode.",
      "",
      kDots80,
  };
  for (std::string_view line : texts::kFurtherHelp) lines.emplace_back(line);
  lines.insert(
      lines.end(),
      {"", "    1. GENERAL OPERATING ITEMS (General Problems and How to Fix)",
       "    2. STARTING PROGRAM (Some Other Options)", "    3. STOPPING PROGRAM (Various Ways)",
       "    4. PRINTING (Various Problems and Solutions)", "", kRule80,
       ">>>>> Press Return to Continue (or Type z and Press Return to STOP):..... " + answer});
  return JoinLines(lines);
}

// Page 2's prompt leads to the utilities menu rather than back into the help menu.
std::string HelpPresentationPage2(const char* title, const std::string& answer) {
  return JoinLines({
      kRule80,
      title,
      kRule80,
      "INCOME PROTECTION PLANNER MODULE HELP/TRAINING MENU",
      std::string(51, '-'),
      kDots80,
      "This Menu is available from the INCOME PROTECTION MODULE UTILITIES MENU using",
      "Option #5 (Module Help/Training). We will not review the individual items",
      "from this AUTOMATIC Presentation, but you can and should review each one from",
      "the Non-Automatic Demonstration Mode or Regular Mode.",
      kDots80,
      "",
      "       1. GENERAL:  EXPLAIN PURPOSE OF MODULE (Benefits to You)",
      "       2. OPTIONS MENU: EXPLAIN SELECTED OPTION (Printing of Illustrations,",
      "             Module Narrative, Input of Data, Saving and Exiting Program)",
      "       3. SPECIAL FEATURES: SPECIAL OPTION AND INPUT FEATURES",
      "       4. UTILITIES/EDIT MENU: EXPLAIN SELECTED OPTION (Editing, Deleting Data,",
      "             Changing Modes from/to Current & Current vs. Proposed)",
      "       5. EXPLANATIONS: RATIONAL FOR COMPUTATIONS IN MODULE",
      "       6. NORMAL PROBLEMS: WHAT USUALLY CAUSES INACCURATE RESULTS",
      "",
      kRule80,
      ">>>>> Press Return for UTILITIES MENU (or Type z and Press Return to STOP):. " + answer,
  });
}

// Cases: Return on both pages keeps the flag at 1 with no writes. A stop on page 2 writes once and
// clears the flag. A stop on page 1 still shows page 2, under the demonstration title. Page 2's
// answer is then not checked for the stop letter, so there is still one write only.
TEST(GeneralHelpTest, PresentationShowsTwoPagesThenTheUtilitiesMenu) {
  struct Case {
    std::vector<std::string> answers;
    const char* second_title;
    int flag;    // stored and in memory afterwards
    int writes;  // record writes
  };
  const Case kTestCases[] = {
      {{"", ""}, kPresentationTitle, 1, 0},
      {{"", "Z"}, kPresentationTitle, 0, 1},
      // Stopped on page 1: page 2 still follows and its answer does not restart the tour.
      {{"z", ""}, kDemoTitle, 0, 1},
      {{"z", "x"}, kDemoTitle, 0, 1},
  };
  for (const Case& c : kTestCases) {
    Session s(Presenting(15), c.answers);
    EXPECT_EQ(RunGeneralHelp(s.m), Screen::kUtilitiesMenu);
    std::vector<std::string> screens = s.io.Screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_SCREEN_EQ(screens[0], HelpPresentationPage1(kPresentationTitle, c.answers[0]));
    EXPECT_SCREEN_EQ(screens[1], HelpPresentationPage2(c.second_title, c.answers[1]));
    EXPECT_EQ(s.m.record.presentation_flag, c.flag) << c.answers[0] << "," << c.answers[1];
    EXPECT_EQ(s.files.writes, c.writes);
    if (c.writes > 0) {
      EXPECT_EQ(RecordRead(s.files).presentation_flag, 0);
    }
  }
}

// 24 lines: rule, title, rule, the 19 licence lines, closing rule and prompt. None of the 19 body
// lines may equal the rule, so the framing rules are found only where expected.
TEST(LicenceTest, RegularScreenFrame) {
  Session s(Regular(), {""});
  EXPECT_EQ(RunLicence(s.m), Screen::kUtilitiesEntry);
  std::vector<std::string> lines = SplitLines(s.io.LastScreen());
  ASSERT_EQ(lines.size(), 1u + 1 + 1 + 19 + 1 + 1);
  EXPECT_EQ(lines[0], kRule79);
  EXPECT_TRUE(Contains(lines[1], "LICENSE AGREEMENT"));
  EXPECT_EQ(lines[2], kRule79);
  EXPECT_EQ(lines[22], kRule79);
  EXPECT_EQ(lines[23], "Press Return for UTILITIES MENU   ");
  for (int i = 3; i < 22; ++i) EXPECT_NE(lines[i], kRule79) << i;
}

// A regular "x" gets Redo from start, and any number then ends the prompt. In the presentation,
// "x" is no stop: it returns to the entry with the flag still 1. "z" clears the flag and leads to
// the main menu. A stop made earlier skips the prompt, so the closing rule is the last line.
TEST(LicenceTest, PromptAndNextScreenByModeAndPresentation) {
  struct Case {
    const char* name;
    ControlRecord record;
    bool stopped;  // presentation_stopped when the item starts
    std::vector<std::string> answers;
    std::string_view prompt;  // the last line shown ("" for none)
    Screen next;
    int flag;
  };
  const Case kTestCases[] = {
      {"regular",
       Regular(),
       false,
       {"x", "1"},
       "Press Return for UTILITIES MENU   1",
       Screen::kUtilitiesEntry,
       0},
      {"demonstration",
       Demo(),
       false,
       {""},
       "Press Return for UTILITIES MENU   ",
       Screen::kUtilitiesEntry,
       0},
      {"presentation",
       Presenting(16),
       false,
       {"x"},
       ">>>>> Press Return for UTILITIES MENU (or Type z and Press Return to STOP):. x",
       Screen::kUtilitiesEntry,
       1},
      {"presentation stopped here",
       Presenting(16),
       false,
       {"z"},
       ">>>>> Press Return for UTILITIES MENU (or Type z and Press Return to STOP):. z",
       Screen::kMainMenu,
       0},
      {"stopped earlier", Demo(), true, {}, kRule79, Screen::kMainMenu, 0},
  };
  for (const Case& c : kTestCases) {
    Session s(c.record, c.answers);
    s.m.presentation_stopped = c.stopped ? 1 : 0;
    EXPECT_EQ(RunLicence(s.m), c.next) << c.name;
    EXPECT_EQ(s.io.answers_left(), 0u) << c.name;
    EXPECT_SCREEN_EQ(SplitLines(s.io.LastScreen()).back(), c.prompt) << c.name;
    EXPECT_EQ(s.m.record.presentation_flag, c.flag) << c.name;
  }
}

// Every text line must fit 80 columns, and the licence title 79.
TEST(UtilitiesTextsTest, EveryLineFitsTheScreen) {
  std::vector<std::span<const std::string_view>> tables = {
      texts::kExplanation,           texts::kFurtherHelp,     texts::kLicence,
      texts::kHelpPresentationIntro, texts::kModuleHelpIntro, texts::kModuleHelpItems};
  // The help screen bodies are checked along with the fixed tables.
  for (const texts::HelpScreen& screen : texts::kHelpScreens) tables.push_back(screen.body);
  for (std::span<const std::string_view> table : tables) {
    for (std::string_view line : table) EXPECT_LE(line.size(), 80u) << line;
  }
  EXPECT_LE(texts::kLicenceTitle.size(), 79u);
}

}  // namespace
}  // namespace kesta::main_program
