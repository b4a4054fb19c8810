#include "reports/match_report_sessions.h"

#include <algorithm>

#include "base/current_event.h"

namespace pontaro {
namespace {

class SessionNarrowing {
 public:
  SessionNarrowing(Program& program, int s) : program_(program), active_(s > 0) {
    if (active_) SetSession(program, s);
  }
  ~SessionNarrowing() {
    if (active_) RestoreAllSessions(program_);
  }
  SessionNarrowing(const SessionNarrowing&) = delete;
  SessionNarrowing& operator=(const SessionNarrowing&) = delete;

 private:
  Program& program_;
  bool active_;
};

}  // namespace

int SessionPass::TotalsTeam(int position_team) const {
  if (session > 0) return totals->links.TeamLink(session, position_team);
  return position_team;
}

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
  const EventRecord& event = store.Events(store.CurrentEvent());
  const bool multi = event.EventKind == kKindMultiSession;
  int low = multi ? std::max(scope.low_session, 1) : 0;
  int high = multi ? std::max(scope.high_session, low) : 0;
  if (multi) high = std::min<int>(high, event.Sessions);
  SessionScoring scoring;
  for (int s = low; s <= high; ++s) {
    const Totals totals = GetTotals(program, multi ? s : 1, multi ? s : 1, false, scoring);
    const SessionNarrowing narrowing(program, s);
    const ScoringSections sections(store);
    SessionPass pass;
    pass.session = s;
    pass.totals = &totals;
    pass.sections = &sections;
    pass.boards = &scoring.Boards(store, multi ? s : 1);
    pass.scoring = &scoring;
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
