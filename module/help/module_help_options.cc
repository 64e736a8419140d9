// The options menu help screen, its six option help screens and the two questionnaire
// item help screens that option help screen 4 leads to.

#include <span>

#include "module/help/module_help_screens.h"

namespace kesta::module::help::training {

namespace {

// Text of the options menu help screen, drawn by ShowOptionsMenu after a clear. Its last line runs
// on into kOptionsMenuPrompt, which completes the sentence on the prompt line. OptionsMenuLines in
// the test file copies every line, so an edit here has to be repeated there.
constexpr std::string_view kOptionsMenu[] = {
    Rule<'-', 79>(),
    "MODULE HELP/TRAINING MENU OPTION #2. MODULE OPTIONS MENU:",
    "       (Appears at Bottom of MODULE Screen)",
    Rule<'-', 57>(),
    "",
    Rule<'.', 78>(),
    "OPTIONS:              1. ENTER/REENTER ALL INFORMATION",
    "                      2. MODULE UTILITIES/EDIT MENU",
    "                      3. RETURN TO MAIN MENU (NOT SAVING NEW DATA)",
    "                      4. QUESTIONNAIRE PRINT MENU",
    "                      5. RETURN TO MAIN MENU (WILL SAVE NEW DATA)",
    Rule<'-', 79>(),
    "TYPE OPTION # DESIRED & PRESS RETURN (Just Press Return to Print Report):..",
    Rule<'.', 78>(),
    "           Use Option 6. for Explanation of Printing Report",
    "",
    "",
    Rule<'-', 79>(),
    "Type Number of OPTION DESIRED for EXPLANATION and Press Return or",
};
// Read as a number by ShowOptionsMenu. The test scripts show a bare Return reading as 0, which
// goes back to the help/training menu.
constexpr std::string_view kOptionsMenuPrompt =
    "                         Just Press Return for MODULE HELP/TRAINING MENU:.. ";

// Help text for option 1. Each heading is underlined by a rule exactly as long as the heading:
// here a 40-character heading gets a 40-hyphen rule. The test frame checks that length and the
// number of lines in each paragraph, so a reworded heading or a paragraph of a different length
// must be matched in the test.
constexpr std::string_view kOption1[] = {
    Rule<'-', 78>(),
    "OPTION #1. ENTER/REENTER ALL INFORMATION",
    Rule<'-', 40>(),
    "",
    "     This Option asks for ALL the information of the Module, screen by",
    "screen, starting with the Economic Assumptions.  Every input screen ends",
    "with the choice:",
    "",
    "        CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN",
    "",
    "     After an input error, Type 1 and Press Return and the whole screen is",
    "entered again (just Press Return at each figure that is right), or correct",
    "that line later with Option #2, the MODULE UTILITIES/EDIT MENU.",
    "",
    Rule<'-', 79>(),
};

// Help text for option 2. The test frame expects a three-line paragraph, a blank line and a
// six-line paragraph between the rules.
constexpr std::string_view kOption2[] = {
    Rule<'-', 78>(),
    "OPTION #2. EDIT SELECTED INFORMATION",
    Rule<'-', 36>(),
    "",
    "     Selected data are edited as the UTILITIES/EDIT MENU shows: Type the",
    "Item Number, or the Questionnaire Line Number such as J4, and Press Return.",
    "Each figure must be entered in total (the whole new amount, not the change).",
    "",
    "     Edited data are kept in memory only: returning to the MAIN MENU with",
    "Option #3 does not save them, Option #5 saves them.  At the UTILITIES/EDIT",
    "MENU, Item #4 changes the Mode and Item #3 deletes all data of the analysis",
    "(only when you Type 1 to confirm).  Improper input shows an ENTRY ERROR",
    "message with its possible causes.  Every UTILITIES/EDIT MENU item is",
    "explained under Item #4 of this MODULE HELP/TRAINING MENU.",
    "",
    Rule<'-', 79>(),
};

// Help text for option 3, one three-line paragraph in the test frame.
constexpr std::string_view kOption3[] = {
    Rule<'-', 78>(),
    "OPTION #3. RETURN TO MAIN MENU (NOT SAVING NEW DATA)",
    Rule<'-', 52>(),
    "",
    "     Type 3 and Press Return to return to the MAIN MENU WITHOUT SAVING any",
    "new or changed data.  The data kept are those last saved with Option #5;",
    "whatever was entered or changed since then is not kept.",
    "",
    Rule<'-', 79>(),
};

// Help text for option 5, one four-line paragraph in the test frame.
constexpr std::string_view kOption5[] = {
    Rule<'-', 78>(),
    "OPTION #5. RETURN TO MAIN MENU (WILL SAVE NEW DATA)",
    Rule<'-', 51>(),
    "",
    "     Type 5 and Press Return to SAVE all new or changed data to the data",
    "files and return to the MAIN MENU; the saved data are used the next time",
    "the Module is started.  To leave WITHOUT SAVING, use Option #3.  (In",
    "Demonstration Mode nothing is saved: the sample data are always used.)",
    "",
    Rule<'-', 79>(),
};

// Help text for option 6, which the options menu copy above mentions only in its note line. The
// tests compare it whole, so every character here is fixed, including the hyphens that underline
// the heading on the second line.
constexpr std::string_view kOption6[] = {
    Rule<'-', 78>(),
    "OPTION #6. PRINT ILLUSTRATION (Will NOT appear in regular Options Menu. You",
    "-----------------------------  only need to Press Return to Print Report)",
    "",
    "  WHEN THIS OPTION IS CHOOSEN, THE FOLLOWING ITEMS APPEAR-",
    Rule<'.', 78>(),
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
    Rule<'.', 78>(),
    "MAKE SURE PRINTER IS ON AND PAPER IS READY - PRESS RETURN & REPORT WILL PRINT",
    "",
    Rule<'-', 79>(),
};

// Prompt shared by the five option screens. ShowOption ignores whatever is typed at it.
constexpr std::string_view kOptionPrompt = "Press Return for MODULE OPTIONS MENU:....  ";

// Text of the option 4 screen, a copy of the questionnaire print menu. Unlike the other option
// screens it takes a real choice: its last line runs on into kQuestionnaireMenuPrompt, and
// ShowQuestionnaireMenu branches on the answer.
constexpr std::string_view kQuestionnaireMenu[] = {
    Rule<'-', 78>(),
    "OPTION #4. QUESTIONNAIRE PRINT MENU",
    Rule<'-', 35>(),
    "  WHEN THIS OPTION IS CHOOSEN, THE FOLLOWING MENU APPEARS-",
    Rule<'.', 78>(),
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
    Rule<'-', 79>(),
    "Type Number of OPTION DESIRED for EXPLANATION and Press Return or",
};
// Return (read as 0) or any number above 2 at this prompt leads back to the options menu help.
constexpr std::string_view kQuestionnaireMenuPrompt =
    "                               Just Press Return for MODULE OPTIONS MENU:.. ";

// Help text for questionnaire item 1. It has no closing rule of its own because
// kQuestionnaireItemEnd is drawn after it.
constexpr std::string_view kQuestionnaireItem1[] = {
    Rule<'-', 78>(),
    "QUESTIONNAIRE PRINT MENU #1 - INSURANCE INFORMATION DATA SHEET",
    Rule<'-', 62>(),
    "",
    "   This Option prints a one page BLANK form for recording ALL your Life and",
    "   Disability Insurance Policies.  Complete it, update it as necessary and",
    "   keep it in a safe place that your family knows: if something happens to",
    "   you, this information is needed to find out what benefits there are.  A",
    "   printer error is shown on the screen and nothing is lost; just print again.",
};

// Help text for questionnaire item 2, 13 lines against item 1's 9, closed by the same
// kQuestionnaireItemEnd.
constexpr std::string_view kQuestionnaireItem2[] = {
    Rule<'-', 78>(),
    "QUESTIONNAIRE PRINT MENU #2 - DISABILITY INSURANCE QUESTIONNAIRE",
    Rule<'-', 64>(),
    "",
    "   The Questionnaire on your Income Protection Requirements asks for the",
    "   data on your situation if you were disabled.",
    "",
    "   This Option prints the 2 page Questionnaire.  The printer stops between",
    "   the pages and goes on with page 2 when you Press Return.  In CURRENT Mode",
    "   a BLANK Questionnaire is printed; in CURRENT VS PROPOSED Mode it is printed",
    "   with the CURRENT DATA NOTED for reference.  Which of the two will print is",
    "   shown on the Option #2 line of the menu.  To change the Mode, use Item #4",
    "   of the UTILITIES/EDIT MENU.",
};

// Closes both questionnaire item help screens.
constexpr std::string_view kQuestionnaireItemEnd[] = {
    "",
    "   At Questionnaire Print Menu, just Pressing Return will Return you to the",
    "   Planning Module Main Screen Noted.",
    "",
    Rule<'-', 78>(),
};
// The answer is ignored: ShowQuestionnaireItem always returns to the questionnaire print menu.
constexpr std::string_view kQuestionnaireItemPrompt =
    "PRESS RETURN FOR QUESTIONNAIRE PRINT MENU:....  ";

// Maps an option number to its help text. Option 4 has no entry because it has its own screen, so
// 4 and every number other than 1, 2, 3 and 5 fall to the default and get option 6's text.
std::span<const std::string_view> OptionText(int option) {
  switch (option) {
    case 1:
      return kOption1;
    case 2:
      return kOption2;
    case 3:
      return kOption3;
    case 5:
      return kOption5;
    default:
      return kOption6;
  }
}

}  // namespace

// Draws the options menu help, reads one number and picks the next screen. Worked cases: 0 or
// Return goes to the help/training menu, and 7 or 6.5 redraws this screen. 1 to 6 go to kOption1
// to kOption6, with 4 reaching the questionnaire print menu. -1 or 2.5 go to the utilities/edit
// menu help.
Screen ShowOptionsMenu(Console& console) {
  // Clears on entry, so when an option screen or the questionnaire menu returns here, its text is
  // gone before the menu copy is drawn.
  console.Clear();
  console.Lines(kOptionsMenu);
  float answer = console.NumberPrompt(kOptionsMenuPrompt);
  // 0 returns before the clear below, so the help/training menu follows this screen with no empty
  // screen between them.
  if (answer == 0) return Screen::kMenu;
  // Clears for every other answer because the option screens draw without clearing. When this
  // screen comes back for an answer above 6, it clears again on entry, which leaves an empty
  // screen between the two copies, as the tests expect.
  console.Clear();
  // Checked before WholeChoice, which would also return 0 for these numbers and so send them to
  // the edit help.
  if (answer > 6) return Screen::kOptionsMenu;
  // Nth counts from kOption1, so option 3 becomes kOption3. This relies on kOption1 to kOption6
  // being consecutive in the Screen enum.
  if (int option = WholeChoice(answer, 6)) return Nth(Screen::kOption1, option);
  return Screen::kEditMenu;  // a negative number, a fraction
}

// Shows one option's help text and waits for any answer, then goes back to the options menu help,
// which clears the screen. The answer is not used: the tests type 9 here and still return.
Screen ShowOption(Console& console, int option) {
  console.Lines(OptionText(option));
  console.NumberPrompt(kOptionPrompt);
  return Screen::kOptionsMenu;
}

// Draws on the screen ShowOptionsMenu already cleared, so it does not clear first.
Screen ShowQuestionnaireMenu(Console& console) {
  console.Lines(kQuestionnaireMenu);
  float answer = console.NumberPrompt(kQuestionnaireMenuPrompt);
  // Both ways back to the options menu skip the clear, because ShowOptionsMenu clears on entry.
  if (answer == 0 || answer > 2) return Screen::kOptionsMenu;
  // Clears before either item screen, since ShowQuestionnaireItem draws without clearing.
  console.Clear();
  if (answer == 2) return Screen::kQuestionnaireItem2;
  return Screen::kQuestionnaireItem1;  // 1, a negative number, a fraction
}

// Shows item 2's text for item 2 and item 1's for any other value, then the shared closing lines
// and prompt. It then returns to the questionnaire print menu, whatever was answered.
Screen ShowQuestionnaireItem(Console& console, int item) {
  // Both arrays are turned into spans because their lengths differ (9 and 13 lines), and the
  // conditional operator has no common type for the two array types without them.
  console.Lines(item == 2 ? std::span<const std::string_view>(kQuestionnaireItem2)
                          : std::span<const std::string_view>(kQuestionnaireItem1));
  console.Lines(kQuestionnaireItemEnd);
  console.NumberPrompt(kQuestionnaireItemPrompt);
  // Cleared here because ShowQuestionnaireMenu does not clear before drawing.
  console.Clear();
  return Screen::kOption4;
}

}  // namespace kesta::module::help::training
