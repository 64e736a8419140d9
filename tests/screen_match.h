#ifndef KESTA_TESTS_SCREEN_MATCH_H_
#define KESTA_TESTS_SCREEN_MATCH_H_

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kesta {

// Compares a whole screen (or printed page) with the one expected, line by line. On a
// difference the failure names the first line that differs, numbered from 1, with the
// expected and the shown line quoted (so trailing blanks show), and both line counts.
::testing::AssertionResult SameScreen(const char* shown_expression, const char* expected_expression,
                                      std::string_view shown, std::string_view expected);

// The same for a list of screens or of printed lines: names the first entry that
// differs, and in it the first differing line.
::testing::AssertionResult SameScreen(const char* shown_expression, const char* expected_expression,
                                      const std::vector<std::string>& shown,
                                      const std::vector<std::string>& expected);

}  // namespace kesta

// EXPECT_SCREEN_EQ(shown, expected): the screen comparison every test uses.
#define EXPECT_SCREEN_EQ(shown, expected) EXPECT_PRED_FORMAT2(::kesta::SameScreen, shown, expected)
#define ASSERT_SCREEN_EQ(shown, expected) ASSERT_PRED_FORMAT2(::kesta::SameScreen, shown, expected)

#endif  // KESTA_TESTS_SCREEN_MATCH_H_
