#pragma once

#include <vector>

#include "base/program.h"
#include "store/event_store.h"

namespace pontaro {

// A section of the current list as the totals read it: its teams follow `offset`
// teams of the sections before it; an opponent sits `shift` teams away when the
// section is scored across two parallel sections.
struct SectionPlace {
  int position = 0;
  int event = 0;
  int offset = 0;
  int shift = 0;
};

// The sections whose scores count: all of the current list, or only the first of a
// team-of-8 event; parallel-section scoring only over exactly two sections.
std::vector<SectionPlace> ReadSections(EventStore& store);

// How many team positions those sections number.
int PositionsRead(const std::vector<SectionPlace>& places, EventStore& store);

// The teams the totals number: the linked teams, or the positions of the current list
// (of session 1 for a multi-session event), whichever is more.
int CountedPositions(Program& program, int linked_teams);

}  // namespace pontaro
