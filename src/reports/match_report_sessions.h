#pragma once

#include <functional>
#include <vector>

#include "base/program.h"
#include "reports/match_report_options.h"
#include "reports/totals.h"
#include "scoring/board_scoring.h"

namespace pontaro {

// What one pass of a board-level report reads: the session (0 for a single event),
// its totals, its section list and every board scored by the event's method.
struct SessionPass {
  int session = 0;
  const ScoringScope* scope = nullptr;  // the session's sections and the run's method
  const Totals* totals = nullptr;
  const ScoringSections* sections = nullptr;
  const std::vector<BoardScores>* boards = nullptr;
  SessionScoring* scoring = nullptr;  // the run's scored sessions, for further totals
  int low_board = 1;
  int high_board = 0;

  // The team's number in the totals: position in the list, through the links in a
  // multi-session event.
  int TotalsTeam(int position_team) const;
  // The team numbers of the section at `position` follow this many teams.
  int Offset(int position) const;
  const BoardScores* Board(int board) const;
  // Whether team t of the section at `position` is the chosen team (0 = every team).
  // In a multi-session event the chosen team is the event's team, wherever the links
  // seat it in this session.
  bool Chosen(int chosen, int position, int t) const;
};

// Runs `visit` once per session of the scope (once for a single event), over the
// sections of that session.
void ForEachSession(Program& program, const MatchReportScope& scope,
                    const std::function<void(const SessionPass&)>& visit);

// Positions of the section list the scope covers: the chosen one, or all (only the
// first in a team-of-8 event).
std::vector<int> ScopePositions(const EventRecord& event, const ScoringSections& sections,
                                const MatchReportScope& scope);

}  // namespace pontaro
