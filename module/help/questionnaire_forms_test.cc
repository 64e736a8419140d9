/*
 * Checks the three printed forms line by line against full expected texts, across both kinds, both
 * modes and both printer set-ups. It also checks that each current value is placed and formatted
 * beside its own item, using made-up numbers. Each expected form is built from empty lead-in
 * lines, a header, a body and empty trailing lines, and its total line count is checked too. Noted
 * cases take their values from the sample data set, so the expected sample bodies hold that data
 * set's current values.
 */
#include "module/help/questionnaire_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesta::module::help {
namespace {

using Lines = std::vector<std::string>;

// These rules copy the data sheet's rule strings as std::string, so the expected body can be
// compared with the printed lines directly.
const std::string kRule =
    "         ------- ------- ----------- ---------- ------------- -----------------";
const std::string kNotesRule =
    "         ---------- ----------- ------------  ---------------------------------";
const std::string kDisabilityRule =
    "         ------- ------------- --------------  -------------- -----------------";
const std::string kDisabilityNotesRule =
    "         ------------  ------------------------------------------------------";

// 58 lines
const Lines kDataSheetBody = {
    std::string(79, '-'),
    "                          INSURANCE INFORMATION DATA",
    std::string(79, '.'),
    "LIFE INSURANCE INFORMATION",
    std::string(26, '-'),
    "         INSURED  OWNER  BENEFICIARY  FACE AMT  POLICY NUMBER INSURANCE COMPANY",
    kRule,
    "POLICY 1:",
    kRule,
    "POLICY 2:",
    kRule,
    "POLICY 3:",
    kRule,
    "POLICY 4:",
    kRule,
    "POLICY 5:",
    kRule,
    "POLICY 6.",
    kRule,
    "         CASH VALUE LOAN AMOUNT PREMIUM/YEAR*    NOTES (LOCATION OF POLICY)",
    kNotesRule,
    "POLICY 1:",
    kNotesRule,
    "POLICY 2:",
    kNotesRule,
    "POLICY 3:",
    kNotesRule,
    "POLICY 4:",
    kNotesRule,
    "POLICY 5:",
    kNotesRule,
    "POLICY 6:",
    kNotesRule,
    std::string(79, '.'),
    "DISABILITY INSURANCE INFORMATION",
    std::string(32, '-'),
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
    std::string(79, '-'),
};

// 52 lines
const Lines kPage1BlankBody = {
    "    The following questions apply to your Disability Analysis. Enter all the",
    "information as accurately as possible. Each input has a line number that is",
    "used for program input and editing of data.",
    "",
    "ECONOMIC ASSUMPTIONS:",
    std::string(21, '-'),
    "Enter the interest rate which you assume your savings and investments can earn,",
    "on average, if you were disabled. In the absence of any preference, suggest",
    "you assume a 8% rate.",
    "",
    "      F (1) Your assumed before-tax yield rate:.............. ________ %",
    std::string(79, '.'),
    "MARGINAL TAX RATE:",
    std::string(18, '-'),
    " Using the following table as a guide, estimate and enter your assumed Marginal",
    " Tax Rate. That is, the proportion of every additional dollar of taxable income",
    " you earn that will be paid out in income taxes (Federal and State).  In the",
    " absence of any preference, suggest you assume a 25% Marginal Tax Rate.",
    std::string(79, '_'),
    "   EXAMPLE:                   MARGINAL TAX RATES",
    "                                 FEDERAL ONLY",
    "    (based on taxable income after adjustments, deductions and exemptions)",
    std::string(79, '_'),
    "",
    "  Married Filing Joint    *          Single           *    Head of Household",
    "  --------------------    *    -------------------    *   -------------------",
    "  $       -34,000= 15%    *    $       -20,350=15%    *   $      -27,300= 15%",
    "    34,001-82,150= 28%    *      20,351-49,300=28%    *    27,301-70,450= 28%",
    "    82,150 +=..... 31%    *      49,300+=..... 31%    *    70,450 +=....  31%",
    std::string(79, '_'),
    "(Add in State Bracket, if appropriate)",
    "",
    "",
    "      F (2) Your assumed Marginal Tax Rate:.................. ________ %",
    std::string(79, '.'),
    "INCOME PROTECTION INFORMATION:",
    std::string(30, '-'),
    "The information requested in this section is to be furnished for you in the",
    "event you were disabled. Monthly income required should be an estimate",
    "what amount is needed to support yourself and your dependents.",
    "",
    "      J (1)  Monthly Income Desired, if Disabled:.......... $ ________",
    "             (In the absence of any preference, suggest using",
    "              60% of TOTAL Monthly Income)",
    "",
    "      J (2)  Monthly Personal Disability Insurance Benefits:$ ________",
    "             (Where you pay the premium. Benefits payable where",
    "              you pay the premium are not subject to income tax)",
    "",
    std::string(79, '-'),
    "Page 1 of 2 Pages",
    "",
};

// 54 lines
const Lines kPage1SampleBody = {
    "    The following questions apply to your Disability Analysis. Enter all the",
    "information as accurately as possible. Each input has a line number that is",
    "used for program input and editing of data.",
    "",
    "ECONOMIC ASSUMPTIONS:                                    PROPOSED     CURRENT",
    "---------------------                                   ----------   ---------",
    "Enter the interest rate which you assume your savings and investments can earn,",
    "on average, if you were disabled. In the absence of any preference, suggest",
    "you assume a 8% rate.",
    "",
    " F (1) Your assumed before-tax yield rate:.............. ________ %    10.00%",
    "",
    std::string(79, '.'),
    "MARGINAL TAX RATE:",
    std::string(18, '-'),
    " Using the following table as a guide, estimate and enter your assumed Marginal",
    " Tax Rate. That is, the proportion of every additional dollar of taxable income",
    " you earn that will be paid out in income taxes (Federal and State).  In the",
    " absence of any preference, suggest you assume a 25% Marginal Tax Rate.",
    std::string(79, '_'),
    "   EXAMPLE:                   MARGINAL TAX RATES",
    "                                 FEDERAL ONLY",
    "    (based on taxable income after adjustments, deductions and exemptions)",
    std::string(79, '_'),
    "",
    "  Married Filing Joint    *          Single           *    Head of Household",
    "  --------------------    *    -------------------    *   -------------------",
    "  $       -34,000= 15%    *    $       -20,350=15%    *   $      -27,300= 15%",
    "    34,001-82,150= 28%    *      20,351-49,300=28%    *    27,301-70,450= 28%",
    "    82,150 +=..... 31%    *      49,300+=..... 31%    *    70,450 +=....  31%",
    std::string(79, '_'),
    "(Add in State Bracket, if appropriate)",
    "",
    "",
    " F (2) Your assumed Marginal Tax Rate:.................. ________ %    35.00%",
    "",
    std::string(79, '.'),
    "INCOME PROTECTION INFORMATION:",
    std::string(30, '-'),
    "The information requested in this section is to be furnished for you in the",
    "event you were disabled. Monthly income required should be an estimate",
    "what amount is needed to support yourself and your dependents.",
    "",
    " J (1)  Monthly Income Desired, if Disabled:.......... $ ________  $    9,000",
    "        (In the absence of any preference, suggest using",
    "         60% of TOTAL Monthly Income)",
    "",
    " J (2)  Monthly Personal Disability Insurance Benefits:$ ________  $    1,500",
    "        (Where you pay the premium. Benefits payable where",
    "         you pay the premium are not subject to income tax)",
    "",
    std::string(79, '-'),
    "Page 1 of 2 Pages",
    "",
};

// 32 lines
const Lines kPage2BlankBody = {
    "",
    "      J (3)  Monthly Social Security disability benefits,",
    "             if any. (Since total disability and a long",
    "             waiting period of up to one year are required",
    "             to qualify for these benefits, suggest you",
    "             assume NONE):................................. $ ________",
    "",
    "      J (4)  Monthly employer disability benefits expected: $ ________",
    "             (Where you do not pay the premium. Benefits",
    "              paid where you do not pay the premium are",
    "              subject to income tax)",
    "",
    "      J (5)  Would spouse work or continue to work?:.......  YES or NO",
    "",
    "      J (5a) If YES, Monthly amount of this income:........ $ ________",
    "",
    "      J (6)  Monthly Amount Of Other Income:............... $ ________",
    "             (Rents, Royalties, etc. which would continue)",
    "",
    "      J (7)  Monthly disability benefits expected from all",
    "             other sources ................................ $ ________",
    "",
    "      J (8)  Monthly Reduction in Expenses, If Disabled:... $ ________",
    "",
    "      J (9)  Balance of Saving and Investment Accounts:.... $ ________",
    "",
    "      J (10) Balance of IRA, Keogh, Pensions, Etc.:........ $ ________",
    "             (Distributions due to disability are not subject",
    "              to IRS 10% withdrawl penalty)",
    "",
    std::string(79, '-'),
    "Page 2 of 2 Pages",
};

// 34 lines
const Lines kPage2SampleBody = {
    "                                                        PROPOSED    CURRENT",
    "                                                       ----------  ----------",
    "",
    " J (3)  Monthly Social Security disability benefits,",
    "        if any. (Since total disability and a long",
    "        waiting period of up to one year are required",
    "        to qualify for these benefits, suggest you",
    "        assume NONE):................................. $ ________  $        0",
    "",
    " J (4)  Monthly employer disability benefits expected: $ ________  $    1,000",
    "        (Where you do not pay the premium. Benefits",
    "         paid where you do not pay the premium are",
    "         subject to income tax)",
    "",
    " J (5)  Would spouse work or continue to work?:.......  YES or NO",
    "",
    " J (5a) If YES, Monthly amount of this income:........ $ ________  $    2,667",
    "",
    " J (6)  Monthly Amount Of Other Income:............... $ ________  $      650",
    "        (Rents, Royalties, etc. which would continue)",
    "",
    " J (7)  Monthly disability benefits expected from all",
    "        other sources ................................ $ ________  $        0",
    "",
    " J (8)  Monthly Reduction in Expenses, If Disabled:... $ ________  $        0",
    "",
    " J (9)  Balance of Saving and Investment Accounts:.... $ ________  $  173,200",
    "",
    " J (10) Balance of IRA, Keogh, Pensions, Etc.:........ $ ________  $  311,000",
    "        (Distributions due to disability are not subject",
    "         to IRS 10% withdrawl penalty)",
    "",
    std::string(79, '-'),
    "Page 2 of 2 Pages",
};

// The sample header goes with demonstration mode and the regular header with regular mode,
// whatever the kind. Each underline matches its title's length, 40 and 31.
const Lines kSampleHeader = {std::string(79, '-'), "INCOME PROTECTION QUESTIONNAIRE (SAMPLE)",
                             std::string(40, '-')};
const Lines kRegularHeader = {std::string(79, '-'), "INCOME PROTECTION QUESTIONNAIRE",
                              std::string(31, '-')};
// The data sheet prints no page header, so its cases use this empty list.
const Lines kNoHeader = {};

// Selects which of the three public Add functions Printed calls.
enum class Form { kDataSheet, kPage1, kPage2 };
constexpr auto kBlank = QuestionnaireKind::kBlank;
constexpr auto kNoted = QuestionnaireKind::kCurrentDataNoted;

// Builds settings without a control record. Only the noted kind loads the sample data set. The
// blank kind leaves `current` at its default, which the blank forms never read.
QuestionnaireSettings Settings(QuestionnaireKind kind, bool regular, bool laser) {
  QuestionnaireSettings settings;
  settings.kind = kind;
  settings.regular = regular;
  settings.laser = laser;
  if (kind == kNoted) {
    AnalysisData sample;
    LoadSampleDataSet(&sample);
    settings.current = sample.current;
  }
  return settings;
}

// A fresh page for each call means no lines carry over between cases. Exactly one of the three Add
// functions runs for any Form value.
Lines Printed(Form form, const QuestionnaireSettings& settings) {
  PrinterPage page;
  if (form == Form::kDataSheet) AddDataSheet(settings, &page);
  if (form == Form::kPage1) AddQuestionnairePage1(settings, &page);
  if (form == Form::kPage2) AddQuestionnairePage2(settings, &page);
  return page.Lines();
}

// One expected printout: lead_in empty lines, then *header, then *body, then `end` empty lines.
// `total` is stated separately, so a wrong count shows as a size failure apart from the line
// comparison.
struct PageCase {
  const char* name;
  Form form;
  QuestionnaireKind kind;
  bool regular;
  bool laser;
  // Only the laser data sheet has a lead-in, of 4 lines. Every other case starts at the header or
  // the body.
  int lead_in;  // empty lines before the form
  const Lines* header;
  const Lines* body;
  // For the questionnaire pages this is the set-up count plus the blank extra and, on page 2, the
  // 16-line feed. Page 2 blank regular: 14 + 1 + 16 = 31. Page 2 noted laser: 10 + 16 = 26.
  int end;  // empty lines after the form
  // It should equal lead_in + header + body + end. For page 1 noted laser: 0 + 3 + 54 + 5 = 62.
  // For the laser data sheet: 4 + 0 + 58 + 3 = 65.
  size_t total;
};

// Every form in both kinds and both printer set-ups, every line compared whole. The noted
// pages carry the sample current values.
const PageCase kTestCases[] = {
    {"data sheet", Form::kDataSheet, kBlank, true, false, 0, &kNoHeader, &kDataSheetBody, 8, 66},
    {"data sheet laser", Form::kDataSheet, kBlank, true, true, 4, &kNoHeader, &kDataSheetBody, 3,
     65},
    {"data sheet is blank in both kinds", Form::kDataSheet, kNoted, false, false, 0, &kNoHeader,
     &kDataSheetBody, 8, 66},
    {"page 1 blank", Form::kPage1, kBlank, true, false, 0, &kRegularHeader, &kPage1BlankBody, 11,
     66},
    {"page 1 blank in demonstration mode", Form::kPage1, kBlank, false, false, 0, &kSampleHeader,
     &kPage1BlankBody, 11, 66},
    {"page 1 noted", Form::kPage1, kNoted, false, false, 0, &kSampleHeader, &kPage1SampleBody, 9,
     66},
    {"page 1 blank laser", Form::kPage1, kBlank, true, true, 0, &kRegularHeader, &kPage1BlankBody,
     7, 62},
    {"page 1 noted laser", Form::kPage1, kNoted, false, true, 0, &kSampleHeader, &kPage1SampleBody,
     5, 62},
    {"page 2 blank", Form::kPage2, kBlank, true, false, 0, &kRegularHeader, &kPage2BlankBody, 31,
     66},
    {"page 2 noted", Form::kPage2, kNoted, false, false, 0, &kSampleHeader, &kPage2SampleBody, 30,
     67},
    {"page 2 blank laser", Form::kPage2, kBlank, false, true, 0, &kSampleHeader, &kPage2BlankBody,
     27, 62},
    {"page 2 noted laser", Form::kPage2, kNoted, false, true, 0, &kSampleHeader, &kPage2SampleBody,
     26, 63},
};

// Each case gets its expected lines built from its parts and its printout made with settings built
// from the same kind, mode and set-up. The two are then compared as whole vectors, with the case
// name attached to any failure.
TEST(QuestionnaireFormsTest, PrintsEveryLineOfEveryForm) {
  for (const PageCase& c : kTestCases) {
    // The lead-in is that many empty strings, and none at all for every case but the laser data
    // sheet.
    Lines expected(c.lead_in, "");
    expected.insert(expected.end(), c.header->begin(), c.header->end());
    expected.insert(expected.end(), c.body->begin(), c.body->end());
    // The trailing empty lines go last, after the body's own final line.
    expected.insert(expected.end(), c.end, "");
    // Settings is called again for each case, so each noted case loads the sample data set afresh.
    Lines printed = Printed(c.form, Settings(c.kind, c.regular, c.laser));
    // The size check comes first, so a difference in line count is reported on its own even when
    // the full comparison also fails.
    EXPECT_EQ(printed.size(), c.total) << c.name;
    EXPECT_EQ(printed, expected) << c.name;
  }
}

// Each item takes its own value, at column 68 or 70 in its mask, rounded, signed or wider
// than the field.
TEST(QuestionnaireFormsTest, NotesEachCurrentValueBesideItsItem) {
  // Regular mode with the noted kind: `regular` changes only the title, so the values are still
  // noted. The sample values loaded here are then replaced wholesale.
  QuestionnaireSettings settings = Settings(kNoted, true, false);
  // Each field gets a distinct value, so a line printing another field's value shows up. The
  // values also test the edge cases: 4321.5 rounds up to 4,322, 0.4 rounds down to 0, -250 keeps
  // its sign, 12345678 is too wide for the amount mask, and 99999.5 rounds up to 100,000.
  settings.current = {.j1 = 4321.5f,
                      .j2 = 12345678,
                      .j3 = 0.4f,
                      .j4 = -250,
                      .j5a = 1,
                      .j6 = 66,
                      .j7 = 777,
                      .j8 = 8888,
                      .j9 = 1234567,
                      .j10 = 99999.5f,
                      .f1 = 7.245f,  // just below 7.245 as a float
                      .f2 = -3};
  // The lines come in page order, page 1 then page 2. J (5) is missing because it has no blank
  // field. J (3) and J (7) appear as their continuation lines, which are the ones carrying the
  // field and the value.
  const Lines expected = {
      " F (1) Your assumed before-tax yield rate:.............. ________ %     7.24%",
      " F (2) Your assumed Marginal Tax Rate:.................. ________ %    -3.00%",
      " J (1)  Monthly Income Desired, if Disabled:.......... $ ________  $    4,322",
      " J (2)  Monthly Personal Disability Insurance Benefits:$ ________  $%12,345,678",
      "        assume NONE):................................. $ ________  $        0",
      " J (4)  Monthly employer disability benefits expected: $ ________  $     -250",
      " J (5a) If YES, Monthly amount of this income:........ $ ________  $        1",
      " J (6)  Monthly Amount Of Other Income:............... $ ________  $       66",
      "        other sources ................................ $ ________  $      777",
      " J (8)  Monthly Reduction in Expenses, If Disabled:... $ ________  $    8,888",
      " J (9)  Balance of Saving and Investment Accounts:.... $ ________  $1,234,567",
      " J (10) Balance of IRA, Keogh, Pensions, Etc.:........ $ ________  $  100,000",
  };
  // Page 1 and page 2 are printed from the same settings and joined, so one filter covers both
  // pages' item lines.
  Lines printed = Printed(Form::kPage1, settings);
  Lines page2 = Printed(Form::kPage2, settings);
  printed.insert(printed.end(), page2.begin(), page2.end());
  Lines valued;
  for (const std::string& line : printed) {
    // Only item lines hold either blank-field marker. Heading, note and empty lines never match,
    // and neither do the 8% and 25% instruction lines.
    if (line.find("$ ________") != std::string::npos ||
        line.find("________ %") != std::string::npos) {
      valued.push_back(line);
    }
  }
  // A whole-vector comparison also checks that no item line is missing or doubled and that the
  // order holds.
  EXPECT_EQ(valued, expected);
}

}  // namespace
}  // namespace kesta::module::help
