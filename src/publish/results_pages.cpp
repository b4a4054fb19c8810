/*
 * Renders the pages the results server shows, each from one report written as HTML table rows.
 * ResultsRoutes gives the fixed page list, and ResultsBody loads event n under the files' hold and
 * hands it to the ranks, cross table, match scores or travellers writer. Ranks and cross table use
 * totals over TotalsRange's sessions; the board reports take BoardScope's range.
 */
#include "publish/results_pages.h"

#include <array>
#include <sstream>

#include "base/current_event.h"
#include "reports/cross_table_report.h"
#include "reports/match_scores_report.h"
#include "reports/ranks_report.h"
#include "reports/totals.h"
#include "reports/travellers_report.h"
#include "setup/links.h"
#include "store/event_files_hold.h"

namespace pontaro {
namespace {

// The server finds each published page by its index here, so the pages given to Publish follow
// this order; the ranks at "/" are the home page.
constexpr std::array kRoutes = {
    PageRoute{ResultsPage::Ranks, "/", "Ranks"},
    PageRoute{ResultsPage::CrossTable, "/cross-table", "Cross Table"},
    PageRoute{ResultsPage::MatchScores, "/match-scores", "Match Scores"},
    PageRoute{ResultsPage::Travellers, "/travellers", "Travellers"},
};

// The sessions the totals cover: those started when linked, else the first.
std::pair<int, int> TotalsRange(Program& program, int n) {
  const EventRecord& event = program.store.Events(n);
  // Example: a linked multi-session event whose LastSessionStarted is 3 totals sessions 1 to 3; an
  // unlinked one, or any other kind, totals session 1 only.
  if (event.EventKind == kKindMultiSession && Linked(program.store, n)) {
    return {1, LastSessionStarted(program.store, n)};
  }
  return {1, 1};
}

void WriteRanks(Program& program, ReportWriter& writer, const ScoringScope& scope, int n) {
  const auto [low, high] = TotalsRange(program, n);
  RanksTable table;
  table.scope = scope;
  table.header = false;
  table.low_session = low;
  table.high_session = high;
  PrintRanks(program, writer, GetTotals(program, scope, low, high, false), table);
}

void WriteCrossTable(Program& program, ReportWriter& writer, const ScoringScope& scope, int n) {
  const auto [low, high] = TotalsRange(program, n);
  PrintCrossTable(program, writer, scope, GetTotals(program, scope, low, high, false), 0, 0, false,
                  false, false);
}

// The board reports cover every session; written as a part of a page (no page head).
MatchReportScope BoardScope(const EventRecord& event, const ScoringScope& scope) {
  MatchReportScope board;
  board.scoring = scope;
  board.club_print = true;
  // Other kinds keep the session range MatchReportScope starts with.
  if (event.EventKind == kKindMultiSession) {
    board.low_session = 1;
    board.high_session = event.Sessions;
  }
  return board;
}

}  // namespace

std::span<const PageRoute> ResultsRoutes() {
  return kRoutes;
}

std::string ResultsBody(Program& program, int n, ResultsPage page) {
  // Declared first so the hold lasts until the body is returned, covering both the load and every
  // report that reads the store.
  const EventFilesHold hold(program.store.Paths());
  LoadNewEvent(program, n);
  const EventRecord& event = program.store.Events(n);
  // A record with SlotNumber 0 gives an empty body without running any report.
  if (event.SlotNumber == 0) return {};
  const ScoringScope scope = ScopeOf(program.store, n);
  std::ostringstream out;
  ReportWriter writer(out, ReportLayout::HtmlTable);
  switch (page) {
    case ResultsPage::Ranks:
      WriteRanks(program, writer, scope, n);
      break;
    case ResultsPage::CrossTable:
      WriteCrossTable(program, writer, scope, n);
      break;
    case ResultsPage::MatchScores:
      ReportMatchScores(program, writer, BoardScope(event, scope), false);
      break;
    case ResultsPage::Travellers:
      ReportTravellers(program, writer, BoardScope(event, scope), {});
      break;
  }
  return out.str();
}

}  // namespace pontaro
