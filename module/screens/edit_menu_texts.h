/*
 * Holds the fixed texts that the edit menu prints. Array texts are printed one line each, and the
 * dash rules drawn next to the headings are sized by the drawing code, not here. Prompts end in
 * spaces because the typed answer is echoed right after them.
 */
#ifndef KESTA_MODULE_SCREENS_EDIT_MENU_TEXTS_H_
#define KESTA_MODULE_SCREENS_EDIT_MENU_TEXTS_H_

#include <string_view>

// The texts of the utilities/edit menu, its item heading, the deletion dialogue and the
// entry error screen.
namespace kesta::module::edit_menu_texts {

// This text is 33 characters long, matching the Rule(33) drawn beneath it; changing the text means
// changing the rule length too.
inline constexpr std::string_view kCurrentHeading = "EDITING DATA FOR CURRENT ANALYSIS";
// This text is 34 characters long, matching the Rule(34) drawn beneath it.
inline constexpr std::string_view kProposedHeading = "EDITING DATA FOR PROPOSED ANALYSIS";

// Items 1 to 3, after the heading.
inline constexpr std::string_view kMenuTop[] = {
    "",
    "       1. ECONOMIC ASSUMPTIONS (F(1)-F(2))",
    "               (RATE OF RETURN - TAX BRACKET)",
    "",
    "       2. EDIT COMPLETE - RETURN TO MODULE MENU SCREEN",
    "",
    "       3. DELETE ALL EXISTING DATA FOR THIS ANALYSIS",
    "",
};

// Item 4 as shown in current mode, where choosing it switches to current versus proposed; in that
// mode kSwitchToCurrent is shown instead.
inline constexpr std::string_view kSwitchToProposed =
    "       4. CHANGE MODE FROM CURRENT TO CURRENT VS. PROPOSED ANALYSIS";
inline constexpr std::string_view kSwitchToCurrent =
    "       4. CHANGE MODE FROM CURRENT VS PROPOSED TO CURRENT ONLY ANALYSIS";

// Item 5 and the note on questionnaire keys.
inline constexpr std::string_view kMenuBottom[] = {
    "",
    "       5. MODULE HELP/TRAINING MENU",
    "",
    "       NOTE: To Edit Specific Line Number - Refer to Questionnaire",
    "             and Enter Line Number WITHOUT the () i.e. J(4) as J4",
    "",
};

inline constexpr std::string_view kMenuPrompt =
    "ENTER ITEM DESIRED OR LINE NUMBER FROM QUESTIONNAIRE TO EDIT: ";

// Shown before every single-item edit and before the entry error screen.
inline constexpr std::string_view kItemHeading =
    "EDITING DATA ITEMS: (NOTE: If Changing Data to 0, Type 1 & Press Return)";

// Deletion dialogue.
inline constexpr std::string_view kDeleteQuestion =
    "ARE YOU SURE YOU WANT TO DELETE EXISTING DATA FOR THIS MODULE?";
inline constexpr std::string_view kDeleteOffer = "TYPE 1 AND PRESS RETURN TO DELETE DATA or";
// Read with NumberPrompt; the menu deletes only when the number is exactly 1.
inline constexpr std::string_view kDeletePrompt =
    "                                  Just Press Return for Edit Menu:....  ";
// Printed with WaitLine before the data files are deleted.
inline constexpr std::string_view kDeleting =
    " ******  DELETEING DATA FILES FOR THIS MODULE - WAIT FOR NEW SCREEN  ******";

// Entry error screen.
inline constexpr std::string_view kEntryError[] = {
    "     **** ENTRY ERROR ****",
    "",
    "          ------------------------------------------------------------",
    "          Possible Error:       1. Questionnaire Line Number Incorrect",
    "",
    "                                2. Not an Option (Use 1 - 5  or Valid",
    "                                   Questionnaire Line Variable)",
    "",
    "                                3. Use Option #2 for Main Screen",
    "          ------------------------------------------------------------",
    "",
};
// Read with NumberPrompt, and the answer is ignored: any input returns to the menu.
inline constexpr std::string_view kEntryErrorPrompt =
    "     PRESS RETURN FOR EDIT MENU AND RECHECK INPUT:.......... ";

}  // namespace kesta::module::edit_menu_texts

#endif  // KESTA_MODULE_SCREENS_EDIT_MENU_TEXTS_H_
