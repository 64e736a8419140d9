/*
 * Checks SameScreen, which compares a shown screen text with an expected one and, on a mismatch,
 * returns a failed AssertionResult whose message names the first differing line, quotes both
 * versions with control characters escaped, and gives both line counts. For lists of screens it
 * names the first differing entry and nests the per-line message.
 */
#include "tests/screen_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesta {
namespace {

struct MismatchCase {
  const char* name;
  const char* shown;
  const char* expected;
  const char* message;  // what the failure must say
};

// Lines are counted by splitting at each newline, so "A\nB\nC\n" counts 4 lines, the empty text
// after the final newline included, and a line one side lacks is quoted as "".
constexpr MismatchCase kMismatches[] = {
    {"a changed line", "A\nB\nC\n", "A\nX\nC\n",
     "at line 2:\n  expected: \"X\"\n  shown:    \"B\"\n(expected 4 lines, shown 4)"},
    {"a trailing blank", "A \n", "A\n",
     "at line 1:\n  expected: \"A\"\n  shown:    \"A \"\n(expected 2 lines, shown 2)"},
    {"a missing last line", "A\n", "A\nB\n",
     "at line 2:\n  expected: \"B\"\n  shown:    \"\"\n(expected 3 lines, shown 2)"},
    {"a line too many", "A\nB\n", "A\n",
     "at line 2:\n  expected: \"\"\n  shown:    \"B\"\n(expected 2 lines, shown 3)"},
    {"a control character", "\fA\n", "A\n",
     "at line 1:\n  expected: \"A\"\n  shown:    \"\\fA\"\n(expected 2 lines, shown 2)"},
};

TEST(SameScreenTest, NamesTheFirstDifferingLine) {
  for (const MismatchCase& c : kMismatches) {
    SCOPED_TRACE(c.name);
    ::testing::AssertionResult result = SameScreen("shown", "expected", c.shown, c.expected);
    EXPECT_FALSE(result);
    // The message starts with the two names passed as the first arguments of SameScreen.
    EXPECT_EQ(result.message(), std::string("shown differs from expected ") + c.message);
  }
}

TEST(SameScreenTest, NamesTheFirstDifferingEntryOfAList) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(SameScreen("a", "b", Lines{"x", "A\nB\n"}, Lines{"x", "A\nC\n"}).message(),
            std::string("a differs from b at entry 2 (expected 2 entries, shown 2): it differs "
                        "from the one expected at line 2:\n  expected: \"C\"\n  shown:    "
                        "\"B\"\n(expected 3 lines, shown 3)"));
  // Entry 2 exists only in the expected list, so no lines are compared and the message quotes the
  // extra entry instead.
  EXPECT_EQ(SameScreen("a", "b", Lines{"x"}, Lines{"x", "y "}).message(),
            std::string("a differs from b at entry 2 (expected 2 entries, shown 1): expected "
                        "goes on with \"y \""));
  EXPECT_TRUE(SameScreen("a", "b", Lines{"x", "y"}, Lines{"x", "y"}));
}

TEST(SameScreenTest, EqualScreensMatch) {
  EXPECT_TRUE(SameScreen("a", "b", "A\nB\n", "A\nB\n"));
  // Two empty texts match.
  EXPECT_TRUE(SameScreen("a", "b", "", ""));
  EXPECT_SCREEN_EQ(std::string("x\n"), "x\n");
}

}  // namespace
}  // namespace kesta
