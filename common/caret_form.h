#ifndef KESTA_COMMON_CARET_FORM_H_
#define KESTA_COMMON_CARET_FORM_H_

#include <string>
#include <string_view>

namespace kesta {

// `text` as a terminal echoes it: each control character (a byte below 0x20 other than
// tab, and DEL) in caret form, "^" and the character 0x40 above it ("^[" for ESC, "^G"
// for BEL, "^?" for DEL). Everything else is copied as it is. The echo of piped answers
// shows lines this way, so an answer can never write an escape sequence to the screen.
std::string CaretForm(std::string_view text);

}  // namespace kesta

#endif  // KESTA_COMMON_CARET_FORM_H_
