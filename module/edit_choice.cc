/*
 * Maps a typed edit choice to the questionnaire item it opens. LineKey upper-cases only the exact
 * lower-case J keys. ItemOfEditChoice then looks that key up among the J keys, and after that
 * looks the raw text up among the F keys.
 */
#include "module/edit_choice.h"

namespace kesta::module {
namespace {

struct KeyedItem {
  std::string_view key;
  EditItem item;
};

constexpr KeyedItem kLineKeys[] = {
    {"J1", EditItem::kJ1}, {"J2", EditItem::kJ2},   {"J3", EditItem::kJ3},   {"J4", EditItem::kJ4},
    {"J5", EditItem::kJ5}, {"J5A", EditItem::kJ5A}, {"J6", EditItem::kJ6},   {"J7", EditItem::kJ7},
    {"J8", EditItem::kJ8}, {"J9", EditItem::kJ9},   {"J10", EditItem::kJ10},
};

constexpr KeyedItem kRateKeys[] = {
    {"F1", EditItem::kF1},
    {"f1", EditItem::kF1},
    {"F2", EditItem::kF2},
    {"f2", EditItem::kF2},
};

// Only these exact spellings are upper-cased, so "j5A" or "J5a" stays as typed and matches no J
// key.
constexpr std::string_view kLowerCaseKeys[] = {"j1", "j2", "j3", "j4", "j5", "j5a",
                                               "j6", "j7", "j8", "j9", "j10"};

}  // namespace

std::string LineKey(std::string_view edit_choice) {
  for (std::string_view key : kLowerCaseKeys) {
    if (edit_choice == key) {
      std::string upper(key);
      for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      }
      return upper;
    }
  }
  return std::string(edit_choice);
}

std::optional<EditItem> ItemOfEditChoice(std::string_view edit_choice) {
  const std::string line_key = LineKey(edit_choice);
  for (const KeyedItem& k : kLineKeys) {
    if (line_key == k.key) return k.item;
  }
  // F keys are matched on the raw text, not the line key, so "F1" and "f1" both open F1, while
  // "F(1)" or "f 1" opens nothing.
  for (const KeyedItem& k : kRateKeys) {
    if (edit_choice == k.key) return k.item;
  }
  return std::nullopt;
}

}  // namespace kesta::module
