// RoundAway and Ceiling against the printf/strtof forms they replaced, over the
// values the VP scales, totals and quotients round: any difference changes a report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "scoring/rounding.h"

namespace pontaro {
namespace {

// Stands for the value mantissa × 10^exponent.
struct Decimal {
  std::int64_t mantissa = 0;
  int exponent = 0;
};

// Prints the float to seven significant digits and reads those digits back as an integer. For
// example, 1.005f prints as 1.005000e+00, which gives mantissa 1005000 and exponent -6.
Decimal OracleDecimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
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
  // Text without an 'e' (infinity or NaN) gets exponent 0, but both oracles return those values
  // before reaching this point.
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  Decimal result;
  result.mantissa = std::strtoll(digits.c_str(), nullptr, 10);
  if (negative) result.mantissa = -result.mantissa;
  result.exponent = exponent - 6;
  return result;
}

// Has strtof parse text such as 101E-2, so the result is the float nearest the exact decimal.
float OracleFromDecimal(std::int64_t mantissa, int exponent) {
  char text[48];
  std::snprintf(text, sizeof text, "%lldE%d", static_cast<long long>(mantissa), exponent);
  return std::strtof(text, nullptr);
}

// Rounds the seven-digit decimal form, not the binary value, with halves going away from zero. For
// 1.005f at two places, drop is 4, unit is 10000, and the remainder of 5000 lifts 100 to 101,
// giving 1.01.
float OracleRoundAway(float value, int places) {
  if (!std::isfinite(value)) return value;
  const Decimal decimal = OracleDecimal(value);
  // Any zero, including -0.0f, comes back as +0.0f. Because Compare checks bits, RoundAway must
  // match this sign.
  if (decimal.mantissa == 0) return 0.0f;
  const int drop = -(decimal.exponent + places);
  // The value has no digits below the requested place, so it is only reparsed from its decimal
  // form.
  if (drop <= 0) return OracleFromDecimal(decimal.mantissa, decimal.exponent);
  const bool negative = decimal.mantissa < 0;
  const std::int64_t magnitude = negative ? -decimal.mantissa : decimal.mantissa;
  std::int64_t kept = 0;
  // A unit of 10^19 would overflow int64. Beyond 18 dropped digits, kept stays 0 and the result is
  // zero.
  if (drop <= 18) {
    std::int64_t unit = 1;
    for (int i = 0; i < drop; ++i) unit *= 10;
    kept = magnitude / unit;
    if (2 * (magnitude % unit) >= unit) ++kept;
  }
  return OracleFromDecimal(negative ? -kept : kept, -places);
}

// Truncates the seven-digit decimal form toward zero, so -3.7 gives -3.
float OracleCeiling(float value) {
  if (!std::isfinite(value)) return value;
  const Decimal decimal = OracleDecimal(value);
  return std::trunc(OracleFromDecimal(decimal.mantissa, decimal.exponent));
}

// Copies the representation so that +0 and -0, and values that compare equal, are told apart.
std::uint32_t Bits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Counts the values whose rounding differs from the oracle's, naming the first few.
class OracleCheck {
 public:
  void Check(float value, int places) {
    Compare(RoundAway(value, places), OracleRoundAway(value, places), value, places);
  }
  // A places value of -1 only marks a ceiling check in the failure message.
  void CheckCeiling(float value) { Compare(Ceiling(value), OracleCeiling(value), value, -1); }
  int Failures() const { return failures_; }

 private:
  // Any NaN matches an expected NaN, and everything else must be bit-identical. Only the first
  // five mismatches are reported, but all of them are counted.
  void Compare(float got, float expected, float value, int places) {
    const bool same = std::isnan(expected) ? std::isnan(got) : Bits(got) == Bits(expected);
    if (same) return;
    if (++failures_ <= 5) {
      ADD_FAILURE() << "value " << value << " (bits " << Bits(value) << ") places " << places
                    << ": " << got << " instead of " << expected;
    }
  }
  int failures_ = 0;
};

// Moves the given number of representable floats up (positive steps) or down (negative steps).
float Neighbour(float value, int steps) {
  for (; steps > 0; --steps) value = std::nextafter(value, std::numeric_limits<float>::infinity());
  for (; steps < 0; ++steps) value = std::nextafter(value, -std::numeric_limits<float>::infinity());
  return value;
}

// Covers 0 to 25 at two places, 20 minus the same values (down to -5), and 0 to 250 at one place.
TEST(RoundingOracle, EveryVPScaleValueAndItsComplement) {
  OracleCheck check;
  for (int r = 0; r <= 2500; ++r) {
    check.Check(static_cast<float>(r) / 100.0f, 2);
    check.Check(20.0f - static_cast<float>(r) / 100.0f, 2);
    check.Check(static_cast<float>(r) / 10.0f, 1);
  }
  EXPECT_EQ(check.Failures(), 0);
}

TEST(RoundingOracle, RunningTotalsInHundredthsAndTheFloatsBesideThem) {
  // A running total is a sum of two-decimal singles, so it lands on or a few units
  // of the last place beside a hundredth.
  OracleCheck check;
  // Covers -3000.00 to 3000.00 with the two floats on each side of every hundredth. Every 50th
  // hundredth, which is each half unit, is also rounded to a whole number.
  for (int k = -300000; k <= 300000; ++k) {
    const float hundredths = static_cast<float>(k) / 100.0f;
    for (int step = -2; step <= 2; ++step) check.Check(Neighbour(hundredths, step), 2);
    if (k % 50 == 0) check.Check(hundredths, 0);
  }
  EXPECT_EQ(check.Failures(), 0);
}

TEST(RoundingOracle, QuotientsFactorsAndCeilings) {
  OracleCheck check;
  // IMP quotients: IMPs won over IMPs lost, both counted in halves.
  for (int won = 0; won <= 800; ++won) {
    for (int lost = 1; lost <= 800; lost += 3) {
      // The quotient is formed in double and then narrowed, which gives one float per won/lost
      // pair.
      check.Check(static_cast<float>(static_cast<double>(won) / lost), 2);
    }
  }
  // Factored totals: a total scaled by boards played.
  for (int total = -2000; total <= 2000; total += 7) {
    for (int played = 1; played <= 64; ++played) {
      // Uses quarters of totals up to 2000 spread over 1 to 64 boards played, rounded to whole
      // numbers.
      check.Check(static_cast<float>(total) / 4.0f * 64.0f / static_cast<float>(played), 0);
    }
  }
  // The scale's last margin: 15 x the root of the boards, plus decimals around it.
  for (int boards = 1; boards <= 128; ++boards) {
    // Checks the ceiling of the float nearest 15 × √boards and the three floats on each side of
    // it.
    const float b = 15.0f * std::sqrt(static_cast<float>(boards));
    for (int step = -3; step <= 3; ++step) check.CheckCeiling(Neighbour(b, step));
  }
  EXPECT_EQ(check.Failures(), 0);
}

TEST(RoundingOracle, SinglesFromEveryRangeAndTheEdges) {
  OracleCheck check;
  const float edges[] = {0.0f,
                         -0.0f,
                         std::numeric_limits<float>::denorm_min(),
                         -std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::max(),
                         -std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN(),
                         0.5f,
                         -0.5f,
                         9999999.5f,
                         1e-40f};
  for (const float value : edges) {
    for (int places = 0; places <= 8; ++places) check.Check(value, places);
    check.CheckCeiling(value);
  }
  // Exact halves of the seventh digit, where printf rounds to even.
  for (int i = 1000000; i < 8388608; i += 7) {
    check.Check(static_cast<float>(i) + 0.5f, i % 3);
    // Scaling by a power of two keeps the half exact while moving it into smaller binades, with
    // the places cycling from 0 to 8.
    check.Check(-std::ldexp(static_cast<float>(i) + 0.5f, -(i % 30)), i % 9);
  }
  // The fixed seed gives the same random values on every run.
  std::mt19937 random(21);
  // Every binade from 0.001 to 10^7, where most rounded values lie.
  std::uniform_real_distribution<float> binade(-10.0f, 24.0f);
  // A full 24-bit significand. Combined with the exponent binade - 24, each value falls in
  // [2^(e-1), 2^e).
  std::uniform_int_distribution<int> mantissa(1 << 23, (1 << 24) - 1);
  for (int i = 0; i < 300000; ++i) {
    check.Check(
        std::ldexp(static_cast<float>(mantissa(random)), static_cast<int>(binade(random)) - 24),
        i % 5);
  }
  // Any 32-bit pattern, so NaNs, infinities and denormals turn up as well.
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 300000; ++i) {
    const std::uint32_t pattern = bits(random);
    float value = 0;
    std::memcpy(&value, &pattern, sizeof value);
    check.Check(value, i % 6);
    if (i % 4 == 0) check.CheckCeiling(value);
  }
  EXPECT_EQ(check.Failures(), 0);
}

}  // namespace
}  // namespace pontaro
