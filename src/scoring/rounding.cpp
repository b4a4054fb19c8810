#include "scoring/rounding.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pontaro {
namespace {

// A single as its 7-significant-digit decimal form: mantissa × 10^exponent, with the
// mantissa holding at most 7 digits.
struct Decimal {
  std::int64_t mantissa = 0;
  int exponent = 0;
};

Decimal ToDecimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
  // "d.dddddde±XX": seven digits and the exponent of the first one.
  std::string digits;
  const char* p = text;
  bool negative = false;
  if (*p == '-') {
    negative = true;
    ++p;
  }
  for (; *p != 'e' && *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') digits += *p;
  }
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  Decimal result;
  result.mantissa = std::strtoll(digits.c_str(), nullptr, 10);
  if (negative) result.mantissa = -result.mantissa;
  result.exponent = exponent - 6;
  return result;
}

float FromDecimal(std::int64_t mantissa, int exponent) {
  char text[48];
  std::snprintf(text, sizeof text, "%lldE%d", static_cast<long long>(mantissa), exponent);
  return std::strtof(text, nullptr);
}

std::int64_t PowerOfTen(int n) {
  std::int64_t result = 1;
  for (int i = 0; i < n; ++i) result *= 10;
  return result;
}

}  // namespace

float RoundAway(float value, int places) {
  if (!std::isfinite(value)) return value;
  const Decimal decimal = ToDecimal(value);
  if (decimal.mantissa == 0) return 0.0f;
  // Digits below 10^-places: the mantissa loses `drop` of them.
  const int drop = -(decimal.exponent + places);
  // Already no more decimals than asked for: the decimal form itself.
  if (drop <= 0) return FromDecimal(decimal.mantissa, decimal.exponent);
  const bool negative = decimal.mantissa < 0;
  const std::int64_t magnitude = negative ? -decimal.mantissa : decimal.mantissa;
  std::int64_t kept = 0;
  if (drop <= 18) {
    const std::int64_t unit = PowerOfTen(drop);
    kept = magnitude / unit;
    if (2 * (magnitude % unit) >= unit) ++kept;
  }
  return FromDecimal(negative ? -kept : kept, -places);
}

float RoundUpTo(float value, float step) {
  if (step == 0.0f) return value;
  const float quotient = value / step;
  if (!std::isfinite(quotient) || quotient == std::floor(quotient)) return value;
  return step * (std::floor(quotient) + 1.0f);
}

float RoundDownTo(float value, float step) {
  if (step == 0.0f) return value;
  const float quotient = value / step;
  if (!std::isfinite(quotient) || quotient == std::floor(quotient)) return value;
  return step * std::floor(quotient);
}

float Ceiling(float value) {
  if (!std::isfinite(value)) return value;
  const Decimal decimal = ToDecimal(value);
  // The 7-digit text is what gets cut, so 2.9999999 (shown as 3) stays 3.
  return std::trunc(FromDecimal(decimal.mantissa, decimal.exponent));
}

}  // namespace pontaro
