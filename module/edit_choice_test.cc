#include "module/edit_choice.h"

#include <gtest/gtest.h>

namespace kesta::module {
namespace {

struct ChoiceCase {
  const char* typed;
  std::optional<EditItem> item;
};

// Only the exact lower-case J keys are upper-cased; F1 and F2 are taken in either case
// as a whole; the menu items and anything else open no item.
const ChoiceCase kTestCases[] = {
    {"J1", EditItem::kJ1},   {"j1", EditItem::kJ1},   {"j4", EditItem::kJ4},
    {"J5", EditItem::kJ5},   {"j5", EditItem::kJ5},   {"J5A", EditItem::kJ5A},
    {"j5a", EditItem::kJ5A}, {"J5a", std::nullopt},   {"j5A", std::nullopt},
    {"J10", EditItem::kJ10}, {"j10", EditItem::kJ10}, {"J11", std::nullopt},
    {"J01", std::nullopt},   {"J", std::nullopt},     {"F1", EditItem::kF1},
    {"f1", EditItem::kF1},   {"F2", EditItem::kF2},   {"f2", EditItem::kF2},
    {"F3", std::nullopt},    {"F(2)", std::nullopt},  {"J(4)", std::nullopt},
    {"", std::nullopt},      {"1", std::nullopt},     {"5", std::nullopt},
    {"01", std::nullopt},    {"2.0", std::nullopt},   {"j 1", std::nullopt},
};

TEST(EditChoiceTest, ItemOfEachChoice) {
  for (const ChoiceCase& c : kTestCases) {
    EXPECT_EQ(ItemOfEditChoice(c.typed), c.item) << "'" << c.typed << "'";
  }
}

TEST(EditChoiceTest, LineKeyChangesOnlyTheExactLowerCaseKeys) {
  EXPECT_EQ(LineKey("j5a"), "J5A");
  EXPECT_EQ(LineKey("j10"), "J10");
  EXPECT_EQ(LineKey("j5A"), "j5A");
  EXPECT_EQ(LineKey("f1"), "f1");
  EXPECT_EQ(LineKey("help"), "help");
}

}  // namespace
}  // namespace kesta::module
