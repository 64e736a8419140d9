#include "common/picture_mask.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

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

std::string GroupThousands(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Appends the number field for `value` to *out.
void AppendField(const Field& f, float value, std::string* out) {
  if (std::isnan(value)) {
    *out += "%NaN";
    return;
  }
  if (std::isinf(value)) {
    *out += value < 0 ? "%-Inf" : "%Inf";
    return;
  }
  RoundedDigits rounded = RoundToDecimals(value, f.decimals);
  bool below_one = rounded.whole == "0";
  bool is_zero = below_one && rounded.fraction.find_first_not_of('0') == std::string::npos;
  bool negative = value < 0 && !is_zero;
  const std::string digits = f.commas ? GroupThousands(rounded.whole) : rounded.whole;
  size_t left = static_cast<size_t>(f.left);
  size_t body = (negative ? 1 : 0) + digits.size();
  bool leading_zero = true;
  if (body > left && below_one && f.has_point) {
    leading_zero = false;  // no room for the "0" before the point
    body -= digits.size();
  }
  if (body > left) {
    // Too wide: the whole number after a "%", its leading "0" included.
    *out += '%';
    leading_zero = true;
  } else {
    out->append(left - body, ' ');
  }
  if (negative) *out += '-';
  if (leading_zero) *out += digits;
  if (f.has_point) {
    *out += '.';
    *out += rounded.fraction;
  }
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

// `number` in decimal, padded with zeros on the left to at least `width` digits (at most
// kMaxPower + 1).
std::string Decimal(uint64_t number, int width) {
  char digits[kMaxPower + 1];
  char* first = digits + sizeof digits;
  do {
    *--first = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0);
  while (digits + sizeof digits - first < width) *--first = '0';
  return std::string(first, digits + sizeof digits);
}

}  // namespace

RoundedDigits RoundToDecimals(float value, int decimals) {
  if (decimals > kMaxExactDecimals) return RoundToDecimalsByPrinting(value, decimals);
  double scaled =
      std::fabs(static_cast<double>(value)) * static_cast<double>(kPowersOfTen[decimals]);
  // Below 10^19 the rounded value, one more at most, still fits in 64 bits.
  if (!(scaled < 1e19)) return RoundToDecimalsByPrinting(value, decimals);
  double whole_units = std::floor(scaled);
  // Both are exact: the fraction of a double, and its comparison with one half.
  uint64_t units = static_cast<uint64_t>(whole_units) + (scaled - whole_units >= 0.5 ? 1 : 0);
  uint64_t unit = kPowersOfTen[decimals];
  return {Decimal(units / unit, 1), decimals == 0 ? "" : Decimal(units % unit, decimals)};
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
  // Most masks and what they print fit in the string itself, without the heap.
  std::string out(mask.substr(0, f.begin));
  if (f.begin < f.end) AppendField(f, value, &out);
  out += mask.substr(f.end);
  return out;
}

}  // namespace kesta
