// swiss N ...: a Swiss event's movement, drawn a round at a time.
#include <iostream>

#include "cli/command_line.h"
#include "platform/error_trap.h"
#include "swiss/swiss_event.h"

namespace pontaro {
namespace {

void PrintRound(const SwissRound& drawn) {
  for (const SwissMatch& m : drawn.draw.matches) {
    std::cout << m.table << ", " << m.home << ", " << m.away << '\n';
  }
  if (drawn.draw.bye != 0) std::cout << "bye, " << drawn.draw.bye << '\n';
  for (const std::string& line : drawn.draw.Explanation()) std::cout << line << '\n';
}

}  // namespace

int RunSwissCommand(Program& program, const Arguments& args) {
  if (args.words.size() != 2) {
    throw UsageError{
        "usage: swiss N --teams T --rounds R --boards B [--seed S] | --draw-next | --redraw | "
        "--withdraw T"};
  }
  const int n = EventNumberArgument(args.words[1]);
  const std::optional<std::string> withdraw = args.Optional("withdraw");
  const int choices =
      static_cast<int>(args.Flag("draw-next")) + static_cast<int>(args.Flag("redraw")) +
      static_cast<int>(withdraw.has_value()) + static_cast<int>(args.Optional("teams").has_value());
  if (choices != 1) throw UsageError{"choose one of --teams, --draw-next, --redraw and --withdraw"};

  int exit_code = kExitFailed;
  std::optional<SwissRound> drawn;
  if (args.Optional("teams")) {
    const int teams = NumberIn(args.Required("teams", 10), 1, kMaxTeams, "--teams");
    const int rounds = NumberIn(args.Required("rounds", 10), 1, kMaxRounds, "--rounds");
    const int boards = NumberIn(args.Required("boards", 10), 1, kMaxBoards, "--boards");
    std::optional<std::uint32_t> seed;
    if (const auto s = args.Optional("seed")) {
      seed = static_cast<std::uint32_t>(NumberIn(*s, 0, 999999999, "--seed"));
    }
    ErrorTrap(program.dialogs, {"CreateSwissEvent", OwnerKind::Module, "pontaro"},
              [&] { drawn = CreateSwissEvent(program, n, teams, rounds, boards, seed); });
  } else if (args.Flag("draw-next")) {
    ErrorTrap(program.dialogs, {"DrawNextSwissRound", OwnerKind::Module, "pontaro"},
              [&] { drawn = DrawNextSwissRound(program, n); });
  } else if (args.Flag("redraw")) {
    ErrorTrap(program.dialogs, {"RedrawSwissRound", OwnerKind::Module, "pontaro"},
              [&] { drawn = RedrawSwissRound(program, n); });
  } else {
    const int team = NumberIn(*withdraw, 1, kMaxTeams, "--withdraw");
    ErrorTrap(program.dialogs, {"WithdrawSwissTeam", OwnerKind::Module, "pontaro"}, [&] {
      if (WithdrawSwissTeam(program, n, team)) exit_code = kExitOk;
    });
    return exit_code;
  }
  if (!drawn) return kExitFailed;
  PrintRound(*drawn);
  return kExitOk;
}

}  // namespace pontaro
