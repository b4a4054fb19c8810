/*
 * Builds the default results page of the current event as one HTML-table file, named from the
 * event number and date, written in two steps. ReportRanks first writes the ranks as a club print.
 * Its head links to travellers and score cards only when their hooks are set. Those hooks then
 * append their parts to the same file, travellers before score cards, using a copy of the run with
 * team and board choices reset.
 */
#include "reports/report_default.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "reports/ranks_report.h"
#include "setup/links.h"

namespace pontaro {

std::string DefaultResultsName(int event_number, const std::string& event_date) {
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The event date is held as dd/mm/yyyy.
  const std::string date = Trim(event_date);
  // A month that is not a number becomes 1 and one outside 1..12 is clamped, so "07/13/2024" names
  // "Dec" and "07/xx/2024" names "Jan".
  const int month = ToInt(date.substr(3, 2)).value_or(1);
  const std::string day = date.size() >= 2 ? date.substr(0, 2) : "01";
  // Under ten characters the year is left empty, so the name ends in "-.htm".
  const std::string year = date.size() >= 10 ? date.substr(6, 4) : "";
  return "Results" + std::to_string(event_number) + "-" +
         kMonths[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)] + "-" + day + "-" + year +
         ".htm";
}

std::filesystem::path ReportDefault(Program& program, const ReportRun& run,
                                    const ReportHooks& hooks) {
  EventStore& store = program.store;
  const int n = store.CurrentEvent();
  const EventRecord& event = store.Events(n);
  const std::filesystem::path file =
      program.paths.reports_folder / DefaultResultsName(n, event.EventDate);
  // Only a multi-session event that is linked ranks sessions 1 to Sessions (at least 1); any other
  // event ranks session 1 alone.
  int high = event.EventKind == kKindMultiSession ? std::max<int>(event.Sessions, 1) : 1;
  if (event.EventKind == kKindMultiSession && !Linked(store, n)) high = 1;

  RanksRequest ranks;
  ranks.scope = ScopeOf(store, n);
  ranks.file = file;
  ranks.layout = ReportLayout::HtmlTable;
  ranks.header = true;
  ranks.low_session = 1;
  ranks.high_session = high;
  // Only these ten options are copied; exclude_adjusts and team_names_only are not taken from
  // run.ranks.
  const RanksOptions& chosen = run.ranks;
  ranks.options.session_totals = chosen.session_totals;
  ranks.options.current_match = chosen.current_match;
  ranks.options.masterpoints = chosen.masterpoints;
  ranks.options.stratified_awards = chosen.stratified_awards;
  ranks.options.team_match_scores = chosen.team_match_scores;
  ranks.options.round_match_scores = chosen.round_match_scores;
  ranks.options.wins_draws = chosen.wins_draws;
  ranks.options.nbo_numbers = chosen.nbo_numbers;
  ranks.options.prizes = chosen.prizes;
  ranks.options.imp_quotient = chosen.imp_quotient;
  ranks.travellers = static_cast<bool>(hooks.travellers);
  ranks.score_cards = static_cast<bool>(hooks.score_cards);
  ranks.note = event.ReportNote;
  ranks.club_print = true;
  ReportRanks(program, ranks);

  ReportTarget target;
  target.scope = ranks.scope;
  target.file = file;
  target.layout = ReportLayout::HtmlTable;
  target.append = true;
  target.club_print = true;
  target.low_session = 1;
  target.high_session = high;
  // A copy, so the caller's run keeps its team and board choices.
  ReportRun all = run;
  all.team = 0;
  all.from_board = 0;
  all.to_board = kMaxBoards;
  if (hooks.travellers) hooks.travellers(program, all, target);
  if (hooks.score_cards) hooks.score_cards(program, all, target);
  return file;
}

}  // namespace pontaro
