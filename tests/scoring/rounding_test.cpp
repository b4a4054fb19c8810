/*
 * Checks RoundAway, RoundUpTo, RoundDownTo and Ceiling on hand-picked values, including negatives,
 * zero, a step of zero and very small and very large floats.
 */
#include <gtest/gtest.h>

#include "scoring/rounding.h"

namespace pontaro {
namespace {

// Rows such as 1.005f to 1.01 pass only because the float's seven-digit decimal form is rounded,
// not its binary value.
TEST(Rounding, RoundAwayRoundsTheDecimalFormHalvesAwayFromZero) {
  const struct {
    float value;
    int places;
    float expected;
  } cases[] = {
      {2.5f, 0, 3.0f},      {-2.5f, 0, -3.0f},     {2.4999f, 0, 2.0f},    {1.005f, 2, 1.01f},
      {-1.005f, 2, -1.01f}, {0.125f, 2, 0.13f},    {10.305f, 2, 10.31f},  {17.6449f, 2, 17.64f},
      {0.0f, 2, 0.0f},      {1234.5f, 0, 1235.0f}, {7600.0f, 2, 7600.0f}, {0.05f, 1, 0.1f},
      {0.0049f, 2, 0.0f},   {-0.005f, 2, -0.01f},  {3.14159f, 3, 3.142f}, {123456.7f, 0, 123457.0f},
      {1e-9f, 2, 0.0f},     {1.5e10f, 2, 1.5e10f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundAway(c.value, c.places), c.expected) << c.value << " to " << c.places;
  }
}

TEST(Rounding, RoundUpAndDownToAStep) {
  const struct {
    float value;
    float step;
    float up;
    float down;
  } cases[] = {
      {7.0f, 0.5f, 7.0f, 7.0f},   {7.2f, 0.5f, 7.5f, 7.0f},      {-7.2f, 0.5f, -7.0f, -7.5f},
      {10.0f, 3.0f, 12.0f, 9.0f}, {-10.0f, 3.0f, -9.0f, -12.0f}, {0.0f, 0.25f, 0.0f, 0.0f},
      {5.3f, 0.0f, 5.3f, 5.3f},  // a failing division counts as whole
  };
  for (const auto& c : cases) {
    // EXPECT_FLOAT_EQ allows a few units in the last place, because values like 7.2f are not
    // exact.
    EXPECT_FLOAT_EQ(RoundUpTo(c.value, c.step), c.up) << c.value << " step " << c.step;
    EXPECT_FLOAT_EQ(RoundDownTo(c.value, c.step), c.down) << c.value << " step " << c.step;
  }
}

// A negative value goes toward zero, so -0.9 gives 0. The literal 2.99999999f is already 3.0f as a
// float.
TEST(Rounding, CeilingDropsTheFraction) {
  const struct {
    float value;
    float expected;
  } cases[] = {
      {3.7f, 3.0f}, {-3.7f, -3.0f}, {3.0f, 3.0f}, {0.2f, 0.0f}, {2.99999999f, 3.0f}, {-0.9f, 0.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(Ceiling(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace pontaro
