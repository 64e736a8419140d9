#ifndef KESTA_MODULE_EDIT_CHOICE_H_
#define KESTA_MODULE_EDIT_CHOICE_H_

#include <optional>
#include <string>
#include <string_view>

namespace kesta::module {

// The questionnaire items a single-item edit can open from the utilities/edit menu.
enum class EditItem { kJ1, kJ2, kJ3, kJ4, kJ5, kJ5A, kJ6, kJ7, kJ8, kJ9, kJ10, kF1, kF2 };

// The line key of an edit choice: the exact lower-case keys "j1" to "j10" and "j5a" in
// upper case; any other text (mixed case such as "J5a" included) as typed.
std::string LineKey(std::string_view edit_choice);

// The item an edit choice opens: J keys by their line key, F1 and F2 as "F1"/"f1" and
// "F2"/"f2". Nothing for any other text, the menu items "1" to "5" included.
std::optional<EditItem> ItemOfEditChoice(std::string_view edit_choice);

}  // namespace kesta::module

#endif  // KESTA_MODULE_EDIT_CHOICE_H_
