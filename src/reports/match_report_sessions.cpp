/*
 * Builds the per-session passes that a board-level report walks through. ForEachSession works out
 * the session range: 0 alone for a single event, otherwise clamped to 1..Sessions. For each
 * session it gets the totals and scored boards, finds the board span of that session's sections
 * narrowed by the scope, and hands a SessionPass to the visitor. The pass points at locals of that
 * loop iteration, so it is valid only during the call. SessionPass maps a section-local team to
 * its totals number through section offsets and, in a multi-session event, the session links.
 */
#include "reports/match_report_sessions.h"

#include <algorithm>

namespace pontaro {

int SessionPass::TotalsTeam(int position_team) const {
  if (session > 0) return totals->links.TeamLink(session, position_team);
  return position_team;
}

// Sums the Teams of sections 1..position-1; sections of 8 and 6 teams give position 3 an offset of
// 14.
int SessionPass::Offset(int position) const {
  int offset = 0;
  for (int j = 1; j < position && j <= sections->Count(); ++j) offset += sections->Section(j).Teams;
  return offset;
}

const BoardScores* SessionPass::Board(int board) const {
  for (const BoardScores& scores : *boards) {
    if (scores.board == board) return &scores;
  }
  return nullptr;
}

bool SessionPass::Chosen(int chosen, int position, int t) const {
  if (chosen == 0) return true;
  if (session > 0) return TotalsTeam(t + Offset(position)) == chosen;
  return t == chosen;
}

void ForEachSession(Program& program, const MatchReportScope& scope,
                    const std::function<void(const SessionPass&)>& visit) {
  EventStore& store = program.store;
  const EventRecord& event = scope.scoring.Event();
  const bool multi = event.EventKind == kKindMultiSession;
  int low = multi ? std::max(scope.low_session, 1) : 0;
  int high = multi ? std::max(scope.high_session, low) : 0;
  if (multi) high = std::min<int>(high, event.Sessions);
  SessionScoring scoring;
  for (int s = low; s <= high; ++s) {
    const Totals totals =
        GetTotals(program, scope.scoring, multi ? s : 1, multi ? s : 1, false, scoring);
    const ScoringScope session = multi ? SessionOf(store, scope.scoring, s) : scope.scoring;
    const ScoringSections sections(store, session.sections);
    SessionPass pass;
    pass.session = s;
    pass.scope = &session;
    pass.totals = &totals;
    pass.sections = &sections;
    pass.boards = &scoring.Boards(store, session, multi ? s : 1);
    pass.scoring = &scoring;
    // 64 starts above any board number; with no sections first stays 64 and last 0, so the pass
    // visits no board.
    int first = 64;
    int last = 0;
    for (int j = 1; j <= sections.Count(); ++j) {
      const EventRecord& section = sections.Section(j);
      first = std::min(first, std::max<int>(section.LowBoard, 1));
      last = std::max<int>(last, section.HighBoard);
    }
    pass.low_board = std::max(first, scope.low_board);
    pass.high_board = scope.high_board > 0 ? std::min(last, scope.high_board) : last;
    visit(pass);
  }
}

std::vector<int> ScopePositions(const EventRecord& event, const ScoringSections& sections,
                                const MatchReportScope& scope) {
  std::vector<int> positions;
  for (int j = 1; j <= sections.Count(); ++j) {
    if (scope.section != 0 && scope.section != j) continue;
    positions.push_back(j);
    if (event.TeamOf8 != 0) break;
  }
  return positions;
}

}  // namespace pontaro
