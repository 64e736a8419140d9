#include "module/screens/questionnaire_items.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace kesta::module {
namespace {

struct ChoiceCase {
  const char* typed;
  const char* key;  // of the item it opens; null for none
};

// The keys are taken as a whole, in upper case or in lower case (never mixed); the menu
// items and anything else open no item.
const ChoiceCase kTestCases[] = {
    {"J1", "J1"},      {"j1", "J1"},     {"j4", "J4"},      {"J5", "J5"},     {"j5", "J5"},
    {"J5A", "J5A"},    {"j5a", "J5A"},   {"J5a", nullptr},  {"j5A", nullptr}, {"J10", "J10"},
    {"j10", "J10"},    {"J11", nullptr}, {"J01", nullptr},  {"J", nullptr},   {"F1", "F1"},
    {"f1", "F1"},      {"F2", "F2"},     {"f2", "F2"},      {"F3", nullptr},  {"F(2)", nullptr},
    {"J(4)", nullptr}, {"", nullptr},    {"1", nullptr},    {"5", nullptr},   {"01", nullptr},
    {"2.0", nullptr},  {"j 1", nullptr}, {"help", nullptr}, {"J1 ", nullptr}, {" j1", nullptr},
};

TEST(QuestionnaireItemsTest, ItemOfEachChoice) {
  for (const ChoiceCase& c : kTestCases) {
    const QuestionnaireItem* item = FindItem(c.typed);
    if (c.key == nullptr) {
      EXPECT_EQ(item, nullptr) << "'" << c.typed << "' opens " << item->key;
    } else {
      ASSERT_NE(item, nullptr) << "'" << c.typed << "'";
      EXPECT_EQ(item->key, c.key) << "'" << c.typed << "'";
    }
  }
}

// A row added with a key already taken, or with a member of no situation, would make an
// item unreachable or write nowhere.
TEST(QuestionnaireItemsTest, EveryRowHasItsOwnKeyAndAValue) {
  std::set<std::string_view> keys;
  for (const QuestionnaireItem& item : kQuestionnaireItems) {
    EXPECT_TRUE(keys.insert(item.key).second) << item.key;
    EXPECT_EQ(FindItem(item.key), &item) << item.key;
    EXPECT_NE(item.value, nullptr) << item.key;
    EXPECT_EQ(item.block == Block::kBalance, item.income != nullptr) << item.key;
  }
}

}  // namespace
}  // namespace kesta::module
