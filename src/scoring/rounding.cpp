#include "scoring/rounding.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace pontaro {
namespace {

// A single as its 7-significant-digit decimal form: mantissa × 10^exponent, with the
// mantissa holding at most 7 digits.
struct Decimal {
  std::int64_t mantissa = 0;
  int exponent = 0;
};

Decimal ToDecimal(float value) {
  // "d.dddddde±XX": std::to_chars gives the digits printf's %.6e gives, without the
  // locale and buffer work, as totals round every match through here.
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                  std::chars_format::scientific, 6)
                        .ptr;
  const char* p = text;
  const bool negative = *p == '-';
  if (negative) ++p;
  Decimal result;
  for (; p != end && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') result.mantissa = result.mantissa * 10 + (*p - '0');
  }
  int exponent = 0;
  if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
  if (negative) result.mantissa = -result.mantissa;
  result.exponent = exponent - 6;
  return result;
}

float FromDecimal(std::int64_t mantissa, int exponent) {
  // At most 20 characters of mantissa, then "E" and at most 11 of exponent.
  char text[40];
  char* end = std::to_chars(text, text + 20, mantissa).ptr;
  *end++ = 'E';
  end = std::to_chars(end, text + 39, exponent).ptr;
  float value = 0.0f;
  // Past the range of a single from_chars leaves the value unset, where strtof
  // gives infinity or the nearest denormal.
  if (std::from_chars(text, end, value).ec == std::errc()) return value;
  *end = '\0';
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
