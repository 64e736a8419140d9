// Printing to PDF with KESTA_PRINTER=pdf:DIR. Each document the module prints comes back
// from its PDF file with the text of the same job printed to a text file, line for line
// and column for column, each line at its line's height on US Letter pages.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/control_record.h"
#include "common/posix_printer.h"
#include "module/data/analysis_data.h"
#include "pdf/pdf_layout.h"
#include "tests/e2e_harness.h"
#include "tests/fault_support.h"

namespace kesta::faults {
namespace {

using e2e::RunOptions;
using e2e::RunResult;
using e2e::WorkDir;
using module::AnalysisData;
using module::FileSet;

#define KESTA_NEEDS_PDF_TOOLS()                                                    \
  if (std::string(KESTA_PDF_FILTER).empty()) {                                     \
    GTEST_SKIP() << "kesta-pdf or poppler-utils missing: install libhpdf-dev and " \
                    "poppler-utils";                                               \
  }

// Prints each job into a file of its own: JOB-1, JOB-2, ...
constexpr char kTextPrinter[] = "|n=1; while [ -e JOB-$n ]; do n=$((n + 1)); done; cat > JOB-$n";

// A directory name with a blank and a `$`: the filter gets it as it is.
constexpr char kReports[] = "my $HOME reports";

ControlRecord Record(int module_mode, int printer_setup) {
  ControlRecord record;
  record.request_code = 2;
  record.module_mode = module_mode;
  record.run_mode = kRegularMode;
  record.resume_code = 3;
  record.printer_setup = printer_setup;
  return record;
}

AnalysisData Analysis() {
  AnalysisData data;
  data.current.j1 = 4000;
  data.current.j2 = 1500;
  data.current.j4 = 800;
  data.current.f1 = 8;
  data.current.f2 = 25;
  data.current.j9 = 60000;
  data.proposed = data.current;
  data.proposed.j2 = 2200;
  return data;
}

std::vector<std::string> SplitLines(const std::string& text, std::string_view end) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = text.find(end, start)) != std::string::npos; start = at + end.size()) {
    lines.push_back(text.substr(start, at - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string RightTrimmed(const std::string& line) {
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

bool IsBlank(const std::string& line) { return RightTrimmed(line).empty(); }

// A job's lines cut into the pages of the line printer's form, without trailing blank
// lines.
std::vector<std::vector<std::string>> FormPages(const std::string& job) {
  std::vector<std::string> lines = SplitLines(job, "\r\n");
  while (!lines.empty() && IsBlank(lines.back())) lines.pop_back();
  std::vector<std::vector<std::string>> pages;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i % pdf::kLinesPerPage == 0) pages.emplace_back();
    pages.back().push_back(lines[i]);
  }
  return pages;
}

std::string Tool(const char* tool, const std::vector<std::string>& args, const WorkDir& dir) {
  RunOptions options;
  options.args = args;
  RunResult result = e2e::Run(tool, dir, {}, options);
  EXPECT_EQ(result.status, 0) << tool << ": " << result.errors;
  return result.output;
}

// The text of each page, as pdftotext reads it at the form's character width, without
// blank lines, the left margin and trailing blanks.
std::vector<std::vector<std::string>> ExtractedPages(const std::string& pdf, const WorkDir& dir) {
  std::string text =
      Tool(KESTA_PDFTOTEXT, {"-fixed", std::to_string(pdf::kCharWidth), pdf, "-"}, dir);
  const size_t margin = static_cast<size_t>(std::lround(pdf::kLeft / pdf::kCharWidth));
  std::vector<std::vector<std::string>> pages;
  for (const std::string& page : SplitLines(text, "\f")) {
    pages.emplace_back();
    for (const std::string& line : SplitLines(page, "\n")) {
      if (IsBlank(line)) continue;
      EXPECT_GE(line.find_first_not_of(' '), margin) << "text left of the margin: " << line;
      pages.back().push_back(RightTrimmed(line.substr(std::min(margin, line.size()))));
    }
  }
  if (!pages.empty() && pages.back().empty()) pages.pop_back();  // after the last form feed
  return pages;
}

struct Word {
  size_t page;
  std::string text;
  double x_min, y_min, y_max;  // y from the top of the page
};

std::string Attribute(const std::string& element, const std::string& name) {
  size_t at = element.find(" " + name + "=\"");
  if (at == std::string::npos) return "";
  at += name.size() + 3;
  return element.substr(at, element.find('"', at) - at);
}

std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> kEntities[] = {{"&lt;", "<"},    {"&gt;", ">"},
                                                           {"&quot;", "\""}, {"&#39;", "'"},
                                                           {"&apos;", "'"},  {"&amp;", "&"}};
  for (const auto& [entity, character] : kEntities) {
    for (size_t at; (at = text.find(entity)) != std::string::npos;) {
      text.replace(at, std::string_view(entity).size(), character);
    }
  }
  return text;
}

// Every word of the PDF with its box, as pdftotext -bbox reads them.
std::vector<Word> Words(const std::string& pdf, const WorkDir& dir) {
  std::string html = Tool(KESTA_PDFTOTEXT, {"-bbox", pdf, "-"}, dir);
  std::vector<Word> words;
  size_t page = 0;
  for (const std::string& line : SplitLines(html, "\n")) {
    if (line.find("<page ") != std::string::npos) ++page;
    size_t open = line.find("<word ");
    if (open == std::string::npos) continue;
    size_t text_start = line.find('>', open) + 1;
    std::string element = line.substr(open, text_start - open);
    words.push_back({page - 1,
                     Unescaped(line.substr(text_start, line.find("</word>") - text_start)),
                     std::stod(Attribute(element, "xMin")), std::stod(Attribute(element, "yMin")),
                     std::stod(Attribute(element, "yMax"))});
  }
  return words;
}

size_t CountWords(const std::vector<std::string>& lines) {
  size_t count = 0;
  for (const std::string& line : lines) {
    bool in_word = false;
    for (char c : line) {
      if (c != ' ' && !in_word) ++count;
      in_word = c != ' ';
    }
  }
  return count;
}

// Checks the PDF `pdf` against the text job it was made from.
void ExpectSameAsTheJob(const std::string& pdf, const std::string& job, const WorkDir& dir) {
  std::vector<std::vector<std::string>> form = FormPages(job);
  ASSERT_FALSE(form.empty());

  std::string info = Tool(KESTA_PDFINFO, {pdf}, dir);
  EXPECT_NE(info.find("\nPages:           " + std::to_string(form.size()) + "\n"),
            std::string::npos)
      << info;
  EXPECT_NE(info.find("\nPage size:       612 x 792 pts (letter)\n"), std::string::npos) << info;

  // The text, column for column.
  std::vector<std::vector<std::string>> expected;
  for (const auto& page : form) {
    expected.emplace_back();
    for (const std::string& line : page) {
      if (!IsBlank(line)) expected.back().push_back(RightTrimmed(line));
    }
  }
  EXPECT_EQ(ExtractedPages(pdf, dir), expected);

  // Each word on its line of the form, at its column.
  std::vector<Word> words = Words(pdf, dir);
  std::vector<size_t> words_on_page(form.size());
  for (const Word& word : words) {
    ASSERT_LT(word.page, form.size());
    ++words_on_page[word.page];
    double middle = (word.y_min + word.y_max) / 2;
    double row = (middle - pdf::kMargin) / pdf::kLineHeight;
    size_t line = static_cast<size_t>(row);
    // The word stands in the middle of its line's band.
    EXPECT_NEAR(row - line, 0.5, 0.1) << word.text;
    ASSERT_LT(line, form[word.page].size()) << word.text;
    long column = std::lround((word.x_min - pdf::kLeft) / pdf::kCharWidth);
    ASSERT_GE(column, 0) << word.text;
    const std::string& text = form[word.page][line];
    size_t at = static_cast<size_t>(column);
    EXPECT_EQ(at <= text.size() ? text.substr(at, word.text.size()) : "", word.text)
        << "page " << word.page + 1 << ", line " << line + 1 << ", column " << column + 1;
  }
  for (size_t page = 0; page < form.size(); ++page) {
    EXPECT_EQ(words_on_page[page], CountWords(form[page])) << "page " << page + 1;
  }
}

struct Document {
  const char* name;
  int module_mode;
  int printer_setup;
  std::vector<std::string> answers;  // at the module's options prompt, to the last print
  int jobs;
};

const Document kDocuments[] = {
    {"illustration, current situation", kCurrentMode, 0, {"", ""}, 1},
    {"illustration, current versus proposed", kCurrentVersusProposedMode, 0, {"", ""}, 1},
    {"illustration, laser printer", kCurrentVersusProposedMode, kLaserPrinter, {"", ""}, 1},
    {"data sheet", kCurrentVersusProposedMode, 0, {"4", "1", ""}, 1},
    {"questionnaire, both pages", kCurrentVersusProposedMode, 0, {"4", "2", "", ""}, 2},
    {"questionnaire, laser printer",
     kCurrentVersusProposedMode,
     kLaserPrinter,
     {"4", "2", "", ""},
     2},
};

// Runs the module in a fresh directory set up for `document`, printing to `printer`.
void Print(const Document& document, const std::string& printer, const WorkDir& dir) {
  StoreRecord(dir, Record(document.module_mode, document.printer_setup));
  StoreData(dir, FileSet::kSaved, Analysis());
  RunOptions options;
  options.env = {{"KESTA_PRINTER", printer}};
  RunResult result = e2e::Run(e2e::ModuleProgram(), dir, document.answers, options);
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(result.output.find("Device"), std::string::npos) << result.output;
}

TEST(PdfPrintingTest, EveryDocumentComesBackFromItsPdfAsPrintedToText) {
  KESTA_NEEDS_PDF_TOOLS();
  for (const Document& document : kDocuments) {
    SCOPED_TRACE(document.name);
    WorkDir text_dir;
    Print(document, kTextPrinter, text_dir);
    WorkDir pdf_dir;
    Print(document, std::string("pdf:") + kReports, pdf_dir);

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(pdf_dir.PathOf(kReports))) {
      files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> expected_files;
    for (int job = 1; job <= document.jobs; ++job) {
      expected_files.push_back("KESTA-000" + std::to_string(job) + ".pdf");
      ASSERT_TRUE(text_dir.Exists("JOB-" + std::to_string(job)));
    }
    ASSERT_EQ(files, expected_files);
    for (int job = 1; job <= document.jobs; ++job) {
      SCOPED_TRACE("job " + std::to_string(job));
      Bytes text = text_dir.Read("JOB-" + std::to_string(job));
      ExpectSameAsTheJob(std::string(kReports) + "/" + expected_files[job - 1],
                         std::string(text.begin(), text.end()), pdf_dir);
    }
  }
}

// A job longer than the form continues on further pages; its trailing blank lines make
// no empty last page. A name typed in UTF-8 comes back as typed.
TEST(PdfPrintingTest, LongJobContinuesOnFurtherPages) {
  KESTA_NEEDS_PDF_TOOLS();
  WorkDir dir;
  std::vector<std::string> lines;
  for (int i = 1; i <= 140; ++i) {
    std::string number = std::to_string(i);
    lines.push_back(i % 7 == 0 ? "\r"
                               : std::string(i % 13, ' ') + "LINE " + number + ":....  $ " +
                                     number + ",000.00  Spouse's  Jos\xC3\xA9\r");
  }
  for (int i = 0; i < 70; ++i) lines.push_back("  \r");
  RunOptions options;
  options.args = {"out"};
  RunResult result = e2e::Run(KESTA_PDF_FILTER, dir, lines, options);
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.output, "out/KESTA-0001.pdf\n");
  std::string job;
  for (const std::string& line : lines) job += line + "\n";
  ExpectSameAsTheJob("out/KESTA-0001.pdf", job, dir);
  EXPECT_EQ(FormPages(job).size(), 3u);
}

// The filter is found beside the program; where it is missing, printing to pdf: is a
// "Device fault" like any failing print command.
TEST(PdfPrintingTest, MissingFilterIsADeviceFault) {
  WorkDir programs;
  std::filesystem::copy_file(e2e::ModuleProgram(), programs.PathOf("TAVORINM"));
  WorkDir dir;
  StoreRecord(dir, Record(kCurrentMode, 0));
  StoreData(dir, FileSet::kSaved, Analysis());
  RunOptions options;
  options.env = {{"KESTA_PRINTER", "pdf:reports"}};
  RunResult result = e2e::Run(programs.PathOf("TAVORINM"), dir, {"", "", ""}, options);
  EXPECT_NE(result.output.find("\nDevice fault\nPress Return to Continue:.....  \n"),
            std::string::npos)
      << result.output;
  EXPECT_FALSE(dir.Exists("reports"));
}

// kesta-pdf on its own: a one-line message naming DIR and the reason, and a status that
// is not 0, whenever it cannot write the PDF.
TEST(PdfPrintingTest, FilterNamesTheDirectoryAndTheReasonWhenItFails) {
  KESTA_NEEDS_PDF_TOOLS();
  WorkDir dir;
  dir.Write("FILE", Bytes{'-'});
  struct FilterCase {
    std::vector<std::string> args;
    int status;
    std::string errors;
  };
  const FilterCase kTestCases[] = {
      {{"FILE/reports"},
       1,
       "kesta-pdf: FILE/reports: cannot create the directory: Not a directory\n"},
      {{"FILE"}, 1, "kesta-pdf: FILE: cannot create the directory: Not a directory\n"},
      {{}, 2, "Usage: kesta-pdf DIR\n"},
      {{"a", "b"}, 2, "Usage: kesta-pdf DIR\n"},
  };
  for (const FilterCase& c : kTestCases) {
    RunOptions options;
    options.args = c.args;
    RunResult result = e2e::Run(KESTA_PDF_FILTER, dir, {"JOB"}, options);
    EXPECT_EQ(result.status, c.status) << result.errors;
    // The message alone on one line, or the usage.
    EXPECT_TRUE(result.errors.starts_with(c.errors)) << result.errors;
    EXPECT_EQ(result.errors == c.errors, c.status == 1) << result.errors;
  }
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"FILE"});
}

}  // namespace
}  // namespace kesta::faults
