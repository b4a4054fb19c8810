#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/program.h"
#include "names/name_lookup.h"
#include "store/event_record.h"

namespace pontaro {

struct CombinedPlayer {
  std::string entry;  // as stored: trimmed, NULs removed
  std::string name;   // its decoded form
};

struct CombinedTeam {
  std::string name;
  std::array<CombinedPlayer, kMaxPlayers> players;  // position 1 at index 0
};

// The team and player names of a whole event for the reports, by overall team
// number: the sections' teams numbered on after one another.
struct CombinedNames {
  std::vector<CombinedTeam> teams;  // overall team t at t - 1

  int Count() const { return static_cast<int>(teams.size()); }
  const CombinedTeam& Team(int t) const { return teams.at(static_cast<std::size_t>(t - 1)); }
};

// Walks every section of event (only those of session 1 in a multi-session event).
CombinedNames CombineNames(EventStore& store, int event, NameLookup& lookup);

}  // namespace pontaro
