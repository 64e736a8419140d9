/*
 * Builds the printed lines of the insurance data sheet and of the two questionnaire pages onto a
 * PrinterPage. The data sheet is a fixed list of text lines. The questionnaire pages are tables of
 * FormLine entries, each saying where the line starts, which kinds print it and, for item lines,
 * which Situation field to print beside it. AddFormLines walks a table with the settings, and
 * AddPageHeader picks the title by mode. The public Add functions close each form with empty lines
 * counted from the printer set-up and the kind.
 */
#include "module/help/questionnaire_forms.h"

#include <span>
#include <string_view>

#include "common/rule_text.h"

namespace kesta::module::help {
namespace {

// ---------------------------------------------------------------------------------------
// Insurance information data sheet

constexpr std::string_view kLifeRule =
    "         ------- ------- ----------- ---------- ------------- -----------------";
constexpr std::string_view kLifeNotesRule =
    "         ---------- ----------- ------------  ---------------------------------";
constexpr std::string_view kDisabilityRule =
    "         ------- ------------- --------------  -------------- -----------------";
constexpr std::string_view kDisabilityNotesRule =
    "         ------------  ------------------------------------------------------";

// The data sheet has no variable parts: each kind and mode prints these same lines, and only the
// empty lines around them depend on the printer set-up.
constexpr std::string_view kDataSheet[] = {
    Rule<'-', 79>(),
    "                          INSURANCE INFORMATION DATA",
    Rule<'.', 79>(),
    "LIFE INSURANCE INFORMATION",
    Rule<'-', 26>(),
    "         INSURED  OWNER  BENEFICIARY  FACE AMT  POLICY NUMBER INSURANCE COMPANY",
    kLifeRule,
    "POLICY 1:",
    kLifeRule,
    "POLICY 2:",
    kLifeRule,
    "POLICY 3:",
    kLifeRule,
    "POLICY 4:",
    kLifeRule,
    "POLICY 5:",
    kLifeRule,
    "POLICY 6.",
    kLifeRule,
    "         CASH VALUE LOAN AMOUNT PREMIUM/YEAR*    NOTES (LOCATION OF POLICY)",
    kLifeNotesRule,
    "POLICY 1:",
    kLifeNotesRule,
    "POLICY 2:",
    kLifeNotesRule,
    "POLICY 3:",
    kLifeNotesRule,
    "POLICY 4:",
    kLifeNotesRule,
    "POLICY 5:",
    kLifeNotesRule,
    "POLICY 6:",
    kLifeNotesRule,
    Rule<'.', 79>(),
    "DISABILITY INSURANCE INFORMATION",
    Rule<'-', 32>(),
    "         INSURED BENEFIT/MONTH WAITING PERIOD   POLICY NUMBER INSURANCE COMPANY",
    kDisabilityRule,
    "POLICY 1:",
    kDisabilityRule,
    "POLICY 2:",
    kDisabilityRule,
    "POLICY 3:",
    kDisabilityRule,
    "POLICY 4:",
    kDisabilityRule,
    "         PREMIUM/YEAR*                            NOTES",
    kDisabilityNotesRule,
    "POLICY 1:",
    kDisabilityNotesRule,
    "POLICY 2:",
    kDisabilityNotesRule,
    "POLICY 3:",
    kDisabilityNotesRule,
    "POLICY 4:",
    kDisabilityNotesRule,
    "* (ENTER PREMIUM PER YEAR THAT YOU PAY DIRECTLY OR THROUGH PAYROLL DEDUCTION)",
    Rule<'-', 79>(),
};

// With the laser set-up the sheet gets 4 empty lines before it and 3 after, 65 lines in all with
// its 58-line body. Otherwise it gets 8 after, 66 in all.
constexpr int kDataSheetLaserLeadIn = 4;
constexpr int kDataSheetEndRegular = 8;
constexpr int kDataSheetEndLaser = 3;

// ---------------------------------------------------------------------------------------
// Income protection questionnaire

// Where a line of the questionnaire begins.
enum class Starts { kColumnOne, kLabelColumn };
// Which kinds print a line.
enum class Shown { kAlways, kBlankOnly, kNotedOnly };
// What follows an item line with current data noted.
enum class Value { kNone, kAmount, kRate };

// One line of a questionnaire page. `key` points at the Situation field to print and is read only
// when `value` is kAmount or kRate. Amount and Rate always set it, and the other builders leave it
// null with kNone, so no null member pointer is ever dereferenced.
struct FormLine {
  Starts starts = Starts::kColumnOne;
  std::string_view text;
  Value value = Value::kNone;
  float Situation::*key = nullptr;
  Shown shown = Shown::kAlways;
};

// Headings, instructions and the tax table: column 1 in both kinds.
constexpr FormLine Heading(std::string_view text) { return {.text = text}; }
// BlankOnly and NotedOnly lines come in pairs. On page 1 the noted form replaces the plain heading
// and its rule with the same two lines carrying PROPOSED and CURRENT column labels, so each kind
// prints exactly one line of each pair.
constexpr FormLine BlankOnly(std::string_view text) {
  return {.text = text, .shown = Shown::kBlankOnly};
}
constexpr FormLine NotedOnly(std::string_view text) {
  return {.text = text, .shown = Shown::kNotedOnly};
}
// An item line without a value, or a note line: at the label column.
constexpr FormLine Note(std::string_view text) {
  // Note lines move with the label column, so note text stays lined up under its item text in both
  // kinds.
  return {.starts = Starts::kLabelColumn, .text = text};
}
// Item lines that carry a current value with current data noted.
constexpr FormLine Amount(std::string_view text, float Situation::*key) {
  return {.starts = Starts::kLabelColumn, .text = text, .value = Value::kAmount, .key = key};
}
constexpr FormLine Rate(std::string_view text, float Situation::*key) {
  return {.starts = Starts::kLabelColumn, .text = text, .value = Value::kRate, .key = key};
}
// Printed as an empty line in both kinds.
constexpr FormLine kEmpty = Heading("");

// The amounts fall under the CURRENT heading at column 68, the rates at column 70.
constexpr int kAmountColumn = 68;
constexpr std::string_view kAmountMask = "$#,###,###";
constexpr int kRateColumn = 70;
// A rate keeps two decimals with its sign: 10 prints "10.00%" and -3 prints "-3.00%" at the end of
// the field.
constexpr std::string_view kRateMask = " ###.##%";

constexpr std::string_view kSampleTitle = "INCOME PROTECTION QUESTIONNAIRE (SAMPLE)";
// Each title has an underline of its own length: 31 dashes for this one and 40 for the sample
// title.
constexpr std::string_view kRegularTitle = "INCOME PROTECTION QUESTIONNAIRE";

// F (1) and F (2) are rate items, and each takes one extra empty line in the noted form. The noted
// form's PROPOSED/CURRENT heading pair replaces the blank form's pair one for one. So the noted
// page-1 body has 54 lines against 52 for the blank one.
constexpr FormLine kPage1[] = {
    Heading("    The following questions apply to your Disability Analysis. Enter all the"),
    Heading("information as accurately as possible. Each input has a line number that is"),
    Heading("used for program input and editing of data."),
    kEmpty,
    BlankOnly("ECONOMIC ASSUMPTIONS:"),
    NotedOnly("ECONOMIC ASSUMPTIONS:                                    PROPOSED     CURRENT"),
    BlankOnly(Rule<'-', 21>()),
    NotedOnly("---------------------                                   ----------   ---------"),
    Heading("Enter the interest rate which you assume your savings and investments can earn,"),
    Heading("on average, if you were disabled. In the absence of any preference, suggest"),
    Heading("you assume a 8% rate."),
    kEmpty,
    Rate(" F (1) Your assumed before-tax yield rate:.............. ________ %", &Situation::f1),
    Heading(Rule<'.', 79>()),
    Heading("MARGINAL TAX RATE:"),
    Heading(Rule<'-', 18>()),
    Heading(" Using the following table as a guide, estimate and enter your assumed Marginal"),
    Heading(" Tax Rate. That is, the proportion of every additional dollar of taxable income"),
    Heading(" you earn that will be paid out in income taxes (Federal and State).  In the"),
    Heading(" absence of any preference, suggest you assume a 25% Marginal Tax Rate."),
    Heading(Rule<'_', 79>()),
    Heading("   EXAMPLE:                   MARGINAL TAX RATES"),
    Heading("                                 FEDERAL ONLY"),
    Heading("    (based on taxable income after adjustments, deductions and exemptions)"),
    Heading(Rule<'_', 79>()),
    kEmpty,
    Heading("  Married Filing Joint    *          Single           *    Head of Household"),
    Heading("  --------------------    *    -------------------    *   -------------------"),
    Heading("  $       -34,000= 15%    *    $       -20,350=15%    *   $      -27,300= 15%"),
    Heading("    34,001-82,150= 28%    *      20,351-49,300=28%    *    27,301-70,450= 28%"),
    Heading("    82,150 +=..... 31%    *      49,300+=..... 31%    *    70,450 +=....  31%"),
    Heading(Rule<'_', 79>()),
    Heading("(Add in State Bracket, if appropriate)"),
    kEmpty,
    kEmpty,
    Rate(" F (2) Your assumed Marginal Tax Rate:.................. ________ %", &Situation::f2),
    Heading(Rule<'.', 79>()),
    Heading("INCOME PROTECTION INFORMATION:"),
    Heading(Rule<'-', 30>()),
    Heading("The information requested in this section is to be furnished for you in the"),
    Heading("event you were disabled. Monthly income required should be an estimate"),
    Heading("what amount is needed to support yourself and your dependents."),
    kEmpty,
    Amount(" J (1)  Monthly Income Desired, if Disabled:.......... $ ________", &Situation::j1),
    Note("        (In the absence of any preference, suggest using"),
    Note("         60% of TOTAL Monthly Income)"),
    kEmpty,
    Amount(" J (2)  Monthly Personal Disability Insurance Benefits:$ ________", &Situation::j2),
    Note("        (Where you pay the premium. Benefits payable where"),
    Note("         you pay the premium are not subject to income tax)"),
    kEmpty,
    Heading(Rule<'-', 79>()),
    Heading("Page 1 of 2 Pages"),
    kEmpty,
};

// The two noted-only heading lines make the noted page-2 body 34 lines against 32. J (3) and J (7)
// put their Amount on the last line of their text, where the blank field is, so the value lands
// beside it. J (5) is a Note, so its YES or NO answer never gets a value.
constexpr FormLine kPage2[] = {
    NotedOnly("                                                        PROPOSED    CURRENT"),
    NotedOnly("                                                       ----------  ----------"),
    kEmpty,
    Note(" J (3)  Monthly Social Security disability benefits,"),
    Note("        if any. (Since total disability and a long"),
    Note("        waiting period of up to one year are required"),
    Note("        to qualify for these benefits, suggest you"),
    Amount("        assume NONE):................................. $ ________", &Situation::j3),
    kEmpty,
    Amount(" J (4)  Monthly employer disability benefits expected: $ ________", &Situation::j4),
    Note("        (Where you do not pay the premium. Benefits"),
    Note("         paid where you do not pay the premium are"),
    Note("         subject to income tax)"),
    kEmpty,
    Note(" J (5)  Would spouse work or continue to work?:.......  YES or NO"),
    kEmpty,
    Amount(" J (5a) If YES, Monthly amount of this income:........ $ ________", &Situation::j5a),
    kEmpty,
    Amount(" J (6)  Monthly Amount Of Other Income:............... $ ________", &Situation::j6),
    Note("        (Rents, Royalties, etc. which would continue)"),
    kEmpty,
    Note(" J (7)  Monthly disability benefits expected from all"),
    Amount("        other sources ................................ $ ________", &Situation::j7),
    kEmpty,
    Amount(" J (8)  Monthly Reduction in Expenses, If Disabled:... $ ________", &Situation::j8),
    kEmpty,
    Amount(" J (9)  Balance of Saving and Investment Accounts:.... $ ________", &Situation::j9),
    kEmpty,
    Amount(" J (10) Balance of IRA, Keogh, Pensions, Etc.:........ $ ________", &Situation::j10),
    Note("        (Distributions due to disability are not subject"),
    Note("         to IRS 10% withdrawl penalty)"),
    kEmpty,
    Heading(Rule<'-', 79>()),
    Heading("Page 2 of 2 Pages"),
};

// Page ends in empty lines. The blank questionnaire adds lines where current data noted
// has the empty line after each rate item, so the pages keep their length.
constexpr int kPage1EndRegular = 9;
constexpr int kPage1EndLaser = 5;
constexpr int kPage1EndBlankExtra = 2;
constexpr int kPage2EndRegular = 14;
constexpr int kPage2EndLaser = 10;
constexpr int kPage2EndBlankExtra = 1;
// Page 2 always ends with these 16 further empty lines, on top of the set-up count. Regular blank:
// 3 header + 32 body + 14 + 1 + 16 = 66 lines. Regular noted: 3 + 34 + 14 + 16 = 67.
constexpr int kPage2Feed = 16;

bool IsShown(Shown shown, QuestionnaireKind kind) {
  switch (shown) {
    case Shown::kAlways:
      return true;
    case Shown::kBlankOnly:
      return kind == QuestionnaireKind::kBlank;
    case Shown::kNotedOnly:
      return kind == QuestionnaireKind::kCurrentDataNoted;
  }
  // Reached only for a value outside the three enumerators, and such a line is printed.
  return true;
}

// The header is three lines: a full rule, the title chosen by `regular`, and an underline as long
// as that title. It does not depend on the kind.
void AddPageHeader(const QuestionnaireSettings& settings, PrinterPage* page) {
  page->Line(Rule<'-', 79>());
  if (settings.regular) {
    page->Line(kRegularTitle);
    page->Line(Rule<'-', 31>());
  } else {
    page->Line(kSampleTitle);
    page->Line(Rule<'-', 40>());
  }
}

void AddFormLines(std::span<const FormLine> lines, const QuestionnaireSettings& settings,
                  PrinterPage* page) {
  const bool noted = settings.kind == QuestionnaireKind::kCurrentDataNoted;
  for (const FormLine& line : lines) {
    if (!IsShown(line.shown, settings.kind)) continue;
    // Columns count from 1, so Tab(1) adds no indent. On the blank form Tab(6) puts five spaces
    // before " F (1)", giving the six spaces the tests expect.
    page->Tab(line.starts == Starts::kLabelColumn ? LabelColumn(settings.kind) : 1);
    page->Text(line.text);
    if (noted && line.value == Value::kAmount) {
      page->Tab(kAmountColumn);
      // Only Amount lines reach here, and they always carry a non-null key.
      page->Number(settings.current.*line.key, kAmountMask);
    } else if (noted && line.value == Value::kRate) {
      page->Tab(kRateColumn);
      page->Number(settings.current.*line.key, kRateMask);
      // This Line() ends the item line, and the shared Line() below then prints an empty one. A
      // blank-form rate item stays a single line, which is what kPage1EndBlankExtra makes up for.
      page->Line();  // a rate item takes two lines
    }
    // Every shown table entry ends with exactly one Line(), plus the extra one for noted rate
    // items.
    page->Line();
  }
}

bool IsBlank(const QuestionnaireSettings& settings) {
  return settings.kind == QuestionnaireKind::kBlank;
}

}  // namespace

void AddDataSheet(const QuestionnaireSettings& settings, PrinterPage* page) {
  // The lead-in comes only with the laser set-up. The regular set-up starts straight at the top
  // rule.
  if (settings.laser) page->BlankLines(kDataSheetLaserLeadIn);
  for (std::string_view line : kDataSheet) page->Line(line);
  // The data sheet ignores `kind` and `regular`, so it looks the same in every mode.
  page->BlankLines(settings.laser ? kDataSheetEndLaser : kDataSheetEndRegular);
}

void AddQuestionnairePage1(const QuestionnaireSettings& settings, PrinterPage* page) {
  AddPageHeader(settings, page);
  AddFormLines(kPage1, settings, page);
  // Regular noted: 3 header + 54 body + 9 = 66 lines. Laser gives 3 + 54 + 5 = 62.
  page->BlankLines(settings.laser ? kPage1EndLaser : kPage1EndRegular);
  // The blank body is 2 lines shorter, so 2 more empty lines bring it to the same total: 3 + 52 +
  // 9 + 2 = 66.
  if (IsBlank(settings)) page->BlankLines(kPage1EndBlankExtra);
}

void AddQuestionnairePage2(const QuestionnaireSettings& settings, PrinterPage* page) {
  AddPageHeader(settings, page);
  AddFormLines(kPage2, settings, page);
  // Page 2 gets the set-up count, then the blank extra, then the fixed feed. Laser noted comes to
  // 3 + 34 + 10 + 16 = 63.
  page->BlankLines(settings.laser ? kPage2EndLaser : kPage2EndRegular);
  if (IsBlank(settings)) page->BlankLines(kPage2EndBlankExtra);
  page->BlankLines(kPage2Feed);
}

}  // namespace kesta::module::help
