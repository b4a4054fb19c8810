#pragma once

#include <cmath>

#include "scoring/rounding.h"

namespace pontaro {

// RoundAway to whole points. Most board points are whole already and need none of
// RoundAway's decimal work, which dominates scoring a large event otherwise.
inline float RoundWhole(float value) {
  return std::trunc(value) == value ? value : RoundAway(value, 0);
}

}  // namespace pontaro
