/*
 * Walks the event's NameSections in order and appends each section's teams, so overall team
 * numbers run on across sections. For every player, the stored entry has its NULs removed and is
 * trimmed, and its name is lookup.DecodeNumber of that entry.
 */
#include "names/combined_names.h"

#include <algorithm>

#include "base/text.h"
#include "names/names_grid.h"

namespace pontaro {

CombinedNames CombineNames(EventStore& store, int event, NameLookup& lookup) {
  CombinedNames combined;
  for (const int section : NameSections(store, event)) {
    const EventRecord& record = store.Events(section);
    // The stored team count is clamped to 0..kMaxTeams so a bad count cannot read past the arrays.
    for (int t = 1; t <= std::clamp<int>(record.Teams, 0, kMaxTeams); ++t) {
      CombinedTeam& team = combined.teams.emplace_back();
      team.name = Trim(record.TeamNames(t));
      for (int p = 1; p <= kMaxPlayers; ++p) {
        std::string entry = record.PlayerNames(t, p);
        std::erase(entry, '\0');
        CombinedPlayer& player = team.players[static_cast<std::size_t>(p - 1)];
        player.entry = Trim(entry);
        player.name = lookup.DecodeNumber(player.entry);
      }
    }
  }
  return combined;
}

}  // namespace pontaro
