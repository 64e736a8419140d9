#include "common/picture_mask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace kesta {
namespace {

struct Field {
  size_t begin = 0;     // index of the first '#'
  size_t end = 0;       // one past the last '#'
  int left = 0;         // positions left of the point, commas included
  int decimals = 0;     // digits after the point
  bool commas = false;  // thousands separators asked for
  bool has_point = false;
};

Field ParseField(std::string_view mask) {
  Field f;
  f.begin = mask.find('#');
  if (f.begin == std::string_view::npos) {
    f.begin = f.end = mask.size();
    return f;
  }
  f.end = mask.rfind('#') + 1;
  for (size_t i = f.begin; i < f.end; ++i) {
    char c = mask[i];
    if (c == '.') {
      f.has_point = true;
    } else if (f.has_point) {
      if (c == '#') ++f.decimals;
    } else {
      ++f.left;
      if (c == ',') f.commas = true;
    }
  }
  return f;
}

// Powers of ten up to 10^19, the largest that fits in 64 bits.
constexpr int kMaxPower = 19;
constexpr std::array<uint64_t, kMaxPower + 1> kPowersOfTen = [] {
  std::array<uint64_t, kMaxPower + 1> powers{};
  uint64_t power = 1;
  for (uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// A float has 24 significant bits and 10^d = 2^d * 5^d, where 5^12 needs 28 bits: a
// float times 10^d is exact in a double (53 bits) for d up to 12.
constexpr int kMaxExactDecimals = 12;

// Writes `number` in decimal, padded with zeros on the left to at least `width` digits,
// so that it ends just before `end`; returns where it starts. At most kMaxPower + 1
// digits.
char* WriteDecimal(uint64_t number, int width, char* end) {
  char* first = end;
  do {
    *--first = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0);
  while (end - first < width) *--first = '0';
  return first;
}

std::string Decimal(uint64_t number, int width) {
  char digits[kMaxPower + 1];
  char* end = digits + sizeof digits;
  return std::string(WriteDecimal(number, width, end), end);
}

// |value| rounded to `decimals` places, halves away from zero, as whole units and the
// fraction in units of the last place, where integer arithmetic is exact; else nothing.
struct ScaledDigits {
  uint64_t whole;
  uint64_t fraction;
};

std::optional<ScaledDigits> RoundScaled(float value, int decimals) {
  if (decimals > kMaxExactDecimals) return std::nullopt;
  double scaled =
      std::fabs(static_cast<double>(value)) * static_cast<double>(kPowersOfTen[decimals]);
  // Below 10^19 the rounded value, one more at most, still fits in 64 bits.
  if (!(scaled < 1e19)) return std::nullopt;
  // The conversion drops the fraction, and converting back is exact: below 2^53 every
  // integer is a double, and from 2^53 on a double has no fraction. So both the fraction
  // and its comparison with one half are exact.
  uint64_t whole_units = static_cast<uint64_t>(scaled);
  double fraction = scaled - static_cast<double>(whole_units);
  uint64_t units = whole_units + (fraction >= 0.5 ? 1 : 0);
  uint64_t unit = kPowersOfTen[decimals];
  return ScaledDigits{units / unit, units % unit};
}

// The widest whole part, with a comma every three digits: a float is below 10^39, so at
// most 39 digits, and 40 should its rounding carry.
constexpr size_t kMaxWholeDigits = 40;
constexpr size_t kMaxGroupedWhole = kMaxWholeDigits + kMaxWholeDigits / 3;

// `digits` with a comma before every group of three from the right, in `buffer`
// (kMaxGroupedWhole); returns the grouped text.
std::string_view GroupThousands(std::string_view digits, char* buffer) {
  char* out = buffer;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) *out++ = ',';
    *out++ = digits[i];
  }
  return std::string_view(buffer, static_cast<size_t>(out - buffer));
}

// The field's text for a finite value, from the rounded digits of its magnitude: the
// whole part without leading zeros ("0" below 1) and the fraction's digits.
class FieldText {
 public:
  FieldText(const Field& f, bool negative_value, std::string_view whole, std::string_view fraction)
      : f_(f), fraction_(fraction) {
    bool below_one = whole == "0";
    bool is_zero = below_one && std::all_of(fraction.begin(), fraction.end(),
                                            [](char digit) { return digit == '0'; });
    negative_ = negative_value && !is_zero;
    // Points into grouped_ when grouped: a FieldText is never copied.
    digits_ = f.commas ? GroupThousands(whole, grouped_) : whole;
    size_t left = static_cast<size_t>(f.left);
    size_t body = (negative_ ? 1 : 0) + digits_.size();
    if (body > left && below_one && f.has_point) {
      leading_zero_ = false;  // no room for the "0" before the point
      body -= digits_.size();
    }
    // Too wide: the whole number after a "%", its leading "0" included.
    overflow_ = body > left;
    if (overflow_) leading_zero_ = true;
    padding_ = overflow_ ? 0 : left - body;
  }

  FieldText(const FieldText&) = delete;
  FieldText& operator=(const FieldText&) = delete;

  size_t size() const {
    return (overflow_ ? 1 : padding_) + (negative_ ? 1 : 0) + (leading_zero_ ? digits_.size() : 0) +
           (f_.has_point ? 1 + fraction_.size() : 0);
  }

  // Writes the size() characters at `out`; returns the end.
  char* Write(char* out) const {
    if (overflow_) *out++ = '%';
    out = std::fill_n(out, padding_, ' ');
    if (negative_) *out++ = '-';
    if (leading_zero_) out = std::copy(digits_.begin(), digits_.end(), out);
    if (f_.has_point) {
      *out++ = '.';
      out = std::copy(fraction_.begin(), fraction_.end(), out);
    }
    return out;
  }

 private:
  const Field& f_;
  std::string_view fraction_;
  std::string_view digits_;
  char grouped_[kMaxGroupedWhole];
  bool negative_ = false;
  bool leading_zero_ = true;
  bool overflow_ = false;
  size_t padding_ = 0;
};

// The mask with its field replaced by `field`.
std::string Compose(std::string_view mask, const Field& f, const FieldText& field) {
  std::string_view before = mask.substr(0, f.begin);
  std::string_view after = mask.substr(f.end);
  // One string of the final size: most fit in the string itself, without the heap.
  std::string out(before.size() + field.size() + after.size(), ' ');
  char* end = std::copy(before.begin(), before.end(), out.data());
  end = field.Write(end);
  std::copy(after.begin(), after.end(), end);
  return out;
}

// The mask for a value that is not a number or infinite: a "%" word for the field.
std::string ComposeSpecial(std::string_view mask, const Field& f, float value) {
  std::string out(mask.substr(0, f.begin));
  out += std::isnan(value) ? "%NaN" : value < 0 ? "%-Inf" : "%Inf";
  out += mask.substr(f.end);
  return out;
}

}  // namespace

RoundedDigits RoundToDecimals(float value, int decimals) {
  std::optional<ScaledDigits> scaled = RoundScaled(value, decimals);
  if (!scaled) return RoundToDecimalsByPrinting(value, decimals);
  return {Decimal(scaled->whole, 1), decimals == 0 ? "" : Decimal(scaled->fraction, decimals)};
}

RoundedDigits RoundToDecimalsByPrinting(float value, int decimals) {
  // A float has at most 149 fractional binary digits, so 160 decimals are exact.
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.160f", std::fabs(static_cast<double>(value)));
  std::string s(buf);
  size_t point = s.find('.');
  std::string whole = s.substr(0, point);
  std::string frac = s.substr(point + 1);
  // Every digit past these is a zero.
  if (frac.size() <= static_cast<size_t>(decimals)) frac.resize(decimals + 1, '0');
  std::string kept = whole + frac.substr(0, decimals);
  if (frac[decimals] >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i < 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i];
    }
  }
  return {kept.substr(0, kept.size() - decimals), kept.substr(kept.size() - decimals)};
}

std::string FormatWithMask(std::string_view mask, float value) {
  Field f = ParseField(mask);
  if (f.begin == f.end) return std::string(mask);
  if (!std::isfinite(value)) return ComposeSpecial(mask, f, value);
  if (std::optional<ScaledDigits> scaled = RoundScaled(value, f.decimals)) {
    // The digits go straight from the integers to the text: no strings on the way.
    char whole[kMaxPower + 1];
    char fraction[kMaxExactDecimals];
    char* whole_end = whole + sizeof whole;
    char* fraction_end = fraction + f.decimals;
    char* whole_start = WriteDecimal(scaled->whole, 1, whole_end);
    char* fraction_start =
        f.decimals == 0 ? fraction_end : WriteDecimal(scaled->fraction, f.decimals, fraction_end);
    FieldText field(f, value < 0, std::string_view(whole_start, whole_end),
                    std::string_view(fraction_start, fraction_end));
    return Compose(mask, f, field);
  }
  return FormatWithMaskByPrinting(mask, value);
}

std::string FormatWithMaskByPrinting(std::string_view mask, float value) {
  Field f = ParseField(mask);
  if (f.begin == f.end) return std::string(mask);
  if (!std::isfinite(value)) return ComposeSpecial(mask, f, value);
  RoundedDigits rounded = RoundToDecimalsByPrinting(value, f.decimals);
  return Compose(mask, f, FieldText(f, value < 0, rounded.whole, rounded.fraction));
}

}  // namespace kesta
