/*
 * Totals Butler or cross-IMP scores per player instead of per team, then ranks players by score
 * per board. Board lines are scored with the view's pairs method, and each counted line credits
 * both seated players of each side through AddSide, which also counts partnerships. A
 * multi-session event is totalled session by session on that session's team numbering, and each
 * player's figures are added to the overall team found through the team links, with the session's
 * score kept per player. GetPairsRanks keys each position by its rounded average.
 */
#include "reports/pairs_totals.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "reports/section_places.h"
#include "reports/totals.h"
#include "scoring/board_scoring.h"
#include "setup/links.h"

namespace pontaro {
namespace {

// Key for players without boards, below any real average so they rank last.
constexpr double kNoBoardsKey = -30000.0;

PairsTotals EmptyTotals(PairsView view, int teams) {
  PairsTotals totals;
  totals.view = view;
  totals.teams = teams;
  // Position 0 is unused, so the vector holds teams * kMaxPlayers positions plus one.
  totals.players.assign(static_cast<std::size_t>(teams) * kMaxPlayers + 1, PlayerTotal{});
  return totals;
}

bool IsSquadNumber(int player) {
  return player >= 1 && player <= kMaxPlayers;
}

// One side of a scored line: both seated players of `team` take the side's points.
void AddSide(PairsTotals& totals, int team, int first, int second, float points) {
  // Lines whose team lies outside the counted teams add nothing.
  if (team < 1 || team > totals.teams) return;
  const bool butler = totals.view == PairsView::kButler;
  for (const int p : {first, second}) {
    if (!IsSquadNumber(p)) continue;
    PlayerTotal& player = totals.Player(PairsTotals::Position(team, p));
    ++player.boards;
    if (butler) {
      // Butler points are rounded to whole IMPs on each line before adding; under the default
      // rounding mode halves go to even, so 2.5 adds 2 and 3.5 adds 4.
      player.butler += static_cast<int>(std::nearbyint(points));
    } else {
      player.cross_imps += points;
    }
  }
  // Partnership figures need both seats to hold squad numbers; with one seat unknown only the
  // known player's own totals were credited above.
  if (!IsSquadNumber(first) || !IsSquadNumber(second)) return;
  for (const auto& [p, partner] : {std::pair{first, second}, std::pair{second, first}}) {
    PlayerTotal& player = totals.Player(PairsTotals::Position(team, p));
    ++player.partnership_boards[static_cast<std::size_t>(partner)];
    if (!butler) player.partnership_score[static_cast<std::size_t>(partner)] += points;
  }
}

// Player totals of the sections of the current list, teams numbered within it.
void CountPlayers(EventStore& store, const std::vector<SectionPlace>& places,
                  const std::vector<BoardScores>& scored, PairsTotals& totals) {
  for (const BoardScores& board : scored) {
    for (const SectionPlace& place : places) {
      // Stops at the first section that lies beyond the sections this board's scores cover.
      if (place.position > static_cast<int>(board.sections.size())) break;
      const BoardsRecord& results = store.Boards(place.event);
      const ContractsRecord& contracts = store.Contracts(place.event);
      const auto& points = board.sections[static_cast<std::size_t>(place.position - 1)].points;
      for (int k = 1; k <= static_cast<int>(points.size()); ++k) {
        const ResultLine& line = results.Result(board.board, k);
        const LinePoints& p = points[static_cast<std::size_t>(k - 1)];
        // Lines without an entered score or without points, and lines with no team on a side, are
        // skipped.
        if (line.Score == kScoreNotEntered || p.ns == kNoPoints) continue;
        if (line.NSTeam <= 0 || line.EWTeam <= 0) continue;
        const ContractLine& seats = contracts.Contract(board.board, k);
        // A line with an empty seat still counts for the named players; the flag only records that
        // some player was not named.
        if (seats.Player1NS == 0 || seats.Player2NS == 0 || seats.Player1EW == 0 ||
            seats.Player2EW == 0) {
          totals.all_seats_known = false;
        }
        AddSide(totals, line.NSTeam + place.offset, seats.Player1NS, seats.Player2NS, p.ns);
        // EW teams take the section's offset plus its shift, NS teams only the offset.
        AddSide(totals, line.EWTeam + place.offset + place.shift, seats.Player1EW, seats.Player2EW,
                p.ew);
      }
    }
  }
}

void SetSessionScore(PlayerTotal& player, int s, float score) {
  // Grows the vector with zeros, so session scores can be written in any order and unwritten
  // sessions read 0.
  if (s >= static_cast<int>(player.session_scores.size())) {
    player.session_scores.resize(static_cast<std::size_t>(s) + 1, 0.0f);
  }
  player.session_scores[static_cast<std::size_t>(s)] = score;
}

}  // namespace

ScoringMethod PairsMethod(PairsView view) {
  return view == PairsView::kButler ? ScoringMethod::ButlerPairs : ScoringMethod::CrossImpPairs;
}

float PairsTotals::Score(int position) const {
  const PlayerTotal& player = Player(position);
  return view == PairsView::kButler ? static_cast<float>(player.butler) : player.cross_imps;
}

std::optional<double> PairsTotals::Average(int position) const {
  const int boards = Player(position).boards;
  if (boards <= 0) return std::nullopt;
  // For example a score of 17 over 60 boards is 0.28333, kept as 0.28.
  return RoundHalfEven(static_cast<double>(Score(position)) / boards, 2);
}

// For example 0.285 at two places scales to about 28.5; its fraction lies within 1e-6 of a half,
// so 2 * round(14.25) gives 28 and the result is 0.28, while 0.295 gives 2 * round(14.75) = 30, or
// 0.30. Other fractions round to nearest.
double RoundHalfEven(double value, int places) {
  const double scale = std::pow(10.0, places);
  const double scaled = value * scale;
  // A single-precision sum sits a few units in the 7th digit off its decimal value;
  // anything that close to a half is taken as the half it was meant to be.
  const double fraction = std::fabs(scaled - std::trunc(scaled));
  const double rounded =
      std::fabs(fraction - 0.5) < 1e-6 ? 2.0 * std::round(scaled / 2.0) : std::round(scaled);
  return rounded / scale;
}

PairsTotals GetPairsTotals(EventStore& store, const ScoringScope& scope, PairsView view,
                           int low_session, int high_session) {
  ScoringScope pairs = scope;
  pairs.method = PairsMethod(view);
  const EventRecord& event = scope.Event();
  const TeamLinks links = SetLinks(store, scope.event);

  // The overall number of team positions, counted as the team totals count them, sizes the result.
  const int n = CountedPositions(store, pairs, links.Teams());
  PairsTotals totals = EmptyTotals(view, n);

  if (!scope.MultiSession()) {
    CountPlayers(store, ReadSections(store, pairs), GetMatchPoints(store, pairs), totals);
    // With one session, each player's session-1 score is the whole score.
    for (int k = 1; k <= totals.Players(); ++k)
      SetSessionScore(totals.Player(k), 1, totals.Score(k));
    return totals;
  }

  const int sessions = std::clamp<int>(event.Sessions, 1, kMaxSessions);
  // Only sessions inside both low..high and the event's session count are read; a session without
  // sections adds nothing.
  for (int s = std::max(low_session, 1); s <= std::min(high_session, sessions); ++s) {
    const ScoringScope session = SessionOf(store, pairs, s);
    if (session.sections.empty()) continue;
    const std::vector<SectionPlace> places = ReadSections(store, session);
    PairsTotals local = EmptyTotals(view, PositionsRead(places, store));
    CountPlayers(store, places, GetMatchPoints(store, session), local);
    if (!local.all_seats_known) totals.all_seats_known = false;
    for (int i = 1; i <= local.teams; ++i) {
      // Maps the team's number within session s to its overall number; a team with no link in
      // range is dropped.
      const int d = links.TeamLink(s, i);
      if (d < 1 || d > n) continue;
      for (int p = 1; p <= kMaxPlayers; ++p) {
        const int from = PairsTotals::Position(i, p);
        const PlayerTotal& source = local.Player(from);
        PlayerTotal& target = totals.Player(PairsTotals::Position(d, p));
        // Only players who played boards add to the totals, but every player of a linked team has
        // this session's score written, which is 0 when they had no boards.
        if (source.boards > 0) {
          target.boards += source.boards;
          target.butler += source.butler;
          target.cross_imps += source.cross_imps;
          for (int q = 1; q <= kMaxPlayers; ++q) {
            const auto partner = static_cast<std::size_t>(q);
            target.partnership_boards[partner] += source.partnership_boards[partner];
            target.partnership_score[partner] += source.partnership_score[partner];
          }
        }
        SetSessionScore(target, s, local.Score(from));
      }
    }
  }
  return totals;
}

Ranking GetPairsRanks(const PairsTotals& totals, int low, int high) {
  // The range is capped at the counted players; keys outside low..high stay 0.
  high = std::min(high, totals.Players());
  const std::size_t size = static_cast<std::size_t>(std::max(high, 0)) + 1;
  std::vector<double> keys(size, 0.0);
  for (int k = std::max(low, 1); k <= high; ++k) {
    keys[static_cast<std::size_t>(k)] = totals.Average(k).value_or(kNoBoardsKey);
  }
  // Equal averages share the rank of the first of them.
  Ranking ranking = RankByKeys(keys, low, high);
  // Counts the players in each tie group by walking positions in order: equal_comp_rank at a
  // shared rank ends as the group's size, so three players tied at rank 4 leave 3 there.
  std::vector<int> group(size, 0);
  for (int k = std::max(low, 1); k <= high; ++k) {
    const auto j = static_cast<std::size_t>(ranking.RankTied(k));
    ranking.equal_comp_rank[j] = ++group[j];
  }
  return ranking;
}

}  // namespace pontaro
