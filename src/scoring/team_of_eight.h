#pragma once

#include "scoring/imps.h"
#include "scoring/line_points.h"
#include "store/event_record.h"

namespace pontaro {

// The four results a team-of-8 line combines: own1 and own2 with the line's seats in
// the two mirror sections, swap1 and swap2 with the seats exchanged, and the sections
// whose weighted-score slots they refer to.
struct MirrorResults {
  int own1 = 1;
  int swap1 = 1;
  int own2 = 1;
  int swap2 = 1;
  const EventRecord* section1 = nullptr;
  const EventRecord* section2 = nullptr;
};

// IMP each section, then add.
LinePoints Teamof8ImpAdd(const MirrorResults& r);
// Cross-IMPs: each own result against each swap result.
LinePoints Teamof8XImps(const MirrorResults& r);
// Add the four results, then IMP (the modified scale for "Add then Modified Imp").
LinePoints Teamof8AddImps(const MirrorResults& r, ImpScale scale = ImpScale::kInternational);
// Aggregate of the four results.
LinePoints Teamof8Add(const MirrorResults& r);

}  // namespace pontaro
