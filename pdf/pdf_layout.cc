/*
 * Turns a print job's bytes into pages for the PDF writer. LayOut splits the job at line feeds,
 * drops the carriage returns, converts each line with ToWinAnsi and cuts trailing blank lines
 * before filling pages of 66 lines. ToWinAnsi decodes UTF-8 where it is valid and maps each code
 * point to one WinAnsiEncoding byte. Baseline places a row on the page from the form's constants.
 */
#include "pdf/pdf_layout.h"

#include <cstdint>
#include <optional>

namespace kesta::pdf {
namespace {

// Where WinAnsiEncoding differs from Latin-1: its codes 0x80 to 0x9F.
struct WinAnsiCode {
  char32_t code_point;
  unsigned char code;
};
// Holds 27 of the 32 codes 0x80 to 0x9F; the five that WinAnsiEncoding leaves undefined have no
// row, so nothing maps to them.
constexpr WinAnsiCode kWinAnsiExtras[] = {
    {U'\u20AC', 0x80}, {U'\u201A', 0x82}, {U'\u0192', 0x83}, {U'\u201E', 0x84}, {U'\u2026', 0x85},
    {U'\u2020', 0x86}, {U'\u2021', 0x87}, {U'\u02C6', 0x88}, {U'\u2030', 0x89}, {U'\u0160', 0x8A},
    {U'\u2039', 0x8B}, {U'\u0152', 0x8C}, {U'\u017D', 0x8E}, {U'\u2018', 0x91}, {U'\u2019', 0x92},
    {U'\u201C', 0x93}, {U'\u201D', 0x94}, {U'\u2022', 0x95}, {U'\u2013', 0x96}, {U'\u2014', 0x97},
    {U'\u02DC', 0x98}, {U'\u2122', 0x99}, {U'\u0161', 0x9A}, {U'\u203A', 0x9B}, {U'\u0153', 0x9C},
    {U'\u017E', 0x9E}, {U'\u0178', 0x9F},
};

// Below 0x80, and from 0xA0 to 0xFF, the code point is the byte itself, so U+00E9 gives 0xE9. Code
// points 0x80 to 0x9F and anything above 0xFF must be in the table or become '?'.
char WinAnsiOf(char32_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
    return static_cast<char>(code_point);
  }
  for (const WinAnsiCode& extra : kWinAnsiExtras) {
    if (extra.code_point == code_point) return static_cast<char>(extra.code);
  }
  return '?';
}

// Decodes the UTF-8 character at the start of `text`: its code point and length, or
// nullopt when the bytes there are not valid UTF-8.
struct Decoded {
  char32_t code_point;
  size_t length;
};
// The lead byte sets the length: C2 to DF gives two, E0 to EF three, F0 to F4 four. C0, C1, F5 and
// up, and continuation bytes give 0 and are rejected.
std::optional<Decoded> DecodeUtf8(std::string_view text) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  uint8_t lead = byte(0);
  size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xC2 && lead <= 0xDF ? 2
                                                 : 0;
  if (length == 0 || text.size() < length) return std::nullopt;
  // 0x7F >> length keeps the lead's payload bits: 5 for two bytes, 4 for three, 3 for four. For C3
  // A9 this gives 0x03 << 6 | 0x29 = 0xE9.
  char32_t code_point = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    code_point = (code_point << 6) | (byte(i) & 0x3F);
  }
  // kSmallest rejects overlong forms, such as E0 80 80 for 0; the other tests reject code points
  // past U+10FFFF and the surrogates D800 to DFFF.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
  if (code_point < kSmallest[length] || code_point > 0x10FFFF || surrogate) return std::nullopt;
  return Decoded{code_point, length};
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

// Row r's band runs one pitch down from kTop - r * kLineHeight, the glyph box is centred in it,
// and the baseline sits one descent above the box's foot. For row 0 this is 745.09 + (10.91 -
// 8.57) / 2 + 1.71, about 747.97 points.
double Baseline(int row) {
  double band_foot = kTop - (row + 1) * kLineHeight;
  double glyph_height = (kCourierAscent + kCourierDescent) * kFontSize;
  return band_foot + (kLineHeight - glyph_height) / 2 + kCourierDescent * kFontSize;
}

std::string ToWinAnsi(std::string_view line) {
  std::string out;
  while (!line.empty()) {
    std::optional<Decoded> decoded;
    // Only bytes from 0x80 up are tried as UTF-8, so ASCII is copied and a high byte that starts
    // no valid character stays as it is; a lone 0xE9 stays 0xE9.
    if (static_cast<uint8_t>(line[0]) >= 0x80) decoded = DecodeUtf8(line);
    if (decoded) {
      out += WinAnsiOf(decoded->code_point);
      line.remove_prefix(decoded->length);
    } else {
      out += line[0];
      line.remove_prefix(1);
    }
  }
  return out;
}

std::vector<Page> LayOut(std::string_view job) {
  std::vector<std::string> lines;
  size_t last_text = 0;  // the number of lines up to the last one with text
  while (!job.empty()) {
    size_t end = job.find('\n');
    std::string_view line = job.substr(0, end);
    job.remove_prefix(end == std::string_view::npos ? job.size() : end + 1);
    // A CR is stripped only right before the line's end, so "A\r\n" gives "A". A lone LF ends a
    // line too, and a last line without an end is kept.
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(ToWinAnsi(line));
    // Blankness is judged before conversion, and only spaces count as blank.
    if (!IsBlank(line)) last_text = lines.size();
  }
  // This drops the trailing blank lines; when the job has no text, last_text stays 0 and every
  // line goes.
  lines.resize(last_text);
  // Starting with one page makes a job with no text a single empty page. A page is opened only for
  // a line that needs it, so 150 lines give pages of 66, 66 and 18 and never an empty last page.
  std::vector<Page> pages(1);
  for (std::string& line : lines) {
    if (pages.back().size() == kLinesPerPage) pages.emplace_back();
    pages.back().push_back(std::move(line));
  }
  return pages;
}

}  // namespace kesta::pdf
