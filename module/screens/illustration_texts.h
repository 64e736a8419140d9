#ifndef KESTA_MODULE_SCREENS_ILLUSTRATION_TEXTS_H_
#define KESTA_MODULE_SCREENS_ILLUSTRATION_TEXTS_H_

#include <span>
#include <string_view>

#include "module/data/analysis_data.h"

// The texts of the illustration print screen and of the printed illustration page.
namespace kesta::module::illustration {

// ---- The print screen ----

inline constexpr std::string_view kScreenHeading[] = {
    "-------------------------------------------------------------------------------",
    "MODULE PRINT ILLUSTRATION ITEMS:",
    "--------------------------------",
    "",
};
inline constexpr std::string_view kPrinterSetUpFor = "            PRINTER SET-UP FOR: ";
inline constexpr std::string_view kLaserPrinterName = "LASER PRINTER";
inline constexpr std::string_view kRegularPrinterName = "REGULAR PRINTER";
inline constexpr std::string_view kPrinterSetUpNote[] = {
    "            (Can Change at MAIN UTILITIES MENU Option #3)",
    "",
};
inline constexpr std::string_view kWillPrintCurrent =
    "            WILL PRINT CURRENT SITUATION ILLUSTRATION";
inline constexpr std::string_view kWillPrintCurrentVersusProposed =
    "            WILL PRINT CURRENT VS. PROPOSED SITUATION ILLUSTRATION";
inline constexpr std::string_view kScreenFoot[] = {
    "", "            This Illustration is One Page",
    "", "            (To CANCEL this PRINT - Type 1 & Press Return)",
    "", "------------------------------------------------------------------------------",
};
inline constexpr std::string_view kPrinterReadyPrompt =
    " - PRINTER READY? (If Not, Type 1) - Press Return to PRINT ILLUSTRATION - ";
// The answer at the printer-ready prompt that cancels the print.
inline constexpr float kCancelAnswer = 1;

inline constexpr int kBlankLinesBeforePrintingMessage = 3;
inline constexpr std::string_view kPrintingMessage =
    "--------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN ---------";

// In current versus proposed mode a current J1 of exactly 0 becomes this: it prints as
// 0.00, and after a cancel the restart does not force current mode.
inline constexpr float kCurrentRequirementPlaceholder = 0.000001f;

// ---- The printed page ----

// A laser printer's page starts 4 lines lower; a regular printer's ends 4 lines later.
inline constexpr int kLaserTopBlankLines = 4;
inline constexpr int kFootBlankLines = 28;
inline constexpr int kRegularPrinterFootBlankLines = 4;

inline constexpr std::string_view kTitle = "                           INCOME PROTECTION PLANNING";
inline constexpr std::string_view kSampleTitle =
    "                              SAMPLE  ILLUSTRATION";
inline constexpr std::string_view kTitleUnderline =
    "                           --------------------------";
inline constexpr int kBlankLinesAfterTitleRegular = 1;
inline constexpr int kBlankLinesAfterTitleDemonstration = 2;

inline constexpr int kBlankLinesAfterRequirement = 2;
inline constexpr std::string_view kResourcesHeading[] = {
    "AVAILABLE RESOURCES (per month)",
    "-------------------------------",
};

inline constexpr std::string_view kRequirementLabel = "Indicated Monthly Requirements:..";
inline constexpr std::string_view kTotalLabel = "TOTAL AVAILABLE INCOME:..........";
inline constexpr std::string_view kNetLabel = "NET EXCESS OR -DEFICIENCY:.......";

// The monthly resources, in the order they are printed.
struct ResourceRow {
  std::string_view label;
  std::string_view mask;
  float Situation::*value;
};
inline constexpr std::string_view kDollarMask = "  $##,###.##";
inline constexpr std::string_view kAmountMask = "   ##,###.##";
inline constexpr std::string_view kRateMask = "      ##.##%";
inline constexpr ResourceRow kResourceRows[] = {
    {"Disability Insurance Benefits:...", kDollarMask, &Situation::j2},
    {"Social Security Benefits:........", kAmountMask, &Situation::j3},
    {"Employer Disability Benefits:....", kAmountMask, &Situation::j4},
    {"Spouse's Earnings:...............", kAmountMask, &Situation::j5a},
    {"Other Income:....................", kAmountMask, &Situation::j6},
    {"Other Disability Benefits:.......", kAmountMask, &Situation::j7},
    {"Reduction in Expenses:...........", kAmountMask, &Situation::j8},
    {"Earnings: Savings & Investments:.", kAmountMask, &Situation::savings_income},
    {"Rate of Return/Savings & Inv:....", kRateMask, &Situation::net_rate},
    {"Earnings: IRA,s, Pensions, etc.:.", kAmountMask, &Situation::ira_income},
    {"Rate of Return/IRA,s, etc.:......", kRateMask, &Situation::net_rate},
};

// What differs between the current-situation page and the current versus proposed page.
struct PageLayout {
  int top_blank_lines;  // before the first page rule
  std::string_view page_rule;
  // Lines between the second page rule and the requirement row.
  std::span<const std::string_view> column_heading;
  int summary_column;             // requirement, total and net rows, resource headings
  int resource_column;            // resource rows
  std::string_view summary_mask;  // requirement, total and net values
  std::string_view summary_fill;  // between the label and the value of those rows
  std::string_view requirement_underline;
  std::string_view resources_underline;
  std::string_view total_underline;
  std::string_view net_underline;
  int blank_lines_after_last_rule;
};

inline constexpr std::string_view kCurrentColumnHeading[] = {""};
inline constexpr std::string_view kCurrentVersusProposedColumnHeading[] = {
    "                                         CURRENT     PROPOSED     CHANGE",
    "                                        ----------  ----------  ----------",
};

inline constexpr PageLayout kCurrentLayout = {
    .top_blank_lines = 5,
    .page_rule = "       ------------------------------------------------------------------",
    .column_heading = kCurrentColumnHeading,
    .summary_column = 10,
    .resource_column = 15,
    .summary_mask = "   $##,###.##",
    .summary_fill = "................",
    .requirement_underline =
        "         -------------------------------                    -----------",
    .resources_underline =
        "              --------------------------------- ----------- -----------",
    .total_underline = "         -----------------------                            -----------",
    .net_underline = "         --------------------------                         ===========",
    .blank_lines_after_last_rule = 0,
};

inline constexpr PageLayout kCurrentVersusProposedLayout = {
    .top_blank_lines = 3,
    .page_rule = "     ---------------------------------------------------------------------",
    .column_heading = kCurrentVersusProposedColumnHeading,
    .summary_column = 6,
    .resource_column = 6,
    .summary_mask = kDollarMask,
    .summary_fill = "",
    .requirement_underline =
        "     -------------------------------    ----------  ----------  ----------",
    .resources_underline =
        "     ---------------------------------  ----------  ----------  ----------",
    .total_underline = "     -----------------------            ----------  ----------  ----------",
    .net_underline = "     --------------------------         ==========  ==========  ==========",
    .blank_lines_after_last_rule = 1,
};

}  // namespace kesta::module::illustration

#endif  // KESTA_MODULE_SCREENS_ILLUSTRATION_TEXTS_H_
