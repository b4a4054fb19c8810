#pragma once

#include <initializer_list>
#include <string>

#include "store/event_record.h"

namespace pontaro::testing {

struct Part {
  int percent;
  int score;
  std::string side;
};

// A section whose weighted-score slot `slot` holds the given components.
inline EventRecord SectionWithSplit(int slot, std::initializer_list<Part> parts,
                                    EventRecord section = {}) {
  WeightedScore& weighted = section.WeightedScores(slot);
  weighted.InUse = kTrue;
  std::size_t i = 0;
  for (const Part& part : parts) {
    weighted.Parts[i].Percent = static_cast<uint8_t>(part.percent);
    weighted.Parts[i].Score = static_cast<int16_t>(part.score);
    weighted.Parts[i].Side = part.side;
    ++i;
  }
  return section;
}

// Assigned percentages as stored: 60/40 is 16040.
constexpr int Assigned(int ns, int ew) {
  return 10000 + 100 * ns + ew;
}
constexpr int kMissing = 1;

}  // namespace pontaro::testing
