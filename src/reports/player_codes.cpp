/*
 * Builds per-team tables of each player's national membership code and master-point rank from the
 * player database, and reads them back with range checks. Both tables are indexed [team][player],
 * 1-based, with row 0 and column 0 left unused.
 */
#include "reports/player_codes.h"

#include "base/text.h"
#include "names/combined_names.h"
#include "names/name_lookup.h"

namespace pontaro {

std::string PlayerCodes::PlayerNBO(int p, int t) const {
  // An out-of-range team or player reads an empty code rather than throwing.
  if (t < 1 || t >= static_cast<int>(nbo.size()) || p < 1 || p > kMaxPlayers) return {};
  return nbo[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)];
}

int PlayerCodes::PlayerMPRank(int p, int t) const {
  if (t < 1 || t >= static_cast<int>(mp_rank.size()) || p < 1 || p > kMaxPlayers) return 0;
  return mp_rank[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)];
}

PlayerCodes SetArrayNBO(const CombinedNames& names, NameLookup& lookup, int first, int last) {
  PlayerCodes codes;
  // Sized to cover both last and the number of named teams, so reads up to either stay inside the
  // tables.
  const std::size_t size = static_cast<std::size_t>(std::max({last, names.Count(), 0})) + 1;
  codes.nbo.resize(size);
  codes.mp_rank.resize(size);
  // Teams past the names list keep empty codes and rank 0.
  for (int t = std::max(first, 1); t <= std::min(last, names.Count()); ++t) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      const std::string& entry = names.Team(t).players[static_cast<std::size_t>(p - 1)].entry;
      if (entry.empty()) continue;
      const MemberRecord player = lookup.GetNameDetails(entry);
      std::string code = Trim(player.NBONumber);
      // Upper-cases ASCII letters only; other bytes are kept as they are.
      for (char& c : code) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      }
      // Reports print a blank column for a player without a code.
      if (code.empty()) code = std::string(1, ' ');  // g++ 12 warns wrongly on a literal here
      codes.nbo[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)] = code;
      // The rank is kept as the database gives it; the rank history uses it as an index into the
      // master-point level names.
      codes.mp_rank[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)] = player.MPRank;
    }
  }
  return codes;
}

}  // namespace pontaro
