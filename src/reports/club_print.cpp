/*
 * Builds a club print: the ranks report first, then the cross table and each part the run ticks,
 * all written into one file. ClubPrint fills a RanksRequest with the parts that will follow, and
 * each later part gets a copy of the target with append set so it adds to the file. Finally the
 * page is closed, which the parts leave open.
 */
#include "reports/club_print.h"

#include "output/report_writer.h"
#include "reports/cross_table_report.h"
#include "reports/ranks_report.h"

#include <fstream>

namespace pontaro {

// Copies the run's choices and the target's file, layout and session range; the club-print flags
// keep their defaults.
RanksRequest RanksRequestOf(const ReportRun& run, const ReportTarget& target) {
  RanksRequest ranks;
  ranks.scope = target.scope;
  ranks.file = target.file;
  ranks.layout = target.layout;
  ranks.header = true;
  ranks.section = run.section;
  ranks.low_session = target.low_session;
  ranks.high_session = target.high_session;
  ranks.options = run.ranks;
  ranks.filter = run.category_filter;
  ranks.note = run.note;
  ranks.line_print = target.line_print;
  return ranks;
}

void ClubPrint(Program& program, const ReportRun& run, const ReportTarget& target,
               const ReportHooks& hooks) {
  const ClubPrintOptions& parts = run.club_print;
  RanksRequest ranks = RanksRequestOf(run, target);
  // The cross table is built in, but the other parts are flagged only when a hook exists to write
  // them.
  ranks.cross_table = parts.cross_table;
  ranks.match_scores = parts.match_scores && hooks.match_scores;
  ranks.travellers = parts.travellers && hooks.travellers;
  ranks.score_cards = parts.score_cards && hooks.score_cards;
  ranks.club_print = true;
  ReportRanks(program, ranks);

  ReportTarget appended = target;
  // Appending makes each part add to the file the ranks wrote instead of replacing it.
  appended.append = true;
  appended.club_print = true;
  if (parts.cross_table) {
    CrossTableRequest cross;
    cross.scope = target.scope;
    cross.file = target.file;
    cross.layout = target.layout;
    cross.section = run.section;
    // A low session of 0 makes ReportCrossTable start at session 1 and print per session only when
    // the event is not a single match.
    cross.low_session = 0;  // all sessions
    cross.high_session = target.high_session;
    cross.team_order = run.cross_table.team_order;
    cross.masterpoints = run.cross_table.masterpoints;
    cross.club_print = true;
    cross.line_print = target.line_print;
    ReportCrossTable(program, cross);
  }
  // Each hook is called only when set, in the order match scores, travellers, score cards.
  if (parts.match_scores && hooks.match_scores) hooks.match_scores(program, run, appended);
  if (parts.travellers && hooks.travellers) hooks.travellers(program, run, appended);
  if (parts.score_cards && hooks.score_cards) hooks.score_cards(program, run, appended);
  // The ranks leave the page open for the parts that follow; it ends after the last.
  std::ofstream file(target.file, std::ios::binary | std::ios::app);
  // EndPage is written after every part has appended, so the page closes once at the end.
  ReportWriter(file, target.layout).EndPage();
}

}  // namespace pontaro
