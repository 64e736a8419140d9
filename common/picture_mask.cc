#include "common/picture_mask.h"

#include <cmath>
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

// Exact decimal digits of |value| rounded half away from zero to `decimals` places:
// returns the integer part and fills *fraction.
std::string RoundedDigits(double magnitude, int decimals, std::string* fraction) {
  // A float has at most 149 fractional binary digits, so 160 decimals are exact.
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.160f", magnitude);
  std::string s(buf);
  size_t point = s.find('.');
  std::string whole = s.substr(0, point);
  std::string frac = s.substr(point + 1);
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
  *fraction = kept.substr(kept.size() - decimals);
  return kept.substr(0, kept.size() - decimals);
}

std::string GroupThousands(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string FormatField(const Field& f, float value) {
  if (std::isnan(value)) return "%NaN";
  if (std::isinf(value)) return value < 0 ? "%-Inf" : "%Inf";
  std::string fraction;
  std::string whole = RoundedDigits(std::fabs(static_cast<double>(value)), f.decimals, &fraction);
  bool is_zero = whole.find_first_not_of('0') == std::string::npos &&
                 fraction.find_first_not_of('0') == std::string::npos;
  bool negative = value < 0 && !is_zero;
  std::string sign = negative ? "-" : "";
  std::string tail = f.has_point ? "." + fraction : "";
  bool below_one = whole.find_first_not_of('0') == std::string::npos;
  std::string digits = below_one ? "0" : whole.substr(whole.find_first_not_of('0'));
  if (f.commas) digits = GroupThousands(digits);
  std::string body = sign + digits;
  if (static_cast<int>(body.size()) > f.left && below_one && f.has_point) {
    body = sign;  // no room for the leading "0"
  }
  if (static_cast<int>(body.size()) > f.left) return "%" + sign + digits + tail;
  return std::string(f.left - body.size(), ' ') + body + tail;
}

}  // namespace

std::string FormatWithMask(std::string_view mask, float value) {
  Field f = ParseField(mask);
  std::string out(mask.substr(0, f.begin));
  if (f.begin < f.end) out += FormatField(f, value);
  out += mask.substr(f.end);
  return out;
}

}  // namespace kesta
