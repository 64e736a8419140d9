/*
 * Texts for start-up: the intro banner, which is also shown at exit with the closing notice left
 * out, the start-up question and its prompt, and the three demonstration screens. The
 * demonstration screens are the suggested instructions, the introduction screen with the
 * presentation question, and the main menu explanation. Banner rows are all 79 characters wide,
 * and the tests check this. The instructions and explanation get their title and rules from the
 * screen-opening code, while the introduction screen carries its own title line and dashed lines
 * under a single rule from the console.
 */
#ifndef KESTA_MAIN_START_UP_TEXTS_H_
#define KESTA_MAIN_START_UP_TEXTS_H_

#include <string_view>

// Texts of the introduction: the intro banner (also shown at the exit), the start-up
// question and the three demonstration screens that follow it.
namespace kesta::main_program::texts {

// 40 asterisks separated by single blanks: 79 characters.
inline constexpr std::string_view kStarLine =
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *";

// KESTA in block letters between the frame's asterisks, within columns 11 to 69; the
// bottom row stands twice so that the letters are nine lines high.
inline constexpr std::string_view kBannerLetters[] = {
    "*          **     **   *********    *******    *********      ***             *",
    "*          **   **     **          **     **      ***        ** **            *",
    "*          ** **       **          **             ***       **   **           *",
    "*          ****        *******      *******       ***      **     **          *",
    "*          ****        *******            **      ***      *********          *",
    "*          ** **       **                 **      ***      **     **          *",
    "*          **   **     **          **     **      ***      **     **          *",
    "*          **     **   *********    *******       ***      **     **          *",
    "*          **     **   *********    *******       ***      **     **          *",
};

// The banner rows under the letters: a blank row, then the title and version centred between
// asterisks, each 79 characters wide like the letter rows.
inline constexpr std::string_view kBannerFrame[] = {
    "*                                                                             *",
    "*          INCOME PROTECTION (DISABILITY INSURANCE) FINANCIAL PLANNER         *",
    "*                                 Version 3.0                                 *",
};

// The distribution notice under the banner's rule.
inline constexpr std::string_view kDistributionNotice[] = {
    "  KESTA is distributed as Shareware. You may copy the program and give it to",
    "  others for their review, provided all of its files are copied unchanged and",
    "  no fee is charged. Continued use after the review requires registration.",
};

// The closing notice line of the introduction (left out at the exit).
inline constexpr std::string_view kClosingNotice =
    "  See MAIN MENU Option 4 to register, and Utilities Item 5 for the LICENSE.";

// The start-up question, shown under the banner; the prompt below reads the answer as a number.
inline constexpr std::string_view kStartUpQuestion =
    "Type 1 & Press Return for DEMONSTRATION Program or";
// Only a numeric answer equal to 1 chooses the demonstration; Return and any other number give the
// regular program. The trailing blanks are part of what the tests expect on screen.
inline constexpr std::string_view kStartUpPrompt =
    "                                 Just Press Return for REGULAR Program:....  ";

// The body of the first demonstration screen. The screen code draws a rule, the title and a rule
// above it, and one rule below, before the prompt that follows.
inline constexpr std::string_view kSuggestedInstructions[] = {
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
};
// The answer to this prompt is read as a number and not used; it only pauses the screen.
inline constexpr std::string_view kSuggestedInstructionsPrompt = "Press Return to Continue: ";

// The introduction screen as printed after one 80-column rule; its dashed lines are part of the
// text and match that rule's width.
inline constexpr std::string_view kIntroductionScreen[] = {
    "KESTA - INCOME PROTECTION FINANCIAL PLANNER - DEMO MODE  -  INTRODUCTION SCREEN",
    "--------------------------------------------------------------------------------",
    "",
    "                            TOLVERIN",
    "",
    "                                 * * * * * * *",
    "                                 *   KESTA   *",
    "                                 * * * * * * *",
    "",
    "     INCOME PROTECTION (DISABILITY INSURANCE) FINANCIAL PLANNER Version 3.0",
    "",
    "--------------------------------------------------------------------------------",
    "",
    "  For This DEMONSTRATION you have the Option for an AUTOMATIC PRESENTATION or",
    "  you may choose to proceed at your choice. If you have not reviewed the",
    "  program, suggest you use the AUTOMATIC PRESENTATION first. You may STOP",
    "  the Automatic Presentation when offered as that option. This will present",
    "  the MAIN MENU OF OPTIONS and allow you to proceed by your choice.",
    "",
    "--------------------------------------------------------------------------------",
    "Type 1 and Press Return for AUTOMATIC PRESENTATION or",
};
// An answer of 1 turns the automatic presentation on; any other number leaves it off. In both
// cases the tour step is reset to not started.
inline constexpr std::string_view kPresentationPrompt =
    "                             Just Press Return for MAIN MENU OF OPTIONS:..... ";

// The body of the explanation screen. A rule and a continue pause follow it, and the pause takes
// its stop form only when the presentation is on.
inline constexpr std::string_view kMainMenuExplanation[] = {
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
};

}  // namespace kesta::main_program::texts

#endif  // KESTA_MAIN_START_UP_TEXTS_H_
