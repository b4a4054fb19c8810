/*
 * Collects and prints a rank history: each team's rank after each session, its final rank,
 * category and strat level, then its named players with their membership codes and master-point
 * levels. GetRankHistory totals each session on its own and then all sessions together, passing
 * one SessionScoring to every call, and ranks teams 1..teams each time. PrintHistoryRank looks up
 * the player codes for the teams it prints, writes the headings, and then writes one block per
 * team with a separator after each.
 */
#include "reports/rank_history.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "reports/player_codes.h"
#include "reports/report_numbers.h"

namespace pontaro {
namespace {

constexpr int kFixedColumns = 6;  // team, name, NBO code, rank, category, strat level

std::string TeamName(const CombinedNames& names, int team) {
  if (team < 1 || team > names.Count()) return "";
  const CombinedTeam& combined = names.Team(team);
  const std::string name = Trim(combined.name);
  // A team without a name shows its first player's name.
  return name.empty() ? Trim(combined.players[0].name) : name;
}

std::string MasterPointLevel(const Program& program, int position) {
  // Level names are looked up under the program's current NBO; an unknown NBO or a rank outside
  // its list gives an empty cell.
  const auto ranks = program.codes.mp_ranks.find(program.nbo);
  if (ranks == program.codes.mp_ranks.end() || position < 0 ||
      position >= static_cast<int>(ranks->second.size())) {
    return "";
  }
  return ranks->second[static_cast<std::size_t>(position)];
}

void Headings(ReportWriter& writer, int sessions) {
  writer.BeginRow(writer.style().table_colour);
  writer.ValueColSpanCentre("RANK HISTORY", kFixedColumns + sessions);
  writer.EndRow();
  writer.BeginHeadingRow();
  writer.HeadingCentre("TEAM");
  writer.HeadingLeft(" NAME" + std::string(19, ' '));
  writer.HeadingLeft("NBO-No    ");
  for (int s = 1; s <= sessions; ++s)
    writer.HeadingCentre("S" + LeftIn(std::to_string(s), 2) + "  ");
  writer.HeadingCentre("RANK");
  writer.HeadingCentre(" CATY");
  writer.HeadingCentre(" STRL");
  writer.EndHeadingRow();
}

void TeamRows(const Program& program, const RankHistory& history, const CombinedNames& names,
              const PlayerCodes& codes, ReportWriter& writer, int team) {
  const TeamTotal& total = history.overall.Team(team);
  writer.BeginRow();
  writer.ValueLeft("  " + RightIn(std::to_string(team), 3));
  writer.ValueLeft(LeftIn(TeamName(names, team) + " ", 30));
  // The team row leaves the code column empty; the player rows fill it.
  writer.ValueCentre("");
  for (int s = 1; s <= history.sessions; ++s) {
    writer.ValueCentre(" " + RightIn(std::to_string(history.SessionRank(s, team)), 4));
  }
  writer.ValueCentre("   " + RightIn(std::to_string(history.final_ranking.RankTied(team)), 3));
  // The category is padded or cut to exactly four characters.
  writer.ValueCentre("  " + LeftIn(total.category, 4).substr(0, 4));
  writer.ValueCentre(" " + total.strat_level + "   ");
  writer.EndRow();
  // Teams beyond the names list get only their team row.
  if (team > names.Count()) return;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    const CombinedPlayer& player = names.Team(team).players[static_cast<std::size_t>(p - 1)];
    if (player.entry.empty()) continue;
    writer.BeginRow();
    writer.ValueCentre("");
    writer.ValueLeft("     " + LeftIn(player.name, 22));
    writer.ValueLeft(" " + LeftIn(codes.PlayerNBO(p, team), 10));
    writer.ValueLeft(MasterPointLevel(program, codes.PlayerMPRank(p, team)));
    writer.EndRow();
  }
}

}  // namespace

int HistoryTeamCount(const EventRecord& event) {
  if (event.TeamOf8 == kFalse) return event.Teams;
  // Otherwise the count is halved and rounded to nearest with halves to even under the default
  // rounding mode: 9 gives 4 and 11 gives 6.
  return static_cast<int>(std::nearbyint(event.Teams / 2.0));
}

int RankHistory::SessionRank(int s, int team) const {
  // Sessions outside 1..sessions read rank 0.
  return s >= 1 && s < static_cast<int>(session_rankings.size())
             ? session_rankings[static_cast<std::size_t>(s)].RankTied(team)
             : 0;
}

RankHistory GetRankHistory(Program& program, const ScoringScope& scope) {
  const EventRecord& event = scope.Event();
  RankHistory history;
  history.sessions =
      event.EventKind == kKindMultiSession ? std::clamp<int>(event.Sessions, 1, kMaxSessions) : 1;
  history.teams = HistoryTeamCount(event);
  // A single scoring object is shared by every GetTotals call below.
  SessionScoring scoring;
  // Index 0 is unused, so rankings are stored by session number.
  history.session_rankings.resize(static_cast<std::size_t>(history.sessions) + 1);
  for (int s = 1; s <= history.sessions; ++s) {
    const Totals totals = GetTotals(program, scope, s, s, false, scoring);
    history.session_rankings[static_cast<std::size_t>(s)] = GetRanks(totals, 1, history.teams);
  }
  history.overall = GetTotals(program, scope, 1, history.sessions, false, scoring);
  history.final_ranking = GetRanks(history.overall, 1, history.teams);
  return history;
}

void PrintHistoryRank(Program& program, const RankHistory& history, const CombinedNames& names,
                      NameLookup& lookup, ReportWriter& writer, int team) {
  writer.BeginTable(TableFont::Normal);
  const int first = team == 0 ? 1 : team;
  const int last = team == 0 ? history.teams : team;
  const PlayerCodes codes = SetArrayNBO(names, lookup, first, last);
  Headings(writer, history.sessions);
  // Also bounded by the number of teams the overall totals hold.
  for (int t = first; t <= last && t <= history.overall.teams; ++t) {
    // A missing team prints only the separator below.
    if (!history.overall.Team(t).missing) TeamRows(program, history, names, codes, writer, t);
    if (writer.html_mode()) {
      writer.BeginRow(writer.style().heading_colour);
      writer.EndRow();
    } else {
      writer.Line("");
    }
  }
  writer.EndTable();
}

}  // namespace pontaro
