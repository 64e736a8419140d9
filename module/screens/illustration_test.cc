/*
 * Checks the illustration print screen and its page in two ways: by calling RunIllustration on a
 * module wired to a scripted FakeIo and a FakeFileSystem, and by running the module program on a
 * prepared working directory. Session builds that wiring, and Record sets the three control fields
 * the cases vary. ClientData supplies the figures, and Snapshot compares data sets through their
 * encoded saved records. Expected pages are joined from blank-line blocks and page bodies, whose
 * sizes depend on run mode, module mode and printer. Each in-process case builds a fresh Session,
 * sets the record and data, then runs the screen once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "common/console.h"
#include "module/data/analysis_data.h"
#include "module/screens/module_state.h"
#include "tests/e2e_harness.h"
#include "tests/fake_file_system.h"
#include "tests/fake_io.h"
#include "tests/screen_match.h"

namespace kesta::module {
namespace {

using Lines = std::vector<std::string>;

// A module with a scripted console, ready for the illustration print screen.
struct Session {
  // The scripted answers are read in order, one per prompt.
  explicit Session(std::vector<std::string> answers) : io(std::move(answers)) {}

  // Declaration order is construction order: io and files must exist before console binds io and m
  // binds console and files.
  FakeIo io;
  FakeFileSystem files;
  Console console{io};
  Module m{console, files};
};

// Fields not set here keep the defaults of a new ControlRecord.
ControlRecord Record(int run_mode, int module_mode, int printer_setup) {
  ControlRecord record;
  record.run_mode = run_mode;
  record.module_mode = module_mode;
  record.printer_setup = printer_setup;
  return record;
}

// A client whose figures exercise every mask: thousands, cents, zeros, a deficiency in
// the current situation and an excess in the proposed one. The stored totals are stale
// on purpose: the page must compute its own.
AnalysisData ClientData() {
  AnalysisData data;
  Situation& c = data.current;
  c.j1 = 4000;
  c.j2 = 1000;
  c.j3 = 800;
  c.j4 = 500;
  c.j5a = 0;
  c.j6 = 150;
  c.j7 = 0;
  c.j8 = 200;
  c.savings_income = 250;
  c.ira_income = 375.25f;
  c.net_rate = 6;
  // With these rows the current total is 1000 + 800 + 500 + 0 + 150 + 0 + 200 + 250 + 375.25 =
  // 3275.25, a net of -724.75 against the J1 of 4000.
  c.total_income = 1;
  Situation& p = data.proposed;
  p.j1 = 4500;
  p.j2 = 2500;
  p.j3 = 800;
  p.j4 = 500;
  p.j5a = 300;
  p.j6 = 150;
  p.j7 = 100;
  p.j8 = 200;
  p.savings_income = 312.5f;
  p.ira_income = 469.25f;
  // The net rate prints on both rate rows of the page, here as 7.50%.
  p.net_rate = 7.5f;
  // The proposed rows sum to 5331.75, an excess of 831.75 over 4500, and a net change of 831.75 -
  // (-724.75) = 1556.50.
  p.total_income = 2;
  return data;
}

// The data set as the saved files would hold it: equal snapshots, equal data.
std::vector<Bytes> Snapshot(const AnalysisData& data) {
  // Only the record bytes are kept, in the order EncodeDataFiles gives them, so two snapshots are
  // equal exactly when the saved files would be.
  std::vector<Bytes> records;
  for (const FileRecord& r : EncodeDataFiles(data, FileSet::kSaved)) records.push_back(r.record);
  return records;
}

Lines Blank(int count) { return Lines(count, ""); }

// Concatenates the parts in order; used to wrap a page body in its top and foot blank lines.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::string Dashes(int count) { return std::string(count, '-'); }

// ---- The print screen ----

std::string PrintScreen(const std::string& run_mode_title, const std::string& printer,
                        const std::string& will_print) {
  // The screen up to the printer-ready prompt: the title block between 79-dash rules, the heading,
  // the printer line and the mode line, closed by 78 dashes.
  return JoinLines({
      Dashes(79),
      run_mode_title,
      Dashes(79),
      "MODULE PRINT ILLUSTRATION ITEMS:",
      Dashes(32),
      "",
      "            PRINTER SET-UP FOR: " + printer,
      "            (Can Change at MAIN UTILITIES MENU Option #3)",
      "",
      will_print,
      "",
      "            This Illustration is One Page",
      "",
      "            (To CANCEL this PRINT - Type 1 & Press Return)",
      "",
      Dashes(78),
  });
}

constexpr char kRegularTitle[] = "KESTA - DISABILITY INSURANCE PLANNER - REGULAR MODE";
constexpr char kDemonstrationTitle[] = "KESTA - DISABILITY INSURANCE PLANNER - DEMONSTRATION MODE";
constexpr char kWillPrintCurrent[] = "            WILL PRINT CURRENT SITUATION ILLUSTRATION";
constexpr char kWillPrintBoth[] =
    "            WILL PRINT CURRENT VS. PROPOSED SITUATION ILLUSTRATION";
// In the output, the prompt is followed by the echoed answer and a newline.
constexpr char kPrompt[] =
    " - PRINTER READY? (If Not, Type 1) - Press Return to PRINT ILLUSTRATION - ";
// The form feed is the console clear after the prompt as the fake records it, followed by the
// blank lines and the printing message.
constexpr char kPrinting[] =
    "\f\n\n\n--------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN ---------\n";

TEST(IllustrationTest, ShowsThePrintScreenOfEveryModeAndPrinter) {
  struct ScreenCase {
    int run_mode;
    int module_mode;
    int printer_setup;
    std::string expected;
  };
  // Printer setups 0 and 2 both show the regular printer, and kLaserPrinter shows the laser one,
  // in either run mode.
  const ScreenCase kTestCases[] = {
      {kRegularMode, kCurrentMode, 0,
       PrintScreen(kRegularTitle, "REGULAR PRINTER", kWillPrintCurrent)},
      {kRegularMode, kCurrentVersusProposedMode, kLaserPrinter,
       PrintScreen(kRegularTitle, "LASER PRINTER", kWillPrintBoth)},
      {kDemonstrationMode, kCurrentVersusProposedMode, 2,
       PrintScreen(kDemonstrationTitle, "REGULAR PRINTER", kWillPrintBoth)},
      {kDemonstrationMode, kCurrentMode, kLaserPrinter,
       PrintScreen(kDemonstrationTitle, "LASER PRINTER", kWillPrintCurrent)},
  };
  for (const ScreenCase& c : kTestCases) {
    // A single Return prints, so every case must end on the module screen with both totals.
    Session s({""});
    s.m.record = Record(c.run_mode, c.module_mode, c.printer_setup);
    s.m.data = ClientData();
    EXPECT_EQ(RunIllustration(s.m), Screen::kModuleScreenBothTotals);
    EXPECT_SCREEN_EQ(s.io.output(), c.expected + kPrompt + "\n" + kPrinting)
        << "run mode " << c.run_mode << ", module mode " << c.module_mode << ", printer "
        << c.printer_setup;
  }
}

// ---- The printed page ----

// The page of ClientData() in current mode, from the first page rule to the last.
const Lines kClientCurrentPage = {
    "       ------------------------------------------------------------------",
    "                           INCOME PROTECTION PLANNING",
    "                           --------------------------",
    "",
    "       ------------------------------------------------------------------",
    "",
    "         Indicated Monthly Requirements:..................   $ 4,000.00",
    "         -------------------------------                    -----------",
    "",
    "",
    "         AVAILABLE RESOURCES (per month)",
    "         -------------------------------",
    "              Disability Insurance Benefits:...  $ 1,000.00",
    "              Social Security Benefits:........      800.00",
    "              Employer Disability Benefits:....      500.00",
    "              Spouse's Earnings:...............        0.00",
    "              Other Income:....................      150.00",
    "              Other Disability Benefits:.......        0.00",
    "              Reduction in Expenses:...........      200.00",
    "              Earnings: Savings & Investments:.      250.00",
    "              Rate of Return/Savings & Inv:....       6.00%",
    "              Earnings: IRA,s, Pensions, etc.:.      375.25",
    "              Rate of Return/IRA,s, etc.:......       6.00%",
    "              --------------------------------- ----------- -----------",
    "         TOTAL AVAILABLE INCOME:..........................   $ 3,275.25",
    "         -----------------------                            -----------",
    "         NET EXCESS OR -DEFICIENCY:.......................   $  -724.75",
    "         --------------------------                         ===========",
    "       ------------------------------------------------------------------",
};

// The page of ClientData() in current versus proposed mode, from the first page rule to
// the last.
const Lines kClientBothPage = {
    "     ---------------------------------------------------------------------",
    "                           INCOME PROTECTION PLANNING",
    "                           --------------------------",
    "",
    "     ---------------------------------------------------------------------",
    "                                         CURRENT     PROPOSED     CHANGE",
    "                                        ----------  ----------  ----------",
    "     Indicated Monthly Requirements:..  $ 4,000.00  $ 4,500.00  $   500.00",
    "     -------------------------------    ----------  ----------  ----------",
    "",
    "",
    "     AVAILABLE RESOURCES (per month)",
    "     -------------------------------",
    "     Disability Insurance Benefits:...  $ 1,000.00  $ 2,500.00  $ 1,500.00",
    "     Social Security Benefits:........      800.00      800.00        0.00",
    "     Employer Disability Benefits:....      500.00      500.00        0.00",
    "     Spouse's Earnings:...............        0.00      300.00      300.00",
    "     Other Income:....................      150.00      150.00        0.00",
    "     Other Disability Benefits:.......        0.00      100.00      100.00",
    "     Reduction in Expenses:...........      200.00      200.00        0.00",
    "     Earnings: Savings & Investments:.      250.00      312.50       62.50",
    "     Rate of Return/Savings & Inv:....       6.00%       7.50%       1.50%",
    "     Earnings: IRA,s, Pensions, etc.:.      375.25      469.25       94.00",
    "     Rate of Return/IRA,s, etc.:......       6.00%       7.50%       1.50%",
    "     ---------------------------------  ----------  ----------  ----------",
    "     TOTAL AVAILABLE INCOME:..........  $ 3,275.25  $ 5,331.75  $ 2,056.50",
    "     -----------------------            ----------  ----------  ----------",
    "     NET EXCESS OR -DEFICIENCY:.......  $  -724.75  $   831.75  $ 1,556.50",
    "     --------------------------         ==========  ==========  ==========",
    "     ---------------------------------------------------------------------",
};

// The sample data set in current mode, whatever the data set held before.
const Lines kSampleCurrentPage = {
    "       ------------------------------------------------------------------",
    "                           INCOME PROTECTION PLANNING",
    "                              SAMPLE  ILLUSTRATION",
    "                           --------------------------",
    "",
    "",
    "       ------------------------------------------------------------------",
    "",
    "         Indicated Monthly Requirements:..................   $ 9,000.00",
    "         -------------------------------                    -----------",
    "",
    "",
    "         AVAILABLE RESOURCES (per month)",
    "         -------------------------------",
    "              Disability Insurance Benefits:...  $ 1,500.00",
    "              Social Security Benefits:........        0.00",
    "              Employer Disability Benefits:....    1,000.00",
    "              Spouse's Earnings:...............    2,667.00",
    "              Other Income:....................      650.00",
    "              Other Disability Benefits:.......        0.00",
    "              Reduction in Expenses:...........        0.00",
    "              Earnings: Savings & Investments:.      938.00",
    "              Rate of Return/Savings & Inv:....       6.50%",
    "              Earnings: IRA,s, Pensions, etc.:.    1,685.00",
    "              Rate of Return/IRA,s, etc.:......       6.50%",
    "              --------------------------------- ----------- -----------",
    "         TOTAL AVAILABLE INCOME:..........................   $ 8,440.00",
    "         -----------------------                            -----------",
    "         NET EXCESS OR -DEFICIENCY:.......................   $  -560.00",
    "         --------------------------                         ===========",
    "       ------------------------------------------------------------------",
};

// The sample data set in current versus proposed mode: the proposed total is the sum of
// the proposed rows printed above it (9,419.00), not the sample's stored 9,418.
const Lines kSampleBothPage = {
    "     ---------------------------------------------------------------------",
    "                           INCOME PROTECTION PLANNING",
    "                              SAMPLE  ILLUSTRATION",
    "                           --------------------------",
    "",
    "",
    "     ---------------------------------------------------------------------",
    "                                         CURRENT     PROPOSED     CHANGE",
    "                                        ----------  ----------  ----------",
    "     Indicated Monthly Requirements:..  $ 9,000.00  $ 9,000.00  $     0.00",
    "     -------------------------------    ----------  ----------  ----------",
    "",
    "",
    "     AVAILABLE RESOURCES (per month)",
    "     -------------------------------",
    "     Disability Insurance Benefits:...  $ 1,500.00  $ 2,000.00  $   500.00",
    "     Social Security Benefits:........        0.00        0.00        0.00",
    "     Employer Disability Benefits:....    1,000.00    1,000.00        0.00",
    "     Spouse's Earnings:...............    2,667.00    2,667.00        0.00",
    "     Other Income:....................      650.00      650.00        0.00",
    "     Other Disability Benefits:.......        0.00        0.00        0.00",
    "     Reduction in Expenses:...........        0.00        0.00        0.00",
    "     Earnings: Savings & Investments:.      938.00    1,083.00      145.00",
    "     Rate of Return/Savings & Inv:....       6.50%       7.50%       1.00%",
    "     Earnings: IRA,s, Pensions, etc.:.    1,685.00    2,019.00      334.00",
    "     Rate of Return/IRA,s, etc.:......       6.50%       7.50%       1.00%",
    "     ---------------------------------  ----------  ----------  ----------",
    "     TOTAL AVAILABLE INCOME:..........  $ 8,440.00  $ 9,419.00  $   979.00",
    "     -----------------------            ----------  ----------  ----------",
    "     NET EXCESS OR -DEFICIENCY:.......  $  -560.00  $   419.00  $   979.00",
    "     --------------------------         ==========  ==========  ==========",
    "     ---------------------------------------------------------------------",
};

struct PageCase {
  const char* name;
  int run_mode;
  int module_mode;
  int printer_setup;
  Lines expected;
};

// In regular mode every page fills 66 lines. The current body of 29 lines gets 5 top and 28 foot
// blank lines, and the current versus proposed body of 30 gets 3 top and 1 + 28 foot lines. A
// regular printer adds 4 more at the foot; a laser printer adds 4 at the top instead. The sample
// bodies are 2 lines longer, for 68.
const PageCase kPageCases[] = {
    {"regular mode, current, regular printer", kRegularMode, kCurrentMode, 0,
     Join({Blank(5), kClientCurrentPage, Blank(28 + 4)})},
    {"regular mode, current, laser printer", kRegularMode, kCurrentMode, kLaserPrinter,
     Join({Blank(4 + 5), kClientCurrentPage, Blank(28)})},
    {"regular mode, current vs. proposed, regular printer", kRegularMode,
     kCurrentVersusProposedMode, 0, Join({Blank(3), kClientBothPage, Blank(1 + 28 + 4)})},
    {"regular mode, current vs. proposed, laser printer", kRegularMode, kCurrentVersusProposedMode,
     kLaserPrinter, Join({Blank(4 + 3), kClientBothPage, Blank(1 + 28)})},
    {"demonstration mode, current, regular printer", kDemonstrationMode, kCurrentMode, 2,
     Join({Blank(5), kSampleCurrentPage, Blank(28 + 4)})},
    {"demonstration mode, current vs. proposed, regular printer", kDemonstrationMode,
     kCurrentVersusProposedMode, 0, Join({Blank(3), kSampleBothPage, Blank(1 + 28 + 4)})},
    {"demonstration mode, current vs. proposed, laser printer", kDemonstrationMode,
     kCurrentVersusProposedMode, kLaserPrinter,
     Join({Blank(4 + 3), kSampleBothPage, Blank(1 + 28)})},
};

TEST(IllustrationTest, PrintsThePageLineByLine) {
  for (const PageCase& c : kPageCases) {
    SCOPED_TRACE(c.name);
    Session s({""});
    s.m.record = Record(c.run_mode, c.module_mode, c.printer_setup);
    s.m.data = ClientData();
    EXPECT_EQ(RunIllustration(s.m), Screen::kModuleScreenBothTotals);
    // One Return must give exactly one print job.
    EXPECT_EQ(s.io.print_jobs(), 1u);
    EXPECT_SCREEN_EQ(s.io.printed(), c.expected);
  }
}

TEST(IllustrationTest, PageLengthAndValueLineWidths) {
  for (const PageCase& c : kPageCases) {
    SCOPED_TRACE(c.name);
    const bool regular = c.run_mode == kRegularMode;
    // 66 = 5 + 29 + 28 + 4 for the regular current page; the sample title line and its extra blank
    // line make 68 in demonstration mode.
    EXPECT_EQ(c.expected.size(), regular ? 66u : 68u);
    // Every value line carries a label ending in ':'; count them by width.
    std::map<size_t, int> widths;
    for (const std::string& line : c.expected) {
      // Rows are counted by width, not by content, so a shift in any column shows up as a changed
      // width.
      if (line.find(':') != std::string::npos) ++widths[line.size()];
    }
    if (c.module_mode == kCurrentMode) {
      // Current mode: the 11 resource rows end at 59, while the requirement, total and net rows
      // reach 71.
      EXPECT_EQ(widths, (std::map<size_t, int>{{59, 11}, {71, 3}}));
    } else {
      // Current versus proposed mode: all 14 value rows, with their three columns, are 74 wide.
      EXPECT_EQ(widths, (std::map<size_t, int>{{74, 14}}));
    }
  }
}

TEST(IllustrationTest, StoresTheTotalsOfThePrintedSituations) {
  struct TotalsCase {
    int module_mode;
    float current_total;
    float proposed_total;  // the stale value stays in current mode
  };
  constexpr TotalsCase kTestCases[] = {
      {kCurrentMode, 3275.25f, 2},
      {kCurrentVersusProposedMode, 3275.25f, 5331.75f},
  };
  for (const TotalsCase& c : kTestCases) {
    Session s({""});
    s.m.record = Record(kRegularMode, c.module_mode, 0);
    s.m.data = ClientData();
    RunIllustration(s.m);
    // The totals come from the rows, not from the stale 1 and 2 of ClientData.
    EXPECT_EQ(s.m.data.current.total_income, c.current_total) << c.module_mode;
    EXPECT_EQ(s.m.data.proposed.total_income, c.proposed_total) << c.module_mode;
  }
}

// Summed in double precision, 1 vanishes next to 1e17 unless the two large values have
// cancelled first: the current order (J7 before J5A) loses it, the proposed order keeps it.
TEST(IllustrationTest, SumsEachSituationInItsOwnOrder) {
  Session s({""});
  s.m.record = Record(kRegularMode, kCurrentVersusProposedMode, 0);
  // Both situations get the same values, so any difference in their totals comes from the order of
  // summation alone.
  for (Situation* situation : {&s.m.data.current, &s.m.data.proposed}) {
    situation->j2 = 1e17f;
    situation->j7 = 1;
    situation->j5a = -1e17f;
  }
  RunIllustration(s.m);
  EXPECT_EQ(s.m.data.current.total_income, 0);
  EXPECT_EQ(s.m.data.proposed.total_income, 1);
}

TEST(IllustrationTest, DemonstrationPageLeavesTheSampleSetLoaded) {
  Session s({""});
  s.m.record = Record(kDemonstrationMode, kCurrentVersusProposedMode, 0);
  s.m.data = ClientData();
  RunIllustration(s.m);
  AnalysisData expected;
  LoadSampleDataSet(&expected);
  // 8440 is the sum of the current sample rows (1500 + 1000 + 2667 + 650 + 938 + 1685); 9419 is
  // the sum of the proposed rows.
  expected.current.total_income = 8440;
  expected.proposed.total_income = 9419;
  // The ClientData values are gone: once the printer has taken the page, the printed sample set
  // replaces the data set.
  EXPECT_EQ(Snapshot(s.m.data), Snapshot(expected));
}

// ---- The printer-ready answer ----

TEST(IllustrationTest, OnlyTheAnswerOneCancels) {
  struct AnswerCase {
    const char* answer;
    bool cancels;
  };
  // The answer is read as a number, so 1.0 and a padded 1 cancel too, while 11, -1, 0.5, 0 and
  // Return all print.
  constexpr AnswerCase kTestCases[] = {
      {"1", true},  {"1.0", true}, {" 1 ", true}, {"", false},
      {"0", false}, {"11", false}, {"-1", false}, {"0.5", false},
  };
  for (const AnswerCase& c : kTestCases) {
    Session s({c.answer});
    s.m.record = Record(kRegularMode, kCurrentVersusProposedMode, 0);
    s.m.data = ClientData();
    const std::vector<Bytes> before = Snapshot(s.m.data);
    Screen next = RunIllustration(s.m);
    if (c.cancels) {
      EXPECT_EQ(next, Screen::kResumeAfterCancel) << c.answer;
      EXPECT_EQ(s.io.print_jobs(), 0u) << c.answer;
      // The screen is left clear and the data set as it was.
      EXPECT_TRUE(s.io.output().ends_with(kPrompt + std::string(c.answer) + "\n\f")) << c.answer;
      // A cancel comes before the page is built, so no total or sample set reaches the data set.
      // ClientData's J1 is 4000, so the zero-requirement placeholder does not touch it either.
      EXPECT_EQ(Snapshot(s.m.data), before) << c.answer;
    } else {
      EXPECT_EQ(next, Screen::kModuleScreenBothTotals) << c.answer;
      // 66 lines is the full regular current versus proposed page.
      EXPECT_EQ(s.io.printed().size(), 66u) << c.answer;
    }
  }
}

TEST(IllustrationTest, ZeroCurrentRequirementOnlyChangesInCurrentVersusProposedMode) {
  struct RequirementCase {
    int module_mode;
    const char* answer;
    float j1_after;
  };
  // The placeholder is written before the prompt, so it holds after a cancel as well as after
  // printing; current mode leaves 0.
  constexpr RequirementCase kTestCases[] = {
      {kCurrentVersusProposedMode, "1", 0.000001f},
      {kCurrentVersusProposedMode, "", 0.000001f},
      {kCurrentMode, "1", 0},
      {kCurrentMode, "", 0},
  };
  for (const RequirementCase& c : kTestCases) {
    Session s({c.answer});
    s.m.record = Record(kRegularMode, c.module_mode, 0);
    s.m.data = ClientData();
    s.m.data.current.j1 = 0;
    RunIllustration(s.m);
    EXPECT_EQ(s.m.data.current.j1, c.j1_after) << c.module_mode << " '" << c.answer << "'";
  }
}

TEST(IllustrationTest, ZeroCurrentRequirementPrintsAsZero) {
  Session s({""});
  s.m.record = Record(kRegularMode, kCurrentVersusProposedMode, 0);
  s.m.data = ClientData();
  s.m.data.current.j1 = 0;
  RunIllustration(s.m);
  const Lines& printed = s.io.printed();
  ASSERT_EQ(printed.size(), 66u);
  // Index 10 is the requirement row: 3 top blank lines plus its place 7 in the body, counted from
  // 0. The placeholder 0.000001 prints as 0.00, and the change is 4500.00.
  EXPECT_EQ(printed[10],
            "     Indicated Monthly Requirements:..  $     0.00  $ 4,500.00  $ 4,500.00");
  // The net row at index 30 prints 3275.25 - 0.000001 as 3,275.25, and the change 831.75 - 3275.25
  // = -2443.50 fills the mask up to its sign.
  EXPECT_EQ(printed[30],
            "     NET EXCESS OR -DEFICIENCY:.......  $ 3,275.25  $   831.75  $-2,443.50");
}

// The cancel leads to the resume after a cancelled print: the stored mode comes back,
// and the 0.000001 keeps a stored current versus proposed mode from being forced to
// current mode.
TEST(IllustrationTest, CancelResumesWithTheStoredMode) {
  struct ResumeCase {
    const char* name;
    int stored_mode;
    int mode_in_memory;
    float current_j1;
    int mode_after;
  };
  constexpr ResumeCase kTestCases[] = {
      {"switch not yet stored", kCurrentMode, kCurrentVersusProposedMode, 4000, kCurrentMode},
      {"no desired income", kCurrentVersusProposedMode, kCurrentVersusProposedMode, 0,
       kCurrentVersusProposedMode},
  };
  for (const ResumeCase& c : kTestCases) {
    Session s({"1"});
    // The file holds the stored mode that the resume reads back, which may differ from the mode in
    // memory.
    RecordWrite(s.files, Record(kRegularMode, c.stored_mode, 0));
    s.m.record = Record(kRegularMode, c.mode_in_memory, 0);
    s.m.data = ClientData();
    // In the second case this J1 of 0 is turned into the placeholder by the print screen before
    // the cancel.
    s.m.data.current.j1 = c.current_j1;
    ASSERT_EQ(RunIllustration(s.m), Screen::kResumeAfterCancel) << c.name;
    RunResumeAfterCancel(s.m);
    EXPECT_EQ(s.m.record.module_mode, c.mode_after) << c.name;
  }
}

// ---- Printer errors ----

TEST(IllustrationTest, PrinterErrorKeepsTheDataAndReturnsToTheModuleScreen) {
  struct ErrorCase {
    int run_mode;
    int module_mode;
  };
  constexpr ErrorCase kTestCases[] = {
      {kRegularMode, kCurrentMode},
      {kRegularMode, kCurrentVersusProposedMode},
      {kDemonstrationMode, kCurrentVersusProposedMode},
  };
  for (const ErrorCase& c : kTestCases) {
    // Two answers: Return to print, then Return to leave the printer error screen.
    Session s({"", ""});
    // Every send fails with this text, which the error screen shows under the printing message.
    s.io.FailPrinting("Device timeout");
    s.m.record = Record(c.run_mode, c.module_mode, 0);
    s.m.data = ClientData();
    const std::vector<Bytes> before = Snapshot(s.m.data);
    EXPECT_EQ(RunIllustration(s.m), Screen::kModuleScreen) << c.run_mode << c.module_mode;
    EXPECT_TRUE(s.io.printed().empty());
    EXPECT_EQ(s.io.answers_left(), 0u);
    // The page was built on a copy, so neither the totals nor, in demonstration mode, the sample
    // set reach the data set.
    EXPECT_EQ(Snapshot(s.m.data), before) << c.run_mode << c.module_mode;
    EXPECT_SCREEN_EQ(s.io.LastScreen(),
                     "\n\n\n--------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN ---------\n"
                     "Device timeout\n"
                     "Press Return to Continue:.....  \n");
  }
}

// ---- The program itself ----

// A working directory as the main program leaves it for the module: regular mode,
// current versus proposed mode, and ClientData() in the saved files.
void PrepareRegularClient(const e2e::WorkDir& dir) {
  // Regular mode and current versus proposed mode match kClientBothPage, the page checked in the
  // printer file.
  ControlRecord record = Record(kRegularMode, kCurrentVersusProposedMode, 0);
  record.resume_code = 3;
  auto bytes = EncodeControlRecord(record);
  dir.Write(kControlRecordFile, Bytes(bytes.begin(), bytes.end()));
  for (const FileRecord& r : EncodeDataFiles(ClientData(), FileSet::kSaved)) {
    dir.Write(r.name, r.record);
  }
}

AnalysisData SavedData(const e2e::WorkDir& dir) {
  std::array<Bytes, 4> records;
  // The saved records are read in the order DataFileNames gives and decoded together.
  const auto names = DataFileNames(FileSet::kSaved);
  for (size_t i = 0; i < names.size(); ++i) records[i] = dir.Read(names[i]);
  AnalysisData data;
  DecodeDataFiles(records, &data);
  return data;
}

// Index of the first screen at or after `from` that starts with `start`, or -1.
int FindScreen(const std::vector<std::string>& screens, const std::string& start, int from) {
  for (int i = from; i < static_cast<int>(screens.size()); ++i) {
    if (screens[i].starts_with(start)) return i;
  }
  return -1;
}

constexpr char kModuleScreenStart[] =
    "------------------------------------------------------------------------------\n"
    "INCOME PROTECTION ANALYSIS                CURRENT     PROPOSED     CHANGE\n";

TEST(IllustrationProgramTest, PrintsThePageToThePrinterFile) {
  e2e::WorkDir dir;
  PrepareRegularClient(dir);
  e2e::RunResult result = e2e::Run(e2e::ModuleProgram(), dir, {"", "", "3"});
  // The run must end on its own; timed_out reports one that did not.
  EXPECT_FALSE(result.timed_out);

  const Bytes file = dir.Read("PRINTER.TXT");
  EXPECT_EQ(e2e::PrinterLines(file), Join({Blank(3), kClientBothPage, Blank(1 + 28 + 4)}));
  // 66 line feeds and 66 carriage returns: each of the 66 page lines ends in a carriage return and
  // line feed in the file.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 66);
  EXPECT_EQ(std::count(file.begin(), file.end(), '\r'), 66);

  // The print screen, the printing message, then the module screen again.
  int print_screen = FindScreen(result.screens, Dashes(79) + "\n" + kRegularTitle, 0);
  ASSERT_GE(print_screen, 0) << result.output;
  ASSERT_LT(print_screen + 2, static_cast<int>(result.screens.size()));
  EXPECT_SCREEN_EQ(result.screens[print_screen + 1],
                   "\n\n\n--------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN ---------\n");
  const std::string& after = result.screens[print_screen + 2];
  EXPECT_TRUE(after.starts_with(kModuleScreenStart)) << after;
  // The module screen shows the totals the page computed, 3,275.25 and 5,331.75, not the stale
  // ones the files held.
  EXPECT_NE(after.find("                TOTALS:................  $ 3,275.25  $ 5,331.75"),
            std::string::npos)
      << after;
}

TEST(IllustrationProgramTest, UnopenablePrinterLosesNothing) {
  e2e::WorkDir dir;
  PrepareRegularClient(dir);
  e2e::RunOptions options;
  // A printer path inside a directory that does not exist cannot be opened, so the send fails.
  options.env["KESTA_PRINTER"] = dir.PathOf("no-such-directory/printer");
  // This run has one Return more than the printing run, to leave the error screen before option 5.
  e2e::RunResult result = e2e::Run(e2e::ModuleProgram(), dir, {"", "", "", "5"}, options);
  EXPECT_FALSE(result.timed_out);
  EXPECT_TRUE(result.printed.empty());
  // No printer file is left behind in the working directory.
  EXPECT_FALSE(dir.Exists("PRINTER.TXT"));

  int error_screen = FindScreen(
      result.screens, "\n\n\n--------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN ---------\n", 0);
  ASSERT_GE(error_screen, 0) << result.output;
  // The open failure is reported with the same device timeout text as a failing send.
  EXPECT_SCREEN_EQ(result.screens[error_screen],
                   "\n\n\n--------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN ---------\n"
                   "Device timeout\n"
                   "Press Return to Continue:.....  \n");
  ASSERT_LT(error_screen + 1, static_cast<int>(result.screens.size()));
  EXPECT_TRUE(result.screens[error_screen + 1].starts_with(kModuleScreenStart))
      << result.screens[error_screen + 1];

  // Option 5 saves the data set as it was before the print, with the totals of the
  // module screen in place of the stale ones the files held.
  AnalysisData expected = ClientData();
  expected.current.total_income = 3275.25f;
  expected.proposed.total_income = 5331.75f;
  EXPECT_EQ(Snapshot(SavedData(dir)), Snapshot(expected));
  EXPECT_NE(result.output.find("SAVING DATA TO DATA FILES - WAIT FOR NEW SCREEN"),
            std::string::npos);
}

}  // namespace
}  // namespace kesta::module
