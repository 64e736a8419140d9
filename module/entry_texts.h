/*
 * Holds the fixed texts and print masks of the data entry screens as compile-time string views,
 * grouped by screen: the economic assumption rate lines, the input headings, the amount prompts
 * and the item blocks. The two structs bundle the four texts that one standard item or one balance
 * item needs. Labels shared by several items, such as the benefit labels, are declared once and
 * reused inside the item constants. Label and prompt widths are kept by padding with dots and
 * blanks, so the columns line up only while the padding stays as it is.
 */
#ifndef KESTA_MODULE_ENTRY_TEXTS_H_
#define KESTA_MODULE_ENTRY_TEXTS_H_

#include <string_view>

// The texts of the data entry screens: the economic assumptions screen, the screen start
// of the input screens and every item block. Labels are followed on the same line by
// their value; prompts are printed exactly as they stand, trailing blanks included.
namespace kesta::module::entry_texts {

// The confirmation that closes every entry screen; exactly 1 shows the screen again.
inline constexpr std::string_view kConfirmPrompt =
    "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ";

// Economic assumptions screen.
inline constexpr std::string_view kEconomicHeading =
    "ECONOMIC ASSUMPTIONS             (If Changing Data to 0, Type 1 & Press Return)";
inline constexpr std::string_view kF1Current =
    "F(1)  CURRENT BEFORE-TAX  Yield Rate:.................. % ";
inline constexpr std::string_view kF1CurrentPrompt =
    "      NEW CURRENT RATE or Press Return for SAME:....... % ";
inline constexpr std::string_view kF1Proposed =
    "    * PROPOSED BEFORE-TAX YIELD RATE:.................. % ";
// Current prompts say SAME and proposed prompts say *SAME, echoing the asterisk that marks each
// proposed label.
inline constexpr std::string_view kF1ProposedPrompt =
    "      NEW PROPOSED RATE or Press Return for *SAME:..... % ";
inline constexpr std::string_view kF1Mask = "##.##";
// Unlike the F1 labels, the F2 labels stop at the % sign with no trailing blank, so whatever
// follows them starts right after the sign.
inline constexpr std::string_view kF2Current =
    "F(2)  CURRENT Marginal Tax Bracket:.................... %";
inline constexpr std::string_view kF2CurrentPrompt =
    "      NEW CURRENT BRACKET or Press Return for SAME:.... % ";
inline constexpr std::string_view kF2Proposed =
    "    * PROPOSED Marginal Tax Bracket:................... %";
inline constexpr std::string_view kF2ProposedPrompt =
    "      NEW PROPOSED BRACKET or Press Return for *SAME:.. % ";
// This mask has one '#' more before the point than kF1Mask.
inline constexpr std::string_view kF2Mask = "###.##";
// The dot runs differ by one to offset CURRENT against the longer PROPOSED, so both after-tax
// labels have the same length.
inline constexpr std::string_view kCurrentAfterTaxRate =
    "   CURRENT AFTER-TAX RATE (To be Used in Computations):.... ";
inline constexpr std::string_view kProposedAfterTaxRate =
    "   PROPOSED AFTER-TAX RATE (To be Used in Computations):... ";
// Unlike the F1 and F2 masks, this one carries the % sign itself, and the after-tax labels end
// without one.
inline constexpr std::string_view kRateMask = "##.##%";

// Screen start of the input screens.
inline constexpr std::string_view kCurrentInputHeading =
    "CURRENT INCOME PROTECTION INPUT  (If Changing Data to 0, Type 1 & Press Return)";
// This heading has one blank fewer before the parenthesis than the current heading, so both
// headings have the same width.
inline constexpr std::string_view kProposedInputHeading =
    "PROPOSED INCOME PROTECTION INPUT (If Changing Data to 0, Type 1 & Press Return)";

// Amount prompts: the standard, savings and pension blocks ask with the narrow forms,
// the spouse and other income blocks with the wide ones.
inline constexpr std::string_view kNewCurrentAmount =
    "      NEW CURRENT AMOUNT or Press Return for SAME:........ $  ";
inline constexpr std::string_view kNewProposedAmount =
    "      NEW PROPOSED AMOUNT or Press Return for *SAME:...... $  ";
// The wide forms end in four blanks instead of two, which leaves more room before the typed
// answer.
inline constexpr std::string_view kEnterNewAmountWide =
    "      Enter NEW AMOUNT or Press Return for SAME:.......... $    ";
inline constexpr std::string_view kNewProposedAmountWide =
    "      NEW PROPOSED AMOUNT or Press Return for *SAME:...... $    ";

// Standard item blocks J1, J2, J3, J4, J7 and J8.
struct StandardItemTexts {
  std::string_view heading;
  std::string_view current_label;
  std::string_view proposed_label;
  // J1 to J4 use "######.##", while J7 and J8 use one '#' fewer.
  std::string_view mask;
};

inline constexpr std::string_view kSuggestSixtyPercent =
    "      (SUGGEST AT LEAST 60% OF TOTAL CURRENT MONTHLY INCOME)";
// kProposedBenefits is the shared proposed label of J2, J3, J4 and J7. kCurrentBenefits below
// serves J3, J4 and J7, while J2 has its own current label.
inline constexpr std::string_view kProposedBenefits =
    "        * PROPOSED MONTHLY INCOME BENEFITS:............... $";
inline constexpr std::string_view kCurrentBenefits =
    "          CURRENT MONTHLY INCOME BENEFITS:................ $";

// Values follow the struct's field order: heading, current label, proposed label, mask. J1 has its
// own label for both situations.
inline constexpr StandardItemTexts kJ1Texts = {
    "J(1)  DESIRED MONTHLY INCOME, IF DISABLED:",
    "          CURRENT DESIRED MONTHLY INCOME NOTED IS:........ $",
    "        * PROPOSED DESIRED MONTHLY INCOME NOTED IS:....... $", "######.##"};
inline constexpr StandardItemTexts kJ2Texts = {
    "J(2)  PERSONAL DISABILITY INSURANCE BENEFITS:",
    "          CURRENT INCOME BENEFITS PAYABLE PER MONTH:...... $", kProposedBenefits, "######.##"};
inline constexpr StandardItemTexts kJ3Texts = {
    "J(3)  SOCIAL SECURITY DISABILITY BENEFITS:", kCurrentBenefits, kProposedBenefits, "######.##"};
inline constexpr StandardItemTexts kJ4Texts = {"J(4)  EMPLOYER PROVIDED DISABILITY BENEFITS:",
                                               kCurrentBenefits, kProposedBenefits, "######.##"};
inline constexpr StandardItemTexts kJ7Texts = {
    "J(7)  OTHER PROVIDED DISABILITY BENEFITS:", kCurrentBenefits, kProposedBenefits, "#####.##"};
// J8 has its own labels, like J1, but shares J7's narrower mask.
inline constexpr StandardItemTexts kJ8Texts = {
    "J(8)  REDUCTION IN MONTHLY EXPENSES (IF DISABLED):",
    "          CURRENT MONTHLY REDUCTION AMOUNT:............... $",
    "        * PROPOSED MONTHLY REDUCTION AMOUNT:.............. $", "#####.##"};

// Spouse block J5 and J5A.
inline constexpr std::string_view kSpouseQuestion = "J(5)  WOULD SPOUSE WORK OR CONTINUE TO WORK?";
inline constexpr std::string_view kSpouseShowsIncome =
    "J(5)  CURRENT SITUATION SHOWS INCOME FROM SPOUSE.";
inline constexpr std::string_view kSpouseShowsNoIncome =
    "J(5)  CURRENT SITUATION SHOWS NO INCOME FROM SPOUSE.";
inline constexpr std::string_view kSpouseProposedQuestion =
    "      FOR PROPOSED, WOULD SPOUSE WORK OR CONTINUE TO WORK?";
// Just Return answers yes; only typing 1 answers no.
inline constexpr std::string_view kSpousePrompt =
    "       IF YES=PRESS RETURN - IF NO=TYPE 1 AND PRESS RETURN   ";
inline constexpr std::string_view kSpouseNotApplicable = "J(5a)  NOT APPLICABLE";
inline constexpr std::string_view kSpouseCurrent =
    "J(5a) SPOUSE'S CURRENT MONTHLY INCOME NOTED IS:........... $ ";
inline constexpr std::string_view kSpouseCurrentMask = "######.##";
inline constexpr std::string_view kSpouseProposed =
    "    * SPOUSE'S PROPOSED INCOME NOW NOTED IS:.............. $";
// This mask has one '#' more before the point than kSpouseCurrentMask.
inline constexpr std::string_view kSpouseProposedMask = "#######.##";
// The trailing blanks are part of the prompt and are printed as they stand.
inline constexpr std::string_view kSpouseContinuePrompt = "PRESS RETURN TO CONTINUE:....   ";

// Other income block J6.
inline constexpr std::string_view kOtherIncomeCurrent =
    "J(6)  MONTHLY OTHER CURRENT INCOME (RENTS, ROYALTIES, ETC) $ ";
inline constexpr std::string_view kOtherIncomeProposed =
    "    * MONTHLY PROPOSED OTHER INCOME:...................... $ ";

// Savings block J9 and pension block J10.
struct BalanceItemTexts {
  // Of the four texts, only proposed_balance carries the leading asterisk that marks proposed
  // lines.
  std::string_view current_balance;
  std::string_view current_income;
  std::string_view proposed_balance;
  std::string_view proposed_income;
};

inline constexpr BalanceItemTexts kSavingsTexts = {
    "J(9)  CURRENT TOTAL SAVINGS AND INVESTMENTS:.............. $",
    "      CURRENT MONTHLY INCOME ON SAVINGS & INV:............ $",
    "    * PROPOSED TOTAL SAVINGS AND INVESTMENTS:............. $",
    "      PROPOSED CLIENT MONTHLY INCOME ON SAVINGS & INV:.... $"};
// "J(10)" is followed by one blank where "J(9)" has two, so both balance labels start their words
// in the same column.
inline constexpr BalanceItemTexts kPensionTexts = {
    "J(10) CURRENT TOTAL IRA, KEOGH, VESTED PENSION, ETC.:..... $",
    "      CURRENT MONTHLY INCOME ON IRA, PENSION, ETC:........ $",
    "    * PROPOSED TOTAL IRA, KEOGH, VESTED PENSION, ETC.:.... $",
    "      PROPOSED MONTHLY INCOME ON IRA, PENSION, ETC:....... $"};
// This mask has the same width as the J1 to J4 mask and kSpouseCurrentMask.
inline constexpr std::string_view kAmountMask = "######.##";

// Basis line: the balance and the rate a monthly income was computed from.
inline constexpr std::string_view kBasisStart = "      (BASED ON $ ";
// This is the only mask in these texts with thousands commas; kBasisStart, kBasisMiddle and
// kBasisEnd surround the balance and the rate.
inline constexpr std::string_view kBasisBalanceMask = "#,###,###.##";
inline constexpr std::string_view kBasisMiddle = "  PROVIDING A  ";
inline constexpr std::string_view kBasisEnd = " AFTER-TAX RATE OF RETURN)";

}  // namespace kesta::module::entry_texts

#endif  // KESTA_MODULE_ENTRY_TEXTS_H_
