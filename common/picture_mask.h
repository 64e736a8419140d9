#ifndef KESTA_COMMON_PICTURE_MASK_H_
#define KESTA_COMMON_PICTURE_MASK_H_

#include <string>
#include <string_view>

namespace kesta {

// Formats `value` with a picture mask such as "  $##,###.##" or "##.##%".
//
// The number field is the run from the first to the last '#'; it holds '#' digit
// positions, optional commas before the '.' (each asks for thousands separators and
// counts as one more position) and at most one '.'. Characters outside the field are
// copied as they are. The value is rounded from its exact binary value to the field's
// decimals, halves away from zero, and right-aligned left of the point; a value below 1
// gets a "0" before the point when there is room; a value that rounds to zero never
// shows a minus sign. A number wider than the field is printed in full after a "%".
std::string FormatWithMask(std::string_view mask, float value);

// The same text, its digits from RoundToDecimalsByPrinting: slow, the reference of
// FormatWithMask.
std::string FormatWithMaskByPrinting(std::string_view mask, float value);

// The decimal digits of |value| rounded from its exact binary value to `decimals` places,
// halves away from zero: the whole part without leading zeros ("0" when below 1), and
// exactly `decimals` digits after the point. `value` must be finite, `decimals` at
// least 0.
struct RoundedDigits {
  std::string whole;
  std::string fraction;
  bool operator==(const RoundedDigits&) const = default;
};

// Fast and exact: integer arithmetic on the scaled value wherever that is exact, which is
// every mask the programs use; printing all the digits otherwise.
RoundedDigits RoundToDecimals(float value, int decimals);

// Exact for any number of decimals, by printing every digit of the binary value (160
// decimals hold them all) and rounding that text: slow, the reference of the fast way.
RoundedDigits RoundToDecimalsByPrinting(float value, int decimals);

}  // namespace kesta

#endif  // KESTA_COMMON_PICTURE_MASK_H_
