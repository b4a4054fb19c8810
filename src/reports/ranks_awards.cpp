/*
 * Bridges the ranks table and the masterpoint code. MasterpointField packs the per-team totals and
 * the shown ranking into an MPField, together with a callback that re-ranks a copy of the totals
 * with chosen teams treated as missing. RanksAwardColumns gets the awards from that field and
 * decides which award columns the table needs, judging from printed teams only. The AwardColumns
 * methods then write headings and cells, which must be called in matching order.
 */
#include "reports/ranks_awards.h"

#include "base/text.h"
#include "masterpoints/masterpoints.h"
#include "reports/report_numbers.h"

namespace pontaro {
namespace {

// rank_tied is indexed by team and ties by position, as in Ranking, for 1..teams; index 0 stays 0.
MPRanking AwardRanking(const Ranking& ranking, int teams) {
  MPRanking out;
  out.rank_tied.resize(static_cast<std::size_t>(teams) + 1);
  out.ties.resize(static_cast<std::size_t>(teams) + 1);
  for (int i = 1; i <= teams; ++i) {
    out.rank_tied[static_cast<std::size_t>(i)] = ranking.RankTied(i);
    out.ties[static_cast<std::size_t>(i)] = ranking.EqualCompRank(i);
  }
  return out;
}

// Index 0 is level A; the strat-rank columns use indices 1..3 only.
const std::array<const char*, kStratLevels> kLetters{"A", "B", "C", "D"};

std::string GreenCell(float green) {
  return RightIn(TwoDecimals(green), 6);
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
  // The lambda holds its own copy of the totals, so every call starts from the unchanged figures.
  // left_out is indexed by team and needs teams + 1 entries. A left-out team gets the missing
  // figure, -32000, and sinks below the others before GetRanks runs.
  field.rank_without = [totals](const std::vector<bool>& left_out) {
    Totals level = totals;
    for (int t = 1; t <= level.teams; ++t) {
      if (left_out[static_cast<std::size_t>(t)]) level.Team(t).missing = true;
    }
    return AwardRanking(GetRanks(level, 1, level.teams), level.teams);
  };
  return field;
}

std::optional<AwardColumns> RanksAwardColumns(UserDialogs& dialogs, const EventRecord& event,
                                              const Totals& totals, const Ranking& ranking,
                                              const std::vector<bool>& printed,
                                              bool stratified_awards) {
  // A trimmed MPScale of "No" means no awards at all, and the table then gets no award columns.
  if (Trim(event.MPScale) == "No") {
    dialogs.Message("Warning - No MP Scale specified");
    return std::nullopt;
  }
  AwardColumns columns;
  columns.awards =
      GetMasterpoints(dialogs, event, MasterpointField(totals, ranking), 1, totals.teams);
  // substr(0, 2) of a code shorter than two characters returns the whole code, which then matches
  // neither scale.
  const std::string award_scale = event.EventCode.substr(0, 2);
  if (event.Country == "Australia" && (award_scale == "B4" || award_scale == "B5")) {
    columns.green_heading = "   Red";
  }
  if (event.BluePointed != kFalse) columns.local_letter = "B";
  // Per-level columns are considered only when the event is stratified and the caller asked for
  // stratified awards.
  const bool lettered = event.Stratified != kFalse && stratified_awards;
  for (int t = 1; t <= totals.teams; ++t) {
    TeamAwards& team = columns.awards.Team(t);
    // Unprinted teams have their awards cleared, so they set no column flag and carry no values.
    // Each flag is an OR over printed teams.
    if (!printed[static_cast<std::size_t>(t)]) {
      team = {};
      continue;
    }
    columns.green = columns.green || team.green > 0;
    columns.local = columns.local || team.local > 0;
    for (std::size_t level = 0; lettered && level < kStratLevels; ++level) {
      columns.green_level[level] = columns.green_level[level] || team.green_level[level] > 0;
      columns.local_level[level] = columns.local_level[level] || team.local_level[level] > 0;
      // Level A is skipped, matching StratHeadings and StratCells, which show only B, C and D.
      if (level > 0 && team.strat_rank[level] > 0) columns.strat_ranks = true;
    }
  }
  return columns;
}

void AwardColumns::StratHeadings(ReportWriter& writer) const {
  if (!strat_ranks) return;
  for (std::size_t level = 1; level < kStratLevels; ++level) {
    writer.HeadingCentre(std::string("  ") + kLetters[level]);
  }
}

void AwardColumns::StratCells(ReportWriter& writer, int t) const {
  if (!strat_ranks) return;
  for (std::size_t level = 1; level < kStratLevels; ++level) {
    const int rank = awards.Team(t).strat_rank[level];
    // A rank of 0 means the team has no place in that level, so the cell is left blank at the same
    // 3-character width.
    writer.ValueCentre(rank > 0 ? RightIn(std::to_string(rank), 3) : std::string(3, ' '));
  }
}

// Headings and Cells test the same flags in the same order. If they differ, values slide under the
// wrong headings.
void AwardColumns::Headings(ReportWriter& writer) const {
  if (green) writer.HeadingCentre(green_heading);
  for (std::size_t level = 0; level < kStratLevels; ++level) {
    if (green_level[level]) writer.HeadingCentre(std::string("   GP") + kLetters[level]);
  }
  if (local) writer.HeadingCentre("  " + local_letter + "Ps");
  for (std::size_t level = 0; level < kStratLevels; ++level) {
    if (local_level[level]) writer.HeadingCentre("  " + local_letter + "P" + kLetters[level]);
  }
}

void AwardColumns::Cells(ReportWriter& writer, int t) const {
  const TeamAwards& team = awards.Team(t);
  if (green) writer.ValueCentre(GreenCell(team.green));
  for (std::size_t level = 0; level < kStratLevels; ++level) {
    if (green_level[level]) writer.ValueCentre(GreenCell(team.green_level[level]));
  }
  // Local points print as whole numbers, 5 wide, while green points use two decimals in 6.
  if (local) writer.ValueCentre(RightIn(std::to_string(team.local), 5));
  for (std::size_t level = 0; level < kStratLevels; ++level) {
    if (local_level[level]) writer.ValueCentre(RightIn(std::to_string(team.local_level[level]), 5));
  }
}

}  // namespace pontaro
