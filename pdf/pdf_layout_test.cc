/*
 * Tests the page geometry, LayOut and ToWinAnsi. It checks that the 80 by 66 form fits inside the
 * margins with the font as large as the space allows, and how jobs split into pages and what
 * happens to blank lines. It also checks how UTF-8 and stray bytes become WinAnsi.
 */
#include "pdf/pdf_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screen_match.h"

namespace kesta::pdf {
namespace {

// 80 columns and 66 lines of Courier fit inside the half-inch margins of a Letter page,
// and the font is no smaller than it must be.
TEST(PdfLayoutTest, LinePrinterFormFitsInsideTheMargins) {
  // kEpsilon lets a bound that is met exactly pass despite floating-point rounding.
  constexpr double kEpsilon = 1e-9;
  EXPECT_GE(kLeft, kMargin);
  EXPECT_LE(kLeft + kColumns * kCharWidth, kPageWidth - kMargin + kEpsilon);
  // The first line's ascenders and the last line's descenders stay inside.
  EXPECT_LE(Baseline(0) + kCourierAscent * kFontSize, kPageHeight - kMargin + kEpsilon);
  EXPECT_GE(Baseline(kLinesPerPage - 1) - kCourierDescent * kFontSize, kMargin - kEpsilon);
  // At least one limit must bind. With these constants it is the height: 66 lines of 10.91 points
  // fill the 720 points between the margins, while 80 columns take about 523.6 of 540.
  bool lines_fill_the_height = kLinesPerPage * kLineHeight > kPageHeight - 2 * kMargin - 0.01;
  bool columns_fill_the_width = kColumns * kCharWidth > kPageWidth - 2 * kMargin - 0.01;
  EXPECT_TRUE(lines_fill_the_height || columns_fill_the_width);
  EXPECT_LE(kFontSize, kLineHeight + kEpsilon);  // glyphs of neighbouring lines never touch
  // Neighbouring rows are exactly one pitch apart.
  EXPECT_NEAR(Baseline(1) - Baseline(2), kLineHeight, kEpsilon);
}

// Builds a job of `count` identical lines, each ended by CR LF.
std::string Lines(int count, const char* text) {
  std::string job;
  for (int i = 0; i < count; ++i) job += std::string(text) + "\r\n";
  return job;
}

struct LayOutCase {
  const char* name;
  std::string job;
  std::vector<size_t> page_lines;        // the number of lines on each page
  std::vector<std::string> first_lines;  // the first lines of the first page
};

TEST(PdfLayoutTest, LaysOutSixtySixLinesToAPageWithoutEmptyLastPages) {
  // The cases cover the boundary between 66 and 67 lines, trailing blank lines that must not open
  // a page, and blank lines that stay because text follows them; an empty job still gives one page
  // of no lines.
  const LayOutCase kTestCases[] = {
      {"empty job", "", {0}, {}},
      {"only blank lines", Lines(70, "  "), {0}, {}},
      {"one line", "ILLUSTRATION\r\n", {1}, {"ILLUSTRATION"}},
      {"blank lines kept between", "A\r\n\r\n  B  \r\n", {3}, {"A", "", "  B  "}},
      {"lone line feeds and a last line without its end", "A\nB\r\nC", {3}, {"A", "B", "C"}},
      {"a full page", Lines(66, "X"), {66}, {"X"}},
      {"a full page and trailing blank lines", Lines(66, "X") + Lines(12, ""), {66}, {"X"}},
      {"one line more", Lines(67, "X"), {66, 1}, {"X"}},
      {"blank lines before text on the next page",
       Lines(66, "X") + Lines(3, "") + "Y\r\n",
       {66, 4},
       {"X"}},
      {"two pages and a half", Lines(150, "X") + "\r\n", {66, 66, 18}, {"X"}},
  };
  for (const LayOutCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    std::vector<Page> pages = LayOut(c.job);
    std::vector<size_t> page_lines;
    for (const Page& page : pages) page_lines.push_back(page.size());
    EXPECT_EQ(page_lines, c.page_lines);
    // LayOut starts from one page and only adds more, so pages[0] exists even for an empty job.
    ASSERT_FALSE(pages.empty());
    for (size_t i = 0; i < c.first_lines.size(); ++i) EXPECT_EQ(pages[0][i], c.first_lines[i]);
  }
}

TEST(PdfLayoutTest, LaysOutTheLastPageFromWhereTheFormBreaks) {
  std::vector<Page> pages = LayOut(Lines(66, "X") + Lines(3, "") + "Y\r\n");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_SCREEN_EQ(pages[1], (Page{"", "", "", "Y"}));
}

struct WinAnsiCase {
  const char* name;
  std::string text;
  std::string win_ansi;
};

TEST(PdfLayoutTest, TurnsUtf8IntoWinAnsiAndKeepsOtherBytes) {
  // Valid UTF-8 becomes single WinAnsi bytes, and code points WinAnsi lacks become '?'. Bytes that
  // are not valid UTF-8 pass through unchanged: a lone Latin-1 byte, a character cut short, an
  // overlong form or a surrogate.
  const WinAnsiCase kTestCases[] = {
      {"ASCII", "Spouse's Income: $ 1,200.00", "Spouse's Income: $ 1,200.00"},
      {"Latin-1 range", "Jos\xC3\xA9 M\xC3\xBCller", "Jos\xE9 M\xFCller"},
      {"WinAnsi extras", "\xE2\x82\xAC 5 \xE2\x80\x9Cyes\xE2\x80\x9D \xE2\x80\x94",
       "\x80 5 \x93yes\x94 \x97"},
      {"no WinAnsi code", "\xE6\x97\xA5 \xF0\x9F\x98\x80", "? ?"},
      {"a Latin-1 byte alone", "Jos\xE9", "Jos\xE9"},
      {"a character cut short", "A\xC3", "A\xC3"},
      {"an overlong form", "\xC0\xAF", "\xC0\xAF"},
      {"a surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
  };
  for (const WinAnsiCase& c : kTestCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToWinAnsi(c.text), c.win_ansi);
  }
}

}  // namespace
}  // namespace kesta::pdf
