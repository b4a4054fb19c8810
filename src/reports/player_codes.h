#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/event_record.h"

namespace pontaro {

struct CombinedNames;
class NameLookup;

// The players' national membership codes and master-point rank codes, by overall
// team and player number. Lookups outside the tables read "" and 0.
struct PlayerCodes {
  std::vector<std::array<std::string, kMaxPlayers + 1>> nbo;  // [t][p]
  std::vector<std::array<int, kMaxPlayers + 1>> mp_rank;      // [t][p]

  std::string PlayerNBO(int p, int t) const;
  int PlayerMPRank(int p, int t) const;
};

// Codes of every named player of overall teams first..last from the player database:
// the code trimmed and upper-cased, a blank code held as a single blank.
PlayerCodes SetArrayNBO(const CombinedNames& names, NameLookup& lookup, int first, int last);

}  // namespace pontaro
