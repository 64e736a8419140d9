/*
 * Turns laid-out pages into a PDF in memory with the Haru PDF library (hpdf). A document is
 * created with an error handler, and each laid-out page becomes a Letter page with every line in
 * Courier at its row's baseline. The saved stream is then copied into the caller's string. Errors
 * reach a LibraryError on WriteDocument's stack through OnLibraryError, and WriteDocument checks
 * it only once, after saving, rather than after each call.
 */
#include "pdf/pdf_document.h"

#include <hpdf.h>

#include <cstdio>
#include <memory>
#include <type_traits>

namespace kesta::pdf {
namespace {

// The first error the PDF library reported.
struct LibraryError {
  HPDF_STATUS error_no = HPDF_OK;
  HPDF_STATUS detail_no = 0;
};

// Later reports leave the first one in place, so the message names the error that came first.
void OnLibraryError(HPDF_STATUS error_no, HPDF_STATUS detail_no, void* user_data) {
  auto* first = static_cast<LibraryError*>(user_data);
  if (first->error_no == HPDF_OK) *first = {error_no, detail_no};
}

using Document = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)>;

// Lines arrive already in WinAnsiEncoding. A line that is blank once its trailing spaces are cut
// is skipped, but its row still counts, so the next line keeps its place on the form.
void AddPage(HPDF_Doc doc, HPDF_Font font, const Page& lines) {
  HPDF_Page page = HPDF_AddPage(doc);
  HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_PORTRAIT);
  HPDF_Page_BeginText(page);
  HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(kFontSize));
  for (size_t row = 0; row < lines.size(); ++row) {
    // For an all-space line, find_last_not_of gives npos, and npos + 1 wraps to 0, so text comes
    // out empty.
    std::string text = lines[row].substr(0, lines[row].find_last_not_of(' ') + 1);
    if (text.empty()) continue;
    HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(kLeft),
                      static_cast<HPDF_REAL>(Baseline(static_cast<int>(row))), text.c_str());
  }
  HPDF_Page_EndText(page);
}

}  // namespace

bool WriteDocument(const std::vector<Page>& pages, std::string* pdf, std::string* error) {
  LibraryError failure;
  // HPDF_Free runs when doc leaves scope, on every return path.
  Document doc(HPDF_New(OnLibraryError, &failure), HPDF_Free);
  if (doc == nullptr) {
    *error = "the PDF library cannot start: out of memory";
    return false;
  }
  HPDF_SetCompressionMode(doc.get(), HPDF_COMP_ALL);
  HPDF_SetInfoAttr(doc.get(), HPDF_INFO_CREATOR, "KESTA");
  // The PDF base font: no font file is needed. In WinAnsiEncoding an apostrophe stays
  // an apostrophe (the library's default encoding turns it into a curly quote).
  HPDF_Font font = HPDF_GetFont(doc.get(), "Courier", "WinAnsiEncoding");
  for (const Page& page : pages) AddPage(doc.get(), font, page);
  // A failure while saving, like any earlier one, shows only in failure.
  HPDF_SaveToStream(doc.get());
  if (failure.error_no == HPDF_OK) {
    HPDF_UINT32 size = HPDF_GetStreamSize(doc.get());
    // The string is sized to the stream first, then cut to the count actually read.
    pdf->assign(size, '\0');
    HPDF_ReadFromStream(doc.get(), reinterpret_cast<HPDF_BYTE*>(pdf->data()), &size);
    pdf->resize(size);
  }
  if (failure.error_no != HPDF_OK) {
    // 80 bytes hold the fixed text with at most 8 hex digits and 10 decimal digits.
    char text[80];
    std::snprintf(text, sizeof text, "the PDF library failed (error 0x%04X, detail %u)",
                  static_cast<unsigned>(failure.error_no),
                  static_cast<unsigned>(failure.detail_no));
    *error = text;
    return false;
  }
  return true;
}

}  // namespace kesta::pdf
