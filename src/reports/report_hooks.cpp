/*
 * Builds the table of report hooks, each a callable taking the program, the run's choices and an
 * output target. Four writers are wrapped by Hook: match scores, IMP scoreboard, score cards and
 * travellers. Hook opens the target file, appending when asked, builds a ReportWriter and hands it
 * the match scope merged from run and target. The other four hooks pass the target's file name and
 * layout straight to their report function, which opens the file itself.
 */
#include "reports/report_hooks.h"

#include <fstream>

#include "output/report_writer.h"
#include "platform/error_trap.h"
#include "reports/history_report.h"
#include "reports/match_scores_report.h"
#include "reports/movement_report.h"
#include "reports/score_cards_report.h"
#include "reports/start_lineup_report.h"
#include "reports/travellers_report.h"

namespace pontaro {
namespace {

// Sessions, club print and line print come from the target; section, team and boards come from the
// run. A from board of 0 gives a high board of 0 whatever to_board holds.
MatchReportScope MatchScopeOf(const ReportRun& run, const ReportTarget& target) {
  MatchReportScope scope;
  scope.scoring = target.scope;
  scope.section = run.section;
  scope.low_session = target.low_session;
  scope.high_session = target.high_session;
  scope.team = run.team;
  scope.low_board = run.from_board;
  scope.high_board = run.from_board == 0 ? 0 : run.to_board;
  scope.club_print = target.club_print;
  scope.line_print = target.line_print;
  return scope;
}

// Opens the target file (appending inside a club print) and hands a writer to `write`.
template <typename Write>
ReportHook Hook(Write write) {
  return [write](Program& program, const ReportRun& run, const ReportTarget& target) {
    // Binary mode leaves the writer's line ends untranslated. Truncate starts a standalone report
    // afresh, while append adds after what the file already holds, as ReportDefault does after the
    // ranks.
    std::ofstream file(target.file,
                       std::ios::binary | (target.append ? std::ios::app : std::ios::trunc));
    // A file that cannot be opened raises ProgramError with kErrorFileAccess before anything is
    // written.
    if (!file) throw ProgramError{kErrorFileAccess, "Path/File access error"};
    // The style is loaded from the settings on each call, so a changed style applies to the next
    // report written.
    ReportWriter writer(file, target.layout, LoadReportStyle(program.settings));
    write(program, writer, run, MatchScopeOf(run, target));
  };
}

}  // namespace

ReportHooks StandardReportHooks() {
  ReportHooks hooks;
  hooks.match_scores = Hook([](Program& program, ReportWriter& writer, const ReportRun& run,
                               const MatchReportScope& scope) {
    ReportMatchScores(program, writer, scope, run.match_scores.expanded);
  });
  hooks.total_imps_match_scores =
      Hook([](Program& program, ReportWriter& writer, const ReportRun&,
              const MatchReportScope& scope) { ReportIMPScoreboard(program, writer, scope); });
  hooks.score_cards = Hook([](Program& program, ReportWriter& writer, const ReportRun& run,
                              const MatchReportScope& scope) {
    ScoreCardOptions options;
    options.expanded = run.score_cards.expanded;
    options.condensed = run.score_cards.condensed;
    options.partner_names = run.score_cards.partner_names;
    options.exclude_adjusts = run.score_cards.exclude_adjusts;
    ReportScoreCards(program, writer, scope, options);
  });
  hooks.travellers = Hook([](Program& program, ReportWriter& writer, const ReportRun& run,
                             const MatchReportScope& scope) {
    TravellerOptions options;
    options.contract_info = run.travellers.contract_info;
    options.play_order = run.travellers.play_order;
    options.suit_order = run.travellers.suit_order;
    options.group_sections = run.travellers.group_sections;
    options.hand_records = run.travellers.hand_records;
    ReportTravellers(program, writer, scope, options);
  });
  // These write their own files: never part of a club print.
  hooks.movement = [](Program& program, const ReportRun&, const ReportTarget& target) {
    ReportMovement(program, target.scope.event, target.file, target.layout, target.low_session,
                   target.high_session, target.line_print);
  };
  hooks.vp_scale = [](Program& program, const ReportRun&, const ReportTarget& target) {
    ReportVPScale(program, target.scope, target.file, target.layout);
  };
  hooks.history = [](Program& program, const ReportRun&, const ReportTarget& target) {
    ReportHistory(program, target.scope, target.file, target.layout);
  };
  // Section and the initial-teams choice come from the run; sessions and the printing flag come
  // from the target.
  hooks.start_line_up = [](Program& program, const ReportRun& run, const ReportTarget& target) {
    LineUpRequest request;
    request.event = target.scope.event;
    request.file = target.file;
    request.layout = target.layout;
    request.section = run.section;
    request.low_session = target.low_session;
    request.high_session = target.high_session;
    request.initial_list = run.initial_teams_list;
    request.printing = target.line_print;
    ReportLineup(program, request);
  };
  return hooks;
}

}  // namespace pontaro
