/*
 * Holds the fixed wording of the main menu, the explanation shown before the planning module, the
 * loading line and the closing line. Each multi-line text is an array with one entry per screen
 * line, and empty entries give blank lines. Separate variants exist for the regular mode, for the
 * demonstration and for the running automatic presentation.
 */
#ifndef KESTA_MAIN_MAIN_MENU_TEXTS_H_
#define KESTA_MAIN_MAIN_MENU_TEXTS_H_

#include <string_view>

// Texts of the main menu, the module explanation screen, the hand-over and the exit.
namespace kesta::main_program::texts {

// The rule has 21 hyphens, one under each character of "MAIN MENU OF OPTIONS:". The empty entry
// leaves a blank line before the options.
inline constexpr std::string_view kMainMenuHeading[] = {
    "MAIN MENU OF OPTIONS:",
    "---------------------",
    "",
};

// Options 1 to 4, plain and marked for the automatic presentation.
struct MenuOption {
  std::string_view plain;
  // The marked form puts ">>>>> " in place of six of the leading spaces, so the option number
  // stays in the same column in both forms.
  std::string_view marked;
};
inline constexpr MenuOption kMainMenuOptions[] = {
    {"                   1 = Program Narrative Presentation.",
     "             >>>>> 1 = Program Narrative Presentation."},
    {"                   2 = INCOME PROTECTION FINANCIAL PLANNER MODULE",
     "             >>>>> 2 = INCOME PROTECTION FINANCIAL PLANNER MODULE"},
    {"                   3 = Main Utilities Options Menu.",
     "             >>>>> 3 = Main Utilities Options Menu."},
    {"                   4 = Customer Service and Order Information/Form.",
     "             >>>>> 4 = Customer Service and Order Information/Form."},
};

// Option 5: regular mode, demonstration without the presentation, during the presentation.
inline constexpr std::string_view kExitOptionRegular[] = {
    "                   5 = Exit KESTA Program.",
};
// The second entry carries on the sentence of the first and is indented to sit under its text.
inline constexpr std::string_view kExitOptionDemonstration[] = {
    "                   5 = Exit KESTA Demonstration Program. (To Use the Automatic",
    "                            Presentation, you must exit and Restart the Program)",
};
// Same wording as the demonstration form, without its restart hint.
inline constexpr std::string_view kExitOptionPresentation[] = {
    "                   5 = Exit KESTA Demonstration Program.",
};

// Shown when the presentation reaches option 1. Return goes on to the option, and z or Z is
// handled by the stop check.
inline constexpr std::string_view kFirstOptionPrompt =
    "Press Return for MAIN OPTION #1 (or Type z and Press Return to STOP):..... ";
// The typed number is echoed right after it, as in "Then Press Return:  2".
inline constexpr std::string_view kOptionPrompt =
    "Type Number of Option Desired, Then Press Return:  ";

// Empty entries at the start, between the paragraphs and at the end frame the text with blank
// lines.
inline constexpr std::string_view kModuleExplanation[] = {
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
// Presentation variant: only the module's current and proposed screen is shown, and printing is
// left to the other modes.
inline constexpr std::string_view kModuleExplanationPresentation[] = {
    "     For the Automatic Presentation we will only view the module screen for",
    "Current and Proposed Situation. You should review all the attributes and print",
    "the Questionnaire and Illustration from the Regular or Non-Automatic Demo Mode.",
};
// Demonstration variant: every feature of the module stays available with the sample numbers.
inline constexpr std::string_view kModuleExplanationDemonstration[] = {
    "     In this Demonstration you may review every feature of the module: enter",
    "and edit data, change modes, and print the Questionnaire and Illustration with",
    "the sample numbers. To prepare the analysis of your own situation, exit and",
    "restart the program and choose the REGULAR Mode.",
};
inline constexpr std::string_view kModulePrompt =
    "Press Return for INCOME PROTECTION PLANNING MODULE:......   ";
// Used instead of kModulePrompt while the presentation prompts. A stop letter typed here still
// loads the module.
inline constexpr std::string_view kModulePresentationPrompt =
    "Press Return for INCOME PROTECT MODULE (or Type z and Press Return to STOP):. ";

// The only text of the loading screen, shown after three blank lines just before the module takes
// over.
inline constexpr std::string_view kLoadingModule =
    "------- LOADING INCOME PROTECTION PLANNING MODULE, WAIT FOR NEW SCREEN -------";

// The leading space indents the closing line by one column.
inline constexpr std::string_view kTurnOff = " You may turn off your system. Thank You.";

}  // namespace kesta::main_program::texts

#endif  // KESTA_MAIN_MAIN_MENU_TEXTS_H_
