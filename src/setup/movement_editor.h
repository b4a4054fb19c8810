#pragma once

#include <string>
#include <vector>

#include "setup/movement.h"

namespace pontaro {

inline constexpr int kMaxSetSize = 24;
inline constexpr int kMaxSets = 64;
inline constexpr int kKindUserMovement = kKindAmericanWhist;

// The four set-up lists of a new movement; 0 = not chosen.
struct MovementSetup {
  int tables = 0;
  int sets = 0;
  int set_size = 0;
  int rounds = 0;
};

// One round of a table card as the grid shows it: the teams and the set display.
struct CardRow {
  std::string ns;
  std::string ew;
  std::string set;
};

// How a column of the card fills its later rounds from round 1.
enum class AutoNumber { None, Up, Down, Copy };

// The movement being built card by card: it starts not set up (no card shown), and
// SetupMoveCard turns it to one table card at a time.
class MovementEditor {
 public:
  void ResetMoveDetails();
  // Refuses unchosen lists and more boards than a movement can hold.
  std::string SetupMoveCard(const MovementSetup& setup);

  bool IsSetUp() const { return displayed_table_ != 0; }
  int DisplayedTable() const { return displayed_table_; }
  void DisplayTable(int table) { displayed_table_ = table; }
  int NextTable() const { return displayed_table_ % movement_.teams + 1; }
  int PreviousTable() const {
    return displayed_table_ == 1 ? movement_.teams : displayed_table_ - 1;
  }
  int Sets() const { return sets_; }
  const Movement& Cards() const { return movement_; }
  // Puts a movement read for editing in place of the cards (set up beforehand).
  void TakeCards(const MoveCards& cards) { movement_.cards = cards; }

  // The rows of the displayed card: stored teams (empty for 0) and set displays.
  std::vector<CardRow> DisplayMoveCard(bool set_letters) const;
  // Stores the displayed card from its rows, round by round; the first failure stops it,
  // leaving that round cleared and the rounds before it stored.
  std::string StoreMoveCard(const std::vector<CardRow>& rows);
  // Swaps the teams of every round of the rows.
  static void SwitchTeams(std::vector<CardRow>& rows);

  // The set as the "Sets" box shows it: "first-last" or "Set " + letter or number.
  std::string GetDisplay(int set, bool set_letters) const;
  // Reads either form back; an empty cell is set 0.
  int GetIndex(const std::string& text) const;

  // A typed round-1 team: its refusal, empty when it is a team of the movement.
  std::string CheckFirstTeam(const std::string& text) const;
  // The team of each round 1..R from round 1's, as the column's choice fills them.
  std::vector<int> FillTeams(int first, AutoNumber choice) const;
  // The set of each round 1..R from round 1's: one more per round, after N comes 1.
  std::vector<int> FillSets(int first) const;

 private:
  Movement movement_;
  int sets_ = 0;
  int displayed_table_ = 0;
};

}  // namespace pontaro
