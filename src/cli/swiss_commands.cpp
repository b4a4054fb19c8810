// swiss N ...: a Swiss event's movement, drawn a round at a time.
#include <iostream>

#include "base/text.h"
#include "cli/command_line.h"
#include "output/report_file.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "swiss/swiss_draw_report.h"
#include "swiss/swiss_event.h"

namespace pontaro {

// Needs exactly "report N swissdraw" and --round from 1 to kMaxRounds. --format is text or html,
// chosen without regard to case. Output goes to --out, or else to the reports folder under a name
// built from the round, event and layout.
int RunSwissReportCommand(Program& program, const Arguments& args) {
  if (args.words.size() != 3) throw UsageError{"usage: report N swissdraw --round R"};
  const int n = EventNumberArgument(args.words[1]);
  const int round = NumberIn(args.Required("round", 10), 1, kMaxRounds, "--round");
  const std::string format = ToLower(args.Optional("format").value_or("text"));
  if (format != "text" && format != "html") throw UsageError{"--format must be text or html"};
  const ReportLayout layout = format == "html" ? ReportLayout::HtmlTable : ReportLayout::Text;
  const std::filesystem::path file =
      args.Optional("out")
          ? std::filesystem::path(AnsiToUtf8(*args.Optional("out")))
          : ReportFilePath(program.paths.reports_folder, SwissDrawStem(round), n, layout);
  bool written = false;
  // The trap's result is not checked; a failure shows up because written stays false.
  ErrorTrap(program.dialogs, {"SwissDrawReport", OwnerKind::Module, "pontaro"},
            [&] { written = WriteSwissDrawReport(program, n, round, layout, file); });
  if (!written) return kExitFailed;
  std::cout << file.string() << '\n';
  return kExitOk;
}

// Runs exactly one Swiss action: creating the event, drawing the next round, redrawing,
// withdrawing a team or adding a late team. Drawn rounds are printed line by line, a late team's
// number is printed, and a withdrawal prints nothing.
int RunSwissCommand(Program& program, const Arguments& args) {
  if (args.words.size() != 2) {
    throw UsageError{
        "usage: swiss N --teams T --rounds R --boards B [--seed S] [--bye VPS|average] | "
        "--draw-next | --redraw | --withdraw T | --late"};
  }
  const int n = EventNumberArgument(args.words[1]);
  const std::optional<std::string> withdraw = args.Optional("withdraw");
  // Only the action options are counted; --rounds, --boards, --seed and --bye are not.
  // "--draw-next --late" counts 2 and is refused.
  const int choices =
      static_cast<int>(args.Flag("draw-next")) + static_cast<int>(args.Flag("redraw")) +
      static_cast<int>(withdraw.has_value()) +
      static_cast<int>(args.Optional("teams").has_value()) + static_cast<int>(args.Flag("late"));
  if (choices != 1) {
    throw UsageError{"choose one of --teams, --draw-next, --redraw, --withdraw and --late"};
  }

  // This stays failed unless the late-team or withdraw action succeeds.
  int exit_code = kExitFailed;
  std::optional<SwissRound> drawn;
  if (args.Optional("teams")) {
    // Creation needs --teams, --rounds and --boards, each within its limit.
    const int teams = NumberIn(args.Required("teams", 10), 1, kMaxTeams, "--teams");
    SwissSetup setup;
    setup.rounds = NumberIn(args.Required("rounds", 10), 1, kMaxRounds, "--rounds");
    setup.boards_per_round = NumberIn(args.Required("boards", 10), 1, kMaxBoards, "--boards");
    if (const auto s = args.Optional("seed")) {
      setup.seed = static_cast<std::uint32_t>(NumberIn(*s, 0, 999999999, "--seed"));
    }
    if (const auto bye = args.Optional("bye")) {
      // "average", in any case, gives the bye the average; otherwise the bye must be a VP number
      // from 0 to 100.
      setup.bye_average = ToLower(*bye) == "average";
      if (!setup.bye_average) setup.bye_vps = NumberIn(*bye, 0, 100, "--bye");
    }
    // Creating, drawing the next round and redrawing all leave an optional round, which is checked
    // and printed after the branches.
    ErrorTrap(program.dialogs, {"CreateSwissEvent", OwnerKind::Module, "pontaro"},
              [&] { drawn = CreateSwissEvent(program, n, teams, setup); });
  } else if (args.Flag("draw-next")) {
    ErrorTrap(program.dialogs, {"DrawNextSwissRound", OwnerKind::Module, "pontaro"},
              [&] { drawn = DrawNextSwissRound(program, n); });
  } else if (args.Flag("redraw")) {
    ErrorTrap(program.dialogs, {"RedrawSwissRound", OwnerKind::Module, "pontaro"},
              [&] { drawn = RedrawSwissRound(program, n); });
  } else if (args.Flag("late")) {
    ErrorTrap(program.dialogs, {"AddLateSwissTeam", OwnerKind::Module, "pontaro"}, [&] {
      // On success the new team's number is printed and the exit code set.
      if (const std::optional<int> team = AddLateSwissTeam(program, n)) {
        std::cout << *team << '\n';
        exit_code = kExitOk;
      }
    });
    return exit_code;
  } else {
    // The team number is checked before the trap, so a bad one is a usage error.
    const int team = NumberIn(*withdraw, 1, kMaxTeams, "--withdraw");
    ErrorTrap(program.dialogs, {"WithdrawSwissTeam", OwnerKind::Module, "pontaro"}, [&] {
      if (WithdrawSwissTeam(program, n, team)) exit_code = kExitOk;
    });
    return exit_code;
  }
  // No round is left when the trap caught an error or the call returned none.
  if (!drawn) return kExitFailed;
  for (const std::string& line : SwissRoundLines(*drawn)) std::cout << line << '\n';
  return kExitOk;
}

}  // namespace pontaro
