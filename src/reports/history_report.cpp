/*
 * Writes the History report and the Find Player report from the event's combined team names, its
 * rank history and its round table pairs. ReportHistory prints the rank and move histories of
 * every team, then the adjustments and the session links. FindPlayer first picks the teams whose
 * player names contain the search text and prints only their move and rank histories. Each report
 * truncates its file and throws a ProgramError when the file cannot be opened.
 */
#include "reports/history_report.h"

#include <fstream>

#include "base/text.h"
#include "names/combined_names.h"
#include "names/name_lookup.h"
#include "output/line_chart_svg.h"
#include "output/report_writer.h"
#include "platform/error_trap.h"
#include "reports/adjustments_block.h"
#include "reports/move_history.h"
#include "reports/rank_chart.h"
#include "reports/rank_history.h"
#include "reports/round_pairs.h"
#include "setup/links_report.h"

namespace pontaro {
namespace {

std::ofstream OpenReport(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw ProgramError{kErrorFileAccess, "Path/File access error"};
  return out;
}

// Text reports part their sections with two blank lines; HTML output gets nothing here.
void PartBreak(ReportWriter& writer) {
  if (writer.html_mode()) return;
  writer.Line("");
  writer.Line("");
}

// Only the player name is uppercased here, so upper_text must already be uppercase for the match
// to ignore letter case.
bool NamesHold(const CombinedTeam& team, const std::string& upper_text) {
  for (const CombinedPlayer& player : team.players) {
    if (ToUpper(player.name).find(upper_text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

void ReportHistory(Program& program, const ScoringScope& scope, const std::filesystem::path& file,
                   ReportLayout layout) {
  EventStore& store = program.store;
  NameLookup lookup(program);
  const CombinedNames names = CombineNames(store, scope.event, lookup);
  const RankHistory history = GetRankHistory(program, scope);
  const RoundTables rounds = SetArrayPair(store, scope.event);

  std::ofstream out = OpenReport(file);
  ReportWriter writer(out, layout, LoadReportStyle(program.settings));
  if (writer.html_mode()) writer.PrintHTMHeader("History", false, scope.Event().Country);
  writer.ReportHeading(program.report_header, "History");
  // The chart heads the page: it is what a notice board is read for.
  if (writer.html_mode()) {
    const LineChart chart = RankProgressionChart(history, rounds, names);
    if (!chart.lines.empty()) writer.Markup(LineChartSvg(chart));
  }
  // A team argument of 0 prints every team.
  PrintHistoryRank(program, history, names, lookup, writer, 0);
  PartBreak(writer);
  PrintHistoryMove(scope.Event(), rounds, names, writer, 0, history.teams);
  PartBreak(writer);
  DisplayAdjusts(store, scope.event, lookup, writer);
  PartBreak(writer);
  DisplayLinks(store, scope.event, writer);
  writer.EndPage();
}

std::optional<std::filesystem::path> FindPlayer(Program& program, const ScoringScope& scope,
                                                const std::string& text) {
  if (Trim(text).empty()) {
    program.dialogs.Message("Pls specify part of/full Player Name");
    return std::nullopt;
  }
  EventStore& store = program.store;
  NameLookup lookup(program);
  const CombinedNames names = CombineNames(store, scope.event, lookup);
  // Only teams that are counted by HistoryTeamCount and also present in the combined names are
  // searched.
  const int teams = std::min(HistoryTeamCount(scope.Event()), names.Count());
  const std::string wanted = ToUpper(text);
  std::vector<int> found;
  for (int t = 1; t <= teams; ++t) {
    if (NamesHold(names.Team(t), wanted)) found.push_back(t);
  }
  if (found.empty()) {
    program.dialogs.Message("No match with any player name");
    return std::nullopt;
  }

  // The histories are built only after a match is found, so a search that finds nothing writes no
  // file.
  const RankHistory history = GetRankHistory(program, scope);
  const RoundTables rounds = SetArrayPair(store, scope.event);
  const std::filesystem::path file = program.paths.reports_folder / "Player.txt";
  std::ofstream out = OpenReport(file);
  // Always written as plain text, whatever layout ReportHistory is given.
  ReportWriter writer(out, ReportLayout::Text, LoadReportStyle(program.settings));
  // found holds ascending team numbers; each team gets its move history and then its rank history,
  // each followed by a blank line.
  for (const int t : found) {
    PrintHistoryMove(scope.Event(), rounds, names, writer, t, history.teams);
    writer.Line("");
    PrintHistoryRank(program, history, names, lookup, writer, t);
    writer.Line("");
  }
  return file;
}

}  // namespace pontaro
