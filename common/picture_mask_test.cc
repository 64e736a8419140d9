#include "common/picture_mask.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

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
    {"#.##", -0.25f, "-.25"},  // no room for the "0" before the point: dropped
    {"#.##", -0.004f, "0.00"},
    {"#", -0.6f, "%-1"},
    {"#,###", 999.5f, "1,000"},
    {"#,###", -999.5f, "%-1,000"},
};

TEST(PictureMaskTest, FormatsEveryCase) {
  for (const MaskCase& c : kTestCases) {
    EXPECT_EQ(FormatWithMask(c.mask, c.value), c.printed) << c.mask << " with " << c.value;
  }
}

// Compares the fast rounding with the printed reference on many values. The generator's
// raw output is fixed by the standard, so every run sees the same values; a failure names
// the value in hexadecimal, exactly.
class RoundingReference {
 public:
  void Compare(float value, int decimals) {
    if (!std::isfinite(value)) return;
    ++compared_;
    RoundedDigits fast = RoundToDecimals(value, decimals);
    RoundedDigits exact = RoundToDecimalsByPrinting(value, decimals);
    if (fast == exact || ++failures_ > 10) return;
    char hex[64];
    std::snprintf(hex, sizeof hex, "%a", static_cast<double>(value));
    ADD_FAILURE() << hex << " (" << value << ") to " << decimals << " decimals: " << fast.whole
                  << "." << fast.fraction << " instead of " << exact.whole << "." << exact.fraction;
  }
  // A value and its neighbours on both sides.
  void CompareAround(float value, int decimals) {
    Compare(std::nextafter(value, -std::numeric_limits<float>::infinity()), decimals);
    Compare(value, decimals);
    Compare(std::nextafter(value, std::numeric_limits<float>::infinity()), decimals);
  }
  uint32_t Random() { return static_cast<uint32_t>(generator_()); }
  int compared() const { return compared_; }
  int failures() const { return failures_; }

 private:
  std::mt19937 generator_{20240521};
  int compared_ = 0;
  int failures_ = 0;
};

// The random values below are compared in full in the Release build. The sanitized build,
// there to catch memory faults and undefined behaviour on the same paths, takes a quarter
// of them: the slow reference is most of its test time.
constexpr int kRandomShare = KESTA_SANITIZED ? 4 : 1;

constexpr int kMaskDecimals = 2;   // what every mask of the programs has
constexpr int kMostDecimals = 14;  // past the fast way's 12, so both ways are crossed

TEST(RoundToDecimalsTest, MatchesTheExactReferenceOnRandomValues) {
  RoundingReference check;
  for (int i = 0; i < 100000 / kRandomShare; ++i) {
    // Any bit pattern: every exponent, subnormals and both zeros included.
    float any = std::bit_cast<float>(check.Random());
    check.Compare(any, kMaskDecimals);
    check.Compare(any, static_cast<int>(check.Random() % (kMostDecimals + 1)));
    // Amounts a user types and the analysis computes: within plus or minus 10^7.
    float amount = static_cast<float>((check.Random() / 4294967296.0 * 2 - 1) * 1e7);
    check.Compare(amount, kMaskDecimals);
    check.Compare(amount, static_cast<int>(check.Random() % (kMostDecimals + 1)));
    // A thousandth more or less than whole cents: the float lies just off the half cent.
    float near_half_cent = static_cast<float>((check.Random() % 100000000) / 1000.0);
    check.Compare(near_half_cent, kMaskDecimals);
  }
  EXPECT_EQ(check.failures(), 0) << "of " << check.compared();
}

TEST(RoundToDecimalsTest, MatchesTheExactReferenceOnTies) {
  RoundingReference check;
  for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
    // A float is a half of the last decimal place exactly when it is an odd multiple of
    // 2^-(decimals + 1); such halves round away from zero, their neighbours do not.
    for (int i = 0; i < 2000; ++i) {
      float odd = static_cast<float>((check.Random() % (1u << 23)) * 2 + 1);
      float tie = std::ldexp(odd, -(decimals + 1));
      check.CompareAround(tie, decimals);
      check.CompareAround(-tie, decimals);
    }
    // Where the scaled value leaves 64 bits and the fast way hands over.
    float limit = static_cast<float>(1e19 / std::pow(10.0, decimals));
    check.CompareAround(limit, decimals);
    check.CompareAround(limit / 2, decimals);
    check.CompareAround(std::numeric_limits<float>::max(), decimals);
    check.CompareAround(std::numeric_limits<float>::denorm_min(), decimals);
    check.CompareAround(0.0f, decimals);
  }
  // Halves whose carry runs through every digit: 0.5, 9.5, 99.5, ... to whole numbers.
  for (float nines = 0; nines < 1e7f; nines = nines * 10 + 9) {
    check.CompareAround(nines + 0.5f, 0);
    check.CompareAround(-(nines + 0.5f), 0);
  }
  EXPECT_EQ(check.failures(), 0) << "of " << check.compared();
}

// The text of every mask the programs use (and of masks with more decimals, where the
// fast way hands over) is the reference's, for amounts, any bit pattern, and ties.
TEST(FormatWithMaskTest, MatchesTheReferenceForEveryMask) {
  const char* const kMasks[] = {"######.##",
                                "#######.##",
                                "#####.##",
                                "###.##",
                                "##.##",
                                "##.##%",
                                "      ##.##%",
                                " ###.##%",
                                "   ##,###.##",
                                "    ##,###.##",
                                "   ###,###.##",
                                "#,###,###.##",
                                "  $##,###.##",
                                "   $##,###.##",
                                "  $###,###.##",
                                "$#,###,###",
                                "#.##",
                                "#",
                                "#,###",
                                "###",
                                "#.#############",
                                "#,###.##############"};
  RoundingReference check;
  int failures = 0;
  for (int i = 0; i < 5000 / kRandomShare; ++i) {
    float any = std::bit_cast<float>(check.Random());
    float amount = static_cast<float>((check.Random() / 4294967296.0 * 2 - 1) * 1e7);
    float tie = std::ldexp(static_cast<float>(check.Random() % (1u << 20) * 2 + 1), -3);
    for (float value : {any, amount, tie, -tie}) {
      for (const char* mask : kMasks) {
        std::string fast = FormatWithMask(mask, value);
        std::string exact = FormatWithMaskByPrinting(mask, value);
        if (fast != exact && ++failures <= 10) {
          ADD_FAILURE() << mask << " with " << std::hexfloat << value << ": \"" << fast
                        << "\" instead of \"" << exact << "\"";
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace kesta
