/*
 * Builds an event's movement, meaning which teams meet at each table in each round and which board
 * set they play. ListMovements offers generated Standard and ScoreBreak rows plus matching library
 * rows. ItemClick fills in defaults for the chosen row. MovementOk then runs SetMovement, which
 * either generates cards (CreateMoveCards) or copies them from a library (ReadMoveCards), and
 * derives every board's result lines with SetScoreArray. Only after that does it ask for
 * confirmation and let WriteMovement replace the event's results. EventMovement reads the stored
 * cards back, and CheckTeamsPlay tests whether opponents meet in both directions.
 */
#include "setup/movement.h"

#include <algorithm>

#include "base/file_helpers.h"
#include "base/text.h"
#include "platform/error_trap.h"
#include "setup/movement_library.h"

namespace pontaro {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSettingsSection = "Select Movement";
// The array position equals the ListOption value: Standard 0, StandardClub 1, Club 2, Special 3.
constexpr const char* kOptionKeys[] = {"optStandard", "optStandardClub", "optClub", "optSpecial"};

std::string N(int value) {
  return std::to_string(value);
}

// Boards of the standard movement: small fields play more boards per team.
int StandardBoards(int teams) {
  switch (teams) {
    case 3:
      return 24;
    case 4:
      return 24;
    case 5:
      return 25;
    case 6:
      return 30;
    case 7:
      return 28;
    case 8:
      return 32;
    case 9:
      return 27;
    case 10:
      return 30;
    case 11:
      return 22;
    // Fields of twelve to twenty-five teams play two boards per team (for example 20 teams give 40
    // boards), and larger fields play one (30 teams give 30).
    default:
      return teams <= 25 ? 2 * teams : teams;
  }
}

// One band of team counts, up to max_teams. initial and later are the East-West move distances
// before and after the break.
struct ScoreBreakDefault {
  int max_teams;
  int boards_per_team;
  int initial;
  int later;
};

// Boards per team and the two moves, by team count.
constexpr ScoreBreakDefault kScoreBreakDefaults[] = {
    {4, 6, 1, 0}, {6, 5, 1, 2}, {8, 4, 2, 3}, {10, 3, 4, 3}, {12, 3, 4, 5}, {25, 2, 6, 5},
};

}  // namespace

// Reads only keys 1 to 3, in order, and the first "True" wins. Standard needs no key because it is
// the fallback.
ListOption RestoreListOption(SettingsStore& settings) {
  for (int k = 1; k < 4; ++k) {
    if (ToBool(settings.Get("TS", kSettingsSection, kOptionKeys[k], "False"))) {
      return static_cast<ListOption>(k);
    }
  }
  return ListOption::Standard;
}

std::vector<MovementRow> ListMovements(const ProgramPaths& paths, SettingsStore& settings,
                                       int teams, ListOption option) {
  std::vector<MovementRow> rows;
  if (option == ListOption::Standard || option == ListOption::StandardClub) {
    // The generated row depends on parity: odd teams get American Whist, even teams get Stagger.
    if (teams < 32) {
      MovementRow row;
      row.row_kind = RowKind::Standard;
      row.tables = teams;
      if (teams % 2 == 1) {
        row.ref = "M134";
        row.description = "Odd Tables - American Whist, Tables In Single Line";
      } else {
        row.ref = "M137";
        row.description = "Even Tables - Stagger, Tables in Parallel Lines";
      }
      rows.push_back(row);
    }
    if (teams > 2) {
      MovementRow row;
      row.row_kind = RowKind::ScoreBreak;
      row.tables = teams;
      row.ref = "M135";
      row.description = "ScoreBreak, Tables in Single line, User specified start move.";
      rows.push_back(row);
    }
  }

  // Standard reads only the supplied library and Club only the club one, while StandardClub and
  // Special read both. Special lists only rows flagged special, and every other option lists only
  // rows that are not.
  const bool read_supplied = option != ListOption::Club;
  const bool read_club = option != ListOption::Standard;
  const bool special = option == ListOption::Special;
  for (const bool supplied : {true, false}) {
    if (supplied ? !read_supplied : !read_club) continue;
    const fs::path& file = LibraryFile(paths, supplied);
    CreateEmptyWhenMissing(file);
    const std::vector<LibraryMovement> library = ReadMovementLibrary(file);
    for (std::size_t k = 0; k < library.size(); ++k) {
      const LibraryMovement& movement = library[k];
      if (movement.tables != teams || movement.special != special) continue;
      MovementRow row;
      row.row_kind = RowKind::Library;
      row.tables = movement.tables;
      // Ordinal from 1 within its own file, which ReadMoveFile later uses to find the movement
      // again.
      row.index = static_cast<int>(k + 1);
      row.boards = movement.boards;
      row.set_size = movement.set_size;
      row.rounds = movement.rounds;
      row.kind = movement.kind;
      row.supplied = supplied;
      row.ref = movement.ref;
      row.description = movement.description;
      rows.push_back(row);
    }
  }

  // Leaves exactly one key "True", whether or not any rows were found.
  for (int k = 0; k < 4; ++k) {
    settings.Set("TS", kSettingsSection, kOptionKeys[k],
                 static_cast<int>(option) == k ? "True" : "False");
  }
  return rows;
}

// Rounds a move distance up to an even number: 3 gives 4, 4 stays 4, and 0 gives 0.
int ScoreBreakMoveRounds(int move) {
  return move + move % 2;
}

// For example, moves 6 and 5 give 6 + 6 = 12 rounds. An empty string means the total fits.
std::string SetScoreBreakRounds(MovementChoices& choices) {
  choices.initial_rounds = ScoreBreakMoveRounds(choices.initial_move);
  choices.later_rounds = ScoreBreakMoveRounds(choices.later_move);
  const int total = choices.initial_rounds + choices.later_rounds;
  if (total > kMaxRounds) {
    choices.rounds = 0;
    return "Error: No of Rounds > " + N(kMaxRounds);
  }
  choices.rounds = total;
  return "";
}

// Clears every earlier choice except teams, so no option from a previously clicked row carries
// over.
void ItemClick(MovementChoices& choices, const MovementRow& row, int selected_row) {
  const int teams = choices.teams;
  choices.selected_row = selected_row;
  choices.boards = 0;
  choices.rounds = 0;
  choices.low_board = kMinLowBoard;
  choices.boards_down = choices.ew_down_two = choices.reverse = false;
  choices.boards_down_enabled = choices.ew_down_two_enabled = choices.reverse_enabled = false;
  choices.rounds_fixed = false;
  choices.scorebreak_shown = false;
  choices.initial_move = choices.later_move = 0;
  choices.initial_rounds = choices.later_rounds = 0;

  switch (row.row_kind) {
    case RowKind::Library:
      choices.kind = row.kind;
      choices.boards = row.boards;
      choices.rounds = row.rounds;
      break;
    case RowKind::Standard:
      choices.boards_down_enabled = true;
      choices.reverse_enabled = true;
      choices.boards = StandardBoards(teams);
      choices.rounds = teams - 1;
      // Odd fields play American Whist over all teams − 1 rounds, which are locked. For example, 7
      // teams give 28 boards in 6 rounds. Even fields use Stagger and may change rounds and EW
      // down two.
      if (teams % 2 == 1) {
        choices.kind = kKindAmericanWhist;
        choices.rounds_fixed = true;
      } else {
        choices.kind = kKindStagger;
        choices.ew_down_two_enabled = true;
      }
      break;
    case RowKind::ScoreBreak: {
      choices.kind = kKindScoreBreak;
      choices.rounds_fixed = true;
      choices.scorebreak_shown = true;
      ScoreBreakDefault chosen{0, 1, 6, 5};  // above 25 teams: one board per team
      // The table is sorted by max_teams, so the first band that fits wins. For example, 7 teams
      // pick {8,4,2,3}: 28 boards, moves 2 and 3, which give 2 + 4 = 6 rounds.
      for (const ScoreBreakDefault& entry : kScoreBreakDefaults) {
        if (teams <= entry.max_teams) {
          chosen = entry;
          break;
        }
      }
      choices.boards = chosen.boards_per_team * teams;
      choices.initial_move = chosen.initial;
      choices.later_move = chosen.later;
      // The message is dropped here. When the total is too large, rounds becomes 0 and
      // CreateMoveCards refuses it later.
      SetScoreBreakRounds(choices);
      break;
    }
  }
}

std::string CreateMoveCards(const MovementChoices& choices, Movement& movement) {
  const int kind = choices.kind;
  const int teams = choices.teams;
  const int boards = choices.boards;
  int rounds = choices.rounds;
  const int low = choices.low_board;
  if (teams <= 0 || boards <= 0 || rounds <= 0) return "Please Specify Teams/Boards/Rounds";
  if (boards % teams != 0) return "Boards must be multiple of Teams";
  // Stagger is exempt here because its round counts are checked just below.
  if (kind != kKindStagger && rounds % 2 != 0) return "Number of Rounds must be an even number";
  if (kind == kKindStagger) {
    // A Stagger plays a full teams − 1 rounds or one half. For example, 8 teams allow 7 or 4
    // rounds, or 3 with EW down two.
    const bool fits = rounds == teams - 1 || (!choices.ew_down_two && rounds == teams / 2) ||
                      (choices.ew_down_two && rounds == teams / 2 - 1);
    if (!fits) return "Incompatible Number of Rounds";
  }
  if (rounds >= teams) return "Number of Rounds must be less than Number of Teams";
  if (rounds > kMaxRounds) return "Number of Rounds must not be more than " + N(kMaxRounds);
  // When there is a later phase, the two move distances must add up to an odd number.
  if (kind == kKindScoreBreak && choices.later_rounds != 0 &&
      (choices.initial_move + choices.later_move) % 2 == 0) {
    return "Moves before/after break must be Odd/Even combination";
  }
  // boards + low − 1 is the highest board number in play.
  if (boards + low - 1 > kMaxBoards) return "Lowest Board + Board too large";

  // The defaults are American Whist: one phase covering all rounds, with East-West starting 2
  // tables down and board sets 1..teams.
  int first_phase = rounds;
  int shift_first = -2;
  int shift_later = 0;
  int sets_in_use = teams;
  if (kind == kKindScoreBreak) {
    first_phase = choices.initial_rounds;
    rounds = choices.initial_rounds + choices.later_rounds;
    shift_first = choices.initial_move;
    shift_later = choices.later_move;
  } else if (kind == kKindStagger) {
    // A Stagger first plays board sets 1..teams/2, and the other half of the sets comes into use
    // after the break.
    first_phase = choices.ew_down_two ? teams / 2 - 1 : teams / 2;
    shift_first = choices.ew_down_two ? -2 : -1;
    shift_later = choices.ew_down_two ? -1 : -2;
    sets_in_use = teams / 2;
  }
  if (choices.reverse) {
    shift_first = -shift_first;
    shift_later = -shift_later;
  }

  // The East-West team at table 1 for a shift of d tables.
  auto first_east_west = [teams](int d) {
    // Turns the shift into the team number and wraps it into 1..teams. For 7 teams, d = −2 gives 3
    // and d = 2 gives 6.
    const int n = d < 1 ? 1 - d : teams - d + 1;
    return ((n - 1) % teams + teams) % teams + 1;
  };
  int lowest_set = 1;
  int ew = first_east_west(shift_first);
  // Boards down 1 starts table 1 on set 2, but falls back to the lowest set when only one set is
  // in use.
  int set = choices.boards_down ? 2 : 1;
  if (set > sets_in_use) set = lowest_set;

  // Between rounds, the East-West team at table 1 moves two along, wrapping within teams, and the
  // set moves one along within lowest_set..sets_in_use. Reverse runs both the other way.
  auto move = [&] {
    if (!choices.reverse) {
      ew += 2;
      if (ew > teams) ew -= teams;
      if (++set > sets_in_use) set = lowest_set;
    } else {
      ew -= 2;
      if (ew < 1) ew += teams;
      if (--set < lowest_set) set = sets_in_use;
    }
  };
  // The later move replaces whatever value move() just produced. A Stagger also switches to the
  // upper half of the sets.
  auto change_at_break = [&] {
    if (kind == kKindStagger) {
      lowest_set = teams / 2 + 1;
      sets_in_use = teams;
      set = lowest_set;
    }
    ew = first_east_west(shift_later);
  };

  // Resets the output so no card from an earlier build survives.
  movement = Movement{};
  movement.kind = kind;
  movement.teams = teams;
  movement.boards = boards;
  movement.rounds = rounds;
  movement.set_size = boards / teams;
  movement.low_board = low;
  // When the first phase has no rounds, the later layout applies from round 1.
  if (first_phase == 0) change_at_break();
  for (int round = 1; round <= rounds; ++round) {
    int table_ew = ew;
    int table_set = set;
    // Table t gets North-South team t, East-West ew + t − 1, and set set + t − 1, each wrapped.
    // For 7 teams in round 1 (ew 3, set 1), table 1 is 1 v 3 on set 1 and table 6 is 6 v 1 on set
    // 6. Later rounds start at ew 5, 7, 2, 4, 6.
    for (int table = 1; table <= teams; ++table) {
      movement.cards.MoveCard(1, round, table) = static_cast<int16_t>(table);
      movement.cards.MoveCard(2, round, table) = static_cast<int16_t>(table_ew);
      movement.cards.MoveCard(3, round, table) = static_cast<int16_t>(table_set);
      table_ew = table_ew == teams ? 1 : table_ew + 1;
      table_set = table_set == sets_in_use ? lowest_set : table_set + 1;
    }
    move();
    // East-West 1 would sit against its own North-South team: skip that round.
    if (ew == 1) move();
    // The break takes effect after round first_phase, so the next round already uses the later
    // layout.
    if (round == first_phase) change_at_break();
  }
  return "";
}

std::string ReadMoveCards(const MovementChoices& choices, const MovementRow& row,
                          const ProgramPaths& paths, Movement& movement) {
  if (choices.teams <= 0 || choices.boards <= 0 || choices.rounds <= 0) {
    return "Please Specify Teams/Boards/Rounds";
  }
  LibraryMovement library;
  const std::string message = ReadMoveFile(row.index, row.supplied, paths, library);
  if (!message.empty()) return message;

  // Board sets of the library movement. For example, 24 boards in 3-board sets make 8 sets.
  const int sets = library.boards / library.set_size;
  if (sets <= 0 || choices.boards % sets != 0) {
    std::string text = "Please set valid Number of Boards ";
    // Lists every board count from 10 to kMaxBoards that divides evenly into the sets.
    for (int boards = 10; boards <= kMaxBoards; ++boards) {
      if (sets > 0 && boards % sets == 0) text += N(boards) + " ";
    }
    return text;
  }
  if (choices.low_board + choices.boards > kMaxBoards + 1) {
    return "Lowest Board + Number of Boards too large";
  }
  // A library movement may be cut to fewer rounds but never extended.
  if (choices.rounds > library.rounds) return "Max Rounds in movement is " + N(library.rounds);

  movement = Movement{};
  movement.kind = library.kind;
  movement.teams = library.tables;
  movement.boards = choices.boards;
  // Keeps the library's number of sets and rescales their size. For example, 8 sets and 16 chosen
  // boards give 2 boards per set.
  movement.set_size = choices.boards / sets;
  movement.rounds = choices.rounds;
  movement.low_board = choices.low_board;
  for (int round = 1; round <= movement.rounds; ++round) {
    for (int table = 1; table <= movement.teams; ++table) {
      for (int k = 1; k <= 3; ++k) {
        movement.cards.MoveCard(k, round, table) = library.cards.MoveCard(k, round, table);
      }
    }
  }
  return "";
}

std::string SetScoreArray(const Movement& movement, ResultTemplate& result_lines) {
  // Every line starts as "not entered" with no teams, and every board count starts at 0.
  for (ResultLine& line : result_lines.lines.lines) line = ResultLine{0, 0, kScoreNotEntered, {}};
  result_lines.count.Fill(0);
  for (int round = 1; round <= movement.rounds; ++round) {
    for (int table = 1; table <= movement.teams; ++table) {
      const int set = movement.cards.MoveCard(3, round, table);
      // A set of 0 marks an empty card, which means no play at that table in that round.
      if (set == 0) continue;
      for (int position = 1; position <= movement.set_size; ++position) {
        // Set s covers set_size consecutive boards from (s − 1) × set_size + low. For example, set
        // 3, size 4 and low 1 give boards 9 to 12.
        const int board = (set - 1) * movement.set_size + movement.low_board + position - 1;
        int16_t& count = result_lines.count(board);
        if (count >= kMaxLinesPerBoard) return "Too many entries on board " + N(board);
        ++count;
        // Board counts start at 1, so the new count is also the index of the line it fills.
        ResultLine& line = result_lines.lines.Result(board, count);
        line.NSTeam = movement.cards.MoveCard(1, round, table);
        line.EWTeam = movement.cards.MoveCard(2, round, table);
      }
    }
  }
  return "";
}

std::string SetMovement(const MovementChoices& choices, const std::vector<MovementRow>& rows,
                        const ProgramPaths& paths, Movement& movement,
                        ResultTemplate& result_lines) {
  // selected_row counts list rows from 1.
  if (choices.selected_row < 1 || choices.selected_row > static_cast<int>(rows.size())) {
    return "Please select a Movement";
  }
  const MovementRow& row = rows[static_cast<std::size_t>(choices.selected_row - 1)];
  const std::string message = row.row_kind == RowKind::Library
                                  ? ReadMoveCards(choices, row, paths, movement)
                                  : CreateMoveCards(choices, movement);
  if (!message.empty()) return message;
  return SetScoreArray(movement, result_lines);
}

std::string MovementConfirmText(const MovementChoices& choices, const Movement& movement) {
  std::string text = "Please confirm the Movement:\n\n";
  text += "- " + N(movement.teams) + " Tables \n";
  text += "- " + N(movement.rounds) + " x " + N(movement.set_size) + "-board Rounds \n";
  text += "- Boards " + N(movement.low_board) + " to " +
          N(movement.boards + movement.low_board - 1) + " in play";
  if (choices.boards_down) text += "\n- Boards down 1 table at start";
  if (choices.ew_down_two) text += "\n- EW down 2 tables at start";
  if (choices.reverse) text += "\n- Reverse Moves, EW Up 2 tables";
  if (choices.kind == kKindScoreBreak) {
    text += "\n- Up " + N(choices.initial_move) + ", play " + N(choices.initial_rounds) + " rounds";
    text += "\n- Up " + N(choices.later_move) + ", play " + N(choices.later_rounds) + " rounds";
  }
  text += "\n\nWARNING: All previous results will be deleted!";
  return text;
}

void WriteMovement(const MovementChoices& choices, const Movement& movement,
                   const ResultTemplate& result_lines, EventRecord& event, BoardsRecord& boards,
                   ContractsRecord& contracts) {
  event.EventKind = static_cast<uint8_t>(movement.kind);
  event.MovementIndex = static_cast<uint8_t>(choices.selected_row);
  event.BoardsDownAtStart = choices.boards_down ? 1 : 0;
  event.EWDownTwoAtStart = choices.ew_down_two ? 1 : 0;
  event.ReverseMoves = choices.reverse ? 1 : 0;
  // List positions: "Up 1" is the first initial move, "Up 0" the first later one.
  event.InitialMoveChoice =
      static_cast<int16_t>(choices.initial_move > 0 ? choices.initial_move - 1 : 0);
  // Stored as-is because the later list starts at "Up 0".
  event.AfterBreakMoveChoice = static_cast<int16_t>(choices.later_move);
  event.Teams = static_cast<int16_t>(movement.teams);
  event.HighBoard = static_cast<int16_t>(movement.boards + movement.low_board - 1);
  event.Rounds = static_cast<uint8_t>(movement.rounds);
  event.BoardsPerRound = static_cast<uint8_t>(movement.set_size);
  event.LowBoard = static_cast<uint8_t>(movement.low_board);
  // Cards of an earlier, larger movement must not linger beyond the new one.
  event.Movement.Fill(0);
  // The event array is indexed (table, round, k), the reverse of the MoveCard order.
  for (int table = 1; table <= movement.teams; ++table) {
    for (int round = 1; round <= movement.rounds; ++round) {
      for (int k = 1; k <= 3; ++k) {
        event.Movement(table, round, k) =
            static_cast<uint8_t>(movement.cards.MoveCard(k, round, table));
      }
    }
  }
  for (int board = 1; board <= kMaxBoards; ++board) {
    event.ResultsPerBoard(board) = result_lines.count(board);
  }
  event.ScoresEntered.Fill(0);
  // Replacing the boards record with the template wipes every earlier score.
  boards = result_lines.lines;
  contracts = ContractsRecord{};
  // Every contract line gets a blank declarer character, not zero.
  for (ContractLine& line : contracts.lines) line.Declarer = ' ';
}

MovementOutcome MovementOk(Program& program, int n, const MovementChoices& choices,
                           const std::vector<MovementRow>& rows) {
  Movement movement;
  ResultTemplate result_lines;
  // Builds and checks before asking, so a refused movement never shows the deletion warning.
  const std::string message = SetMovement(choices, rows, program.paths, movement, result_lines);
  if (!message.empty()) {
    program.dialogs.Message(message);
    return MovementOutcome::Refused;
  }
  if (program.dialogs.Ask(MovementConfirmText(choices, movement), true, Icon::Question) !=
      Answer::Yes) {
    return MovementOutcome::Cancelled;
  }
  EventStore& store = program.store;
  // Runs only after "Yes", and the backup is taken from the newly written event.
  WriteMovement(choices, movement, result_lines, store.Events(n), store.Boards(n),
                store.Contracts(n));
  store.BackupEvent(n);
  return MovementOutcome::Saved;
}

Movement EventMovement(const EventRecord& event) {
  Movement movement;
  movement.kind = event.EventKind;
  movement.teams = event.Teams;
  movement.rounds = event.Rounds;
  movement.set_size = event.BoardsPerRound;
  movement.low_board = event.LowBoard;
  // For example, boards 5 to 32 give 28 boards.
  movement.boards = event.HighBoard - event.LowBoard + 1;
  // Limits copying to the size of the cards array, whatever counts the record holds.
  for (int table = 1; table <= std::min<int>(movement.teams, kMaxTeams); ++table) {
    for (int round = 1; round <= std::min<int>(movement.rounds, kMaxRounds); ++round) {
      for (int k = 1; k <= 3; ++k) {
        movement.cards.MoveCard(k, round, table) = event.Movement(table, round, k);
      }
    }
  }
  return movement;
}

std::string CheckBoard(const ResultTemplate& result_lines, int board, int teams,
                       bool cross_section) {
  // opponent[ns] holds the East-West team faced by North-South team ns on this board, and sat_ew
  // marks teams already seated East-West. Each team may appear at most once in each direction.
  std::vector<int> opponent(static_cast<std::size_t>(teams) + 1, 0);
  std::vector<bool> sat_ew(static_cast<std::size_t>(teams) + 1, false);
  for (int k = 1; k <= result_lines.count(board); ++k) {
    const ResultLine& line = result_lines.lines.Result(board, k);
    const int ns = line.NSTeam;
    const int ew = line.EWTeam;
    // Rejects zero as well as negative team numbers.
    if (ns <= 0 || ew <= 0) return "Negative Team Number";
    if (ns > teams || ew > teams) return "Team Number Too Large";
    if (opponent[static_cast<std::size_t>(ns)] != 0)
      return "Duplicated Team Number " + N(ns) + " NS";
    if (sat_ew[static_cast<std::size_t>(ew)]) return "Duplicated Team Number " + N(ew) + " EW";
    opponent[static_cast<std::size_t>(ns)] = ew;
    sat_ew[static_cast<std::size_t>(ew)] = true;
  }
  if (cross_section) return "";
  for (int j = 1; j <= teams; ++j) {
    const int k = opponent[static_cast<std::size_t>(j)];
    if (k != 0 && opponent[static_cast<std::size_t>(k)] != j) {
      return "Team " + N(k) + " v " + N(j) + " missing";
    }
  }
  return "";
}

std::string CheckTeamsPlay(const Movement& movement, bool cross_section) {
  Movement from_first_board = movement;
  // Numbering boards from 1 makes each set start at 1 + a multiple of set_size.
  from_first_board.low_board = 1;
  ResultTemplate result_lines;
  const std::string message = SetScoreArray(from_first_board, result_lines);
  if (!message.empty()) return message;
  // Checks only the first board of each set, because every board of a set gets the same lines. For
  // a set size of 4, that means boards 1, 5, 9 and so on.
  for (int board = 1; board <= movement.boards; board += movement.set_size) {
    const std::string problem = CheckBoard(result_lines, board, movement.teams, cross_section);
    if (!problem.empty()) return problem + " on Board " + N(board);
  }
  return "";
}

}  // namespace pontaro
