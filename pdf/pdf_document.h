#ifndef KESTA_PDF_PDF_DOCUMENT_H_
#define KESTA_PDF_PDF_DOCUMENT_H_

#include <string>
#include <vector>

#include "pdf/pdf_layout.h"

namespace kesta::pdf {

// Writes `pages` as a PDF document into *pdf: each line in Courier at its place in the
// line printer's form (pdf_layout.h). Returns false, with the reason in *error, when the
// PDF library fails.
bool WriteDocument(const std::vector<Page>& pages, std::string* pdf, std::string* error);

}  // namespace kesta::pdf

#endif  // KESTA_PDF_PDF_DOCUMENT_H_
