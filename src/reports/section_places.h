#pragma once

#include <vector>

#include "scoring/scoring_scope.h"
#include "store/event_store.h"

namespace pontaro {

// A section of the scope's list as the totals read it: its teams follow `offset`
// teams of the sections before it; an opponent sits `shift` teams away when the
// section is scored across two parallel sections.
struct SectionPlace {
  int position = 0;
  int event = 0;
  int offset = 0;
  int shift = 0;
};

// The sections whose scores count: all of the scope's list, or only the first of a
// team-of-8 event; parallel-section scoring only over exactly two sections.
std::vector<SectionPlace> ReadSections(EventStore& store, const ScoringScope& scope);

// How many team positions those sections number.
int PositionsRead(const std::vector<SectionPlace>& places, EventStore& store);

// The teams the totals number: the linked teams, or the positions of the scope's list
// (of session 1 for a multi-session event), whichever is more.
int CountedPositions(EventStore& store, const ScoringScope& scope, int linked_teams);

}  // namespace pontaro
