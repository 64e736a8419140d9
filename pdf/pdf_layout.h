#ifndef KESTA_PDF_PDF_LAYOUT_H_
#define KESTA_PDF_PDF_LAYOUT_H_

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace kesta::pdf {

// The line printer's form on a US Letter page, portrait: 66 lines of 80 columns in the
// base font Courier, inside half-inch margins. Sizes are in points (1/72 inch).
inline constexpr int kLinesPerPage = 66;
inline constexpr int kColumns = 80;
inline constexpr double kPageWidth = 612;   // 8.5 inches
inline constexpr double kPageHeight = 792;  // 11 inches
inline constexpr double kMargin = 36;       // half an inch
// Courier's glyphs are 0.6 em wide, and fit in one em from descender to ascender.
inline constexpr double kCourierAdvance = 0.6;
inline constexpr double kCourierAscent = 0.629;
inline constexpr double kCourierDescent = 0.157;

// The line pitch and the font size: the largest that fit 66 lines and 80 columns.
inline constexpr double kLineHeight = (kPageHeight - 2 * kMargin) / kLinesPerPage;
inline constexpr double kFontSize =
    std::min(kLineHeight, (kPageWidth - 2 * kMargin) / (kColumns * kCourierAdvance));
inline constexpr double kCharWidth = kFontSize * kCourierAdvance;
// The 80 columns stand in the middle of the page; the lines start below the top margin.
inline constexpr double kLeft = (kPageWidth - kColumns * kCharWidth) / 2;
inline constexpr double kTop = kPageHeight - kMargin;

// The baseline of line `row` (0 for the first line of a page), measured from the foot of
// the page as PDF does: the glyphs stand in the middle of the line's band.
double Baseline(int row);

// One page: its lines, without line ends, in WinAnsiEncoding.
using Page = std::vector<std::string>;

// Lays out a print job: lines ended by CR LF (a lone LF counts too), positioned with
// blank lines. Every 66 lines make a page; trailing blank lines are dropped, so they
// never make an empty last page. A job with no text at all is one blank page.
std::vector<Page> LayOut(std::string_view job);

// A line in WinAnsiEncoding, the encoding of the PDF's Courier: characters typed in
// UTF-8 become their WinAnsi code, or '?' where it has none. A byte that does not
// start a valid UTF-8 character is taken as a WinAnsi code already.
std::string ToWinAnsi(std::string_view line);

}  // namespace kesta::pdf

#endif  // KESTA_PDF_PDF_LAYOUT_H_
