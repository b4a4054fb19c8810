#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/program.h"
#include "store/array1.h"
#include "store/boards_record.h"
#include "store/event_record.h"

namespace pontaro {

// Movement kinds the generator produces; a library movement brings its own number.
inline constexpr int kKindAmericanWhist = 5;
inline constexpr int kKindScoreBreak = 6;
inline constexpr int kKindStagger = 7;

inline constexpr int kMaxScoreBreakMove = 18;
inline constexpr int kMinLowBoard = 1;
inline constexpr int kMaxLowBoard = 40;

// MoveCard(k, round, table): k = 1 North-South team, 2 East-West team, 3 board set;
// 0 means empty.
class MoveCards {
 public:
  int16_t& MoveCard(int k, int round, int table) { return cards_(k, round, table); }
  int16_t MoveCard(int k, int round, int table) const { return cards_(k, round, table); }
  void Clear() { cards_.Fill(0); }
  bool operator==(const MoveCards&) const = default;

 private:
  Array1<int16_t, 3, kMaxRounds, kMaxTeams> cards_;
};

// A movement as the event plays it: teams = tables.
struct Movement {
  int kind = 0;
  int teams = 0;
  int boards = 0;
  int rounds = 0;
  int set_size = 0;
  int low_board = 1;
  MoveCards cards;
};

// Result lines every board gets from a movement, all "not entered" (score 1).
struct ResultTemplate {
  BoardsRecord lines;
  Array1<int16_t, kMaxBoards> count;
};

// The list choices of the movement screen.
enum class ListOption { Standard, StandardClub, Club, Special };

enum class RowKind { Standard, ScoreBreak, Library };

// One row of the "Preset Movements" list.
struct MovementRow {
  RowKind row_kind = RowKind::Library;
  int tables = 0;
  int index = 0;  // ordinal in its library file; 0 for generated rows
  int boards = 0;
  int set_size = 0;
  int rounds = 0;
  int kind = 0;  // movement kind from the library header
  bool supplied = true;
  std::string ref;
  std::string description;
};

// What the movement screen holds; the screen only fills this in.
struct MovementChoices {
  int teams = 0;   // 0 = not chosen
  int boards = 0;  // 0 = not chosen
  int rounds = 0;  // 0 = not chosen
  int low_board = 0;
  ListOption list_option = ListOption::Standard;
  int selected_row = 0;  // position in the list from 1; 0 = nothing selected
  int kind = 0;

  bool boards_down = false;
  bool ew_down_two = false;
  bool reverse = false;
  bool boards_down_enabled = false;
  bool ew_down_two_enabled = false;
  bool reverse_enabled = false;
  bool rounds_fixed = false;

  // ScoreBreak: the East-West moves "Up " + k before and after the break.
  bool scorebreak_shown = false;
  int initial_move = 0;  // 1..18
  int later_move = 0;    // 0..18
  int initial_rounds = 0;
  int later_rounds = 0;
};

// Restores the list choice kept in the settings (TS / Select Movement).
ListOption RestoreListOption(SettingsStore& settings);

// The rows of the "Preset Movements" list for the chosen number of teams: the
// generated rows first, then the library rows the list option asks for. Library
// files that do not exist are created empty; the list option is stored.
std::vector<MovementRow> ListMovements(const ProgramPaths& paths, SettingsStore& settings,
                                       int teams, ListOption option);

// The defaults for a row of the list (choices.teams already set).
void ItemClick(MovementChoices& choices, const MovementRow& row, int selected_row);

// Rounds a ScoreBreak move gives: its distance rounded up to an even number.
int ScoreBreakMoveRounds(int move);
// Recomputes the ScoreBreak round counts and the total; returns the error shown
// instead of the total when it is above 30 (the rounds are then unset).
std::string SetScoreBreakRounds(MovementChoices& choices);

// The generated movement of the choices (kinds 5, 6, 7). Returns the first failed
// check's message, empty when the cards were built.
std::string CreateMoveCards(const MovementChoices& choices, Movement& movement);

// The library movement of a row, fitted to the chosen boards and rounds.
std::string ReadMoveCards(const MovementChoices& choices, const MovementRow& row,
                          const ProgramPaths& paths, Movement& movement);

// The result lines of every board from the cards.
std::string SetScoreArray(const Movement& movement, ResultTemplate& result_lines);

// ReadMoveCards or CreateMoveCards for the selected row, then SetScoreArray.
std::string SetMovement(const MovementChoices& choices, const std::vector<MovementRow>& rows,
                        const ProgramPaths& paths, Movement& movement,
                        ResultTemplate& result_lines);

// The question OK asks before the movement replaces the event's results.
std::string MovementConfirmText(const MovementChoices& choices, const Movement& movement);

// Writes the movement into the event and clears all its results and contracts.
void WriteMovement(const MovementChoices& choices, const Movement& movement,
                   const ResultTemplate& result_lines, EventRecord& event, BoardsRecord& boards,
                   ContractsRecord& contracts);

enum class MovementOutcome { Refused, Cancelled, Saved };

// OK on the movement screen for event n: checks, asks, writes and saves.
MovementOutcome MovementOk(Program& program, int n, const MovementChoices& choices,
                           const std::vector<MovementRow>& rows);

// The movement stored in an event record.
Movement EventMovement(const EventRecord& event);

// Each team meets each opponent on a board in both directions, as a library
// movement must (cross_section drops the both-directions rule). Empty when it holds.
std::string CheckTeamsPlay(const Movement& movement, bool cross_section);
// The check of one board of the result lines.
std::string CheckBoard(const ResultTemplate& result_lines, int board, int teams,
                       bool cross_section);

}  // namespace pontaro
