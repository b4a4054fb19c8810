/*
 * Prints the move history: for each session one table titled by the session, and for each team in
 * range a heading row with its number and upper-cased name, its section, then two four-row blocks
 * from PairRows for its North-South and East-West seats. PairRows reads each round's seat through
 * a member-function pointer, so one row builder serves both directions. A seat whose table is 0
 * fills its cell with blanks instead of opponent, table and board set.
 */
#include "reports/move_history.h"

#include <algorithm>

#include "base/text.h"
#include "reports/report_numbers.h"
#include "reports/totals.h"

namespace pontaro {
namespace {

// Separator between the first and last board of a set in the Set row.
constexpr const char* kEnDash = "\x96";  // in the report file's code page
// Six blanks, the width of every other cell (two spaces plus a four-wide number, or one space plus
// a five-wide set), so sat-out rounds keep the columns aligned.
const std::string kSatOut(6, ' ');

using SeatOf = const RoundSeat& (RoundTables::*)(int, int, int) const;

// Writes four rows for one pair direction; each row starts with its heading cell, then has one
// cell per round 1..count, taken from value(r, seat) where seat comes from the given RoundTables
// member.
void PairRows(const RoundTables& rounds, ReportWriter& writer, int team, int s, SeatOf seat,
              const char* versus) {
  const int count = rounds.RoundsInSession(s);
  const auto row = [&](const char* heading, auto value) {
    writer.BeginRow();
    writer.HeadingCellLeft(heading);
    for (int r = 1; r <= count; ++r) writer.ValueCentre(value(r, (rounds.*seat)(team, s, r)));
    writer.EndRow();
  };
  row("    Round         ",
      [](int r, const RoundSeat&) { return "  " + RightIn("R" + std::to_string(r), 4); });
  row(versus, [](int, const RoundSeat& at) {
    return at.table == 0 ? kSatOut : "  " + RightIn(std::to_string(at.opponent), 4);
  });
  row("    Table         ", [](int, const RoundSeat& at) {
    return at.table == 0 ? kSatOut : "  " + RightIn(std::to_string(at.table), 4);
  });
  row("    Set           ", [](int, const RoundSeat& at) {
    return at.table == 0 ? kSatOut
                         : " " + RightIn(std::to_string(at.first_board) + kEnDash +
                                             std::to_string(at.last_board),
                                         5);
  });
}

}  // namespace

void PrintHistoryMove(const EventRecord& event, const RoundTables& rounds,
                      const CombinedNames& names, ReportWriter& writer, int team, int team_count) {
  const int sessions =
      event.EventKind == kKindMultiSession ? std::clamp<int>(event.Sessions, 1, kMaxSessions) : 1;
  // Team 0 prints every team 1..team_count; any other value prints just that team.
  const int first = team == 0 ? 1 : team;
  const int last = team == 0 ? team_count : team;
  for (int s = 1; s <= sessions; ++s) {
    // One heading column plus one per round, used as the span of the title row.
    const int width = 1 + rounds.RoundsInSession(s);
    writer.BeginTable(TableFont::Normal);
    writer.BeginRow(writer.style().table_colour);
    writer.HeadingColSpanLeft("MOVE HISTORY", width);
    writer.EndRow();
    writer.BeginRow();
    writer.HeadingColSpanLeft("Session " + std::to_string(s), 2);
    writer.EndRow();
    for (int t = first; t <= last; ++t) {
      // Teams beyond the names list print with an empty name.
      const std::string name = t <= names.Count() ? Trim(names.Team(t).name) : "";
      writer.BeginRow(writer.style().heading_colour);
      writer.ValueLeft(
          ToUpper("    TEAM " + LeftIn(std::to_string(t), 3) + "  " + LeftIn(name, 23)));
      writer.EndRow();
      writer.BeginRow();
      // The section name is taken from the team's NS seat in round 1 of the session.
      writer.ValueLeft("    " + Trim(rounds.NS(t, s, 1).section_name) + " Section");
      writer.EndRow();
      PairRows(rounds, writer, t, s, &RoundTables::NS, "    NS v Team     ");
      // A page separates the two blocks with an empty row; plain text uses an empty line.
      if (writer.html_mode()) {
        writer.BeginRow();
        writer.EndRow();
      } else {
        writer.Line("");
      }
      PairRows(rounds, writer, t, s, &RoundTables::EW, "    EW v Team     ");
      writer.Line("");
    }
    writer.EndTable();
  }
}

}  // namespace pontaro
