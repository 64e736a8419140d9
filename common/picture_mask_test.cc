#include "common/picture_mask.h"

#include <gtest/gtest.h>

namespace kesta {
namespace {

struct MaskCase {
  const char* mask;
  float value;
  const char* printed;
};

// Every mask the programs use, with worked examples, the overflow form and rounding.
constexpr MaskCase kTestCases[] = {
    {"######.##", 560, "   560.00"},
    {"######.##", -560, "  -560.00"},
    {"#######.##", 418, "    418.00"},
    {"#####.##", 0, "    0.00"},
    {"###.##", 7.5f, "  7.50"},
    {"##.##", 8, " 8.00"},
    {"##.##", 123.4f, "%123.40"},
    {"##.##", -0.5f, "-0.50"},
    {"##.##%", 6.5f, " 6.50%"},
    {"      ##.##%", 28, "      28.00%"},
    {" ###.##%", 6.5f, "   6.50%"},
    {"   ##,###.##", 1685, "    1,685.00"},
    {"   ##,###.##", -1685, "   -1,685.00"},
    {"    ##,###.##", 500, "       500.00"},
    {"   ###,###.##", 173200, "   173,200.00"},
    {"#,###,###.##", 9418, "    9,418.00"},
    {"  $##,###.##", 560, "  $   560.00"},
    {"   $##,###.##", 2000, "   $ 2,000.00"},
    {"  $###,###.##", 311000, "  $311,000.00"},
    {"$#,###,###", 173200, "$  173,200"},
    {"$#,###,###", 0, "$        0"},
    {"  $##,###.##", 100000, "  $%100,000.00"},
    {"  $##,###.##", -100000, "  $%-100,000.00"},
    {"##.##", -0.001f, " 0.00"},
    {"##.##", 0.005f, " 0.00"},  // 0.005f lies just below 0.005
    {"##.##", 0.125f, " 0.13"},  // an exact half rounds away from zero
    {"##.##", -0.125f, "-0.13"},
    {"######.##", 938.1667f, "   938.17"},
    {"##.##", 99.995f, "%100.00"},                // the carry makes the number too wide
    {"##.##", 9.999f, "10.00"},                   // the carry just fits
    {"   ##,###.##", 9999.999f, "   10,000.00"},  // the carry opens a new group
    {"###", -0.4f, "  0"},                        // no decimals, rounds to zero: no sign
    {"###", 2.5f, "  3"},
    {"#,###,###.##", 1e30f, "%1,000,000,015,047,466,219,876,688,855,040.00"},
};

TEST(PictureMaskTest, FormatsEveryCase) {
  for (const MaskCase& c : kTestCases) {
    EXPECT_EQ(FormatWithMask(c.mask, c.value), c.printed) << c.mask << " with " << c.value;
  }
}

}  // namespace
}  // namespace kesta
