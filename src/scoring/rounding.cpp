#include "scoring/rounding.h"

#include <array>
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

constexpr std::array<std::uint64_t, 10> kPowersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// The decimal form of a single of 0.001 to 10^7 in integers: the single is m / 2^shift
// with m below 2^24, so m x 10^k fits 64 bits and the division by 2^shift is exact
// up to a remainder, which rounds as printf does (half to even). False outside.
bool ToDecimalInRange(float value, Decimal& out) {
  const float magnitude = std::fabs(value);
  if (!(magnitude >= 1e-3f && magnitude < 1e7f)) return false;
  int binary_exponent = 0;
  const auto m =
      static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &binary_exponent), 24));
  const int shift = 24 - binary_exponent;
  for (int k = 0; k < static_cast<int>(kPowersOfTen.size()); ++k) {
    const std::uint64_t scaled = m * kPowersOfTen[static_cast<std::size_t>(k)];
    std::uint64_t digits = scaled >> shift;
    if (digits < 1000000) continue;
    const std::uint64_t remainder = scaled - (digits << shift);
    const std::uint64_t half = shift > 0 ? std::uint64_t{1} << (shift - 1) : 1;
    if (shift > 0 && (remainder > half || (remainder == half && digits % 2 == 1))) ++digits;
    int exponent = -k;
    if (digits == 10000000) {
      digits = 1000000;
      ++exponent;
    }
    out.mantissa =
        value < 0 ? -static_cast<std::int64_t>(digits) : static_cast<std::int64_t>(digits);
    out.exponent = exponent;
    return true;
  }
  return false;
}

Decimal ToDecimal(float value) {
  Decimal result;
  if (ToDecimalInRange(value, result)) return result;
  // "d.dddddde±XX": std::to_chars gives the digits printf's %.6e gives, without the
  // locale and buffer work, as totals round every match through here.
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                  std::chars_format::scientific, 6)
                        .ptr;
  const char* p = text;
  const bool negative = *p == '-';
  if (negative) ++p;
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
  // A mantissa below 2^24 and a power of ten up to 10^10 are both exact singles: their
  // product is exact in a double and their quotient rounds from a double to the same
  // single as from the exact value, so one conversion gives strtof's answer.
  if (mantissa >= -(1 << 24) && mantissa <= (1 << 24) && exponent >= -10 && exponent <= 10) {
    constexpr std::array<double, 11> kPowers = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5,
                                                1e6, 1e7, 1e8, 1e9, 1e10};
    const double power = kPowers[static_cast<std::size_t>(std::abs(exponent))];
    const auto m = static_cast<double>(mantissa);
    return static_cast<float>(exponent >= 0 ? m * power : m / power);
  }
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
  // A whole number below 10^7 keeps every digit in the decimal form, so nothing rounds
  // (IMP totals): no need to take it apart.
  if (places >= 0 && std::fabs(value) < 1e7f && value == std::trunc(value)) {
    return value == 0 ? 0.0f : value;
  }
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
