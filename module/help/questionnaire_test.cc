/*
 * Drives the whole help unit through a fake console and a recording fake file system to check the
 * questionnaire side end to end. Each test stores a control record, queues typed answers and runs
 * RunHelpAndQuestionnaireScreens. It then compares every screen shown, every printed line, the
 * count of print jobs and the list of files read. Expected screens are rebuilt from literal text,
 * so a change in the shown wording fails here. Expected printouts are rebuilt with the same form
 * builders the printing code uses, fed with settings made by Settings.
 */
#include "module/help/questionnaire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/control_record.h"
#include "module/data/analysis_data.h"
#include "module/data/data_files.h"
#include "module/help/help_unit.h"
#include "module/help/questionnaire_forms.h"
#include "tests/fake_file_system.h"
#include "tests/fake_io.h"
#include "tests/screen_match.h"

namespace kesta::module::help {
namespace {

using Lines = std::vector<std::string>;

// Remembers which files were read, so a test can tell that a hand-over file was not.
class RecordingFileSystem : public FakeFileSystem {
 public:
  // It logs the name before delegating, so the list keeps every read in order, repeats included,
  // which the cancel test relies on.
  Bytes ReadRecord(const std::string& name, size_t size) override {
    reads.push_back(name);
    return FakeFileSystem::ReadRecord(name, size);
  }
  std::vector<std::string> reads;
};

// Demonstration and current-only runs read just the control record, while regular runs with
// current data noted also read the four hand-over files, in this order.
const Lines kOnlyControlRecord = {"OPNS.CTR"};
const Lines kHandOverRead = {"OPNS.CTR", "DISF.DAT", "DISG.DAT", "DISH.DAT", "DISI.DAT"};

const std::string kMenuPrompt =
    "             Just Press Return for INCOME PROTECTION MODULE Main Menu:....  ";

Lines MenuTop(const std::string& title, const std::string& printer) {
  // The first two lines stand for the module title block, whose top rule is 79 dashes against the
  // menu's own 78.
  return {std::string(79, '-'),
          title,
          std::string(78, '-'),
          "QUESTIONNAIRE PRINT MENU:",
          std::string(25, '-'),
          "",
          "      PRINTER SET-UP FOR:  " + printer,
          "      (Can Change at MAIN UTILITIES MENU Option #3)",
          "",
          "",
          "      1. INSURANCE INFORMATION DATA SHEET.",
          "              (Life & Disability Insurance Reference Information - 1 Page.",
          "               This Form should be completed and filed with important papers)",
          ""};
}

const Lines kBlankItem = {
    "      2. DISABILITY INSURANCE BLANK QUESTIONNAIRE. *",
    "              (Income Protection Module Input Data Items - 2 Pages)",
    "",
    "",
    " * (To print QUESTIONNAIRE with Current Data Noted, you must be in Current vs.",
    "    Proposed Mode. Change at Edit Menu Option #4)",
};
const Lines kNotedItem = {
    "      2. DISABILITY INSURANCE QUESTIONNAIRE WITH CURRENT DATA NOTED. *",
    "              (Income Protection Module Input Data Items - 2 Pages)",
    "",
    "",
    " * (To print BLANK QUESTIONNAIRE, you must be in Current Only Mode. Change",
    "    at Edit Menu Option #4)",
};

// The run mode picks the title: the cases below show run mode 4 giving the regular title, and 0 or
// 1 giving the demonstration one.
const std::string kRegularTitle = "KESTA - INCOME PROTECTION FINANCIAL PLANNER - REGULAR MODE";
const std::string kDemoTitle = "KESTA - INCOME PROTECTION FINANCIAL PLANNER - DEMONSTRATION MODE";

// The whole menu screen, answered with `answer`.
std::string Menu(const std::string& title, const std::string& printer, const Lines& item,
                 const std::string& answer) {
  Lines lines = MenuTop(title, printer);
  lines.insert(lines.end(), item.begin(), item.end());
  // The answer is joined to the prompt line because the fake console shows what was typed right
  // after the prompt text.
  lines.insert(lines.end(), {"", std::string(78, '-'),
                             "TO PRINT - Type Number of Item Desired and Press Return or",
                             kMenuPrompt + answer});
  return JoinLines(lines);
}

const std::string kReturnScreen =
    "\n\n\n-----  RETURNING TO INCOME PROTECTION MODULE, WAIT FOR NEW SCREEN  -----\n";
const std::string kPrinting = "\n\n\n-------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN --------\n";

std::string DataSheetReady(const std::string& answer) {
  return "\n\n\n - PRINTER READY? (IF NOT, TYPE 1) -\n"
         "               Just Press Return to PRINT Insurance Information Data Sheet - " +
         answer + "\n";
}
std::string FirstPageReady(const std::string& answer) {
  return "\n\n\nNOTE: THIS QUESTIONNAIRE IS 2 PAGES AND PRINTER WILL STOP BETWEEN PAGES\n\n\n\n"
         " - PRINTER READY? (IF NOT, TYPE 1) - Press Return to PRINT FIRST PAGE - " +
         answer + "\n";
}
std::string SecondPageReady(const std::string& answer) {
  return "\n\n\n - PRINTER READY? - PRESS RETURN TO PRINT PAGE 2 - " + answer + "\n";
}

class QuestionnaireMenuTest : public ::testing::Test {
 protected:
  // Stores the control record as the module does before opening the menu.
  void Store(int module_mode, int run_mode, int printer_setup) {
    // The request, program and resume codes stay fixed in every test; only the three modes vary.
    ControlRecord record;
    record.request_code = 7;
    record.program_code = 9;
    record.resume_code = 1;
    record.module_mode = module_mode;
    record.run_mode = run_mode;
    record.printer_setup = printer_setup;
    RecordWrite(files_, record);
  }

  // Runs the unit to its end with `answers`, every one of which must be used.
  void Run(std::vector<std::string> answers) {
    // Answers are queued before the run because the unit takes one per prompt; any left over fails
    // the first expectation below.
    for (std::string& answer : answers) io_.Answer(answer);
    int writes_before = files_.writes;
    // Clearing the log here means reads made while setting up do not count against this run.
    files_.reads.clear();
    Console console(io_);
    RunHelpAndQuestionnaireScreens(console, files_);
    EXPECT_EQ(io_.answers_left(), 0u);
    EXPECT_EQ(files_.writes, writes_before) << "the unit writes no file";
  }

  FakeIo io_;
  RecordingFileSystem files_;
};

struct MenuCase {
  const char* name;
  int module_mode;
  int run_mode;
  int printer_setup;
  std::string expected;
};

// Both kinds, both printer set-ups and both run modes; every module mode other than 2 is
// the blank kind and every printer set-up other than 1 the regular printer.
TEST_F(QuestionnaireMenuTest, ShowsTheMenuForEveryKindAndPrinter) {
  // Module mode 2 selects the noted kind and 0, 1 and 3 the blank one; printer set-up 1 selects
  // the laser printer and 0, 2 and 8224 the regular one. Each case answers Return alone, which
  // leaves at once with no print job.
  const MenuCase kTestCases[] = {
      {"blank, regular printer", 1, 4, 0, Menu(kRegularTitle, "REGULAR PRINTER", kBlankItem, "")},
      {"blank, laser", 1, 0, 1, Menu(kDemoTitle, "LASER PRINTER", kBlankItem, "")},
      {"noted, regular printer", 2, 0, 8224, Menu(kDemoTitle, "REGULAR PRINTER", kNotedItem, "")},
      {"noted, laser", 2, 4, 1, Menu(kRegularTitle, "LASER PRINTER", kNotedItem, "")},
      {"module mode 0 is blank", 0, 4, 2, Menu(kRegularTitle, "REGULAR PRINTER", kBlankItem, "")},
      {"module mode 3 is blank", 3, 1, 0, Menu(kDemoTitle, "REGULAR PRINTER", kBlankItem, "")},
  };
  for (const MenuCase& c : kTestCases) {
    io_ = FakeIo();
    Store(c.module_mode, c.run_mode, c.printer_setup);
    Run({""});
    EXPECT_SCREEN_EQ(io_.Screens(), (Lines{c.expected, kReturnScreen})) << c.name;
    EXPECT_EQ(io_.print_jobs(), 0u) << c.name;
  }
}

// Builds the settings the preparation is expected to produce. Only the noted kind fills the
// current values, taken from the sample data set; the blank kind keeps the default values.
QuestionnaireSettings Settings(QuestionnaireKind kind, bool regular, bool laser) {
  QuestionnaireSettings settings;
  settings.kind = kind;
  settings.regular = regular;
  settings.laser = laser;
  if (kind == QuestionnaireKind::kCurrentDataNoted) {
    AnalysisData sample;
    LoadSampleDataSet(&sample);
    settings.current = sample.current;
  }
  return settings;
}

TEST_F(QuestionnaireMenuTest, PrintsTheDataSheetAsOneJob) {
  for (bool laser : {false, true}) {
    io_ = FakeIo();
    Store(2, 0, laser ? 1 : 0);
    // 1 opens the data sheet, Return confirms the printer, and 0 leaves the menu that is shown
    // again after printing.
    Run({"1", "", "0"});
    const std::string menu =
        Menu(kDemoTitle, laser ? "LASER PRINTER" : "REGULAR PRINTER", kNotedItem, "1");
    const std::string menu_again =
        Menu(kDemoTitle, laser ? "LASER PRINTER" : "REGULAR PRINTER", kNotedItem, "0");
    EXPECT_SCREEN_EQ(io_.Screens(),
                     (Lines{menu, DataSheetReady(""), kPrinting, menu_again, kReturnScreen}));
    PrinterPage sheet;
    // The data sheet does not depend on the kind: built as blank, it still matches a run stored
    // with module mode 2.
    AddDataSheet(Settings(QuestionnaireKind::kBlank, false, laser), &sheet);
    EXPECT_SCREEN_EQ(io_.printed(), sheet.Lines());
    EXPECT_EQ(io_.printed().size(), laser ? 65u : 66u);
    EXPECT_EQ(io_.print_jobs(), 1u);
  }
}

struct PrintCase {
  const char* name;
  int module_mode;
  int printer_setup;
  size_t total_lines;  // both pages, with the laser lead-in
};

// Page 1 goes out as one job (with the laser lead-in of five empty lines), page 2 as a
// second one, in both kinds and both printer set-ups.
TEST_F(QuestionnaireMenuTest, PrintsBothPagesOfTheQuestionnaire) {
  // Totals include the five-line laser lead-in. With the laser, page 1 is 67 lines (62 of form
  // plus 5) and page 2 is 62 blank or 63 noted. With the regular printer, page 1 is 66 and page 2
  // is 66 blank or 67 noted.
  const PrintCase kTestCases[] = {
      {"blank, regular printer", 1, 0, 66 + 66},
      {"noted, regular printer", 2, 0, 66 + 67},
      {"blank, laser", 1, 1, 67 + 62},
      {"noted, laser", 2, 1, 67 + 63},
  };
  for (const PrintCase& c : kTestCases) {
    io_ = FakeIo();
    Store(c.module_mode, 0, c.printer_setup);
    // 2 picks the questionnaire, Return confirms page 1, Return confirms page 2, and 0 leaves.
    Run({"2", "", "", "0"});
    const bool laser = c.printer_setup == 1;
    const auto kind =
        c.module_mode == 2 ? QuestionnaireKind::kCurrentDataNoted : QuestionnaireKind::kBlank;
    const std::string printer = laser ? "LASER PRINTER" : "REGULAR PRINTER";
    const Lines& item = c.module_mode == 2 ? kNotedItem : kBlankItem;
    EXPECT_SCREEN_EQ(io_.Screens(), (Lines{Menu(kDemoTitle, printer, item, "2"), FirstPageReady(""),
                                           kPrinting, SecondPageReady(""), kPrinting,
                                           Menu(kDemoTitle, printer, item, "0"), kReturnScreen}))
        << c.name;

    // Both pages go into one expected page because printed() gathers the lines of all jobs; the
    // job count is checked separately.
    PrinterPage expected;
    if (laser) expected.BlankLines(5);
    AddQuestionnairePage1(Settings(kind, false, laser), &expected);
    AddQuestionnairePage2(Settings(kind, false, laser), &expected);
    EXPECT_SCREEN_EQ(io_.printed(), expected.Lines()) << c.name;
    EXPECT_EQ(io_.printed().size(), c.total_lines) << c.name;
    EXPECT_EQ(io_.print_jobs(), 2u) << c.name;
    // Run mode 0 is demonstration, so no hand-over file is read even for the noted kind.
    EXPECT_EQ(files_.reads, kOnlyControlRecord) << c.name;
  }
}

// The line of the printed questionnaire that begins with `label`.
std::string PrintedLine(const FakeIo& io, const std::string& label) {
  // Returns the first match. On a miss it returns a marker text, so the comparison fails and names
  // the missing label.
  for (const std::string& line : io.printed()) {
    if (line.starts_with(label)) return line;
  }
  return "(no line " + label + ")";
}

// Demonstration mode notes the sample's current values, whatever the hand-over files
// hold, and reads none of them.
TEST_F(QuestionnaireMenuTest, NotesTheSampleValuesInDemonstrationMode) {
  AnalysisData typed;
  // Values unlike the sample's are written to the hand-over files, so seeing the sample's 173,200
  // and 35.00% shows the files were ignored.
  typed.current.j9 = 5;
  typed.current.f2 = 50;
  WriteDataFiles(files_, FileSet::kHandOver, typed);
  Store(2, 0, 0);
  Run({"2", "", "", "0"});

  // The second printed line is the form title, marked (SAMPLE) in demonstration mode; the
  // regular-mode test below expects it without the mark.
  EXPECT_SCREEN_EQ(io_.printed()[1], "INCOME PROTECTION QUESTIONNAIRE (SAMPLE)");
  const std::string j9 = PrintedLine(io_, " J (9)");
  const std::string f2 = PrintedLine(io_, " F (2)");
  // J (3) is found by its indented continuation line, which carries the value. substr cuts off the
  // label so only the value column is compared.
  const std::string j3 = PrintedLine(io_, "        assume NONE)");
  EXPECT_EQ(j9.substr(67), "$  173,200");
  EXPECT_EQ(f2.substr(69), "  35.00%");
  EXPECT_EQ(j3.substr(67), "$        0");
  EXPECT_EQ(files_.reads, kOnlyControlRecord);
}

// Regular mode with current data noted notes the current situation of the hand-over
// files, and only that: proposed and derived values stay off the form.
TEST_F(QuestionnaireMenuTest, NotesTheHandOverValuesInRegularMode) {
  AnalysisData data;
  data.current = {.j1 = 6100,
                  .j2 = 1200,
                  .j3 = 300,
                  .j4 = 400,
                  .j5a = 2500,
                  .j6 = 600,
                  .j7 = 700,
                  .j8 = 800,
                  .j9 = 90000,
                  .j10 = 1000000,
                  .f1 = 8,
                  .f2 = 28};
  // Proposed values are small numbers unlike the current ones in the same fields, so any of them
  // reaching the form would show as a wrong line.
  data.proposed = {.j1 = 1,
                   .j2 = 2,
                   .j3 = 3,
                   .j4 = 4,
                   .j5a = 5,
                   .j6 = 6,
                   .j7 = 7,
                   .j8 = 8,
                   .j9 = 9,
                   .j10 = 10,
                   .f1 = 11,
                   .f2 = 12};
  // Derived values are set too, with numbers that would stand out if any line showed them.
  data.current.savings_income = 13;
  data.current.net_rate = 14;
  WriteDataFiles(files_, FileSet::kHandOver, data);
  Store(2, 4, 0);
  Run({"2", "", "", "0"});

  // Worked formats: 8 prints as 8.00%, 6100 as $    6,100 and 1000000 as $1,000,000, which fills
  // the value column exactly.
  const Lines expected = {
      " F (1) Your assumed before-tax yield rate:.............. ________ %     8.00%",
      " F (2) Your assumed Marginal Tax Rate:.................. ________ %    28.00%",
      " J (1)  Monthly Income Desired, if Disabled:.......... $ ________  $    6,100",
      " J (2)  Monthly Personal Disability Insurance Benefits:$ ________  $    1,200",
      "        assume NONE):................................. $ ________  $      300",
      " J (4)  Monthly employer disability benefits expected: $ ________  $      400",
      " J (5)  Would spouse work or continue to work?:.......  YES or NO",
      " J (5a) If YES, Monthly amount of this income:........ $ ________  $    2,500",
      " J (6)  Monthly Amount Of Other Income:............... $ ________  $      600",
      "        other sources ................................ $ ________  $      700",
      " J (8)  Monthly Reduction in Expenses, If Disabled:... $ ________  $      800",
      " J (9)  Balance of Saving and Investment Accounts:.... $ ________  $   90,000",
      " J (10) Balance of IRA, Keogh, Pensions, Etc.:........ $ ________  $1,000,000",
  };
  for (const std::string& line : expected) {
    // The first 20 characters act as the key; for J (3) and J (7) that key is the indented
    // continuation line, which carries the value.
    EXPECT_EQ(PrintedLine(io_, line.substr(0, 20)), line);
  }
  EXPECT_SCREEN_EQ(io_.printed()[1], "INCOME PROTECTION QUESTIONNAIRE");
  EXPECT_EQ(files_.reads, kHandOverRead);
}

// Regular mode with no hand-over file at all: every value reads as zero.
TEST_F(QuestionnaireMenuTest, NotesZeroForMissingHandOverFiles) {
  // No hand-over file is written, so regular mode meets missing files and every noted value comes
  // out as zero.
  Store(2, 4, 0);
  Run({"2", "", "", "0"});
  EXPECT_EQ(PrintedLine(io_, " J (1)"),
            " J (1)  Monthly Income Desired, if Disabled:.......... $ ________  $        0");
  EXPECT_EQ(PrintedLine(io_, " F (1)"),
            " F (1) Your assumed before-tax yield rate:.............. ________ %     0.00%");
}

TEST_F(QuestionnaireMenuTest, CurrentModeReadsNoHandOverFile) {
  Store(1, 4, 0);
  // 2 with two Returns prints both questionnaire pages, then 1 and Return prints the data sheet,
  // giving three jobs; 0 leaves.
  Run({"2", "", "", "1", "", "0"});
  EXPECT_EQ(io_.print_jobs(), 3u);
  EXPECT_EQ(files_.reads, kOnlyControlRecord);
  // Module mode 1 is current only, so the hand-over files are neither read nor created.
  EXPECT_FALSE(files_.Exists("DISF.DAT"));
}

// 1 at a printer-ready question before anything is printed cancels: nothing is printed,
// the preparation runs again (the hand-over files are read anew) and the menu comes back.
TEST_F(QuestionnaireMenuTest, OneAtTheFirstPrinterReadyQuestionCancels) {
  Store(2, 4, 0);
  // 2, then 1 cancels page 1; 1 opens the data sheet and 1 cancels it; 0 leaves.
  Run({"2", "1", "1", "1", "0"});
  // There are three sets of hand-over reads: the first preparation, then one more after each of
  // the two cancels.
  const Lines expected_reads = {"OPNS.CTR", "DISF.DAT", "DISG.DAT", "DISH.DAT", "DISI.DAT",
                                "DISF.DAT", "DISG.DAT", "DISH.DAT", "DISI.DAT", "DISF.DAT",
                                "DISG.DAT", "DISH.DAT", "DISI.DAT"};
  EXPECT_SCREEN_EQ(
      io_.Screens(),
      (Lines{Menu(kRegularTitle, "REGULAR PRINTER", kNotedItem, "2"), FirstPageReady("1"),
             Menu(kRegularTitle, "REGULAR PRINTER", kNotedItem, "1"), DataSheetReady("1"),
             Menu(kRegularTitle, "REGULAR PRINTER", kNotedItem, "0"), kReturnScreen}));
  EXPECT_EQ(io_.print_jobs(), 0u);
  EXPECT_EQ(files_.reads, expected_reads);
}

TEST_F(QuestionnaireMenuTest, OneAtTheSecondPageQuestionStillPrintsIt) {
  Store(1, 4, 0);
  Run({"2", "", "1", "0"});
  // Seven screens: menu, page 1 ready, printing, page 2 ready, printing, menu, return screen.
  ASSERT_EQ(io_.Screens().size(), 7u);
  EXPECT_SCREEN_EQ(io_.Screens()[3], SecondPageReady("1"));
  EXPECT_EQ(io_.print_jobs(), 2u);
  EXPECT_EQ(io_.printed().size(), 66u + 66u);
  EXPECT_SCREEN_EQ(io_.printed().back(), "");
  EXPECT_SCREEN_EQ(io_.printed()[66 + 3 + 31], "Page 2 of 2 Pages");
}

// Answers the menu does not offer print nothing and show the menu again.
TEST_F(QuestionnaireMenuTest, ShowsTheMenuAgainForAnswersNotOffered) {
  Store(2, 0, 0);
  // These are neighbours of the offered numbers: fractions near 1 and 2, 0.5 near 0, and numbers
  // past the last item. Each one is echoed on a fresh menu.
  const Lines kAnswers = {"3", "-1", "1.5", "2.5", "0.5", "4", "99"};
  std::vector<std::string> answers(kAnswers.begin(), kAnswers.end());
  answers.push_back("0");
  Run(answers);
  Lines expected;
  for (const std::string& answer : answers) {
    expected.push_back(Menu(kDemoTitle, "REGULAR PRINTER", kNotedItem, answer));
  }
  expected.push_back(kReturnScreen);
  EXPECT_SCREEN_EQ(io_.Screens(), expected);
  EXPECT_EQ(io_.print_jobs(), 0u);
}

// A printer error shows its text and the continue prompt, then the menu again; the
// second page is not asked for once the first has failed.
TEST_F(QuestionnaireMenuTest, PrinterErrorShowsTheErrorAndTheMenuAgain) {
  for (const std::string choice : {"1", "2"}) {
    io_ = FakeIo();
    io_.FailPrinting("Device timeout");
    Store(1, 4, 0);
    // The answers are the choice, Return at the ready question, Return at the continue prompt and
    // 0 at the menu; for choice 2 no page 2 question comes.
    Run({choice, "", "", "0"});
    const std::string ready = choice == "1" ? DataSheetReady("") : FirstPageReady("");
    EXPECT_SCREEN_EQ(
        io_.Screens(),
        (Lines{Menu(kRegularTitle, "REGULAR PRINTER", kBlankItem, choice), ready,
               kPrinting + "Device timeout\nPress Return to Continue:.....  \n",
               Menu(kRegularTitle, "REGULAR PRINTER", kBlankItem, "0"), kReturnScreen}))
        << choice;
    // The failed job still counts as one job, but nothing reaches the printed lines.
    EXPECT_EQ(io_.print_jobs(), 1u) << choice;
    EXPECT_TRUE(io_.printed().empty()) << choice;
  }
}

}  // namespace
}  // namespace kesta::module::help
