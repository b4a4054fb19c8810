/*
 * Turns the scoring totals and ranking into the field the masterpoint awards are computed from:
 * each team's wins, draws, boards, missing flag and strat level, the ranking's tie data, and a
 * callback that ranks again with chosen teams marked missing.
 */
#include "reports/masterpoint_field.h"

namespace pontaro {
namespace {

MPRanking AwardRanking(const Ranking& ranking, int teams) {
  MPRanking out;
  // Both vectors are indexed by rank or team from 1, so slot 0 is left unused.
  out.rank_tied.resize(static_cast<std::size_t>(teams) + 1);
  out.ties.resize(static_cast<std::size_t>(teams) + 1);
  for (int i = 1; i <= teams; ++i) {
    out.rank_tied[static_cast<std::size_t>(i)] = ranking.RankTied(i);
    out.ties[static_cast<std::size_t>(i)] = ranking.EqualCompRank(i);
  }
  return out;
}

}  // namespace

MPField MasterpointField(const Totals& totals, const Ranking& ranking) {
  MPField field;
  field.team.resize(static_cast<std::size_t>(totals.teams) + 1);
  for (int t = 1; t <= totals.teams; ++t) {
    const TeamTotal& team = totals.Team(t);
    field.team[static_cast<std::size_t>(t)] = {team.wins, team.draws, team.boards_played,
                                               team.missing, team.strat_level};
  }
  field.ranking = AwardRanking(ranking, totals.teams);
  field.boards_per_match = totals.boards_per_match;
  // The lambda keeps its own copy of totals and stays usable after this returns. Each call marks
  // the left-out teams missing on a further copy and ranks every team again; left_out needs at
  // least teams + 1 entries.
  field.rank_without = [totals](const std::vector<bool>& left_out) {
    Totals level = totals;
    for (int t = 1; t <= level.teams; ++t) {
      if (left_out[static_cast<std::size_t>(t)]) level.Team(t).missing = true;
    }
    return AwardRanking(GetRanks(level, 1, level.teams), level.teams);
  };
  return field;
}

}  // namespace pontaro
