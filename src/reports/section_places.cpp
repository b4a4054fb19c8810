#include "reports/section_places.h"

#include <algorithm>
#include <optional>

#include "base/current_event.h"
#include "scoring/board_scoring_sections.h"

namespace pontaro {

std::vector<SectionPlace> ReadSections(EventStore& store) {
  const ScoringSections sections(store);
  const bool team_of_8 = store.Events(store.CurrentEvent()).TeamOf8 != 0;
  std::vector<SectionPlace> places;
  int offset = 0;
  for (int j = 1; j <= sections.Count(); ++j) {
    const EventRecord& section = sections.Section(j);
    if (section.AcrossSectionsScoring != 0 && sections.Count() != 2) break;
    int shift = 0;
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

int CountedPositions(Program& program, int linked_teams) {
  EventStore& store = program.store;
  std::optional<SessionScope> first_session;
  if (store.Events(store.CurrentEvent()).EventKind == kKindMultiSession) {
    first_session.emplace(program, 1);
  }
  return std::max(linked_teams, PositionsRead(ReadSections(store), store));
}

}  // namespace pontaro
