// report N matchscores|imps|scorecards|travellers: the board-level results reports.
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "base/current_event.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "output/report_file.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "reports/match_scores_report.h"
#include "reports/score_cards_report.h"
#include "reports/travellers_report.h"

namespace pontaro {
namespace {

// Lower-cases --format, which defaults to text, so "XLS" works like "xls". The word xls gives the
// same HtmlTable layout as html and differs only by setting excel, which ReportFilePath later
// receives. Any other word throws a usage error before the event is touched.
ReportLayout LayoutArgument(const Arguments& args, bool& excel) {
  const std::string format = ToLower(args.Optional("format").value_or("text"));
  excel = format == "xls";
  if (format == "text") return ReportLayout::Text;
  if (format == "html" || format == "xls") return ReportLayout::HtmlTable;
  if (format == "csv") return ReportLayout::Csv;
  throw UsageError{"--format must be text, html, csv or xls"};
}

// "--option a,b" or "--option a --option b": the options' names, checked against the
// kind's own.
std::set<std::string> OptionNames(const Arguments& args, const std::set<std::string>& allowed) {
  std::set<std::string> names;
  const auto found = args.all_options.find("option");
  if (found == args.all_options.end()) return names;
  // Each --option occurrence may hold a comma list, so "--option a,b" and "--option a --option b"
  // give the same set. Blank pieces, as in "a,,b" or a trailing comma, are skipped, and repeats
  // collapse in the set. With an empty allowed set, as for imps, any name given is an error.
  for (const std::string& value : found->second) {
    std::stringstream list(value);
    std::string name;
    while (std::getline(list, name, ',')) {
      name = Trim(name);
      if (name.empty()) continue;
      if (!allowed.contains(name)) throw UsageError{"unknown --option for this report: " + name};
      names.insert(name);
    }
  }
  return names;
}

// With no --boards the result is {0, 0}. A single number stands for both ends, so "5" gives {5, 5}
// and "3-10" gives {3, 10}. Values such as "10-3", "0-4" or a high end above kMaxBoards throw.
std::pair<int, int> BoardsArgument(const Arguments& args) {
  const std::optional<std::string> text = args.Optional("boards");
  if (!text) return {0, 0};
  const std::size_t dash = text->find('-');
  const std::optional<int> low = ToInt(text->substr(0, dash));
  // When there is no dash the low value is reused, so the range is one board.
  const std::optional<int> high = dash == std::string::npos ? low : ToInt(text->substr(dash + 1));
  if (!low || !high || *low < 1 || *high < *low || *high > kMaxBoards) {
    throw UsageError{"--boards must be LOW-HIGH within 1-" + std::to_string(kMaxBoards)};
  }
  return {*low, *high};
}

}  // namespace

// RunMatchReportCommand does not reject other words itself: its last branch treats any kind other
// than the first three as travellers.
bool IsMatchReportKind(const std::string& word) {
  return word == "matchscores" || word == "imps" || word == "scorecards" || word == "travellers";
}

int RunMatchReportCommand(Program& program, const Arguments& args) {
  // The three words are the command, the event number and the kind, as in "report 3 imps".
  if (args.words.size() != 3) throw UsageError{"report needs an event number and a report kind"};
  const int n = EventNumberArgument(args.words[1]);
  const std::string kind = args.words[2];
  bool excel = false;
  const ReportLayout layout = LayoutArgument(args, excel);
  MatchReportScope scope;
  if (const std::optional<std::string> team = args.Optional("team")) {
    const std::optional<int> t = ToInt(*team);
    if (!t || *t < 1 || *t > kMaxTeams) throw UsageError{"--team must be 1 to 50"};
    scope.team = *t;
  }
  // The pair {0, 0} from BoardsArgument is stored as given when --boards is absent.
  std::tie(scope.low_board, scope.high_board) = BoardsArgument(args);
  std::set<std::string> options;
  std::string stem;
  // Every option is checked here, before the event is loaded, so a bad --option throws a usage
  // error without creating any file.
  if (kind == "matchscores") {
    options = OptionNames(args, {"expanded"});
    stem = kStemMatchScores;
  } else if (kind == "imps") {
    options = OptionNames(args, {});
    stem = kStemTotalImpsMatchScores;
  } else if (kind == "scorecards") {
    options = OptionNames(args, {"expanded", "condensed", "partner-names", "exclude-adjusts"});
    stem = kStemScoreCards;
  } else {
    options = OptionNames(
        args, {"contract-info", "play-order", "suit-order", "group-sections", "hand-records"});
    stem = kStemTravellers;
  }

  // These are set inside the trapped lambda and read after it, so they are declared outside it.
  bool in_use = false;
  std::filesystem::path file;
  const bool ok = ErrorTrap(program.dialogs, {"Report", OwnerKind::Module, "pontaro"}, [&] {
    LoadNewEvent(program, n);
    const EventRecord& event = program.store.Events(n);
    in_use = event.SlotNumber != 0;
    // For an empty slot no file is made and file stays empty. After the trap, EventNotInUse(n)
    // supplies the exit code instead of a path.
    if (!in_use) return;
    scope.scoring = ScopeOf(program.store, n);
    // A multi-session event is reported over all of its sessions, from 1 to event.Sessions.
    if (event.EventKind == kKindMultiSession) {
      scope.low_session = 1;
      scope.high_session = event.Sessions;
    }
    // --out is passed through AnsiToUtf8 before it becomes a path. Without it, the name is built
    // from the reports folder, the kind's stem, n, the layout and the excel flag.
    file = args.Optional("out")
               ? std::filesystem::path(AnsiToUtf8(*args.Optional("out")))
               : ReportFilePath(program.paths.reports_folder, stem, n, layout, excel);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // trunc replaces any earlier report of the same name. Binary mode writes the writer's line
    // endings unchanged.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    ReportWriter writer(out, layout, LoadReportStyle(program.settings));
    if (kind == "matchscores") {
      ReportMatchScores(program, writer, scope, options.contains("expanded"));
    } else if (kind == "imps") {
      ReportIMPScoreboard(program, writer, scope);
    } else if (kind == "scorecards") {
      ScoreCardOptions card;
      card.expanded = options.contains("expanded");
      card.condensed = options.contains("condensed");
      card.partner_names = options.contains("partner-names");
      card.exclude_adjusts = options.contains("exclude-adjusts");
      ReportScoreCards(program, writer, scope, card);
    } else {
      TravellerOptions traveller;
      traveller.contract_info = options.contains("contract-info");
      traveller.play_order = options.contains("play-order");
      traveller.suit_order = options.contains("suit-order");
      traveller.group_sections = options.contains("group-sections");
      traveller.hand_records = options.contains("hand-records");
      // Deal analysis comes from its own --dd flag, not from an --option name.
      traveller.analyse_deals = args.Flag("dd");
      ReportTravellers(program, writer, scope, traveller);
    }
  });
  if (!ok) return kExitFailed;
  if (!in_use) return EventNotInUse(n);
  // Only the path goes to standard output, so a script can pick up the file that was written.
  std::cout << file.string() << '\n';
  return kExitOk;
}

}  // namespace pontaro
