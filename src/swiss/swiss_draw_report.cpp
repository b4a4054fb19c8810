/*
 * Prints a drawn Swiss round as a table of matches, followed by the bye line and the draw's notes.
 * WriteSwissDrawReport loads the event and its stored Swiss setup. It writes the report file only
 * when that round has a stored draw, and otherwise shows a message and returns false.
 */
#include "swiss/swiss_draw_report.h"

#include <fstream>

#include "base/text.h"
#include "reports/report_numbers.h"
#include "swiss/swiss_setup.h"

namespace pontaro {
namespace {

constexpr int kTeamWidth = 24;

std::string TeamText(const EventRecord& event, int team) {
  // A team number outside 1..kMaxTeams, or one with a blank name, prints as the bare number, such
  // as "7". A named team prints as "7 " followed by the name.
  const std::string name = team >= 1 && team <= kMaxTeams ? Trim(event.TeamNames(team)) : "";
  return name.empty() ? std::to_string(team) : std::to_string(team) + " " + name;
}

}  // namespace

std::string SwissDrawTitle(int round) {
  return "Swiss Draw \x97 Round " + std::to_string(round);
}

void ReportSwissDraw(ReportWriter& writer, const EventRecord& event, int round,
                     const SwissDraw& draw) {
  writer.Title(2, SwissDrawTitle(round));
  writer.BeginTable(TableFont::Normal);
  writer.BeginHeadingRow();
  // Each heading uses the same width and padding as its value cell below, so the columns line up.
  writer.HeadingCell(RightIn("Table", 5) + " ");
  writer.HeadingCellLeft(LeftIn("Home", kTeamWidth) + " ");
  writer.HeadingCell(RightIn("Place", 5) + " ");
  writer.HeadingCell(RightIn("VPs", 7) + "  ");
  writer.HeadingCellLeft(LeftIn("Away", kTeamWidth) + " ");
  writer.HeadingCell(RightIn("Place", 5) + " ");
  writer.HeadingCell(RightIn("VPs", 7) + "  ");
  writer.HeadingCellLeft("Why they meet");
  writer.EndHeadingRow();
  for (const SwissMatch& m : draw.matches) {
    writer.BeginRow();
    writer.ValueCentre(RightIn(std::to_string(m.table), 5) + " ");
    writer.ValueLeft(LeftIn(TeamText(event, m.home), kTeamWidth) + " ");
    writer.ValueCentre(RightIn(Ordinal(m.home_place), 5) + " ");
    writer.ValueCentre(RightIn(TwoDecimals(m.home_vps), 7) + "  ");
    writer.ValueLeft(LeftIn(TeamText(event, m.away), kTeamWidth) + " ");
    writer.ValueCentre(RightIn(Ordinal(m.away_place), 5) + " ");
    writer.ValueCentre(RightIn(TwoDecimals(m.away_vps), 7) + "  ");
    writer.ValueLeft(m.why);
    writer.EndRow();
  }
  writer.EndTable();
  // A bye of 0 means the field was even and no team sat out.
  if (draw.bye != 0) {
    writer.Line(TeamText(event, draw.bye) + " (" + Ordinal(draw.bye_place) + "): " + draw.bye_why);
    writer.Markup("<BR>");
  }
  for (const std::string& note : draw.notes) {
    writer.Line(note);
    writer.Markup("<BR>");
  }
}

bool WriteSwissDrawReport(Program& program, int n, int round, ReportLayout layout,
                          const std::filesystem::path& file) {
  // The event is loaded first so that Events(n) returns its current record.
  program.store.LoadEvent(n);
  const EventRecord& event = program.store.Events(n);
  const std::optional<SwissSetup> setup = ReadSwissSetup(program.store.Paths(), n);
  // Returning here, before the stream is opened, leaves any existing file at that path untouched.
  if (!setup || !setup->draws.contains(round)) {
    program.dialogs.Message("Round " + std::to_string(round) + " of event " + std::to_string(n) +
                            " has not been drawn");
    return false;
  }
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // trunc replaces any earlier report at this path.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  ReportWriter writer(out, layout, LoadReportStyle(program.settings));
  // The HTML header is written only in HTML mode; plain layouts start directly with the club and
  // event line.
  if (writer.html_mode()) writer.PrintHTMHeader(SwissDrawTitle(round), false, event.Country);
  writer.Line(Trim(event.ClubName) + " " + Trim(event.EventName));
  ReportSwissDraw(writer, event, round, setup->draws.at(round));
  writer.EndPage();
  return true;
}

}  // namespace pontaro
