// report N ranks|crosstable|clubprint|history|lineup: the reports screen's "Display On
// Screen" run; report N history --find TEXT: its "Find Player".
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>

#include "base/current_event.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "reports/history_report.h"
#include "reports/report_hooks.h"
#include "reports/report_run.h"
#include "reports/totals.h"

namespace pontaro {
namespace {

// The format is matched without regard to case and defaults to text, so "HTML" gives WebTable; any
// other word is a usage error.
PrintTo PrintToArgument(const Arguments& args) {
  const std::string format = ToLower(args.Optional("format").value_or("text"));
  if (format == "text") return PrintTo::Notepad;
  if (format == "html") return PrintTo::WebTable;
  if (format == "csv") return PrintTo::CsvFile;
  if (format == "xls") return PrintTo::ExcelFile;
  throw UsageError{"--format must be text, html, csv or xls"};
}

// The check boxes by short name, each with the run's flag it sets.
std::map<std::string, bool*> OptionFlags(ReportMenu menu, ReportRun& run) {
  // The map holds pointers into run, so it is usable only while that run lives. The cross table
  // has two flags, history has none and the line-up has one; ranks and club print share the
  // ranking flags.
  std::map<std::string, bool*> flags;
  if (menu == ReportMenu::CrossTable) {
    flags["masterpoints"] = &run.cross_table.masterpoints;
    flags["team-order"] = &run.cross_table.team_order;
    return flags;
  }
  if (menu == ReportMenu::StartLineUp) return {{"initial-list", &run.initial_teams_list}};
  if (menu == ReportMenu::History) return flags;
  RanksOptions& ranks = run.ranks;
  flags = {{"exclude-adjusts", &ranks.exclude_adjusts},
           {"imp-quotient", &ranks.imp_quotient},
           {"current-match", &ranks.current_match},
           {"nbo-numbers", &ranks.nbo_numbers},
           {"round-match-scores", &ranks.round_match_scores},
           {"team-match-scores", &ranks.team_match_scores},
           {"masterpoints", &ranks.masterpoints},
           {"prizes", &ranks.prizes},
           {"session-totals", &ranks.session_totals},
           {"stratified-awards", &ranks.stratified_awards},
           {"team-names-only", &ranks.team_names_only},
           {"wins-draws", &ranks.wins_draws}};
  // Club print adds its parts on top of the ranking flags; its team-order points at the cross
  // table's field, the same one the cross-table report sets.
  if (menu == ReportMenu::ClubPrint) {
    flags["club-crosstable"] = &run.club_print.cross_table;
    flags["club-matchscores"] = &run.club_print.match_scores;
    flags["club-scorecards"] = &run.club_print.score_cards;
    flags["club-travellers"] = &run.club_print.travellers;
    flags["team-order"] = &run.cross_table.team_order;
  }
  return flags;
}

// Every --option value, repeated or comma-separated.
std::vector<std::string> OptionWords(const Arguments& args) {
  std::vector<std::string> words;
  // With no --option the list is empty, so no flag is touched.
  const auto found = args.all_options.find("option");
  if (found == args.all_options.end()) return words;
  for (const std::string& value : found->second) {
    std::stringstream list(value);
    std::string name;
    // For example, "--option prizes, wins-draws --option masterpoints" yields prizes, wins-draws
    // and masterpoints; empty pieces such as the middle of "a,,b" are dropped.
    while (std::getline(list, name, ',')) {
      if (!Trim(name).empty()) words.push_back(Trim(name));
    }
  }
  return words;
}

std::pair<int, int> SessionsArgument(const std::string& text) {
  const std::size_t dash = text.find('-');
  // Without a dash, substr takes the whole text, so "3" gives (3,3) and "2-4" gives (2,4). "4-2",
  // "0", "x-3" or a high end above kMaxSessions throws.
  const std::optional<int> low = ToInt(text.substr(0, dash));
  const std::optional<int> high = dash == std::string::npos ? low : ToInt(text.substr(dash + 1));
  if (!low || !high || *low < 1 || *high < *low || *high > kMaxSessions) {
    throw UsageError{"--sessions must be LOW-HIGH"};
  }
  return {*low, *high};
}

}  // namespace

// Picks the report from the third word, then fills the run from --format, --option, --section,
// --sessions and --category. Inside the error trap it loads the event, stops if the slot is empty,
// and then either finds a player or runs the report as the Display button would. A written file
// may be copied to --out, and the final path is printed.
int RunResultsReportCommand(Program& program, const Arguments& args) {
  if (args.words.size() != 3) throw UsageError{"report needs an event number and a report kind"};
  const int n = EventNumberArgument(args.words[1]);
  const std::string kind = args.words[2];
  ReportRun run;
  if (kind == "ranks") {
    run.menu = ReportMenu::Ranks;
  } else if (kind == "crosstable") {
    run.menu = ReportMenu::CrossTable;
  } else if (kind == "clubprint") {
    run.menu = ReportMenu::ClubPrint;
    run.club_print.score_cards = false;  // the command line adds only the parts named
  } else if (kind == "history") {
    run.menu = ReportMenu::History;
  } else if (kind == "lineup") {
    run.menu = ReportMenu::StartLineUp;
  } else {
    throw UsageError{"unknown report: " + kind};
  }
  run.print_to = PrintToArgument(args);
  const std::map<std::string, bool*> flags = OptionFlags(run.menu, run);
  // Each named option can only switch its flag on; a name the chosen report lacks, such as prizes
  // on a cross table, is a usage error.
  for (const std::string& name : OptionWords(args)) {
    const auto flag = flags.find(name);
    if (flag == flags.end()) throw UsageError{"unknown --option for this report: " + name};
    *flag->second = true;
  }
  if (const std::optional<std::string> section = args.Optional("section")) {
    const std::optional<int> s = ToInt(*section);
    // The section must be a number from 1 to kMaxComponents.
    if (!s || *s < 1 || *s > kMaxComponents) throw UsageError{"--section must be a number"};
    run.section = *s;
  }
  if (const std::optional<std::string> sessions = args.Optional("sessions")) {
    std::tie(run.from_session, run.to_session) = SessionsArgument(*sessions);
  }
  run.category_filter = args.Optional("category").value_or("");
  const std::optional<std::string> find = args.Optional("find");
  // This is checked before anything is loaded, so a misplaced --find changes nothing.
  if (find && run.menu != ReportMenu::History) throw UsageError{"--find goes with history"};

  bool in_use = false;
  ReportOutcome outcome;
  const bool ok = ErrorTrap(program.dialogs, {"Report", OwnerKind::Module, "pontaro"}, [&] {
    LoadNewEvent(program, n);
    const EventRecord& event = program.store.Events(n);
    // A slot number of zero means the event is not in use; the outcome stays unwritten and the
    // exit code says so after the trap.
    in_use = event.SlotNumber != 0;
    if (!in_use) return;
    run.note = event.ReportNote;
    // The reports folder is created before either path may write into it.
    std::filesystem::create_directories(program.paths.reports_folder);
    // Find Player bypasses DispatchReport and --out, and reports the file it wrote, if any.
    if (find) {
      const std::optional<std::filesystem::path> file =
          FindPlayer(program, ScopeOf(program.store, n), *find);
      outcome.written = file.has_value();
      outcome.file = file.value_or(std::filesystem::path());
      return;
    }
    outcome = DispatchReport(program, run, ReportButton::Display, StandardReportHooks());
    if (!outcome.written) return;
    // --out copies the displayed file, overwriting any existing one, and the printed path becomes
    // the copy.
    if (const std::optional<std::string> out = args.Optional("out")) {
      const std::filesystem::path target(AnsiToUtf8(*out));
      if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
      std::filesystem::copy_file(outcome.file, target,
                                 std::filesystem::copy_options::overwrite_existing);
      outcome.file = target;
    }
  });
  // The order matters: a trapped error comes first, then an unused event, then a report that wrote
  // nothing.
  if (!ok) return kExitFailed;
  if (!in_use) return EventNotInUse(n);
  if (!outcome.written) return kExitFailed;
  std::cout << outcome.file.string() << '\n';
  return kExitOk;
}

}  // namespace pontaro
