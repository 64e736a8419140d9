// The utilities/edit menu help screen and its six edit item help screens.

#include <span>

#include "module/help/module_help_screens.h"

namespace kesta::module::help::training {

namespace {

// The help copy of the utilities/edit menu, drawn after a clear. Its item 6 is only a note in the
// real menu, yet it still has a help screen here (kEditItem6).
constexpr std::string_view kEditMenu[] = {
    Rule<'-', 79>(),
    "MODULE HELP/TRAINING MENU OPTION #4. UTILITIES/EDIT MENU:",
    Rule<'-', 57>(),
    Rule<'.', 78>(),
    "EDITING DATA FOR //CURRENT MODE (SEE #4)// ANALYSIS",
    Rule<'-', 51>(),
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
    Rule<'-', 79>(),
    "ENTER ITEM DESIRED OR LINE NUMBER FROM QUESTIONNAIRE TO EDIT: ",
    Rule<'.', 78>(),
    "Type Number of ITEM DESIRED for EXPLANATION and Press Return or",
};
// The answer picks an item help screen, while 0 (just Return) goes back to the help/training menu.
constexpr std::string_view kEditMenuPrompt =
    "                         Just Press Return for MODULE HELP/TRAINING MENU:.. ";

// The way out of the utilities/edit menu help screen for an answer that names no item.
constexpr std::string_view kToOptionsMenuPrompt = "Press Return for MODULE OPTIONS MENU:....  ";

// The edit item help screens follow a line of 79 hyphens that the menu screen prints.
constexpr std::string_view kEditItem1[] = {
    "EDIT ITEM 1. ECONOMIC ASSUMPTIONS (F(1)-F(2))",
    Rule<'-', 45>(),
    "",
    "     This Option will require entering the two Economic Assumptions:",
    "",
    "          F(1) BEFORE-TAX Yield Rate",
    "          F(2) Marginal Tax Bracket",
    "",
    "     The calculated AFTER-TAX RATE which will be used in the computations",
    "     will be shown.",
    "",
    "     Guidelines for these items are found on the Questionnaire.",
    "",
    Rule<'-', 79>(),
};

// Item 2 has no extra detail, so its screen is the shortest of the six.
constexpr std::string_view kEditItem2[] = {
    "EDIT ITEM 2. EDIT COMPLETE - RETURN TO MODULE MENU SCREEN",
    Rule<'-', 57>(),
    "",
    "     This Option is used when the UTILITIES/EDIT items are completed to",
    "     The Income Protection Planning Module Screen and Options Menu.",
    "",
    "",
    Rule<'-', 79>(),
};

// Deletion happens only on the answer 1, and never to the saved files in demonstration
// mode; the text says so.
constexpr std::string_view kEditItem3[] = {
    "EDIT ITEM 3. DELETE ALL EXISTING DATA FOR THIS ANALYSIS",
    Rule<'-', 55>(),
    "",
    "  WHEN THIS OPTION IS CHOOSEN, THE FOLLOWING QUESTION APPEARS-",
    Rule<'.', 78>(),
    "ARE YOU SURE YOU WANT TO DELETE EXISTING DATA FOR THIS MODULE?",
    Rule<'-', 78>(),
    "TYPE 1 AND PRESS RETURN TO DELETE DATA or",
    "                          Just Press Return for Module Utilities/Edit Menu:....",
    Rule<'.', 78>(),
    "",
    "     If you are not sure, just Press Return and NOTHING is erased; the same",
    "goes for every answer but 1.  To erase ALL the data of this analysis, Type 1",
    "and Press Return, and the following message is shown:",
    "",
    "    ******  DELETING DATA FILES FOR THIS MODULE - WAIT FOR NEW SCREEN ******",
    "",
    "     When all data are erased, the MODULE SCREEN is shown.  Only the data of",
    "the Module in use are erased; in Demonstration Mode no saved file is erased.",
    "",
    Rule<'-', 79>(),
};

// This is the only item screen whose text starts right under its underline, with no blank line
// between.
constexpr std::string_view kEditItem4[] = {
    "EDIT ITEM 4. CHANGE MODE FROM //CURRENT MODE// TO //OTHER MODE// ANALYSIS",
    Rule<'-', 73>(),
    "     The Mode in use shows in two ways.  The MODULE SCREEN has ONE column of",
    "numbers in CURRENT Mode, and THREE columns, CURRENT, PROPOSED and CHANGE, in",
    "CURRENT VS PROPOSED Mode.",
    "",
    "     The heading of the UTILITIES/EDIT MENU names the Mode: EDITING DATA FOR",
    "CURRENT ANALYSIS or EDITING DATA FOR PROPOSED ANALYSIS.  Type 4 and Press",
    "Return to change to the other Mode; Type 4 again to change back.",
    "",
    "     Work always starts in the CURRENT situation Mode: enter things as they",
    "are now, without any change.  The Questionnaire printed in this Mode is",
    "BLANK, ready for the current figures.",
    "",
    "     The PROPOSED situation is used once the CURRENT data are entered: it is",
    "compared with the CURRENT situation to show the effect of a change, such as",
    "more disability insurance or a higher savings balance.",
    "",
    "     The Questionnaire printed in CURRENT VS PROPOSED Mode carries the",
    "CURRENT numbers for reference, beside the blanks for the PROPOSED ones.",
    "",
    Rule<'-', 79>(),
};

constexpr std::string_view kEditItem5[] = {
    "EDIT ITEM 5. HELP/TRAINING MENU",
    Rule<'-', 31>(),
    "",
    "     This Option starts the HELP/TRAINING for the INCOME PROTECTION PLANNING",
    "MODULE, the menu you are using now.  Help on the general items of the program",
    "is found at the MAIN MENU: UTILITIES, Option #4 (GENERAL HELP/TRAINING MENU).",
    "",
    "",
    Rule<'-', 79>(),
};

// The heading runs over two lines, so its underline is a literal run of hyphens sharing the second
// line with text. The entries it rejects, such as "J 4", are the same ones ItemOfEditChoice finds
// no item for.
constexpr std::string_view kEditItem6[] = {
    "EDIT ITEM 6. To Edit Specific Line Number (Will not have a Number in the",
    "-----------------------------------------  Module - Needs Questionnarie Line #)",
    "",
    "     Refer to the Questionnaire and Enter the Line Number WITHOUT the (),",
    "i.e. J(4) as J4, F(2) as F2 and J(5a) as J5A.",
    "",
    "     Do NOT Enter it as \"J 4\", \"J( 4)\" or \"J/4\": such an entry is not a",
    "Line Number.",
    "",
    "     With the Mode CURRENT, only CURRENT data are edited; with the Mode",
    "CURRENT VS PROPOSED, only PROPOSED data are edited (CURRENT data are shown).",
    "",
    "     Any number of Lines may be edited, one after the other.  Then Item #2",
    "(Edit Complete) returns you to the MODULE SCREEN and OPTIONS MENU.",
    "",
    "     A Line Number that is not valid shows **** ENTRY ERROR **** with a list",
    "of Possible Errors; Press Return there to go back to the EDIT MENU.",
    "",
    Rule<'-', 79>(),
};

// Every item screen ends with this prompt, and any answer leads back to the edit menu help screen.
constexpr std::string_view kEditItemPrompt = "Press Return for UTILITIES/EDIT MENU:....  ";

// Numbers other than 1 to 5, 6 included, fall to the default and get item 6's text.
std::span<const std::string_view> EditItemText(int item) {
  switch (item) {
    case 1:
      return kEditItem1;
    case 2:
      return kEditItem2;
    case 3:
      return kEditItem3;
    case 4:
      return kEditItem4;
    case 5:
      return kEditItem5;
    default:
      return kEditItem6;
  }
}

}  // namespace

// An answer of 0 returns to the help/training menu, and one above 6 redraws this screen. A whole
// number from 1 to 6 opens that item's screen. Anything else, such as -2 or 2.5, goes on to the
// options menu help screen after one more prompt.
Screen ShowEditMenu(Console& console) {
  console.Clear();
  console.Lines(kEditMenu);
  float answer = console.NumberPrompt(kEditMenuPrompt);
  if (answer == 0) return Screen::kMenu;
  console.Clear();
  // This is tested before WholeChoice, so 7 or 6.5 redraws the menu instead of reaching the
  // options menu path.
  if (answer > 6) return Screen::kEditMenu;
  // The rule is printed before WholeChoice decides, so the fallback path ends up with two rules in
  // a row.
  console.Rule(79);
  if (int item = WholeChoice(answer, 6)) return Nth(Screen::kEditItem1, item);
  // A negative number or a fraction names no item: on to the options menu help screen.
  console.Rule(79);
  // The answer is ignored, so any input moves on.
  console.NumberPrompt(kToOptionsMenuPrompt);
  return Screen::kOptionsMenu;
}

// Does not clear the screen: it continues the screen that ShowEditMenu cleared and ruled, and any
// answer returns to the edit menu help screen.
Screen ShowEditItem(Console& console, int item) {
  console.Lines(EditItemText(item));
  console.NumberPrompt(kEditItemPrompt);
  return Screen::kEditMenu;
}

}  // namespace kesta::module::help::training
