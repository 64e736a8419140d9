#ifndef KESTA_MODULE_SCREENS_QUESTIONNAIRE_ITEMS_H_
#define KESTA_MODULE_SCREENS_QUESTIONNAIRE_ITEMS_H_

#include <string_view>

#include "module/data/analysis_data.h"

// The questionnaire items the data entry screens ask for and the utilities/edit menu opens
// by their key: one row each, with everything the entry screens need to know of an item.
namespace kesta::module {

// How an item's block shows it and asks for it (item_blocks.cc).
enum class Block {
  kAmount,   // the heading, if any, then the value lines and one amount prompt
  kSpouse,   // J5: the spouse question, then J5A's lines unless the answer is no
  kBalance,  // a balance, and the monthly income it gives at the after-tax rate
  kRate,     // an economic assumption; the after-tax rates follow each answer
};

// When a block shows a blank line before or after itself. kInSequence: on the screens of
// the data entry sequence, not as a single-item edit.
enum class Blank { kNever, kAlways, kInCurrentMode, kInProposedMode, kInSequence };

// One questionnaire item. Labels are followed on the same line by their value; prompts
// are printed exactly as they stand, trailing blanks included. The current mode asks for
// the current value, the current versus proposed mode for the proposed one.
struct QuestionnaireItem {
  std::string_view key;     // as typed at the utilities/edit menu ("j1" too)
  float Situation::*value;  // what the answer sets, in the situation of the mode
  Block block;
  std::string_view heading = {};            // the first line, if the item has one
  std::string_view current_mode_note = {};  // below the heading, in current mode only
  std::string_view current_label = {};
  std::string_view current_prompt = {};  // for the current value, in current mode
  std::string_view proposed_label = {};
  std::string_view proposed_prompt = {};  // for the proposed value
  std::string_view mask = {};             // of the values (and of a balance's incomes)
  std::string_view proposed_mask = {};    // of the proposed value, where it differs
  // Balances: the monthly income the balance gives, and its labels.
  float Situation::*income = nullptr;
  std::string_view current_income_label = {};
  std::string_view proposed_income_label = {};
  Blank blank_before = Blank::kNever;
  Blank blank_after = Blank::kNever;
};

// Texts that several items share.
namespace item_texts {

// The amount prompts: the standard and balance items ask with the narrow forms, the spouse
// and other income items with the wide ones.
inline constexpr std::string_view kNewCurrentAmount =
    "      NEW CURRENT AMOUNT or Press Return for SAME:........ $  ";
inline constexpr std::string_view kNewProposedAmount =
    "      NEW PROPOSED AMOUNT or Press Return for *SAME:...... $  ";
inline constexpr std::string_view kEnterNewAmountWide =
    "      Enter NEW AMOUNT or Press Return for SAME:.......... $    ";
inline constexpr std::string_view kNewProposedAmountWide =
    "      NEW PROPOSED AMOUNT or Press Return for *SAME:...... $    ";

inline constexpr std::string_view kCurrentBenefits =
    "          CURRENT MONTHLY INCOME BENEFITS:................ $";
inline constexpr std::string_view kProposedBenefits =
    "        * PROPOSED MONTHLY INCOME BENEFITS:............... $";
inline constexpr std::string_view kAmountMask = "######.##";
inline constexpr std::string_view kSmallAmountMask = "#####.##";

}  // namespace item_texts

// In questionnaire order; the data entry screens show them in this order too.
inline constexpr QuestionnaireItem kQuestionnaireItems[] = {
    {.key = "J1",
     .value = &Situation::j1,
     .block = Block::kAmount,
     .heading = "J(1)  DESIRED MONTHLY INCOME, IF DISABLED:",
     .current_mode_note = "      (SUGGEST AT LEAST 60% OF TOTAL CURRENT MONTHLY INCOME)",
     .current_label = "          CURRENT DESIRED MONTHLY INCOME NOTED IS:........ $",
     .current_prompt = item_texts::kNewCurrentAmount,
     .proposed_label = "        * PROPOSED DESIRED MONTHLY INCOME NOTED IS:....... $",
     .proposed_prompt = item_texts::kNewProposedAmount,
     .mask = item_texts::kAmountMask},
    {.key = "J2",
     .value = &Situation::j2,
     .block = Block::kAmount,
     .heading = "J(2)  PERSONAL DISABILITY INSURANCE BENEFITS:",
     .current_label = "          CURRENT INCOME BENEFITS PAYABLE PER MONTH:...... $",
     .current_prompt = item_texts::kNewCurrentAmount,
     .proposed_label = item_texts::kProposedBenefits,
     .proposed_prompt = item_texts::kNewProposedAmount,
     .mask = item_texts::kAmountMask,
     .blank_before = Blank::kInSequence},
    {.key = "J3",
     .value = &Situation::j3,
     .block = Block::kAmount,
     .heading = "J(3)  SOCIAL SECURITY DISABILITY BENEFITS:",
     .current_label = item_texts::kCurrentBenefits,
     .current_prompt = item_texts::kNewCurrentAmount,
     .proposed_label = item_texts::kProposedBenefits,
     .proposed_prompt = item_texts::kNewProposedAmount,
     .mask = item_texts::kAmountMask,
     .blank_before = Blank::kInSequence},
    {.key = "J4",
     .value = &Situation::j4,
     .block = Block::kAmount,
     .heading = "J(4)  EMPLOYER PROVIDED DISABILITY BENEFITS:",
     .current_label = item_texts::kCurrentBenefits,
     .current_prompt = item_texts::kNewCurrentAmount,
     .proposed_label = item_texts::kProposedBenefits,
     .proposed_prompt = item_texts::kNewProposedAmount,
     .mask = item_texts::kAmountMask,
     .blank_before = Blank::kInSequence},
    // The question alone: its texts are the spouse block's (entry_texts.h).
    {.key = "J5", .value = &Situation::j5a, .block = Block::kSpouse},
    {.key = "J5A",
     .value = &Situation::j5a,
     .block = Block::kAmount,
     .current_label = "J(5a) SPOUSE'S CURRENT MONTHLY INCOME NOTED IS:........... $ ",
     .current_prompt = item_texts::kEnterNewAmountWide,
     .proposed_label = "    * SPOUSE'S PROPOSED INCOME NOW NOTED IS:.............. $",
     .proposed_prompt = item_texts::kNewProposedAmountWide,
     .mask = item_texts::kAmountMask,
     .proposed_mask = "#######.##"},
    {.key = "J6",
     .value = &Situation::j6,
     .block = Block::kAmount,
     .current_label = "J(6)  MONTHLY OTHER CURRENT INCOME (RENTS, ROYALTIES, ETC) $ ",
     .current_prompt = item_texts::kEnterNewAmountWide,
     .proposed_label = "    * MONTHLY PROPOSED OTHER INCOME:...................... $ ",
     .proposed_prompt = item_texts::kNewProposedAmountWide,
     .mask = item_texts::kAmountMask,
     .blank_before = Blank::kAlways,
     .blank_after = Blank::kAlways},
    {.key = "J7",
     .value = &Situation::j7,
     .block = Block::kAmount,
     .heading = "J(7)  OTHER PROVIDED DISABILITY BENEFITS:",
     .current_label = item_texts::kCurrentBenefits,
     .current_prompt = item_texts::kNewCurrentAmount,
     .proposed_label = item_texts::kProposedBenefits,
     .proposed_prompt = item_texts::kNewProposedAmount,
     .mask = item_texts::kSmallAmountMask},
    {.key = "J8",
     .value = &Situation::j8,
     .block = Block::kAmount,
     .heading = "J(8)  REDUCTION IN MONTHLY EXPENSES (IF DISABLED):",
     .current_label = "          CURRENT MONTHLY REDUCTION AMOUNT:............... $",
     .current_prompt = item_texts::kNewCurrentAmount,
     .proposed_label = "        * PROPOSED MONTHLY REDUCTION AMOUNT:.............. $",
     .proposed_prompt = item_texts::kNewProposedAmount,
     .mask = item_texts::kSmallAmountMask,
     .blank_before = Blank::kInSequence},
    {.key = "J9",
     .value = &Situation::j9,
     .block = Block::kBalance,
     .current_label = "J(9)  CURRENT TOTAL SAVINGS AND INVESTMENTS:.............. $",
     .current_prompt = item_texts::kNewCurrentAmount,
     .proposed_label = "    * PROPOSED TOTAL SAVINGS AND INVESTMENTS:............. $",
     .proposed_prompt = item_texts::kNewProposedAmount,
     .mask = item_texts::kAmountMask,
     .income = &Situation::savings_income,
     .current_income_label = "      CURRENT MONTHLY INCOME ON SAVINGS & INV:............ $",
     .proposed_income_label = "      PROPOSED CLIENT MONTHLY INCOME ON SAVINGS & INV:.... $",
     .blank_before = Blank::kAlways,
     .blank_after = Blank::kInSequence},
    {.key = "J10",
     .value = &Situation::j10,
     .block = Block::kBalance,
     .current_label = "J(10) CURRENT TOTAL IRA, KEOGH, VESTED PENSION, ETC.:..... $",
     .current_prompt = item_texts::kNewCurrentAmount,
     .proposed_label = "    * PROPOSED TOTAL IRA, KEOGH, VESTED PENSION, ETC.:.... $",
     .proposed_prompt = item_texts::kNewProposedAmount,
     .mask = item_texts::kAmountMask,
     .income = &Situation::ira_income,
     .current_income_label = "      CURRENT MONTHLY INCOME ON IRA, PENSION, ETC:........ $",
     .proposed_income_label = "      PROPOSED MONTHLY INCOME ON IRA, PENSION, ETC:....... $",
     .blank_after = Blank::kInProposedMode},
    {.key = "F1",
     .value = &Situation::f1,
     .block = Block::kRate,
     .current_label = "F(1)  CURRENT BEFORE-TAX  Yield Rate:.................. % ",
     .current_prompt = "      NEW CURRENT RATE or Press Return for SAME:....... % ",
     .proposed_label = "    * PROPOSED BEFORE-TAX YIELD RATE:.................. % ",
     .proposed_prompt = "      NEW PROPOSED RATE or Press Return for *SAME:..... % ",
     .mask = "##.##",
     .blank_after = Blank::kAlways},
    {.key = "F2",
     .value = &Situation::f2,
     .block = Block::kRate,
     .current_label = "F(2)  CURRENT Marginal Tax Bracket:.................... %",
     .current_prompt = "      NEW CURRENT BRACKET or Press Return for SAME:.... % ",
     .proposed_label = "    * PROPOSED Marginal Tax Bracket:................... %",
     .proposed_prompt = "      NEW PROPOSED BRACKET or Press Return for *SAME:.. % ",
     .mask = "###.##",
     .blank_after = Blank::kInCurrentMode},
};

// The item of `key`, for code that names an item: a key without a row does not compile.
consteval const QuestionnaireItem& ItemOf(std::string_view key) {
  for (const QuestionnaireItem& item : kQuestionnaireItems) {
    if (item.key == key) return item;
  }
  throw "no questionnaire item has this key";
}

// Whether `text` is `key` with its letters in lower case ("j5a" for "J5A").
constexpr bool IsLowerCaseKey(std::string_view text, std::string_view key) {
  if (text.size() != key.size()) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    const char c = key[i];
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (text[i] != lower) return false;
  }
  return true;
}

// The item an answer at the utilities/edit menu opens: the item whose key it is, in upper
// or in lower case ("J5A" or "j5a"; mixed case such as "J5a" opens nothing). Null for any
// other answer, the menu items "1" to "5" included.
constexpr const QuestionnaireItem* FindItem(std::string_view edit_choice) {
  for (const QuestionnaireItem& item : kQuestionnaireItems) {
    if (edit_choice == item.key || IsLowerCaseKey(edit_choice, item.key)) return &item;
  }
  return nullptr;
}

}  // namespace kesta::module

#endif  // KESTA_MODULE_SCREENS_QUESTIONNAIRE_ITEMS_H_
