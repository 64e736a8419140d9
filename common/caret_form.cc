/*
 * Rewrites text byte by byte into the caret form a terminal echoes, so a control byte always
 * reaches the screen as two printable characters.
 */
#include "common/caret_form.h"

namespace kesta {
namespace {

constexpr char kDelete = 0x7f;

// The cast keeps bytes above 0x7f from reading as negative and so counting as controls.
bool IsControl(char c) {
  return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == kDelete;
}

}  // namespace

std::string CaretForm(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (char c : text) {
    if (IsControl(c)) {
      shown += '^';
      // Flipping bit 0x40 maps 0x00 to 0x1f onto '@' to '_'.
      shown += static_cast<char>(c ^ 0x40);  // 0x1b gives '[', 0x7f gives '?'
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace kesta
