/*
 * Prints cross tables: for each listed team a row of its match results against every other listed
 * team, with its rank, adjustment and total. ReportCrossTable opens the file, writes the header
 * for the layout and gets totals per session or once for the whole range. PrintCrossTable picks
 * the teams of one section, joining it with a section it is scored across with, and asks
 * PrintCrossTableSub for an IMP table, a results table or both. PrintCrossTableSub orders the rows
 * by rank or team number and writes the matrix through the ReportWriter.
 */
#include "reports/cross_table_report.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "base/scoring_methods.h"
#include "base/text.h"
#include "names/combined_names.h"
#include "names/name_lookup.h"
#include "output/pagination.h"
#include "platform/error_trap.h"
#include "reports/ranking.h"
#include "reports/ranks_report.h"
#include "reports/report_numbers.h"
#include "scoring/board_scoring.h"
#include "scoring/board_scoring_sections.h"
#include "setup/links.h"

namespace pontaro {
namespace {

constexpr std::size_t kLabelLength = 7;

// Team-of-8 IMP methods get their own title; every other method, plain Imps included, gets "IMPs".
std::string ImpTableTitle(ScoringMethod method) {
  switch (method) {
    case ScoringMethod::Teamof8ImpAdd:
      return "TEAM OF 8 IMPs";
    case ScoringMethod::Teamof8XImps:
      return "TEAM OF 8 CROSS-IMPS";
    case ScoringMethod::Teamof8AddImps:
      return "TEAM OF 8 ADD-IMPs";
    case ScoringMethod::Teamof8AddModifiedImps:
      return "TEAM OF 8 ADD-MIMPs";
    default:
      return "IMPs";
  }
}

// The results table's title; empty for the pairs views.
std::string ResultsTableTitle(ScoringMethod method) {
  // An empty title makes PrintCrossTable skip the results table.
  switch (method) {
    case ScoringMethod::Imps:
      return "VPs";
    case ScoringMethod::PointABoard:
      return "POINT A BOARD";
    case ScoringMethod::Aggregate:
    case ScoringMethod::Teamof8Add:
      return "AGGREGATE";
    case ScoringMethod::Teamof8ImpAdd:
    case ScoringMethod::Teamof8XImps:
    case ScoringMethod::Teamof8AddImps:
    case ScoringMethod::Teamof8AddModifiedImps:
      return "TEAM OF 8 VPs";
    case ScoringMethod::Lederer:
      return "LEDERER VPs";
    case ScoringMethod::Pachabo:
    case ScoringMethod::PachaboPre2015:
      return "PACHABO VPs";
    default:
      return "";
  }
}

// The event's teams at the positions of `section` in session s.
std::vector<int> TeamsSeatedIn(EventStore& store, const TeamLinks& links, int section, int s) {
  std::vector<int> teams;
  for (int l = 1; l <= store.Events(section).Teams; ++l) {
    // Each position l of the section is mapped to the team linked there in session s; positions
    // with no positive link add nothing.
    const int t = links.TeamLink(s, links.TeamIndex(l, section));
    if (t > 0) teams.push_back(t);
  }
  return teams;
}

}  // namespace

void PrintCrossTableSub(Program& program, ReportWriter& writer, const ScoringScope& scope,
                        const Totals& totals, const std::vector<int>& teams, int section,
                        int session, bool imps_table, bool team_order, const std::string& title,
                        bool masterpoints) {
  EventStore& store = program.store;
  const EventRecord& event = scope.Event();
  // n counts the matrix columns, one per listed team.
  const int n = static_cast<int>(teams.size());
  // The IMP table of a VP event is read beside the VP table: no ranks, no adjustments.
  const bool beside_results = imps_table && totals.results_are_vps;
  masterpoints = false;  // no awards are computed yet, so there are no award columns

  NameLookup lookup(program);
  const CombinedNames names = CombineNames(store, scope.event, lookup);
  auto name_of = [&](int t) {
    // A team outside the combined names gives an empty name, so callers fall back to its number.
    return t >= 1 && t <= names.Count() ? Trim(names.Team(t).name) : std::string();
  };
  // As much of the name as an 8-wide column holds with a blank before it.
  auto label_of = [&](int t) {
    const std::string name = name_of(t);
    // Example: "Riverside Club" becomes "Riversi"; a team without a name shows its number.
    return name.empty() ? std::to_string(t) : name.substr(0, kLabelLength);
  };

  // Ranks are over every team of the totals, so a section's table keeps the event-wide ranks.
  const Ranking ranking = GetRanks(totals, 1, totals.teams);
  std::vector<int> order;
  if (team_order) {
    order = teams;
    // In team order the listed teams are sorted by number.
    std::sort(order.begin(), order.end());
  } else {
    for (int p = 1; p <= totals.teams; ++p) {
      const int t = ranking.CompRanked(p);
      // Otherwise teams are taken in rank order, keeping only the listed ones.
      if (std::find(teams.begin(), teams.end(), t) != teams.end()) order.push_back(t);
    }
  }

  const std::vector<std::string> section_names = {
      section != 0 ? Trim(store.Events(section).SectionName) : std::string()};
  int section_position = 0;
  const std::vector<int>& all = scope.sections;
  // Only control events number the section; otherwise the position stays 0.
  if (section != 0 && event.IsControlEvent()) {
    section_position =
        static_cast<int>(std::find(all.begin(), all.end(), section) - all.begin()) + 1;
  }
  const std::string session_line =
      SessionSectionText(event, session, section_position, false, section_names);

  writer.BeginTable(TableFont::Normal);
  if (writer.html_mode()) {
    writer.Title(3, session_line);
    writer.Markup("<TR BGCOLOR=\"" + writer.style().table_colour + "\">");
    // The title spans Rank, Team, n team columns, Adj, Total and name: n+5, so 6 teams span 11
    // cells.
    writer.HeadingColSpanLeft(title + " SCORE MATRIX", n + (masterpoints ? 7 : 5));
    writer.Markup("</TR>");
    writer.BeginHeadingRow();
  }
  // Beside the VP table the IMP table leaves the rank heading blank.
  writer.HeadingCentre(beside_results ? "    " : "Rank");
  writer.HeadingCentre(LeftIn(" Team", kLabelLength + 1));
  for (const int t : order) writer.HeadingCentre(RightIn(label_of(t), 8));
  writer.HeadingCentre("    Adj");
  writer.HeadingCentre("     Total");
  writer.HeadingLeft("   Team           ");
  if (writer.html_mode()) {
    writer.EndHeadingRow();
  } else {
    // The frame matches the heading line's width; only the text layout draws it, while CSV gets
    // just the titles and headings.
    const std::string frame(writer.HeadingLine().size(), '=');
    if (writer.text_mode()) {
      writer.Line("");
      writer.Line(frame);
    }
    writer.Line(session_line);
    writer.Line(title + " Cross Table");
    writer.Line(writer.HeadingLine());
    if (writer.text_mode()) writer.Line(frame);
  }

  for (const int t : order) {
    const TeamTotal& team = totals.Team(t);
    writer.BeginRow();
    writer.ValueCentre(beside_results ? std::string(4, ' ')
                                      : RightIn(std::to_string(ranking.RankTied(t)), 3) + " ");
    writer.ValueLeft(" " + LeftIn(label_of(t), kLabelLength));
    for (const int o : order) {
      // A team's own column and pairs with no match or no boards played show "-".
      const MatchCell* cell = o != t ? totals.matches.Find(t, o) : nullptr;
      std::string value = "-";
      if (cell != nullptr && cell->boards > 0) {
        // The IMP table shows the match score; the results table shows the result as ResultText
        // formats it for the scope.
        value = imps_table ? FigureText(cell->score) : ResultText(scope, cell->result);
      }
      writer.ValueCentre("   " + RightIn(value, 5));
    }
    writer.ValueCentre(beside_results || team.adjustment == 0
                           ? std::string(7, ' ')
                           : RightIn(FigureText(std::round(team.adjustment * 100) / 100), 7));
    // Beside the VP table the total is the IMP score total; otherwise the result total plus what
    // is carried forward.
    const float total = beside_results ? team.total_score : team.total + team.carry_forward;
    writer.ValueCentre(RightIn(imps_table ? FigureText(total) : ResultText(scope, total), 10));
    const std::string name = name_of(t);
    // The last column shows up to 15 characters of the name, or the number when it has none.
    writer.ValueLeft("   " + LeftIn(name.empty() ? std::to_string(t) : name.substr(0, 15), 15));
    writer.EndRow();
  }
  if (writer.html_mode()) {
    writer.EndTable();
  } else {
    writer.Line("");
  }
}

void PrintCrossTable(Program& program, ReportWriter& writer, const ScoringScope& scope,
                     const Totals& totals, int section, int session, bool team_order,
                     bool masterpoints, bool line_print) {
  EventStore& store = program.store;
  const EventRecord& event = scope.Event();
  // Sections scored across meet each other's teams, so the pair shares one table,
  // printed with the first of the two; team-of-8 scores live in the first section.
  int partner = section;
  // A section is looked up among the scope's scoring sections to find the section it is scored
  // across with.
  if (section != 0 && event.IsControlEvent()) {
    const ScoringSections sections(store, scope.sections);
    int position = 0;
    for (int p = 1; p <= sections.Count(); ++p) {
      if (sections.Event(p) == section) position = p;
    }
    // In team-of-8 events only the first section prints.
    if (position > 1 && event.TeamOf8 != kFalse) return;
    if (position != 0) {
      const int mirror = sections.Partner(position);
      // Example: sections 1 and 2 partnered: section 2 returns here, and section 1 prints both; a
      // section that is its own partner prints alone.
      if (mirror < position) return;
      partner = sections.Event(mirror);
    }
  }
  const bool across = partner != section;
  std::vector<int> teams;
  // The whole event, a non-control event or a team-of-8 event lists every team of the totals.
  if (section == 0 || !event.IsControlEvent() || event.TeamOf8 != kFalse) {
    for (int t = 1; t <= totals.teams; ++t) teams.push_back(t);
  } else {
    // Teams change sections between sessions: a session's table lists the teams its
    // links seat there.
    const int seated_session = event.EventKind == kKindMultiSession ? std::max(session, 1) : 1;
    teams = TeamsSeatedIn(store, totals.links, section, seated_session);
    if (across) {
      const std::vector<int> others = TeamsSeatedIn(store, totals.links, partner, seated_session);
      teams.insert(teams.end(), others.begin(), others.end());
    }
  }
  const std::string suffix = across ? " ACROSS SECTIONS" : "";
  const ScoringMethod method = scope.method;
  const bool imp_method = IsImpMethod(method);
  // IMP methods print the IMP table first.
  if (imp_method) {
    PrintCrossTableSub(program, writer, scope, totals, teams, section, session, true, team_order,
                       ImpTableTitle(method) + suffix, masterpoints && !totals.results_are_vps);
  }
  const std::string results_title = ResultsTableTitle(method);
  // Example: Imps with VP results prints IMPs then VPs; IMP methods without VP results print only
  // the IMP table.
  if (!results_title.empty() && (!imp_method || totals.results_are_vps)) {
    PrintCrossTableSub(program, writer, scope, totals, teams, section, session, false, team_order,
                       results_title + suffix, masterpoints);
    // The point after the results table is offered as a page break for line printing.
    if (line_print) writer.BreakCandidate();
  }
}

void ReportCrossTable(Program& program, const CrossTableRequest& request) {
  EventStore& store = program.store;
  const ScoringScope& scope = request.scope;
  const EventRecord& event = scope.Event();
  // In a club print the table is appended to the file the ranks began; otherwise the file is
  // overwritten.
  std::ofstream file(request.file,
                     std::ios::binary | (request.club_print ? std::ios::app : std::ios::trunc));
  if (!file) throw ProgramError{kErrorFileAccess, "Path/File access error"};
  ReportWriter writer(file, request.layout, LoadReportStyle(program.settings));

  // Text layouts open with the report header line; a club print's HTML gets anchors and links to
  // the other parts instead of a page head.
  if (!writer.html_mode()) {
    writer.Line(Trim(program.report_header));
  } else if (request.club_print) {
    writer.Markup("<h2><b><a name=CrossTable>CrossTable</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>");
    writer.Markup("<a href='#Ranks'>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;");
    writer.Markup("<a href='#ScoreCards'>ScoreCards</a>");
    writer.Markup("<br>");
  } else {
    writer.PrintHTMHeader("Cross Table", false, event.Country);
    writer.Title(2, program.report_header);
    writer.Title(2, "Cross Table");
  }

  // A low session of 0 starts at session 1.
  const int low = request.low_session == 0 ? 1 : request.low_session;
  // Example: a multi-session event with low 0 prints per session unless it is a single match,
  // which falls to one combined set of tables.
  if (event.EventKind == kKindMultiSession &&
      (request.low_session != 0 || event.SingleMatch == kFalse)) {
    SessionScoring scoring;
    for (int s = low; s <= request.high_session; ++s) {
      const Totals totals = GetTotals(program, scope, s, s, false, scoring);
      // Each session starts a new page when line printing.
      if (request.line_print) writer.ForcedBreak();
      // The session's sections, placed as its scoring places them.
      const ScoringScope session = SessionOf(store, scope, s);
      for (const int section : session.sections) {
        PrintCrossTable(program, writer, session, totals, section, s, request.team_order,
                        request.masterpoints, request.line_print);
      }
    }
  } else {
    const Totals totals = GetTotals(program, scope, low, request.high_session, false);
    const bool multi = event.EventKind == kKindMultiSession;
    // One match across the sessions: one set of tables, of the sections session 1 seats.
    const ScoringScope seated = multi ? SessionOf(store, scope, 1) : scope;
    // Multi-session events pass session 0 for the whole match; others pass their own session.
    const int session = multi ? 0 : event.Session;
    if (!event.IsControlEvent()) {
      PrintCrossTable(program, writer, seated, totals, 0, session, request.team_order,
                      request.masterpoints, request.line_print);
    } else {
      const std::vector<int>& sections = seated.sections;
      for (std::size_t i = 0; i < sections.size(); ++i) {
        // request.section counts sections from 1; 0 prints them all.
        if (request.section != 0 && request.section != static_cast<int>(i) + 1) continue;
        PrintCrossTable(program, writer, seated, totals, sections[i], session, request.team_order,
                        request.masterpoints, request.line_print);
      }
    }
  }

  writer.Line("");
  // A club print leaves the page open; ClubPrint ends it after the last part.
  if (!request.club_print) writer.EndPage();
}

}  // namespace pontaro
