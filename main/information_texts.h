/*
 * Holds the fixed wording of the main program's information screens as compile-time arrays of
 * string_view, with one element for each printed line, so a screen prints by walking an array in
 * order. The page arrays of the distribution and companion series are gathered into span arrays,
 * so one loop can page through either series. The pause and closing prompts come in a plain form
 * and in a presentation form that begins with ">>>>> ". Empty strings are the blank lines between
 * paragraphs, and five leading spaces mark the first line of a paragraph.
 */
#ifndef KESTA_MAIN_INFORMATION_TEXTS_H_
#define KESTA_MAIN_INFORMATION_TEXTS_H_

#include <span>
#include <string_view>

// The texts of the program narrative, the information pages (distribution and
// companion-program pages), utilities item 2 and the customer service pages.
namespace kesta::main_program::information_texts {

// Program narrative, page 1: the maker, the purpose of the planning, and ease of use.
inline constexpr std::string_view kNarrativeMaker[] = {
    "     TOLVERIN has made financial planning software for many years, both for",
    "people who plan on their own and for the advisers who serve them. KESTA puts",
    "that experience to work on a question that is too often left unanswered:",
    "what would the household live on if the earner could not work? It asks only",
    "for figures that you know or can find out, and it answers in plain monthly",
    "amounts.",
};
// Second paragraph of narrative page 1. Like every paragraph here, it carries its own five-space
// indent on the first line and no newline characters, so the line breaks come only from printing
// each element as a line.
inline constexpr std::string_view kNarrativePurpose[] = {
    "     Disability insurance should cover the risk you are actually exposed to,",
    "not follow an arbitrary formula such as a percentage or a multiple of your",
    "earnings. The exposed risk is the monthly income you would need if disabled,",
    "less the benefits, other income and lower expenses you could count on. The",
    "best case is that your savings and investments cover that risk by themselves.",
    "KESTA analyses your situation month by month, shows any shortage or surplus,",
    "and suggests the amount of insurance needed to close the gap, so that you buy",
    "the protection you need and no more.",
};
// Closing paragraph of narrative page 1, three lines long. It ends without a trailing empty
// element, so any spacing after it on the page is left to the code that prints it.
inline constexpr std::string_view kNarrativeEaseOfUse[] = {
    "     The program was designed to be easy to use, even for those who do not",
    "have extensive experience with computers. The program Menus encompass all",
    "that you need to know to perform your own income protection needs analysis.",
};

// Program narrative, page 2: four suggestions and requests.
inline constexpr std::string_view kNarrativeSuggestions[] = {
    "SOME SUGGESTIONS AND REQUESTS:",
    "",
    "1. Review the DEMONSTRATION mode first. Its sample case shows every screen of",
    "   the planning module with the figures already entered, and the AUTOMATIC",
    "   PRESENTATION gives a quick tour of the whole program.",
    "",
    "2. See MAIN UTILITIES MENU item 2 (DETAILS OF A TOTAL PRELIMINARY FINANCIAL",
    "   ANALYSIS PROGRAM). Income protection is one part of a sound plan; that",
    "   item describes a companion program that reviews the whole picture.",
    "",
    "3. Before you use the REGULAR mode, print the questionnaire from the planning",
    "   module and fill it in. With the answers at hand, the data input takes only",
    "   a few minutes.",
    "",
    "4. Please tell us what you think. Questions and suggestions are welcome; MAIN",
    "   MENU option 4 (Customer Service) tells where to send them. The pages that",
    "   follow tell how KESTA may be used and passed on.",
};

// Pause of the information pages; the stop letter is not offered there.
inline constexpr std::string_view kPagePause = "Press Return to Continue:.....  ";
// Same wording as kPagePause behind the ">>>>> " marker. The dots and the two trailing spaces are
// part of the text, so an echoed answer follows them directly on the same line.
inline constexpr std::string_view kPresentationPagePause = ">>>>> Press Return to Continue:.....  ";

// Distribution pages: 19, 19 and 18 lines.
inline constexpr std::string_view kDistribution1[] = {
    "HOW KESTA IS DISTRIBUTED",
    "",
    "     KESTA is distributed so that you can try it before you pay for it. You",
    "may use the program for a trial period of thirty days to decide whether it",
    "serves your needs. If you go on using it after that, please register your",
    "copy; MAIN MENU option 4 (Customer Service and Order Information/Form) tells",
    "how.",
    "",
    "     During the trial every part of the program is yours to use: the",
    "DEMONSTRATION mode with its sample case and its AUTOMATIC PRESENTATION, and",
    "the REGULAR mode for your own analysis, with the illustration, the insurance",
    "information data sheet and the questionnaire printed on your own printer.",
    "",
    "     Nothing in the program is disabled or limited during the trial, and the",
    "program does not count the days. The trial rests on your good faith. The",
    "registration fees are what pay for the care of the program, for answers to",
    "your questions and for new versions.",
    "",
    "                                                    (Continued on next page)",
};
// Second distribution page. Its numbered conditions indent their wrapped lines by five spaces, so
// the text lines up after the "  1. " marker. Like page 1, it ends with a continuation notice
// pushed to the right by leading spaces.
inline constexpr std::string_view kDistribution2[] = {
    "PASSING KESTA ON TO OTHERS",
    "",
    "     You are welcome to copy KESTA and to give copies to friends, clients and",
    "colleagues, so that they too may try it, as long as:",
    "",
    "  1. the copy is complete: both program files, TAVORIN and TAVORINM, with",
    "     nothing added, left out or changed;",
    "  2. no fee is charged for the program itself (a small charge for the cost",
    "     of the disk or of the copying is acceptable);",
    "  3. the program is not sold or given away as part of another product, or as",
    "     a reward for buying one, without the written permission of TOLVERIN;",
    "  4. you keep your own files (OPNS.CTR and the .DAT files) to yourself: they",
    "     hold your analysis, and a copy of KESTA starts afresh without them.",
    "",
    "     Each person who goes on using a copy after the trial is asked to",
    "register it. A registration is for one user and does not pass on with the",
    "copies you make.",
    "",
    "                                                    (Continued on next page)",
};
// Last distribution page and the only one of the three without a continuation notice. It closes
// instead with a signature line that leading spaces push to the right margin.
inline constexpr std::string_view kDistribution3[] = {
    "REGISTRATION AND LIMITS OF RESPONSIBILITY",
    "",
    "     When you register, you receive the current version of KESTA, notice of",
    "new versions, and answers to your questions from Customer Service. For an",
    "adviser, registration also allows the use of KESTA with clients. The order",
    "information is on the Customer Service pages (MAIN MENU option 4).",
    "",
    "     KESTA has been tested with care, but it is provided as it is, without",
    "any warranty. TOLVERIN is not liable for any loss that arises from its use.",
    "The results are only as good as the figures entered: please check them",
    "against the questionnaire before you act on an illustration.",
    "",
    "     KESTA gives estimates, not advice. Before you buy or change insurance,",
    "talk with an experienced insurance representative, and with your tax",
    "adviser about the tax treatment of benefits.",
    "",
    "     Thank you for trying KESTA. We hope it helps you plan with confidence.",
    "                                                                 TOLVERIN",
};
// Each span takes its length from the array it views, so the pages need no separate line counts.
// Adding or dropping a line changes only that page's array, and the element order gives the page
// order to any code that walks it.
inline constexpr std::span<const std::string_view> kDistributionPages[] = {
    kDistribution1, kDistribution2, kDistribution3};

// Utilities item 2: its heading, under which the first companion page is printed.
inline constexpr std::string_view kItem2Heading =
    "Utilities Option 2 - Instructions for TOTAL PRELIMINARY FINANCIAL ANALYSIS";
// An int kept beside the item 2 heading, of the kind passed as a rule width. The menu screens in
// main_menu.cc draw their rules with a width of 80.
inline constexpr int kItem2HeadingRule = 73;

// Companion-program pages: 16, 19 and 18 lines.
inline constexpr std::string_view kCompanion1[] = {
    "",
    "     Income protection is one part of a sound financial plan. The companion",
    "TOTAL PRELIMINARY FINANCIAL ANALYSIS program looks at the whole plan: it",
    "takes one questionnaire about a household's income, spending, savings,",
    "debts, insurance and goals, and reviews every major area in one pass.",
    "",
    "     It is meant as a first, over-all look: where the household stands",
    "today, which areas are in good order, and which need attention first. The",
    "areas that need attention can then be studied in depth, for example the",
    "disability risk with KESTA.",
    "",
    "     Like KESTA, the program has a DEMONSTRATION mode with a sample family",
    "and a REGULAR mode for your own figures, prints its questionnaire and its",
    "report on your printer, and is distributed to be tried before it is bought.",
    "",
    "The next two pages list the subject areas that the analysis covers.",
};
// Second companion page, covering areas 1 to 8. Each area takes two lines except area 7, and the
// page ends with the continuation notice that leads to kCompanion3.
inline constexpr std::string_view kCompanion2[] = {
    "SUBJECT AREAS OF THE TOTAL PRELIMINARY FINANCIAL ANALYSIS (1 of 2)",
    "",
    "  1. NET WORTH: what the household owns and owes, and how its assets are",
    "     divided among cash, investments, retirement accounts and property.",
    "  2. CASH FLOW: monthly income against monthly spending, and the amount",
    "     left each month for saving.",
    "  3. EMERGENCY FUND: whether savings would carry the household through a",
    "     few months without income.",
    "  4. DEBT: the payments on loans and credit cards compared with income, and",
    "     which debts to pay off first.",
    "  5. LIFE INSURANCE: the capital and income the family would need if an",
    "     earner died, set against the insurance and savings already in place.",
    "  6. DISABILITY INCOME: a short form of the KESTA analysis, the monthly",
    "     income that would be missing if an earner could not work.",
    "  7. HEALTH AND LONG-TERM CARE: the gaps in the present coverage.",
    "  8. PROPERTY AND LIABILITY: whether the home, car and liability coverage",
    "     match what the household owns.",
    "",
    "                                                    (Continued on next page)",
};
// Third companion page, covering areas 9 to 13. The two-digit numbers give up one leading space,
// so their periods line up with the single-digit numbers above.
inline constexpr std::string_view kCompanion3[] = {
    "SUBJECT AREAS OF THE TOTAL PRELIMINARY FINANCIAL ANALYSIS (2 of 2)",
    "",
    "  9. RETIREMENT: the savings needed for the income wanted at retirement, and",
    "     the monthly saving that would reach them.",
    " 10. EDUCATION: the cost of schooling for the children and the saving",
    "     needed for it.",
    " 11. INVESTMENTS: the mix of investments against the goals and the time",
    "     until each goal, and the return after tax.",
    " 12. INCOME TAX: the marginal tax bracket and the effect of tax on savings",
    "     and on benefits.",
    " 13. ESTATE: the costs and taxes at death, and whether wills and",
    "     beneficiaries are in order.",
    "",
    "     The report closes with a list of the areas in order of urgency. For",
    "details of the program and how to order it, see MAIN MENU option 4,",
    "Customer Service and Order Information/Form.",
    "",
    "     Thank you for your interest.",
};
// Grouped like kDistributionPages, so a single loop can show the three companion pages. Only
// kCompanion1 has no title line of its own; it begins with an empty element.
inline constexpr std::span<const std::string_view> kCompanionPages[] = {kCompanion1, kCompanion2,
                                                                        kCompanion3};

// Customer service pages (main menu option 4).
inline constexpr std::string_view kServiceQuestions[] = {
    "CUSTOMER SERVICE AND ORDER INFORMATION",
    "",
    "     Questions about KESTA are welcome. Please write to TOLVERIN, Customer",
    "Service, at the address given with your copy of the program, and tell us:",
    "  - the version of the program (3.0, shown on the opening screen),",
    "  - what you were doing when the question came up, and",
    "  - any message the program showed, word for word.",
    "Questions about your own insurance, taxes or investments are best put to",
    "your insurance representative or financial adviser.",
};
// Terms text. It refers back to the distribution pages reached through main menu option 1, and
// forward to the ordering text as the next page.
inline constexpr std::string_view kServiceTerms[] = {
    "TERMS OF USE",
    "",
    "     KESTA may be tried free of charge for thirty days, as the distribution",
    "pages at the end of the Program Narrative (MAIN MENU option 1) explain.",
    "Continued use calls for a registered copy; the next page tells what",
    "registration brings and how to order it. The figures KESTA shows are",
    "estimates from the data entered and the rates assumed: they help you plan,",
    "but they are not an offer of insurance.",
};
// Ordering text. Its four numbered benefits use the same two-space indent as the other numbered
// lists in this header.
inline constexpr std::string_view kServiceOrdering[] = {
    "REGISTRATION AND ORDERING",
    "",
    "     A registered copy of KESTA brings you:",
    "  1. the current version of the program, with its corrections,",
    "  2. notice of new versions and of the companion programs,",
    "  3. answers to your questions from Customer Service, and",
    "  4. the right to use KESTA with your clients, as an adviser.",
    "",
    "     To order, write down the number of copies, your name and address and",
    "the way you will pay, and send them to TOLVERIN, Customer Service. A copy of",
    "this page made with the print feature of your terminal will do as the order",
    "form.",
};
// Between two rules of 78 hyphens at the end of page 2.
inline constexpr std::string_view kServiceThanks[] = {
    "     Thank you for trying KESTA. Your registration keeps the program going,",
    "and your suggestions decide what the next version brings.",
    "                                                                 TOLVERIN",
};
// Page 3: related programs, 21 lines.
inline constexpr std::string_view kServiceRelated[] = {
    "RELATED PROGRAMS FROM TOLVERIN (details from Customer Service):",
    "",
    "  1. Total preliminary financial analysis: an over-all review of net worth,",
    "     cash flow, insurance, retirement and estate (MAIN UTILITIES item 2).",
    "  2. Life insurance needs: the capital and income a family would need if",
    "     the earner died, set against what it already has.",
    "  3. Retirement planning: the savings needed for the income wanted at",
    "     retirement, year by year.",
    "  4. Education funding: the monthly saving for a child's schooling.",
    "  5. Long-term care: the cost of care at home or in a care facility, and",
    "     the resources that would pay for it.",
    "  6. Estate planning: an estimate of the costs and taxes at death and of",
    "     what would pass to the heirs.",
    "  7. Budget and cash flow: income and spending, month by month.",
    "  8. Net worth: a statement of what you own and what you owe.",
    "  9. Loans and mortgages: payments, balances and the effect of paying early.",
    " 10. Investment comparison: returns before and after tax, side by side.",
    "",
    "     Each program works like KESTA: a main menu, a demonstration mode with a",
    "sample case, and printed illustrations. Customer Service will gladly tell",
    "you which of them are available now.",
};

// The customer service pauses have three dots and one trailing space, shorter than kPagePause.
// They therefore stay separate constants even though the words match.
inline constexpr std::string_view kServicePause = "Press Return to Continue:... ";
// Presentation form of kServicePause with the ">>>>> " marker. Like kPresentationPagePause, it
// offers no stop letter.
inline constexpr std::string_view kPresentationServicePause = ">>>>> Press Return to Continue:... ";
// Closing prompt: a number greater than 1 shows the pages again.
inline constexpr std::string_view kServiceClosingPrompt =
    "Type 2 to SEE THESE PAGES AGAIN or Just Press Return for MAIN MENU:..... ";
// Unlike kServiceClosingPrompt, the presentation form offers no way to see the pages again. Return
// leads to the main menu, and the letter z stops the tour.
inline constexpr std::string_view kPresentationServiceClosingPrompt =
    ">>>>> Press Return for the MAIN MENU (or Type z and Press Return to STOP):.. ";

}  // namespace kesta::main_program::information_texts

#endif  // KESTA_MAIN_INFORMATION_TEXTS_H_
