/*
 * Writes the start line-up report to a file: for each session and chosen section, a table of teams
 * with their players and, unless only the initial list is asked for, the round-1 NS and EW tables
 * where each team starts. SectionsOf picks the sections and numbers their teams across the event,
 * PrintLineUp prints one section, and PlayerLines wraps each team's players four to a line.
 * LineUpRow tracks the text width of a row so the start positions can be padded out to a fixed
 * column in text output.
 */
#include "reports/start_lineup_report.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <vector>

#include "base/text.h"
#include "names/combined_names.h"
#include "names/name_lookup.h"
#include "output/report_writer.h"
#include "platform/error_trap.h"
#include "reports/rank_history.h"
#include "reports/report_numbers.h"
#include "store/component_list.h"

namespace pontaro {
namespace {

constexpr int kNamesPerLine = 4;
constexpr int kPositionColumn = 90;
const std::string kRule(114, '=');

struct SectionToPrint {
  const EventRecord* section = nullptr;
  std::string title_name;  // with the partner section's name in a team-of-8 event
  int first_team = 1;
};

// Whether any team of the event has a name.
bool AnyTeamNamed(EventStore& store, NameLookup& lookup, int event) {
  const CombinedNames names = CombineNames(store, event, lookup);
  // Checks only teams that are both counted by the history and present in the combined names.
  const int teams = std::min(HistoryTeamCount(store.Events(event)), names.Count());
  for (int t = 1; t <= teams; ++t) {
    if (!Trim(names.Team(t).name).empty()) return true;
  }
  return false;
}

// Where each team starts: its round-1 North-South and East-West tables.
struct StartTables {
  std::map<int, int> ns;
  std::map<int, int> ew;
};

// Inverts the round-1 movement from table to team into team to table, one map per direction. An
// entry of 0 means no team and is skipped.
StartTables StartTablesOf(const EventRecord& section) {
  StartTables start;
  for (int table = 1; table <= std::min<int>(section.Teams, kMaxTeams); ++table) {
    if (const int ns = section.Movement(table, 1, 1); ns > 0) start.ns[ns] = table;
    if (const int ew = section.Movement(table, 1, 2); ew > 0) start.ew[ew] = table;
  }
  return start;
}

std::string StartPosition(const char* direction, const std::string& section_name,
                          const std::map<int, int>& tables, int team) {
  const auto found = tables.find(team);
  const std::string table = found == tables.end() ? "" : std::to_string(found->second);
  // For example, "NS-" with section "A" at table 3 gives "NS-" plus "A3" fitted to 12; a team with
  // no start table gets only the section name.
  return direction + LeftIn(section_name + table, 12);
}

// Writes the cells of one row and keeps the text line's width, so the start positions
// can be moved to their column.
class LineUpRow {
 public:
  explicit LineUpRow(ReportWriter& writer) : writer_(writer) {}
  void Centre(const std::string& text) {
    writer_.ValueCentre(text);
    width_ += static_cast<int>(text.size());
  }
  void Left(const std::string& text) {
    writer_.ValueLeft(text);
    width_ += static_cast<int>(text.size());
  }
  void NewLine() {
    writer_.EndRow();
    writer_.BeginRow();
    width_ = 0;
  }
  void ToColumn(int column) {
    // Only text output pads, and only when the row is still left of the target column; HTML leaves
    // placement to the table.
    if (writer_.text_mode() && width_ < column - 1) Left(std::string(column - 1 - width_, ' '));
  }

 private:
  ReportWriter& writer_;
  int width_ = 0;
};

void PlayerLines(ReportWriter& writer, LineUpRow& row, const EventRecord& section, int team,
                 NameLookup& lookup, bool names_shown) {
  std::vector<std::string> players;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    const std::string& entry = section.PlayerNames(team, p);
    if (!Trim(entry).empty()) players.push_back(Trim(lookup.DecodeNumber(entry)));
  }
  for (std::size_t k = 0; k < players.size(); ++k) {
    // Every fifth, ninth, and so on name starts a new row. That row begins with an empty cell plus
    // blanks the width of the team and name columns, so the names line up under the first line.
    if (k > 0 && k % kNamesPerLine == 0) {
      row.NewLine();
      row.Left("");
      row.Left(std::string(names_shown ? 24 : 5, ' '));
    } else if (k > 0 && !writer.html_mode()) {
      row.Left(",");
    }
    row.Left(players[k]);
  }
  // Pads the last line to four name cells so every row has the same cells. With 6 players, (6 - 1)
  // % 4 + 1 = 2, so two blank cells follow; with none, four blank cells follow.
  const std::size_t on_last_line = players.empty() ? 0 : (players.size() - 1) % kNamesPerLine + 1;
  for (std::size_t k = on_last_line; k < kNamesPerLine; ++k) row.Centre("");
}

void PrintLineUp(ReportWriter& writer, const SectionToPrint& print, NameLookup& lookup,
                 bool names_shown, bool initial_list) {
  const EventRecord& section = *print.section;
  const StartTables start = StartTablesOf(section);
  const std::string name = Trim(section.SectionName);
  writer.BeginTable(TableFont::Normal);
  if (!writer.html_mode()) {
    writer.Line("");
    writer.Line(kRule);
  }
  for (const std::string& title :
       {std::string("START POSITIONS"),
        "SESSION " + std::to_string(section.Session) + "  " + print.title_name + " Section"}) {
    writer.BeginRow(writer.style().table_colour);
    writer.HeadingColSpanLeft(title, 7);
    writer.EndRow();
  }
  writer.BeginRow(writer.style().heading_colour);
  writer.HeadingCellCentre("Team");
  if (names_shown) writer.HeadingCellLeft(" Teamname" + std::string(10, ' '));
  writer.HeadingCellLeft(" Players");
  for (int k = 0; k < 3; ++k) writer.ValueLeft("");
  writer.EndRow();
  if (!writer.html_mode()) writer.Line(kRule);

  for (int i = 1; i <= std::min<int>(section.Teams, kMaxTeams); ++i) {
    writer.BeginRow();
    LineUpRow row(writer);
    // Numbers teams across the event by adding the section's first team, so a section after one of
    // 12 teams starts at 13.
    row.Centre(" " + RightIn(std::to_string(print.first_team + i - 1), 2) + "  ");
    if (names_shown) row.Left(" " + LeftIn(section.TeamNames(i), 18).substr(0, 18));
    PlayerLines(writer, row, section, i, lookup, names_shown);
    row.ToColumn(kPositionColumn);
    if (!initial_list) {
      row.Centre(StartPosition("NS-", name, start.ns, i));
      row.Centre(StartPosition("EW-", name, start.ew, i));
    }
    writer.EndRow();
  }
  if (writer.html_mode()) {
    writer.EndTable();
  } else {
    writer.Line(kRule);
    writer.Line("");
  }
}

// The sections printed for session s, each with the overall number of its first team.
std::vector<SectionToPrint> SectionsOf(EventStore& store, int current, int s, int chosen) {
  const EventRecord& event = store.Events(current);
  const bool team_of_8 = event.TeamOf8 != kFalse;
  // A multi-session event lists the sections of session s; any other event uses its component
  // list, whatever the session.
  const std::vector<int> list = event.EventKind == kKindMultiSession
                                    ? SessionComponents(store, current, s)
                                    : ComponentList(store, current);
  std::vector<SectionToPrint> sections;
  int first_team = 1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const EventRecord& section = store.Events(list[i]);
    // A chosen value of 0 prints every section; otherwise only the section at that 1-based place
    // in the list is printed.
    const bool wanted = chosen == 0 || chosen == static_cast<int>(i) + 1;
    if (wanted) {
      std::string title_name = Trim(section.SectionName);
      if (team_of_8 && i + 1 < list.size()) {
        title_name += "/" + Trim(store.Events(list[i + 1]).SectionName);
      }
      sections.push_back({&section, title_name, first_team});
    }
    // In a team-of-8 event only the first section is printed, with the next section's name joined
    // to its title.
    if (team_of_8) break;  // the second half holds the same teams
    // Teams are counted even for sections that are not printed, so a chosen section keeps its
    // overall team numbers.
    first_team += section.Teams;
  }
  return sections;
}

}  // namespace

void ReportLineup(Program& program, const LineUpRequest& request) {
  EventStore& store = program.store;
  const EventRecord& event = store.Events(request.event);
  NameLookup lookup(program);
  const bool names_shown = AnyTeamNamed(store, lookup, request.event);

  std::ofstream out(request.file, std::ios::binary | std::ios::trunc);
  // A file that cannot be opened ends the report with an error before anything is written.
  if (!out) throw ProgramError{kErrorFileAccess, "Path/File access error"};
  ReportWriter writer(out, request.layout, LoadReportStyle(program.settings));
  if (writer.html_mode()) writer.PrintHTMHeader("LineUp", false, event.Country);
  writer.ReportHeading(program.report_header, "Line Up");

  const bool multi = event.EventKind == kKindMultiSession;
  const int low = multi ? std::max(request.low_session, 1) : 1;
  // Single-session events and the initial list print just one session. A high session below the
  // low one prints no sections.
  const int high = !multi || request.initial_list ? low : request.high_session;
  bool first = true;
  for (int s = low; s <= high; ++s) {
    for (const SectionToPrint& section : SectionsOf(store, request.event, s, request.section)) {
      // When printing, each section after the first starts on a new page.
      if (!first && request.printing) writer.ForcedBreak();
      first = false;
      PrintLineUp(writer, section, lookup, names_shown, request.initial_list);
    }
  }
  writer.EndPage();
}

}  // namespace pontaro
