#ifndef KESTA_MODULE_SCREENS_ENTRY_TEXTS_H_
#define KESTA_MODULE_SCREENS_ENTRY_TEXTS_H_

#include <string_view>

// The texts of the data entry screens around the items (each item's own texts are in its
// row of questionnaire_items.h): the economic assumptions screen, the screen start of the
// input screens, the spouse question and the basis line. Labels are followed on the same
// line by their value; prompts are printed exactly as they stand, trailing blanks included.
namespace kesta::module::entry_texts {

// The confirmation that closes every entry screen; exactly 1 shows the screen again.
inline constexpr std::string_view kConfirmPrompt =
    "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ";

// Economic assumptions screen, around the F1 and F2 blocks.
inline constexpr std::string_view kEconomicHeading =
    "ECONOMIC ASSUMPTIONS             (If Changing Data to 0, Type 1 & Press Return)";
inline constexpr std::string_view kCurrentAfterTaxRate =
    "   CURRENT AFTER-TAX RATE (To be Used in Computations):.... ";
inline constexpr std::string_view kProposedAfterTaxRate =
    "   PROPOSED AFTER-TAX RATE (To be Used in Computations):... ";
inline constexpr std::string_view kRateMask = "##.##%";

// Screen start of the input screens.
inline constexpr std::string_view kCurrentInputHeading =
    "CURRENT INCOME PROTECTION INPUT  (If Changing Data to 0, Type 1 & Press Return)";
inline constexpr std::string_view kProposedInputHeading =
    "PROPOSED INCOME PROTECTION INPUT (If Changing Data to 0, Type 1 & Press Return)";

// The spouse question of J5, before the J5A lines.
inline constexpr std::string_view kSpouseQuestion = "J(5)  WOULD SPOUSE WORK OR CONTINUE TO WORK?";
inline constexpr std::string_view kSpouseShowsIncome =
    "J(5)  CURRENT SITUATION SHOWS INCOME FROM SPOUSE.";
inline constexpr std::string_view kSpouseShowsNoIncome =
    "J(5)  CURRENT SITUATION SHOWS NO INCOME FROM SPOUSE.";
inline constexpr std::string_view kSpouseProposedQuestion =
    "      FOR PROPOSED, WOULD SPOUSE WORK OR CONTINUE TO WORK?";
inline constexpr std::string_view kSpousePrompt =
    "       IF YES=PRESS RETURN - IF NO=TYPE 1 AND PRESS RETURN   ";
inline constexpr std::string_view kSpouseNotApplicable = "J(5a)  NOT APPLICABLE";
inline constexpr std::string_view kSpouseContinuePrompt = "PRESS RETURN TO CONTINUE:....   ";

// Basis line of J9 and J10: the balance and the rate a monthly income was computed from.
inline constexpr std::string_view kBasisStart = "      (BASED ON $ ";
inline constexpr std::string_view kBasisBalanceMask = "#,###,###.##";
inline constexpr std::string_view kBasisMiddle = "  PROVIDING A  ";
inline constexpr std::string_view kBasisEnd = " AFTER-TAX RATE OF RETURN)";

}  // namespace kesta::module::entry_texts

#endif  // KESTA_MODULE_SCREENS_ENTRY_TEXTS_H_
