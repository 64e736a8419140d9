/*
 * Checks PrinterPage's line operations against the exact bytes of the finished job. Each case
 * builds a fresh page through a callback, and Job() ends any open line before the comparison.
 */
#include "common/printer_page.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/screen_match.h"

namespace kesta {
namespace {

struct PageCase {
  const char* name;
  void (*build)(PrinterPage&);
  std::string job;
};

TEST(PrinterPageTest, BuildsJobsWithTabsAndLineEnds) {
  const PageCase kTestCases[] = {
      {"empty page", [](PrinterPage&) {}, ""},
      {"blank lines are bare CR LF", [](PrinterPage& p) { p.BlankLines(3); }, "\r\n\r\n\r\n"},
      {"an open line is ended",
       [](PrinterPage& p) {
         p.Line("TITLE");
         p.Text("open");
       },
       "TITLE\r\nopen\r\n"},
      // Print position 70 lies past column 68: the line ends, 67 blanks start the next.
      {"tab back from print position 70",
       [](PrinterPage& p) {
         // 69 characters put the print position at 70, so Tab(68)'s target index 67 lies behind
         // it.
         p.Text(std::string(69, 'x'));
         p.Tab(68);
         p.Text("Y");
       },
       std::string(69, 'x') + "\r\n" + std::string(67, ' ') + "Y\r\n"},
      {"tab to the print position itself",
       [](PrinterPage& p) {
         // Here the open line is exactly 67 long, equal to the target, so no line ends and no
         // blank is added.
         p.Text(std::string(67, 'x'));
         p.Tab(68);
         p.Text("Y");
       },
       std::string(67, 'x') + "Y\r\n"},
      {"tab forward",
       [](PrinterPage& p) {
         p.Text("ab");
         p.Tab(10);
         p.Text("Y");
       },
       "ab       Y\r\n"},
      {"tab on a fresh line",
       [](PrinterPage& p) {
         p.Line("x");
         p.Tab(5);
         p.Line("Y");
       },
       "x\r\n    Y\r\n"},
      {"columns wrap at 80",
       [](PrinterPage& p) {
         // (85 - 1) % 80 gives target index 4: four blanks on the empty line.
         p.Tab(85);
         p.Text("Y");
       },
       "    Y\r\n"},
      {"column 81 is column 1",
       [](PrinterPage& p) {
         p.Text("ab");
         // (81 - 1) % 80 is 0, which is behind "ab", so the line ends first.
         p.Tab(81);
         p.Text("Y");
       },
       "ab\r\nY\r\n"},
      {"column below 1 is column 1",
       [](PrinterPage& p) {
         p.Text("ab");
         p.Tab(-3);
         p.Text("Y");
       },
       "ab\r\nY\r\n"},
      {"numbers with a mask",
       [](PrinterPage& p) {
         p.Text("J9");
         p.Tab(10);
         p.Number(173200, "   ###,###.##");
         p.Line();
       },
       "J9          173,200.00\r\n"},
  };
  for (const PageCase& c : kTestCases) {
    PrinterPage page;
    c.build(page);
    EXPECT_SCREEN_EQ(page.Job(), c.job) << c.name;
  }
}

TEST(PrinterPageTest, LinesShowTheOpenLineLast) {
  PrinterPage page;
  page.Line("one");
  page.Text("two");
  // Target index 5 after "two" pads it with two blanks; Lines() reports that open line with its
  // blanks.
  page.Tab(6);
  EXPECT_SCREEN_EQ(page.Lines(), (std::vector<std::string>{"one", "two  "}));
  EXPECT_SCREEN_EQ(page.Job(), "one\r\ntwo  \r\n");
  // The first Job() already ended the open line, so a second call adds no further CR LF.
  EXPECT_SCREEN_EQ(page.Job(), "one\r\ntwo  \r\n");
}

}  // namespace
}  // namespace kesta
