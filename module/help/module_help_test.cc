/*
 * Drives RunModuleHelpMenu with scripted answers through FakeIo and checks the screens it writes.
 * Screens with fixed text are rebuilt from copied lines and compared whole. Screens with free body
 * text are matched against frames of rules, headings, quoted lines and paragraph sizes. Transition
 * cases reduce each screen to a name with Identify and compare the sequence, and a tour of every
 * screen checks that no line is wider than 80 columns. RunHelp requires each script to be used up
 * exactly and to end with the 0 that closes the help.
 */
#include "module/help/module_help.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/program_end.h"
#include "tests/fake_io.h"
#include "tests/screen_match.h"

namespace kesta::module::help {
namespace {

using Lines = std::vector<std::string>;

// Rules as the screens draw them: Hy(79) is a line of 79 hyphens, Dot(78) a line of 78 dots.
std::string Hy(int count) { return std::string(count, '-'); }
std::string Dot(int count) { return std::string(count, '.'); }

// Menu titles for the two run modes; only the mode word differs.
constexpr char kRegularTitle[] = "KESTA - INCOME PROTECTION FINANCIAL PLANNER - REGULAR MODE";
constexpr char kDemonstrationTitle[] =
    "KESTA - INCOME PROTECTION FINANCIAL PLANNER - DEMONSTRATION MODE";

// Prompts kept as literals here, since the screen files hold theirs in anonymous namespaces, so a
// changed prompt there fails these tests until the copy follows. kOptionsMenuPrompt and
// kEditMenuPrompt hold the same text.
constexpr char kMenuPrompt[] =
    "             Just Press Return for INCOME PROTECTION MODULE Screen & Menu:. ";
constexpr char kTopicPrompt[] = "Press Return for MODULE HELP/TRAINING MENU:....  ";
constexpr char kOptionsMenuPrompt[] =
    "                         Just Press Return for MODULE HELP/TRAINING MENU:.. ";
constexpr char kOptionPrompt[] = "Press Return for MODULE OPTIONS MENU:....  ";
constexpr char kQuestionnaireMenuPrompt[] =
    "                               Just Press Return for MODULE OPTIONS MENU:.. ";
constexpr char kQuestionnaireItemPrompt[] = "PRESS RETURN FOR QUESTIONNAIRE PRINT MENU:....  ";
constexpr char kEditMenuPrompt[] =
    "                         Just Press Return for MODULE HELP/TRAINING MENU:.. ";
constexpr char kEditItemPrompt[] = "Press Return for UTILITIES/EDIT MENU:....  ";

// Runs the help with scripted answers and returns its screens. Every answer must be used
// and the help must end by itself (answer 0 at the menu).
Lines RunHelp(const Lines& answers, bool regular_mode = true, std::string* output = nullptr) {
  // FakeIo hands out one scripted answer per prompt and records everything written.
  FakeIo io(answers);
  Console console(io);
  // Running out of answers throws EndOfInput. Catching it turns a script that is too short into a
  // failure of this test, and the screens drawn so far are still returned.
  try {
    RunModuleHelpMenu(console, regular_mode);
  } catch (const EndOfInput&) {
    ADD_FAILURE() << "the help asked for more answers than the script holds";
  }
  // A script that is too long shows up here: the help reached answer 0 at the menu and returned
  // with answers unread.
  EXPECT_EQ(io.answers_left(), 0u) << "the help ended before the script did";
  // The raw output is kept for checks that need every written line rather than screens.
  if (output != nullptr) *output = io.output();
  return io.Screens();
}

// A screen's text: its lines, then the prompt followed by the echoed answer.
std::string Screen(const Lines& lines, const std::string& prompt, const std::string& answer) {
  // The echoed answer shares the prompt's line and is followed by the newline that ends the
  // screen.
  return JoinLines(lines) + prompt + answer + "\n";
}

// The help/training menu as drawn in either mode; its last line runs on into kMenuPrompt.
Lines MenuLines(const std::string& title) {
  return {Hy(79),
          title,
          Hy(79),
          "MODULE HELP/TRAINING MENU",
          Hy(25),
          "",
          "       1. GENERAL:  EXPLAIN PURPOSE OF MODULE",
          "",
          "       2. MODULE OPTIONS MENU: EXPLAIN SELECTED OPTION",
          "",
          "       3. SPECIAL FEATURES: SPECIAL OPTION AND INPUT FEATURES",
          "",
          "       4. MODULE UTILITIES/EDIT MENU: EXPLAIN SELECTED OPTION",
          "",
          "       5. EXPLANATIONS: RATIONAL FOR COMPUTATIONS IN MODULE",
          "",
          "       6. NORMAL PROBLEMS: WHAT USUALLY CAUSES INACCURATE RESULTS",
          "",
          Hy(79),
          "Type Number of OPTION DESIRED and Press Return or"};
}

// Expected copy of kOptionsMenu from the options help file.
Lines OptionsMenuLines() {
  return {Hy(79),
          "MODULE HELP/TRAINING MENU OPTION #2. MODULE OPTIONS MENU:",
          "       (Appears at Bottom of MODULE Screen)",
          Hy(57),
          "",
          Dot(78),
          "OPTIONS:              1. ENTER/REENTER ALL INFORMATION",
          "                      2. MODULE UTILITIES/EDIT MENU",
          "                      3. RETURN TO MAIN MENU (NOT SAVING NEW DATA)",
          "                      4. QUESTIONNAIRE PRINT MENU",
          "                      5. RETURN TO MAIN MENU (WILL SAVE NEW DATA)",
          Hy(79),
          "TYPE OPTION # DESIRED & PRESS RETURN (Just Press Return to Print Report):..",
          Dot(78),
          "           Use Option 6. for Explanation of Printing Report",
          "",
          "",
          Hy(79),
          "Type Number of OPTION DESIRED for EXPLANATION and Press Return or"};
}

// Expected text of the utilities/edit menu help, compared character for character, including its
// // markers.
Lines EditMenuLines() {
  return {Hy(79),
          "MODULE HELP/TRAINING MENU OPTION #4. UTILITIES/EDIT MENU:",
          Hy(57),
          Dot(78),
          "EDITING DATA FOR //CURRENT MODE (SEE #4)// ANALYSIS",
          Hy(51),
          "       1. ECONOMIC ASSUMPTIONS (F(1)-F(2))",
          "               (RATE OF RETURN - TAX BRACKET)",
          "",
          "       2. EDIT COMPLETE - RETURN TO MODULE MENU SCREEN",
          "",
          "       3. DELETE ALL EXISTING DATA FOR THIS ANALYSIS",
          "",
          "       4. CHANGE MODE FROM //CURRENT MODE// TO //OTHER MODE// ANALYSIS",
          "",
          "       5. MODULE HELP/TRAINING MENU",
          "",
          "       6. NOTE: To Edit Specific Line Number - Refer to Questionnaire",
          "             and Enter Line Number WITHOUT the () i.e. J(4) as J4",
          Hy(79),
          "ENTER ITEM DESIRED OR LINE NUMBER FROM QUESTIONNAIRE TO EDIT: ",
          Dot(78),
          "Type Number of ITEM DESIRED for EXPLANATION and Press Return or"};
}

// ---------------------------------------------------------------------------------------
// Screens whose text is fixed, compared whole.

TEST(ModuleHelpMenuTest, MenuShowsTheTitleOfTheRunModeAndReturnAtOnceLeaves) {
  struct Case {
    bool regular_mode;
    const char* title;
  };
  // In both run modes a single Return ends the help at once, so the menu is the only screen and
  // its echoed answer is empty.
  constexpr Case kTestCases[] = {{true, kRegularTitle}, {false, kDemonstrationTitle}};
  for (const Case& c : kTestCases) {
    Lines screens = RunHelp({""}, c.regular_mode);
    ASSERT_EQ(screens.size(), 1u) << c.title;
    EXPECT_SCREEN_EQ(screens[0], Screen(MenuLines(c.title), kMenuPrompt, ""));
  }
}

TEST(ModuleHelpMenuTest, TopicsFiveAndSixAreShownWhole) {
  // Topics open without an empty screen before them, so five answers give five screens: menu,
  // topic 5, menu, topic 6, menu. Only the two topics are compared.
  Lines screens = RunHelp({"5", "", "6", "", "0"});
  ASSERT_EQ(screens.size(), 5u);
  EXPECT_SCREEN_EQ(screens[0], Screen(MenuLines(kRegularTitle), kMenuPrompt, "5"));
  EXPECT_SCREEN_EQ(
      screens[1], Screen({Hy(79), "MODULE HELP/TRAINING MENU OPTION #5. EXPLANATIONS:", Hy(50), "",
                          " COMPUTED AFTER-TAX RATE OF RETURN: THE ASSUMED BEFORE TAX RATE "
                          "OF RETURN (F1)",
                          "       TIMES 1-THE ASSUMED MARGINAL TAX BRACKET (F2).", "",
                          " MARGINAL TAX BRACKET: THE RATE THE NEXT DOLLAR OF INCOME IS TAXED.", "",
                          " AMOUNT EXCESS OR -DIFICIENCY: MONTHLY AMOUNTS OF INCOME OVER OR "
                          "(-) SHORT",
                          "   OF THE DESIRED INCOME PER MONTH, IF DISABLED.", "", Hy(79)},
                         kTopicPrompt, ""));
  EXPECT_SCREEN_EQ(screens[3],
                   Screen({Hy(79), "MODULE HELP/TRAINING MENU OPTION #6. NORMAL PROBLEMS:", Hy(53),
                           "", "  USING YEARLY FIGURES INSTEAD OF MONTHLY FIGURES.", "",
                           "  NOT CONSIDERING THE WAITING PERIOD FOR BENEFITS TO START.", "",
                           "  NOT CONSIDERING RESIDUAL DISABILITY IF NOT 100% DISABLED.", "",
                           "  NOT KNOWING OR UNDERSTANDING BENEFITS AVAILABLE.", "", Hy(79)},
                          kTopicPrompt, ""));
}

TEST(ModuleHelpMenuTest, OptionsMenuHelpScreenAndItsMenuCopiesAreShownWhole) {
  // Options menu, option 6 (the illustration print screen), option 4 (the questionnaire
  // print menu), back to the options menu and out.
  Lines screens = RunHelp({"2", "6", "", "4", "", "0", "0"});
  // Eight screens: menu, blank, options menu (6), option 6, options menu (4), option 4, options
  // menu (0), menu (0). No blank screen precedes the options menu when it comes back from an
  // option screen, because only one clear happens there.
  ASSERT_EQ(screens.size(), 8u);
  EXPECT_SCREEN_EQ(screens[1], "");  // the menu clears, then this screen clears again
  EXPECT_SCREEN_EQ(screens[2], Screen(OptionsMenuLines(), kOptionsMenuPrompt, "6"));
  EXPECT_SCREEN_EQ(
      screens[3],
      Screen({Hy(78),
              "OPTION #6. PRINT ILLUSTRATION (Will NOT appear in regular Options Menu. You",
              "-----------------------------  only need to Press Return to Print Report)",
              "",
              "  WHEN THIS OPTION IS CHOOSEN, THE FOLLOWING ITEMS APPEAR-",
              Dot(78),
              "        --------------------------------------------------------",
              "        PRINTER SET-UP FOR:  (REGULAR OR LASER PRINTER)",
              "        (Can Change at MAIN UTILITIES MENU Option #3)",
              "",
              "        WILL PRINT (CURRENT or CURRENT VS PROPOSED) ILLUSTRATION",
              "        (Can Change at UTILITIES/EDIT MENU Option #4)",
              "",
              "        This Illustration is One Page",
              "",
              "        (To CANCEL this PRINT - Type 1 and Press Return)",
              "        --------------------------------------------------------",
              "        - PRINTER READY? - PRESS RETURN TO PRINT ILLUSTRATION -",
              Dot(78),
              "MAKE SURE PRINTER IS ON AND PAPER IS READY - PRESS RETURN & REPORT WILL PRINT",
              "",
              Hy(79)},
             kOptionPrompt, ""));
  EXPECT_SCREEN_EQ(screens[4], Screen(OptionsMenuLines(), kOptionsMenuPrompt, "4"));
  EXPECT_EQ(
      screens[5],
      Screen({Hy(78),
              "OPTION #4. QUESTIONNAIRE PRINT MENU",
              Hy(35),
              "  WHEN THIS OPTION IS CHOOSEN, THE FOLLOWING MENU APPEARS-",
              Dot(78),
              "     PRINTER SET-UP FOR: REGULAR (or LASER) PRINTER",
              "          (Can Change at MAIN UTILITIES MENU Option #3)",
              "  1. INSURANCE INFORMATION DATA SHEET.",
              "              (Life & Disability Insurance Reference Information - 1 Page.",
              "               This Form should be completed and filed with important papers)",
              "  2. DISABILITY INSURANCE BLANK// OR CURRENT DATA NOTED// QUESTIONNAIRE. *",
              "",
              " * (To print QUESTIONNAIRE with Current Data Noted, you must be in Current vs.",
              "    Proposed Mode. To print BLANK QUESTIONNAIRE, you must be in Current Mode.",
              "    Change at Edit Menu Option #4)",
              "",
              "     Questionnaire is 2 Pages & Printer will STOP Between Pages.",
              "     -----------------------------------------------------------",
              "     - PRINTER READY? (If Not, Type 1) - Press Return to PRINT FIRST PAGE -",
              "     Make sure your printer is ON and paper is ready or Type 1 to Cancel.",
              "     The INCOME PROTECTION MODULE SCREEN Will Return after Printing.",
              Hy(79),
              "Type Number of OPTION DESIRED for EXPLANATION and Press Return or"},
             kQuestionnaireMenuPrompt, ""));
}

TEST(ModuleHelpMenuTest, UtilitiesEditMenuHelpAndItsFixedItemScreensAreShownWhole) {
  // Same shape as the options test: menu, blank, edit menu (1), edit item 1, edit menu (2), edit
  // item 2, edit menu (0), menu.
  Lines screens = RunHelp({"4", "1", "", "2", "", "0", "0"});
  ASSERT_EQ(screens.size(), 8u);
  EXPECT_SCREEN_EQ(screens[1], "");  // the menu clears, then this screen clears again
  EXPECT_SCREEN_EQ(screens[2], Screen(EditMenuLines(), kEditMenuPrompt, "1"));
  EXPECT_EQ(
      screens[3],
      Screen({Hy(79), "EDIT ITEM 1. ECONOMIC ASSUMPTIONS (F(1)-F(2))", Hy(45), "",
              "     This Option will require entering the two Economic "
              "Assumptions:",
              "", "          F(1) BEFORE-TAX Yield Rate", "          F(2) Marginal Tax Bracket", "",
              "     The calculated AFTER-TAX RATE which will be used in the "
              "computations",
              "     will be shown.", "",
              "     Guidelines for these items are found on the Questionnaire.", "", Hy(79)},
             kEditItemPrompt, ""));
  EXPECT_SCREEN_EQ(screens[4], Screen(EditMenuLines(), kEditMenuPrompt, "2"));
  EXPECT_SCREEN_EQ(
      screens[5],
      Screen(
          {Hy(79), "EDIT ITEM 2. EDIT COMPLETE - RETURN TO MODULE MENU SCREEN", Hy(57), "",
           "     This Option is used when the UTILITIES/EDIT items are completed to",
           "     The Income Protection Planning Module Screen and Options Menu.", "", "", Hy(79)},
          kEditItemPrompt, ""));
}

TEST(ModuleHelpMenuTest, AnswerNamingNoItemAtTheUtilitiesEditHelpAsksForTheOptionsMenu) {
  struct Case {
    const char* answer;
  };
  // Answers that name no item: a negative number, a fraction below 1 and a fraction inside the
  // item range.
  constexpr Case kTestCases[] = {{"-1"}, {"0.5"}, {"5.5"}};
  for (const Case& c : kTestCases) {
    Lines screens = RunHelp({"4", c.answer, "", "0", "0"});
    // Six screens: menu, blank, edit menu, a screen of two rules and the options prompt, the
    // options menu help reached with no blank before it, and the menu.
    ASSERT_EQ(screens.size(), 6u) << c.answer;
    EXPECT_SCREEN_EQ(screens[2], Screen(EditMenuLines(), kEditMenuPrompt, c.answer));
    EXPECT_SCREEN_EQ(screens[3], Screen({Hy(79), Hy(79)}, kOptionPrompt, "")) << c.answer;
    EXPECT_SCREEN_EQ(screens[4], Screen(OptionsMenuLines(), kOptionsMenuPrompt, "0")) << c.answer;
  }
}

// ---------------------------------------------------------------------------------------
// Screens whose body is free text: the frame (rules, heading, quoted lines, blank lines,
// paragraph sizes, prompt) is checked line by line. kAny stands for one line of body text.

const std::string kAny = "<text>";

// Placeholder lines for free body text: Any(3) stands for a three-line paragraph.
Lines Any(int count) { return Lines(count, kAny); }

// Concatenates pattern pieces in order, so a frame can be written as head, body and tail.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Splits the screen on newlines. getline drops the final newline without adding an empty line, so
// the count equals the printed lines.
void ExpectMatches(const std::string& screen, const Lines& pattern, const std::string& name) {
  std::istringstream in(screen);
  Lines lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Counts must agree first, so a paragraph that grows or shrinks fails here rather than as a
  // shifted mismatch of every later line.
  ASSERT_EQ(lines.size(), pattern.size()) << name << ":\n" << screen;
  for (size_t i = 0; i < lines.size(); ++i) {
    // A body line may say anything but must not be blank or made only of hyphens and dots. For
    // example, "..--" fails and "-- A" passes, so a missing paragraph cannot be hidden by a rule.
    if (pattern[i] == kAny) {
      EXPECT_FALSE(lines[i].empty()) << name << ", line " << i + 1 << ":\n" << screen;
      EXPECT_NE(lines[i].find_first_not_of("-."), std::string::npos)
          << name << ", line " << i + 1 << " is a rule, not text";
    } else {
      EXPECT_EQ(lines[i], pattern[i]) << name << ", line " << i + 1;
    }
  }
}

struct FrameCase {
  const char* name;
  Lines answers;
  size_t screen;  // index of the screen checked
  Lines pattern;  // its lines, the prompt with its echoed answer last
};

// Frame of options 1, 2, 3 and 5, mirroring the kOption arrays. It runs: a 78-hyphen rule, the
// heading, an underline of the given hyphen count, a blank, the body, a blank, a 79-hyphen rule.
// The prompt comes last with an empty answer because these scripts press Return there.
Lines OptionFrame(const std::string& heading, int hyphens, Lines body) {
  return Join({{Hy(78), heading, Hy(hyphens), ""}, body, {"", Hy(79), std::string(kOptionPrompt)}});
}

// Frame of the two questionnaire item screens; its tail copies the closing lines and rule those
// screens share.
Lines QuestionnaireItemFrame(const std::string& heading, int hyphens, Lines body) {
  return Join({{Hy(78), heading, Hy(hyphens), ""},
               body,
               {"", "   At Questionnaire Print Menu, just Pressing Return will Return you to the",
                "   Planning Module Main Screen Noted.", "", Hy(78),
                std::string(kQuestionnaireItemPrompt)}});
}

// Frame of the edit item screens. Their heads differ in shape from item to item, so each case
// supplies its head whole.
Lines EditItemFrame(Lines head, Lines body) {
  return Join({{Hy(79)}, head, body, {Hy(79), std::string(kEditItemPrompt)}});
}

TEST(ModuleHelpMenuTest, ScreensWithFreeBodiesKeepTheirFrames) {
  // The screen index follows the path to each screen. It is 1 for a topic (after the menu), and 3
  // for an option or an edit item (after menu, blank and options or edit menu). It is 4 for a
  // questionnaire item, one more for the option 4 screen.
  const FrameCase kTestCases[] = {
      {"topic 1",
       {"1", "", "0"},
       1,
       Join({{Hy(79), "MODULE HELP/TRAINING MENU OPTION #1. GENERAL:", Hy(45), ""},
             Any(2),
             {""},
             Any(7),
             {"", Hy(79), std::string(kTopicPrompt)}})},
      {"topic 3",
       {"3", "", "0"},
       1,
       Join({{Hy(79), "MODULE HELP/TRAINING MENU OPTION #3. SPECIAL FEATURES:", Hy(54), ""},
             Any(4),
             {""},
             Any(3),
             {""},
             Any(3),
             {"", Hy(79), std::string(kTopicPrompt)}})},
      {"option 1",
       {"2", "1", "", "0", "0"},
       3,
       OptionFrame("OPTION #1. ENTER/REENTER ALL INFORMATION", 40,
                   Join({Any(3),
                         {"", "        CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN", ""},
                         Any(3)}))},
      {"option 2",
       {"2", "2", "", "0", "0"},
       3,
       OptionFrame("OPTION #2. EDIT SELECTED INFORMATION", 36, Join({Any(3), {""}, Any(6)}))},
      {"option 3",
       {"2", "3", "", "0", "0"},
       3,
       OptionFrame("OPTION #3. RETURN TO MAIN MENU (NOT SAVING NEW DATA)", 52, Any(3))},
      {"option 5",
       {"2", "5", "", "0", "0"},
       3,
       OptionFrame("OPTION #5. RETURN TO MAIN MENU (WILL SAVE NEW DATA)", 51, Any(4))},
      {"questionnaire item 1",
       {"2", "4", "1", "", "0", "0", "0"},
       4,
       QuestionnaireItemFrame("QUESTIONNAIRE PRINT MENU #1 - INSURANCE INFORMATION DATA SHEET", 62,
                              Any(5))},
      {"questionnaire item 2",
       {"2", "4", "2", "", "0", "0", "0"},
       4,
       QuestionnaireItemFrame("QUESTIONNAIRE PRINT MENU #2 - DISABILITY INSURANCE QUESTIONNAIRE",
                              64, Join({Any(2), {""}, Any(6)}))},
      {"edit item 3",
       {"4", "3", "", "0", "0"},
       3,
       EditItemFrame(
           {"EDIT ITEM 3. DELETE ALL EXISTING DATA FOR THIS ANALYSIS", Hy(55), "",
            "  WHEN THIS OPTION IS CHOOSEN, THE FOLLOWING QUESTION APPEARS-", Dot(78),
            "ARE YOU SURE YOU WANT TO DELETE EXISTING DATA FOR THIS MODULE?", Hy(78),
            "TYPE 1 AND PRESS RETURN TO DELETE DATA or",
            "                          Just Press Return for Module Utilities/Edit Menu:....",
            Dot(78), ""},
           Join(
               {Any(3),
                {"", "    ******  DELETING DATA FILES FOR THIS MODULE - WAIT FOR NEW SCREEN ******",
                 ""},
                Any(2),
                {""}}))},
      {"edit item 4",
       {"4", "4", "", "0", "0"},
       3,
       EditItemFrame(
           {"EDIT ITEM 4. CHANGE MODE FROM //CURRENT MODE// TO //OTHER MODE// ANALYSIS", Hy(73)},
           Join({Any(3), {""}, Any(3), {""}, Any(3), {""}, Any(3), {""}, Any(2), {""}}))},
      {"edit item 5",
       {"4", "5", "", "0", "0"},
       3,
       EditItemFrame({"EDIT ITEM 5. HELP/TRAINING MENU", Hy(31), ""}, Join({Any(3), {"", ""}}))},
      {"edit item 6",
       {"4", "6", "", "0", "0"},
       3,
       EditItemFrame(
           {"EDIT ITEM 6. To Edit Specific Line Number (Will not have a Number in the",
            "-----------------------------------------  Module - Needs Questionnarie Line #)", ""},
           Join({Any(2), {""}, Any(2), {""}, Any(2), {""}, Any(2), {""}, Any(2), {""}}))},
  };
  for (const FrameCase& c : kTestCases) {
    Lines screens = RunHelp(c.answers);
    // Asserted before indexing, so a script that ends early fails instead of reading past the
    // vector; the assertion stops the whole test, not just this case.
    ASSERT_GT(screens.size(), c.screen) << c.name;
    ExpectMatches(screens[c.screen], c.pattern, c.name);
  }
}

// ---------------------------------------------------------------------------------------
// Transitions: which screen follows which answer.

// Names a screen by its first line that is neither a rule nor the title.
std::string Identify(const std::string& screen) {
  struct Name {
    const char* prefix;
    const char* name;
  };
  // Searched in order and the first prefix wins. The topic headings must therefore come before
  // "MODULE HELP/TRAINING MENU", which is a prefix of each of them; placed after it, every topic
  // would be named "menu".
  static constexpr Name kNames[] = {
      {"MODULE HELP/TRAINING MENU OPTION #1.", "topic 1"},
      {"MODULE HELP/TRAINING MENU OPTION #2.", "options menu"},
      {"MODULE HELP/TRAINING MENU OPTION #3.", "topic 3"},
      {"MODULE HELP/TRAINING MENU OPTION #4.", "edit menu"},
      {"MODULE HELP/TRAINING MENU OPTION #5.", "topic 5"},
      {"MODULE HELP/TRAINING MENU OPTION #6.", "topic 6"},
      {"MODULE HELP/TRAINING MENU", "menu"},
      {"OPTION #1.", "option 1"},
      {"OPTION #2.", "option 2"},
      {"OPTION #3.", "option 3"},
      {"OPTION #4.", "option 4"},
      {"OPTION #5.", "option 5"},
      {"OPTION #6.", "option 6"},
      {"QUESTIONNAIRE PRINT MENU #1", "questionnaire item 1"},
      {"QUESTIONNAIRE PRINT MENU #2", "questionnaire item 2"},
      {"EDIT ITEM 1.", "edit item 1"},
      {"EDIT ITEM 2.", "edit item 2"},
      {"EDIT ITEM 3.", "edit item 3"},
      {"EDIT ITEM 4.", "edit item 4"},
      {"EDIT ITEM 5.", "edit item 5"},
      {"EDIT ITEM 6.", "edit item 6"},
      {"Press Return for MODULE OPTIONS MENU:", "options prompt"},
  };
  // A screen between two clears is empty and is named blank.
  if (screen.empty()) return "blank";
  std::istringstream in(screen);
  for (std::string line; std::getline(in, line);) {
    // An empty line also has no character other than a hyphen, so blank lines are skipped along
    // with rules.
    if (line.find_first_not_of('-') == std::string::npos) continue;
    if (line.find_first_not_of('.') == std::string::npos) continue;
    // The menu title is skipped so that the menu is named by its heading line.
    if (line.starts_with("KESTA - ")) continue;
    for (const Name& n : kNames) {
      if (line.starts_with(n.prefix)) return n.name;
    }
    // The first remaining line decides the name. If no prefix matches, that line is returned after
    // "unknown: " so the failure message shows it.
    return "unknown: " + line;
  }
  // Reached when every line was a rule, a blank line or the title.
  return "rules only";
}

struct TransitionCase {
  const char* name;
  Lines answers;
  Lines screens;
};

TEST(ModuleHelpMenuTest, EveryAnswerLeadsToItsScreen) {
  // Answers at screens that ignore them may be anything: the 7 after topic 3 and the 9 after
  // option 2 still lead back. At the menu, -3 and 2.5 open topic 1. At the options menu help, 2.5
  // and -1 open the edit help, and 7 redraws it with a blank screen between the copies.
  const TransitionCase kTestCases[] = {
      {"return at the menu leaves at once", {""}, {"menu"}},
      {"1 opens topic 1", {"1", "", "0"}, {"menu", "topic 1", "menu"}},
      {"-3 opens topic 1", {"-3", "", "0"}, {"menu", "topic 1", "menu"}},
      {"2.5 opens topic 1", {"2.5", "", "0"}, {"menu", "topic 1", "menu"}},
      {"3 opens topic 3", {"3", "7", "0"}, {"menu", "topic 3", "menu"}},
      {"5 opens topic 5", {"5", "", "0"}, {"menu", "topic 5", "menu"}},
      {"6 opens topic 6", {"6", "", "0"}, {"menu", "topic 6", "menu"}},
      {"7 redraws the menu", {"7", "0"}, {"menu", "blank", "menu"}},
      {"2 opens the options menu help", {"2", "0", "0"}, {"menu", "blank", "options menu", "menu"}},
      {"4 opens the utilities/edit menu help",
       {"4", "0", "0"},
       {"menu", "blank", "edit menu", "menu"}},
      {"2.5 at the options menu help opens the utilities/edit menu help",
       {"2", "2.5", "0", "0"},
       {"menu", "blank", "options menu", "blank", "edit menu", "menu"}},
      {"-1 at the options menu help opens the utilities/edit menu help",
       {"2", "-1", "0", "0"},
       {"menu", "blank", "options menu", "blank", "edit menu", "menu"}},
      {"7 at the options menu help redraws it",
       {"2", "7", "0", "0"},
       {"menu", "blank", "options menu", "blank", "options menu", "menu"}},
      {"option 1",
       {"2", "1", "", "0", "0"},
       {"menu", "blank", "options menu", "option 1", "options menu", "menu"}},
      {"option 2",
       {"2", "2", "9", "0", "0"},
       {"menu", "blank", "options menu", "option 2", "options menu", "menu"}},
      {"option 3",
       {"2", "3", "", "0", "0"},
       {"menu", "blank", "options menu", "option 3", "options menu", "menu"}},
      {"option 4, then Return",
       {"2", "4", "", "0", "0"},
       {"menu", "blank", "options menu", "option 4", "options menu", "menu"}},
      {"option 5",
       {"2", "5", "", "0", "0"},
       {"menu", "blank", "options menu", "option 5", "options menu", "menu"}},
      {"option 6",
       {"2", "6", "", "0", "0"},
       {"menu", "blank", "options menu", "option 6", "options menu", "menu"}},
      {"1.5 at option 4 opens questionnaire item 1, 3 goes back",
       {"2", "4", "1.5", "", "3", "0", "0"},
       {"menu", "blank", "options menu", "option 4", "questionnaire item 1", "option 4",
        "options menu", "menu"}},
      {"-1 at option 4 opens questionnaire item 1",
       {"2", "4", "-1", "", "0", "0", "0"},
       {"menu", "blank", "options menu", "option 4", "questionnaire item 1", "option 4",
        "options menu", "menu"}},
      {"2 at option 4 opens questionnaire item 2",
       {"2", "4", "2", "", "0", "0", "0"},
       {"menu", "blank", "options menu", "option 4", "questionnaire item 2", "option 4",
        "options menu", "menu"}},
      {"2.5 at option 4 goes back to the options menu help",
       {"2", "4", "2.5", "0", "0"},
       {"menu", "blank", "options menu", "option 4", "options menu", "menu"}},
      {"-1 at the utilities/edit menu help asks, then shows the options menu help",
       {"4", "-1", "", "0", "0"},
       {"menu", "blank", "edit menu", "options prompt", "options menu", "menu"}},
      {"7 at the utilities/edit menu help redraws it",
       {"4", "7", "0", "0"},
       {"menu", "blank", "edit menu", "blank", "edit menu", "menu"}},
      {"edit item 1",
       {"4", "1", "", "0", "0"},
       {"menu", "blank", "edit menu", "edit item 1", "edit menu", "menu"}},
      {"edit item 2",
       {"4", "2", "", "0", "0"},
       {"menu", "blank", "edit menu", "edit item 2", "edit menu", "menu"}},
      {"edit item 3",
       {"4", "3", "1", "0", "0"},
       {"menu", "blank", "edit menu", "edit item 3", "edit menu", "menu"}},
      {"edit item 4",
       {"4", "4", "", "0", "0"},
       {"menu", "blank", "edit menu", "edit item 4", "edit menu", "menu"}},
      {"edit item 5",
       {"4", "5", "", "0", "0"},
       {"menu", "blank", "edit menu", "edit item 5", "edit menu", "menu"}},
      {"edit item 6",
       {"4", "6", "", "0", "0"},
       {"menu", "blank", "edit menu", "edit item 6", "edit menu", "menu"}},
  };
  // Names are compared as a whole list, so a missing or extra blank screen fails just like a wrong
  // screen.
  for (const TransitionCase& c : kTestCases) {
    Lines screens = RunHelp(c.answers);
    Lines names;
    for (const std::string& screen : screens) names.push_back(Identify(screen));
    EXPECT_EQ(names, c.screens) << c.name;
  }
}

TEST(ModuleHelpMenuTest, EveryScreenFitsEightyColumns) {
  // One visit to every screen of the help.
  const Lines kTour = {"1",  "",  "3", "",  "5", "",  "6", "",                // topics
                       "2",  "1", "",  "2", "",  "3", "",  "5", "", "6", "",  // option screens
                       "4",  "1", "",  "2", "",  "0",                         // questionnaire items
                       "-1", "1", "",  "2", "",  "3", "",  "4", "", "5", "", "6", "",  // edit items
                       "-1", "",  "0", "0"};
  // The tour visits the four topics, then options 1, 2, 3, 5 and 6, then option 4 with both
  // questionnaire items and 0 back to the options help. It goes on with -1 to the edit help, all
  // six edit items, and -1 again to reach the options prompt screen. It ends with Return to the
  // options help and 0 twice to leave.
  std::string output;
  Lines screens = RunHelp(kTour, true, &output);
  // A set, so screens seen more than once, such as the menus and the blank screen, count once.
  std::set<std::string> visited;
  for (const std::string& screen : screens) visited.insert(Identify(screen));
  EXPECT_EQ(visited.size(), 23u);  // 20 help screens, "menu", "options prompt", "blank"
  // An unrecognised screen would also raise the count, so each name is checked to point it out.
  for (const std::string& name : visited) EXPECT_FALSE(name.starts_with("unknown")) << name;

  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && line.front() == '\f') line.erase(0, 1);
    // size counts bytes, which equals columns for this ASCII text; a line of exactly 80 passes.
    EXPECT_LE(line.size(), 80u) << line;
  }
}

}  // namespace
}  // namespace kesta::module::help
