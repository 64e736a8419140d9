#ifndef KESTA_PDF_PDF_FILE_H_
#define KESTA_PDF_PDF_FILE_H_

#include <string>
#include <string_view>

namespace kesta::pdf {

// The number of a file named KESTA-NNNN.pdf (any count of digits), or 0 for any other
// name.
int FileNumber(std::string_view name);

// The name of file `number`: KESTA-0001.pdf, with at least four digits.
std::string FileName(int number);

// How a finished file gets its name without replacing another: renameat2 with
// RENAME_NOREPLACE, or, where the file system cannot do that, a hard link.
enum class Move { kRenameNoReplace, kLink };

// Stores `content` as a new file in directory `dir_fd`, named one above the highest
// number there. It is written to a temporary file first and flushed to disk, then moved
// to its name without replacing anything; when another job took the name meanwhile, the
// next number is tried. Returns the name, or "" with *error_number set. The temporary
// file never stays behind: the break key and the signals that end a program wait until
// it is gone.
std::string StoreNumbered(int dir_fd, std::string_view content, int* error_number,
                          Move move = Move::kRenameNoReplace);

}  // namespace kesta::pdf

#endif  // KESTA_PDF_PDF_FILE_H_
