#pragma once

#include <vector>

#include "names/combined_names.h"
#include "names/name_lookup.h"
#include "output/report_writer.h"
#include "reports/ranking.h"
#include "reports/totals.h"

namespace pontaro {

// The teams the history reports cover: the event's teams, half of them (to the
// nearest, halves to even) in a team-of-8 event, whose mirror section repeats them.
int HistoryTeamCount(const EventRecord& event);

// Every team's rank in each session alone and over all sessions.
struct RankHistory {
  int sessions = 1;
  int teams = 0;   // HistoryTeamCount
  Totals overall;  // every session together
  Ranking final_ranking;
  std::vector<Ranking> session_rankings;  // [s], 1-based

  int SessionRank(int s, int team) const;
};

// Ranks all the event's history teams session by session, then over every session.
RankHistory GetRankHistory(Program& program, const ScoringScope& scope);

// The "RANK HISTORY" table of one team, or of every team when team is 0: its rank per
// session, final rank, category and strat level, then its players with their codes and
// master-point titles. A team marked missing leaves only its separator.
void PrintHistoryRank(Program& program, const RankHistory& history, const CombinedNames& names,
                      NameLookup& lookup, ReportWriter& writer, int team);

}  // namespace pontaro
