// movement, movement-cards: choose an event's movement as the movement screen
// does, and show its table cards.
#include <iostream>

#include "base/text.h"
#include "cli/command_line.h"
#include "platform/error_trap.h"
#include "setup/move_cards.h"
#include "setup/movement.h"

namespace pontaro {
namespace {

const ErrorSite kMovementSite{"SetMovement", OwnerKind::Module, "pontaro"};

// Reads a required option of up to 10 characters and range-checks it. For example, "--teams 1"
// fails against 2 to kMaxTeams and names "--teams" in the error.
int OptionIn(const Arguments& args, const std::string& name, int low, int high) {
  return NumberIn(args.Required(name, 10), low, high, "--" + name);
}

// The event n, loaded; a message on standard error when it cannot take a movement.
bool LoadSingleEvent(Program& program, int n, bool needs_movement) {
  // Loads through store.LoadEvent, not LoadNewEvent.
  program.store.LoadEvent(n);
  const EventRecord& event = program.store.Events(n);
  std::string problem;
  // Checks in order: empty slot, control event, then no movement. The last check applies only when
  // needs_movement is true, which movement-cards passes and movement does not.
  if (event.SlotNumber == 0) {
    problem = "Event " + std::to_string(n) + " is not in use";
  } else if (event.IsControlEvent()) {
    problem = "Event " + std::to_string(n) + " is a multi-section or multi-session event";
  } else if (needs_movement && event.EventKind == kKindNoMovement) {
    problem = "Event " + std::to_string(n) + " has no movement";
  }
  if (problem.empty()) return true;
  std::cerr << problem << '\n';
  return false;
}

// The row the options ask for, and its position in the list (0 when not listed).
std::pair<std::vector<MovementRow>, int> FindRow(Program& program, const Arguments& args,
                                                 int teams) {
  const std::optional<std::string> library = args.Optional("library");
  const bool scorebreak = args.Optional("scorebreak").has_value();
  // Counts how many of the three choices were given. More than one is an error, and none means the
  // standard row.
  if (static_cast<int>(args.Flag("standard")) + static_cast<int>(scorebreak) +
          static_cast<int>(library.has_value()) >
      1) {
    throw UsageError{"choose one of --standard, --scorebreak and --library"};
  }
  if (args.Flag("club-library") && !library) throw UsageError{"--club-library needs --library"};

  if (!library) {
    // Without --library, the first row of the wanted kind in the StandardClub listing is chosen.
    // Its position is 1-based, so a match at rows[0] gives 1.
    const RowKind wanted = scorebreak ? RowKind::ScoreBreak : RowKind::Standard;
    std::vector<MovementRow> rows =
        ListMovements(program.paths, program.settings, teams, ListOption::StandardClub);
    for (std::size_t k = 0; k < rows.size(); ++k) {
      if (rows[k].row_kind == wanted) return {rows, static_cast<int>(k + 1)};
    }
    return {rows, 0};
  }
  // The library index must be in 1 to 9999.
  const int index = NumberIn(*library, 1, 9999, "--library");
  // supplied is true unless --club-library is given. For example, "--library 12" looks for
  // supplied row 12 first in the Standard list, then in the Special list.
  const bool supplied = !args.Flag("club-library");
  // A movement for special tournaments is only listed under its own choice.
  for (const ListOption option :
       {supplied ? ListOption::Standard : ListOption::Club, ListOption::Special}) {
    std::vector<MovementRow> rows = ListMovements(program.paths, program.settings, teams, option);
    for (std::size_t k = 0; k < rows.size(); ++k) {
      if (rows[k].row_kind == RowKind::Library && rows[k].index == index &&
          rows[k].supplied == supplied) {
        return {rows, static_cast<int>(k + 1)};
      }
    }
  }
  // No match gives an empty list and 0, which the caller reports as no such movement.
  return {{}, 0};
}

// Does nothing unless the flag was given. A flag given for a movement where its option is disabled
// throws instead of being ignored.
void ApplyOption(const Arguments& args, const std::string& flag, bool enabled, bool& option) {
  if (!args.Flag(flag)) return;
  if (!enabled) throw UsageError{"--" + flag + " is not available for this movement"};
  option = true;
}

// The screen's steps: list, click the row, adjust the setup, OK.
int ChooseAndSave(Program& program, const Arguments& args, int n, MovementChoices& choices,
                  int boards) {
  const auto& words = args.words;
  const bool scorebreak = args.Optional("scorebreak").has_value();
  if (!LoadSingleEvent(program, n, false)) return kExitFailed;
  // FindRow lists movements for choices.teams, set by SetEventMovement before this call.
  const auto [rows, position] = FindRow(program, args, choices.teams);
  if (position == 0) {
    std::cerr << "No such movement for " << choices.teams << " teams\n";
    return kExitFailed;
  }
  // The click uses the 1-based position and the row before it, so position 3 selects rows[2].
  // Boards, low board, score-break moves, rounds and flags are set after the click.
  ItemClick(choices, rows[static_cast<std::size_t>(position - 1)], position);
  choices.boards = boards;
  if (const auto low = args.Optional("low-board")) {
    choices.low_board = NumberIn(*low, kMinLowBoard, kMaxLowBoard, "--low-board");
  }
  // With "movement 4 5 --scorebreak 2", the initial move is 2 (from 1 up) and the later move is
  // words[2], which is 5 (from 0 up).
  if (scorebreak) {
    choices.initial_move = NumberIn(*args.Optional("scorebreak"), 1, kMaxScoreBreakMove, "INITIAL");
    choices.later_move = NumberIn(words[2], 0, kMaxScoreBreakMove, "LATER");
    const std::string message = SetScoreBreakRounds(choices);
    // A non-empty message from SetScoreBreakRounds is shown, and the command fails before saving.
    if (!message.empty()) {
      program.dialogs.Message(message);
      return kExitFailed;
    }
  }
  if (const auto rounds = args.Optional("rounds")) {
    const int wanted = NumberIn(*rounds, 1, kMaxRounds, "--rounds");
    // A fixed movement accepts --rounds only when it equals the rounds the click set.
    if (choices.rounds_fixed && wanted != choices.rounds) {
      throw UsageError{"--rounds is fixed at " + std::to_string(choices.rounds) +
                       " for this movement"};
    }
    choices.rounds = wanted;
  }
  ApplyOption(args, "boards-down", choices.boards_down_enabled, choices.boards_down);
  ApplyOption(args, "ew-down-two", choices.ew_down_two_enabled, choices.ew_down_two);
  ApplyOption(args, "reverse", choices.reverse_enabled, choices.reverse);
  // Only a Saved outcome gives kExitOk; every other outcome fails.
  return MovementOk(program, n, choices, rows) == MovementOutcome::Saved ? kExitOk : kExitFailed;
}

int SetEventMovement(Program& program, const Arguments& args) {
  const auto& words = args.words;
  const bool scorebreak = args.Optional("scorebreak").has_value();
  // The third word exists only with --scorebreak, where it is the later move.
  if (words.size() != (scorebreak ? 3u : 2u)) {
    throw UsageError{"usage: movement N --teams T --boards B [options] (see help)"};
  }
  const int n = NumberIn(words[1], 1, kMaxEvents, "the event number");
  MovementChoices choices;
  // Teams and boards are read before the trap, so their range errors reach the caller as usage
  // errors.
  choices.teams = OptionIn(args, "teams", 2, kMaxTeams);
  const int boards = OptionIn(args, "boards", 3, kMaxBoards);

  int exit_code = kExitFailed;
  std::optional<UsageError> usage;  // a usage error must not pass for a program error
  // The trap's own result is not used: exit_code stays kExitFailed if the trap catches anything. A
  // usage error is caught inside the lambda so it never reaches the trap, and it is rethrown
  // below.
  ErrorTrap(program.dialogs, kMovementSite, [&] {
    try {
      exit_code = ChooseAndSave(program, args, n, choices, boards);
    } catch (const UsageError& error) {
      usage = error;
    }
  });
  if (usage) throw *usage;
  return exit_code;
}

int ShowMovementCards(Program& program, const Arguments& args) {
  if (args.words.size() != 2) throw UsageError{"usage: movement-cards N"};
  const int n = NumberIn(args.words[1], 1, kMaxEvents, "the event number");
  int exit_code = kExitFailed;
  ErrorTrap(program.dialogs, {"MoveCardsText", OwnerKind::Module, "pontaro"}, [&] {
    // LoadSingleEvent has already printed the reason, and exit_code stays kExitFailed.
    if (!LoadSingleEvent(program, n, true)) return;
    for (const std::string& line : MoveCardsText(EventMovement(program.store.Events(n)))) {
      std::cout << line << '\n';
    }
    exit_code = kExitOk;
  });
  return exit_code;
}

}  // namespace

int RunMovementCommand(Program& program, const Arguments& args) {
  // Any first word other than "movement-cards" is handled as movement.
  if (args.words[0] == "movement-cards") return ShowMovementCards(program, args);
  return SetEventMovement(program, args);
}

}  // namespace pontaro
