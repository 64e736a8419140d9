/*
 * Texts and row tables from which the module screen is printed in its three-column and one-column
 * layouts. Each value row pairs a label with a print mask and a pointer to a Situation member, so
 * one table can print the current and the proposed situation alike. In a mask, # marks a digit
 * place and the comma, point, $ and % stand where they are printed. The three-column layout has
 * five digit places before the point; the one-column layout has up to six.
 */
#ifndef KESTA_MODULE_SCREENS_MODULE_SCREEN_TEXTS_H_
#define KESTA_MODULE_SCREENS_MODULE_SCREEN_TEXTS_H_

#include <string_view>

#include "module/data/analysis_data.h"

namespace kesta::module::texts {

// A value row of the module screen: its label, its mask and the value it shows.
struct ValueRow {
  // 39 characters, so the value's mask starts in column 40 and lines up under the underline's
  // columns.
  std::string_view label;  // 39 characters
  std::string_view mask;
  // A member pointer, not a value, so the same row reads whichever situation it is applied to.
  float Situation::*value;
};

inline constexpr std::string_view kThreeColumnTitleDemonstration =
    "INCOME PROTECTION DEMONSTRATION MODULE    CURRENT     PROPOSED     CHANGE";
// Only regular mode uses this title, which is the one the test for a kept current-versus-proposed
// mode looks for.
inline constexpr std::string_view kThreeColumnTitleRegular =
    "INCOME PROTECTION ANALYSIS                CURRENT     PROPOSED     CHANGE";
inline constexpr std::string_view kThreeColumnUnderline =
    "--------------------------------------   ----------  ----------  ----------";
inline constexpr std::string_view kOneColumnTitleDemonstration =
    "INCOME PROTECTION DEMONSTRATION MODULE     CURRENT";
inline constexpr std::string_view kOneColumnTitleRegular =
    "INCOME PROTECTION MODULE                   CURRENT";
inline constexpr std::string_view kOneColumnUnderline =
    "--------------------------------------   -----------";

// 12 characters each, matching the 10 hyphens of a column plus 2 spaces between columns. For
// example 9000 prints as "  $ 9,000.00".
inline constexpr std::string_view kMoneyMask3 = "  $##,###.##";
inline constexpr std::string_view kAmountMask3 = "   ##,###.##";
inline constexpr std::string_view kRateMask3 = "      ##.##%";

// Lines 4 to 15 of the three-column layout.
inline constexpr ValueRow kThreeColumnRows[] = {
    {"   DESIRED INCOME PER MONTH:...........", kMoneyMask3, &Situation::j1},
    {"      PERSONAL INSURANCE AMOUNT:.......", kMoneyMask3, &Situation::j2},
    {"      SOCIAL SECURITY BENEFITS:........", kAmountMask3, &Situation::j3},
    {"      EMPLOYER BENEFITS:...............", kAmountMask3, &Situation::j4},
    {"      SPOUSE INCOME:...................", kAmountMask3, &Situation::j5a},
    {"      SAVINGS & INVESTMENTS:...........", kAmountMask3, &Situation::savings_income},
    {"        USING NET RATE OF RETURN:......", kRateMask3, &Situation::net_rate},
    {"      IRA, PENSION, ETC:...............", kAmountMask3, &Situation::ira_income},
    {"        USING NET RATE OF RETURN:......", kRateMask3, &Situation::net_rate},
    {"      REDUCTION IN EXPENSES:...........", kAmountMask3, &Situation::j8},
    {"      OTHER INCOME:....................", kAmountMask3, &Situation::j6},
    {"      OTHER BENEFITS:..................", kAmountMask3, &Situation::j7},
};
// Sits above the totals rows and spans the three value columns.
inline constexpr std::string_view kThreeColumnSeparator =
    "                                         ----------  ----------  ----------";

// The totals and excess rows have no ValueRow; only their labels are kept here.
inline constexpr std::string_view kTotalsLabel = "                TOTALS:................";
inline constexpr std::string_view kExcessLabel = "   AMOUNT EXCESS OR -DEFICIENCY:.......";

// One digit place wider than kMoneyMask3, so 153,898.25 fits here but not in the three-column
// layout.
inline constexpr std::string_view kMoneyMask1 = "  $###,###.##";

// Lines 4 to 8 of the one-column layout; the savings and IRA lines follow them.
inline constexpr ValueRow kOneColumnRowsBefore[] = {
    {"   DESIRED INCOME PER MONTH:...........", kMoneyMask1, &Situation::j1},
    {"      PERSONAL INSURANCE AMOUNT:.......", kMoneyMask1, &Situation::j2},
    {"      SOCIAL SECURITY BENEFITS:........", "    ##,###.##", &Situation::j3},
    {"      EMPLOYER BENEFITS:...............", "   ###,###.##", &Situation::j4},
    {"      SPOUSE INCOME:...................", "   ###,###.##", &Situation::j5a},
};
// Lines 11 to 13 of the one-column layout.
inline constexpr ValueRow kOneColumnRowsAfter[] = {
    {"      REDUCTION IN EXPENSES:...........", "   ###,###.##", &Situation::j8},
    {"      OTHER INCOME:....................", "   ###,###.##", &Situation::j6},
    {"      OTHER BENEFITS:..................", "   ###,###.##", &Situation::j7},
};
// A savings or IRA line in the one-column layout is built from four parts: start, rate, middle and
// amount. The start has 25 characters, the rate 6 (" 6.50%") and the middle 8, making the usual
// 39-character label.
inline constexpr std::string_view kSavingsLineStart = "      SAVINGS & INVEST (@";
inline constexpr std::string_view kIraLineStart = "      IRA, PENSION, ETC(@";
inline constexpr std::string_view kRateLineRateMask = "##.##%";
inline constexpr std::string_view kRateLineMiddle = " ):.....";
// 13 characters, like the other one-column masks. For example 938.17 prints as seven blanks
// followed by "938.17".
inline constexpr std::string_view kRateLineAmountMask = "   ###,###.##";
// 11 hyphens, one more than a three-column separator, to match the wider one-column masks.
inline constexpr std::string_view kOneColumnSeparator =
    "                                         -----------";

inline constexpr std::string_view kThreeColumnOptions[] = {
    "    OPTIONS:         1. ENTER/REENTER ALL INFORMATION",
    "    --------         2. MODULE UTILITIES/EDIT MENU",
    "                     3. RETURN TO MAIN MENU (NOT SAVING NEW DATA)",
    "                     4. QUESTIONNAIRE PRINT MENU",
    "                     5. RETURN TO MAIN MENU (SAVE NEW DATA)",
};
// The five choices are packed into three lines here, to keep the one-column screen at 21 lines.
inline constexpr std::string_view kOneColumnOptions[] = {
    "OPTIONS:                            3. RETURN TO MAIN MENU (NOT SAVE NEW DATA)",
    "    1. ENTER/REENTER INFORMATION    4. QUESTIONNAIRE PRINT MENU",
    "    2. MODULE UTILITIES/EDIT MENU   5. RETURN TO MAIN MENU (SAVE NEW DATA)",
};

// Ends with a blank; the typed answer is shown right after it on the same line.
inline constexpr std::string_view kOptionsPrompt =
    "TYPE OPTION # DESIRED & PRESS RETURN (Just Press Return to Print Report):.. ";
// Shown when the presentation flag is set; whatever is typed at it hands back to the main menu.
inline constexpr std::string_view kPresentationPrompt =
    ">>>>> Press Return to continue with AUTOMATIC PRESENTATION:..... ";

}  // namespace kesta::module::texts

#endif  // KESTA_MODULE_SCREENS_MODULE_SCREEN_TEXTS_H_
