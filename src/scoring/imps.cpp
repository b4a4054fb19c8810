/*
 * Converts a score difference to IMPs by counting how many limits of the chosen table its absolute
 * value reaches, then restoring the sign. Each table has 24 limits, so the result lies in -24..24.
 */
#include "scoring/imps.h"

#include <array>
#include <cstdlib>

namespace pontaro {
namespace {

// Entry k is the smallest difference that is no longer worth k IMPs.
constexpr std::array<int, 24> kInternationalLimits = {
    20,  41,  81,   121,  161,  211,  261,  311,  361,  421,  491,  591,
    741, 891, 1091, 1291, 1491, 1741, 1991, 2241, 2491, 2991, 3491, 3991};

constexpr std::array<int, 24> kModifiedLimits = {11,   61,   111,  171,  231,  301,  371,  441,
                                                 511,  591,  691,  831,  1051, 1261, 1541, 1821,
                                                 2111, 2461, 2811, 3171, 3521, 4231, 4941, 5641};

}  // namespace

int Imps(int difference, ImpScale scale) {
  const auto& limits = scale == ImpScale::kModified ? kModifiedLimits : kInternationalLimits;
  const int d = std::abs(difference);
  int imps = 0;
  while (imps < static_cast<int>(limits.size()) && d >= limits[imps]) ++imps;
  // On the international table, -50 reaches 20 and 41 but not 81, which gives 2 and then -2.
  return difference < 0 ? -imps : imps;
}

}  // namespace pontaro
