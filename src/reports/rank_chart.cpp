/*
 * Builds a line chart of each team's rank after every round. A running total starts from each
 * team's carry-forward and takes a match's session result only in the round where that match ends,
 * so a match played over several rounds moves the ranks once. After each round the teams are
 * ranked on the running totals, with adjustments added only at the final round and missing teams
 * held at the bottom; missing teams get no line.
 */
#include "reports/rank_chart.h"

#include <algorithm>

#include "base/text.h"
#include "reports/ranking.h"

namespace pontaro {
namespace {

std::string LegendName(const CombinedNames& names, int team) {
  std::string name = team <= names.Count() ? Trim(names.Team(team).name) : "";
  // Falls back to the first player's name when the team has no name, and to the number alone when
  // both are empty.
  if (name.empty() && team <= names.Count()) name = Trim(names.Team(team).players[0].name);
  return std::to_string(team) + (name.empty() ? "" : " " + name);
}

// A match's result counts in the last of the rounds the team plays that opponent in a
// row, when the match is over.
bool MatchEnds(const RoundTables& rounds, int team, int s, int r) {
  const int opponent = rounds.Opponent(team, s, r);
  // For example, a team meeting team 5 in rounds 2 and 3 counts that match at round 3 only; an
  // opponent of 0 means the team had no match that round.
  return opponent > 0 &&
         (r == rounds.RoundsInSession(s) || rounds.Opponent(team, s, r + 1) != opponent);
}

}  // namespace

LineChart RankProgressionChart(const RankHistory& history, const RoundTables& rounds,
                               const CombinedNames& names) {
  LineChart chart;
  chart.title = "Rank after each round";
  chart.lower_is_better = true;
  const Totals& totals = history.overall;
  const int teams = std::min(history.teams, totals.teams);
  // With no rounds or no teams the chart has a title but no lines or points.
  if (rounds.TotalRounds() == 0 || teams < 1) return chart;

  std::vector<double> running(static_cast<std::size_t>(teams) + 1, 0.0);
  for (int t = 1; t <= teams; ++t)
    running[static_cast<std::size_t>(t)] = totals.Team(t).carry_forward;
  std::vector<std::vector<double>> ranks(static_cast<std::size_t>(teams) + 1);
  for (int s = 1; s <= history.sessions; ++s) {
    const int count = rounds.RoundsInSession(s);
    for (int r = 1; r <= count; ++r) {
      for (int t = 1; t <= teams; ++t) {
        if (!MatchEnds(rounds, t, s, r)) continue;
        const MatchCell* match = totals.matches.Find(t, rounds.Opponent(t, s, r));
        // A pairing with no match cell adds nothing.
        if (match != nullptr) running[static_cast<std::size_t>(t)] += match->SessionResult(s);
      }
      const bool last = s == history.sessions && r == count;
      // Ranks a copy, so the adjustments and the key for missing teams never enter the running
      // total.
      std::vector<double> keys = running;
      for (int t = 1; t <= teams; ++t) {
        if (last) keys[static_cast<std::size_t>(t)] += totals.Team(t).adjustment;
        // This key puts missing teams below any played total.
        if (totals.Team(t).missing) keys[static_cast<std::size_t>(t)] = -32000;
      }
      const Ranking ranking = RankByKeys(keys, 1, teams);
      for (int t = 1; t <= teams; ++t) {
        ranks[static_cast<std::size_t>(t)].push_back(ranking.RankTied(t));
      }
      chart.point_labels.push_back(history.sessions > 1
                                       ? "S" + std::to_string(s) + " R" + std::to_string(r)
                                       : "R" + std::to_string(r));
    }
  }
  for (int t = 1; t <= teams; ++t) {
    if (totals.Team(t).missing) continue;
    ChartLine line;
    line.name = LegendName(names, t);
    line.values = ranks[static_cast<std::size_t>(t)];
    // Every team tied for first in the final ranking is highlighted.
    line.highlighted = history.final_ranking.RankTied(t) == 1;
    chart.lines.push_back(std::move(line));
  }
  return chart;
}

}  // namespace pontaro
