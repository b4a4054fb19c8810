/*
 * Works out which sections of a scope the totals read, and where each section's teams are
 * numbered. ReadSections walks the scope's sections in order and gives each one an offset equal to
 * the teams of the sections before it, plus a shift for across-section scoring. PositionsRead
 * turns that list into the number of team positions covered, and CountedPositions applies this to
 * session 1 and compares it with the linked teams.
 */
#include "reports/section_places.h"

#include <algorithm>

#include "scoring/board_scoring_sections.h"

namespace pontaro {

std::vector<SectionPlace> ReadSections(EventStore& store, const ScoringScope& scope) {
  const ScoringSections sections(store, scope.sections);
  const bool team_of_8 = scope.Event().TeamOf8 != 0;
  std::vector<SectionPlace> places;
  int offset = 0;
  for (int j = 1; j <= sections.Count(); ++j) {
    const EventRecord& section = sections.Section(j);
    // Across-section scoring is read only when there are exactly two sections. Otherwise the walk
    // stops here and this section and the ones after it are left out.
    if (section.AcrossSectionsScoring != 0 && sections.Count() != 2) break;
    int shift = 0;
    // In parallel sections, the opponent sits one section's teams forward from an odd section and
    // back from an even one. With two 8-team sections, the shifts are 8 and -8.
    if (section.AcrossSectionsScoring != 0) shift = j % 2 == 1 ? section.Teams : -section.Teams;
    places.push_back({j, sections.Event(j), offset, shift});
    offset += section.Teams;
    if (team_of_8) break;  // the first section carries the team-of-8 scores
  }
  return places;
}

int PositionsRead(const std::vector<SectionPlace>& places, EventStore& store) {
  int count = 0;
  for (const SectionPlace& place : places) {
    count = std::max(count,
                     place.offset + std::clamp<int>(store.Events(place.event).Teams, 0, kMaxTeams));
  }
  return count;
}

int CountedPositions(EventStore& store, const ScoringScope& scope, int linked_teams) {
  return std::max(linked_teams,
                  PositionsRead(ReadSections(store, SessionOf(store, scope, 1)), store));
}

}  // namespace pontaro
