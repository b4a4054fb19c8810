#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/program.h"
#include "reports/ranking.h"
#include "scoring/scoring_scope.h"
#include "store/event_record.h"

namespace pontaro {

// The two report-only views that total and rank players instead of teams.
enum class PairsView {
  kButler,     // "Butler Pairs": Butler IMPs against each board's datum
  kCrossImps,  // "Ximp Pairs": cross-IMPs against every other table
};

// The view's scoring-method code (Butler pairs or cross-IMP pairs).
ScoringMethod PairsMethod(PairsView view);

// One squad member of a team, as the pairs views count them.
struct PlayerTotal {
  int boards = 0;
  int butler = 0;  // whole Butler IMPs, each line's points rounded first
  float cross_imps = 0;
  std::array<int, kMaxPlayers + 1> partnership_boards{};   // [partner 1..12]
  std::array<float, kMaxPlayers + 1> partnership_score{};  // cross-IMPs with that partner
  std::vector<float> session_scores;                       // [s]; grown when written

  float SessionScore(int s) const {
    return s >= 0 && s < static_cast<int>(session_scores.size())
               ? session_scores[static_cast<std::size_t>(s)]
               : 0.0f;
  }
};

// Player totals of the current event in one pairs view. A player stands at position
// (team - 1) * 12 + player number, teams numbered as the team totals number them.
struct PairsTotals {
  PairsView view = PairsView::kButler;
  int teams = 0;
  bool all_seats_known = true;       // every counted line named all four players
  std::vector<PlayerTotal> players;  // [position], 1-based

  int Players() const { return teams * kMaxPlayers; }
  static int Position(int team, int player) { return (team - 1) * kMaxPlayers + player; }
  static int TeamOf(int position) { return (position - 1) / kMaxPlayers + 1; }
  static int PlayerOf(int position) { return (position - 1) % kMaxPlayers + 1; }
  const PlayerTotal& Player(int position) const {
    return players.at(static_cast<std::size_t>(position));
  }
  PlayerTotal& Player(int position) { return players.at(static_cast<std::size_t>(position)); }
  // Butler IMPs or cross-IMPs, as the view ranks them.
  float Score(int position) const;
  // Score per board, two decimals with halves to even; nullopt without boards.
  std::optional<double> Average(int position) const;
};

// Rounds to `places` decimals with halves to even, on the value's decimal form so that
// 0.285 counts as a half as written.
double RoundHalfEven(double value, int places);

// Player totals of the scope's event over sessions low..high (equal for one session),
// scored by the view's method.
PairsTotals GetPairsTotals(EventStore& store, const ScoringScope& scope, PairsView view,
                           int low_session, int high_session);

// Ranks player positions low..high by average, players without boards last; players
// with the same average share the rank of the first of them and stand in position
// order. RankShown marks a shared rank with "=" as for teams.
Ranking GetPairsRanks(const PairsTotals& totals, int low, int high);

}  // namespace pontaro
