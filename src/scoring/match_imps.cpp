/*
 * Adds up the positive team-of-4 IMPs a team won against one opponent, comparing board by board
 * the team's North-South line with the opponent's North-South line from the scoring grid. With one
 * section per session, each session's section is scored on its own and the totals are summed.
 * Otherwise the team numbers are mapped onto the first or second section of the event.
 */
#include "scoring/match_imps.h"

#include "scoring/board_scoring_grid.h"
#include "scoring/team_of_four.h"

namespace pontaro {
namespace {

// The IMPs team (at position team_at) won against opponent (at opponent_at) over the
// boards of the first section's grid.
float WonImps(const ScoringSections& sections, const ScoresPerBoard& grid, int high_board, int team,
              int team_at, int opponent, int opponent_at) {
  float won = 0;
  for (int b = 1; b <= high_board; ++b) {
    // s1 is the team sitting North-South against the opponent at East-West; s2 is the reverse.
    const int s1 = grid(opponent, team, b, team_at);
    const int s2 = grid(team, opponent, b, opponent_at);
    // A missing result (1) at either table drops the board.
    if (s1 == 1 || s2 == 1) continue;
    const LinePoints x =
        Teamof4Imps({s1, s2, &sections.Section(team_at), &sections.Section(opponent_at)});
    // Only positive North-South IMPs count, so a board the opponent won adds nothing here.
    if (x.Scored() && x.ns > 0) won += x.ns;
  }
  return won;
}

}  // namespace

float kf4GetMatchIMPs(EventStore& store, int event, int team, int opponent) {
  const ScoringSections sections(store, event);
  const EventRecord& record = store.Events(event);
  if (sections.Count() == 0) return 0;

  if (record.ComponentCount == record.Sessions) {
    float won = 0;
    for (int p = 1; p <= sections.Count(); ++p) {
      const ScoringSections one(store, sections.Event(p));
      const ScoresPerBoard grid = SetScoresPerBoard(one, 0);
      won += WonImps(one, grid, one.Section(1).HighBoard, team, 1, opponent, 1);
    }
    return won;
  }

  const EventRecord& first = sections.Section(1);
  int team_at = 1;
  int opponent_at = 1;
  // With 8 teams in the first section, team 11 is team 3 of the second section.
  if (team > first.Teams) {
    team -= first.Teams;
    team_at = 2;
  }
  if (opponent > first.Teams) {
    opponent -= first.Teams;
    opponent_at = 2;
  }
  if (team_at > sections.Count() || opponent_at > sections.Count()) return 0;
  const bool across = first.AcrossSectionsScoring != 0;
  // Across-sections scoring needs the two teams in different sections; otherwise they must share
  // one. Any other pairing gives 0.
  if ((team_at == opponent_at) == across) return 0;
  const ScoresPerBoard grid = SetScoresPerBoard(sections, 0);
  return WonImps(sections, grid, first.HighBoard, team, team_at, opponent, opponent_at);
}

}  // namespace pontaro
