#include "common/printer_page.h"
#include "module/data/computation.h"
#include "module/screens/illustration_texts.h"
#include "module/screens/module_state.h"

namespace kesta::module::illustration {
namespace {

// The print screen up to the printer-ready prompt. In current versus proposed mode a
// current J1 of 0 is replaced here, before the prompt, so that it holds after a cancel.
void ShowPrintScreen(Module& m) {
  PrintPlannerTitleBlock(m);
  m.console.Lines(kScreenHeading);
  m.console.Text(kPrinterSetUpFor);
  m.console.Line(IsLaserPrinter(m.record) ? kLaserPrinterName : kRegularPrinterName);
  m.console.Lines(kPrinterSetUpNote);
  if (m.proposed_mode()) {
    m.console.Line(kWillPrintCurrentVersusProposed);
    if (m.data.current.j1 == 0) m.data.current.j1 = kCurrentRequirementPlaceholder;
  } else {
    m.console.Line(kWillPrintCurrent);
  }
  m.console.Lines(kScreenFoot);
}

// Builds the lines of one illustration row: the label at `column`, then the current
// value, and on the three-column page the proposed value and the change.
class RowPrinter {
 public:
  RowPrinter(PrinterPage& page, const AnalysisData& data, bool three_columns)
      : page_(page), data_(data), three_columns_(three_columns) {}

  void Row(int column, std::string_view label, std::string_view fill, std::string_view mask,
           float current, float proposed, float change) {
    page_.Tab(column);
    page_.Text(label);
    page_.Text(fill);
    page_.Number(current, mask);
    if (three_columns_) {
      page_.Number(proposed, mask);
      page_.Number(change, mask);
    }
    page_.Line();
  }

  // A row of one value of each situation, the change being their difference.
  void ValueRow(int column, std::string_view label, std::string_view fill, std::string_view mask,
                float Situation::*value) {
    float current = data_.current.*value;
    float proposed = data_.proposed.*value;
    Row(column, label, fill, mask, current, proposed, Change(proposed, current));
  }

 private:
  PrinterPage& page_;
  const AnalysisData& data_;
  bool three_columns_;
};

// Builds the illustration page of `record`'s modes into *page. The totals are computed
// and stored into *data while the page is built, as the page reaches the total row; in
// demonstration mode *data gets the sample data set first.
void BuildPage(const ControlRecord& record, AnalysisData* data, PrinterPage* page) {
  const bool three_columns = IsCurrentVersusProposed(record);
  const bool regular = IsRegular(record);
  const bool laser = IsLaserPrinter(record);
  const PageLayout& layout = three_columns ? kCurrentVersusProposedLayout : kCurrentLayout;
  RowPrinter rows(*page, *data, three_columns);

  if (laser) page->BlankLines(kLaserTopBlankLines);
  page->BlankLines(layout.top_blank_lines);
  page->Line(layout.page_rule);
  page->Line(kTitle);
  if (!regular) {
    LoadSampleDataSet(data);
    page->Line(kSampleTitle);
  }
  page->Line(kTitleUnderline);
  page->BlankLines(regular ? kBlankLinesAfterTitleRegular : kBlankLinesAfterTitleDemonstration);
  page->Line(layout.page_rule);
  for (std::string_view line : layout.column_heading) page->Line(line);

  rows.ValueRow(layout.summary_column, kRequirementLabel, layout.summary_fill, layout.summary_mask,
                &Situation::j1);
  page->Line(layout.requirement_underline);
  page->BlankLines(kBlankLinesAfterRequirement);
  for (std::string_view line : kResourcesHeading) {
    page->Tab(layout.summary_column);
    page->Line(line);
  }
  for (const ResourceRow& row : kResourceRows) {
    rows.ValueRow(layout.resource_column, row.label, "", row.mask, row.value);
  }
  page->Line(layout.resources_underline);

  Situation& current = data->current;
  Situation& proposed = data->proposed;
  current.total_income = CurrentTotal(current);
  if (three_columns) proposed.total_income = ProposedTotal(proposed);
  rows.ValueRow(layout.summary_column, kTotalLabel, layout.summary_fill, layout.summary_mask,
                &Situation::total_income);
  page->Line(layout.total_underline);

  rows.Row(layout.summary_column, kNetLabel, layout.summary_fill, layout.summary_mask,
           ExcessOrDeficiency(current.j1, current.total_income),
           ExcessOrDeficiency(proposed.j1, proposed.total_income), ExcessChange(current, proposed));
  page->Line(layout.net_underline);
  page->Line(layout.page_rule);
  page->BlankLines(layout.blank_lines_after_last_rule);

  page->BlankLines(kFootBlankLines);
  if (!laser) page->BlankLines(kRegularPrinterFootBlankLines);
}

// The print screen, then the cancel or the page. After the page, the module screen with
// the totals of both situations; after a printer error, the module screen as it was.
Screen Run(Module& m) {
  ShowPrintScreen(m);
  float answer = m.console.NumberPrompt(kPrinterReadyPrompt);
  m.console.Clear();
  if (answer == kCancelAnswer) return Screen::kResumeAfterCancel;

  m.console.BlankLines(kBlankLinesBeforePrintingMessage);
  m.console.Line(kPrintingMessage);
  // The page is built on a copy: what printing stores (the totals, the sample set) only
  // reaches the data set once the printer has taken the page.
  AnalysisData printed = m.data;
  PrinterPage page;
  BuildPage(m.record, &printed, &page);
  if (!m.console.SendToPrinter(page)) return Screen::kModuleScreen;
  m.data = printed;
  return Screen::kModuleScreenBothTotals;
}

}  // namespace
}  // namespace kesta::module::illustration

namespace kesta::module {

Screen RunIllustration(Module& m) { return illustration::Run(m); }

}  // namespace kesta::module
