#pragma once

namespace pontaro {

// Which IMP table a score difference is read on.
enum class ImpScale {
  kInternational,  // the 0..24 table of the Laws
  kModified,       // "Add then Modified Imp" (method 7), for sums of two tables
};

// The IMPs of a score difference (negative for a negative difference).
int Imps(int difference, ImpScale scale = ImpScale::kInternational);

}  // namespace pontaro
