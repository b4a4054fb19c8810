/*
 * Keeps matches sparsely: each team's row holds only the opponents it touched, sorted ascending.
 * Find binary-searches a row without creating anything. FindOrAddCell inserts at the sorted
 * position and stores the index in last_found_ for Cell's fast path. Boards, Score and Result read
 * 0 for a pair that never met.
 */
#include "scoring/match_table.h"

#include <algorithm>

namespace pontaro {

void MatchCell::SetSessionResult(int s, float value) {
  // A negative session is ignored. Growth pads with zeros: setting s = 3 on an empty list leaves
  // entries 0..2 at 0.
  if (s < 0) return;
  if (s >= static_cast<int>(session_results.size())) {
    session_results.resize(static_cast<std::size_t>(s) + 1, 0.0f);
  }
  session_results[static_cast<std::size_t>(s)] = value;
}

const MatchCell* MatchTable::Find(int team, int opponent) const {
  // Row 0 is never used; a team outside 1..Teams finds nothing.
  if (team < 1 || team > Teams()) return nullptr;
  const std::vector<Entry>& row = rows_[static_cast<std::size_t>(team)];
  const auto at = std::lower_bound(row.begin(), row.end(), opponent,
                                   [](const Entry& e, int o) { return e.opponent < o; });
  return at != row.end() && at->opponent == opponent ? &at->cell : nullptr;
}

MatchCell& MatchTable::FindOrAddCell(int team, int opponent) {
  // Unlike Find, at() throws for a team outside the table.
  std::vector<Entry>& row = rows_.at(static_cast<std::size_t>(team));
  // Room for a session's matches at once: a row grown one match at a time costs more
  // than the matches' arithmetic.
  if (row.capacity() == 0) row.reserve(kRowMatches);
  auto at = std::lower_bound(row.begin(), row.end(), opponent,
                             [](const Entry& e, int o) { return e.opponent < o; });
  // Inserting keeps the row sorted but may move its cells, so a reference taken earlier into the
  // same row may no longer be valid.
  if (at == row.end() || at->opponent != opponent) at = row.insert(at, Entry{opponent, {}});
  // Cell checks this index against the row's size and opponent before trusting it.
  last_found_[static_cast<std::size_t>(team)] = static_cast<std::size_t>(at - row.begin());
  return at->cell;
}

int MatchTable::Boards(int team, int opponent) const {
  const MatchCell* cell = Find(team, opponent);
  return cell != nullptr ? cell->boards : 0;
}

float MatchTable::Score(int team, int opponent) const {
  const MatchCell* cell = Find(team, opponent);
  return cell != nullptr ? cell->score : 0.0f;
}

float MatchTable::Result(int team, int opponent) const {
  const MatchCell* cell = Find(team, opponent);
  return cell != nullptr ? cell->result : 0.0f;
}

}  // namespace pontaro
