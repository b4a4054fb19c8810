/*
 * Writes the IMP scoreboard of a match report. For each session and section position in scope,
 * every team of a section is paired with every team of its partner section, and the IMPs each side
 * won are printed. Events whose name contains "riangle" are printed instead as groups of three
 * teams with net IMPs and match results. CountMatch feeds both paths by reading each board's line
 * for a pair and summing the positive NS and EW points. Output is fixed-width text kept inside PRE
 * for HTML, or comma-separated rows in CSV mode.
 */
#include <algorithm>
#include <string>

#include "base/text.h"
#include "reports/match_report_cells.h"
#include "reports/match_report_sessions.h"
#include "reports/match_scores_report.h"

namespace pontaro {
namespace {

// The IMPs each side won on the boards it won, and the boards each table has.
struct MatchImps {
  // won and lost sum the positive NS and EW points of the compared boards; own_boards and
  // other_boards count the boards on which each table has a line, and compared counts those whose
  // own-table points are scored.
  float won = 0;
  float lost = 0;
  int own_boards = 0;
  int other_boards = 0;
  int compared = 0;
};

// The own line is looked up with the pair as (o, t) at position and the other line as (t, o) at
// partner. Example: boards 1 to 3 with own lines, board 2 unscored, NS 5 on board 1 and EW 3 on
// board 3 give own_boards 3, compared 2, won 5, lost 3.
MatchImps CountMatch(const SessionPass& pass, int position, int partner, int t, int o) {
  MatchImps match;
  for (int b = pass.low_board; b <= pass.high_board; ++b) {
    const BoardScores* scores = pass.Board(b);
    // Boards without stored scores count towards nothing.
    if (scores == nullptr) continue;
    const int own_line = scores->scores.Line(o, t, b, position);
    const int other_line = scores->scores.Line(t, o, b, partner);
    if (own_line > 0) ++match.own_boards;
    if (other_line > 0) ++match.other_boards;
    if (own_line <= 0) continue;
    const LinePoints& points = scores->Points(position, own_line);
    if (!points.Scored()) continue;
    ++match.compared;
    if (points.ns > 0) match.won += points.ns;
    if (points.ew > 0) match.lost += points.ew;
  }
  return match;
}

// A three-team group: each team's boards, net IMPs and matches won, drawn and lost
// against the other two.
void PrintTriangles(ReportWriter& writer, const SessionPass& pass, const EventRecord& section,
                    int position, int chosen) {
  if (writer.csv_mode()) writer.Line("Group,Tm,Name,Bds,IMPs,W,D,L");
  // Teams are grouped in threes from team 1: with 7 teams the groups are 1-3, 4-6 and a group
  // holding team 7 alone, which has no opponents and prints zeros.
  for (int first = 1, group = 1; first <= section.Teams; first += 3, ++group) {
    const int last = std::min(first + 2, static_cast<int>(section.Teams));
    // With no chosen team every group prints; otherwise a group prints when the chosen-team filter
    // passes any of its teams.
    bool wanted = chosen == 0;
    for (int t = first; t <= last; ++t) wanted = wanted || pass.Chosen(chosen, position, t);
    if (!wanted) continue;
    if (!writer.csv_mode()) {
      writer.Line(LeftAlign("[ID]  Group " + std::to_string(group), 30) + " (bds)  (IMPs) W D L");
    }
    for (int t = first; t <= last; ++t) {
      int boards = 0;
      float imps = 0;
      int won = 0;
      int drawn = 0;
      int lost = 0;
      for (int o = first; o <= last; ++o) {
        if (o == t) continue;
        // Either table of a match carries the board's IMPs for both teams.
        const MatchImps own = CountMatch(pass, position, position, t, o);
        const MatchImps other = CountMatch(pass, position, position, o, t);
        // A pair with no scored board at either table did not meet and adds nothing; the reverse
        // count is used only for this test, and the boards and net come from t's own count.
        if (own.compared + other.compared == 0) continue;
        boards += own.compared;
        // For example, won 12 and lost 7 give a net of +5, counted as a win; equal sums count as a
        // draw.
        const float net = own.won - own.lost;
        imps += net;
        if (net > 0) ++won;
        if (net == 0) ++drawn;
        if (net < 0) ++lost;
      }
      const std::string name = UpperCase(TeamNameOf(section, t));
      if (writer.csv_mode()) {
        writer.Line(std::to_string(group) + "," + std::to_string(t) + "," + name + "," +
                    std::to_string(boards) + "," + NumberText(imps) + "," + std::to_string(won) +
                    "," + std::to_string(drawn) + "," + std::to_string(lost));
        continue;
      }
      writer.Line(LeftAlign("[" + std::to_string(t) + "]  " + name, 30) + " " +
                  RightAlign(std::to_string(boards), 5) + "  " + RightAlign(NumberText(imps), 6) +
                  " " + std::to_string(won) + " " + std::to_string(drawn) + " " +
                  std::to_string(lost));
    }
    writer.Line("");
  }
}

}  // namespace

void ReportIMPScoreboard(Program& program, ReportWriter& writer, const MatchReportScope& scope) {
  const EventRecord& event = scope.scoring.Event();
  // In a club print the caller supplies the page header and ends the page.
  if (!scope.club_print && writer.html_mode()) {
    writer.PrintHTMHeader("Match Scores", false, event.Country);
  }
  // The scoreboard is fixed-width text; HTML keeps its blanks inside <PRE>.
  writer.Markup("<PRE>");
  ForEachSession(program, scope, [&](const SessionPass& pass) {
    const EventRecord& current = pass.scope->Event();
    for (const int position : ScopePositions(current, *pass.sections, scope)) {
      const EventRecord& section = pass.sections->Section(position);
      const int partner = pass.sections->Partner(position);
      const EventRecord& other_section = pass.sections->Section(partner);
      // Three-team matches are run as events named for them.
      if (Trim(current.EventName).find("riangle") != std::string::npos) {
        PrintTriangles(writer, pass, section, position, scope.team);
        continue;
      }
      if (writer.csv_mode()) {
        writer.Line("NS Tm,EW Tm,NS Name,EW Name,NS IMPs, EW IMPs");
      } else {
        const std::string rule(73, '=');
        writer.Line(rule);
        writer.Line(CentreText(UpperCase(Trim(current.EventName)), 73));
        writer.Line(rule);
      }
      for (int t = 1; t <= section.Teams; ++t) {
        // When a section plays itself (partner equals position), only opponents above t are taken,
        // so each match appears once and no team meets itself; otherwise every team of the partner
        // section is tried.
        for (int o = partner == position ? t + 1 : 1; o <= other_section.Teams; ++o) {
          // A pair prints when either of its teams passes the chosen-team filter.
          if (!pass.Chosen(scope.team, position, t) && !pass.Chosen(scope.team, partner, o)) {
            continue;
          }
          const MatchImps match = CountMatch(pass, position, partner, t, o);
          // Pairs with no line at either table did not play each other.
          if (match.own_boards == 0 && match.other_boards == 0) continue;
          const std::string t_name = UpperCase(TeamNameOf(section, t));
          const std::string o_name = UpperCase(TeamNameOf(other_section, o));
          if (writer.csv_mode()) {
            writer.Line(std::to_string(t) + "," + std::to_string(o) + "," + t_name + "," + o_name +
                        "," + NumberText(match.won) + "," + NumberText(match.lost));
            continue;
          }
          // Both names with team numbers, t's IMPs against o's, each table's board count, then the
          // compared count.
          writer.Line(LeftAlign(t_name, 22) + " [" + std::to_string(t) + "] " +
                      RightAlign(NumberText(match.won), 4) + " - " +
                      LeftAlign(NumberText(match.lost), 4) + " " + LeftAlign(o_name, 22) + " [" +
                      std::to_string(o) + "] (" + std::to_string(match.own_boards) + " bds) (" +
                      std::to_string(match.other_boards) + " bds) " +
                      std::to_string(match.compared));
        }
      }
    }
  });
  writer.Markup("</PRE>");
  // In a club print the caller ends the page.
  if (!scope.club_print) writer.EndPage();
}

}  // namespace pontaro
