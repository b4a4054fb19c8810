/*
 * Keeps a user movement being built one table card at a time, and converts between its stored
 * numbers and the text rows a card grid shows. SetupMoveCard sizes the movement and selects table
 * 1. DisplayMoveCard turns the selected table's stored NS, EW and set numbers into rows, and
 * StoreMoveCard checks edited rows and writes them back to that same table. GetDisplay and
 * GetIndex convert a set number to and from its box text, while FillTeams and FillSets compute a
 * whole column from its round-1 value. A nonzero displayed_table_ is what marks the editor as set
 * up.
 */
#include "setup/movement_editor.h"

#include "base/text.h"

namespace pontaro {
namespace {

constexpr std::string_view kSetLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// A team cell longer than this is refused before any number is read from it.
constexpr std::size_t kMaxTeamCellWidth = 4;

std::string N(int value) {
  return std::to_string(value);
}

std::string TeamCell(int team) {
  return team == 0 ? std::string() : N(team);
}

// Wraps a position counted from 0 into 1..count.
int Wrap(int position, int count) {
  // Example: Wrap(-1, 5) is ((-1 % 5) + 5) % 5 + 1 = 5, so counting down past position 0 continues
  // at the top; the added count keeps negative remainders in range. count must not be 0.
  return ((position % count) + count) % count + 1;
}

}  // namespace

void MovementEditor::ResetMoveDetails() {
  // A displayed_table_ of 0 makes IsSetUp false, so StoreMoveCard refuses until SetupMoveCard runs
  // again.
  movement_ = Movement{};
  sets_ = 0;
  displayed_table_ = 0;
}

std::string MovementEditor::SetupMoveCard(const MovementSetup& setup) {
  if (setup.tables == 0 || setup.sets == 0 || setup.set_size == 0 || setup.rounds == 0) {
    return "Tables/Boards/Sets/Rounds must be specified";
  }
  // Boards are sets times set size: 8 sets of 3 need 24 boards.
  if (setup.sets * setup.set_size > kMaxBoards) {
    return "Number of required Boards > " + N(kMaxBoards);
  }
  movement_.kind = kKindUserMovement;
  movement_.teams = setup.tables;
  movement_.set_size = setup.set_size;
  movement_.boards = setup.sets * setup.set_size;
  movement_.rounds = setup.rounds;
  movement_.low_board = 1;
  sets_ = setup.sets;
  // Selecting table 1 is what makes IsSetUp true.
  displayed_table_ = 1;
  return "";
}

std::vector<CardRow> MovementEditor::DisplayMoveCard(bool set_letters) const {
  std::vector<CardRow> rows;
  for (int round = 1; round <= movement_.rounds; ++round) {
    const MoveCards& cards = movement_.cards;
    // Card slot 1 is NS, 2 is EW and 3 is the set; a stored 0 shows as an empty cell.
    rows.push_back({TeamCell(cards.MoveCard(1, round, displayed_table_)),
                    TeamCell(cards.MoveCard(2, round, displayed_table_)),
                    GetDisplay(cards.MoveCard(3, round, displayed_table_), set_letters)});
  }
  return rows;
}

std::string MovementEditor::StoreMoveCard(const std::vector<CardRow>& rows) {
  if (!IsSetUp()) return "Please set Movement Cards";
  const int table = displayed_table_;
  const std::string at_table = " at Table " + N(table);
  for (int round = 1; round <= movement_.rounds; ++round) {
    // The round is zeroed before its row is checked, so a refused round stays empty while earlier
    // rounds keep what was just stored.
    for (int k = 1; k <= 3; ++k) movement_.cards.MoveCard(k, round, table) = 0;
    const CardRow empty;
    const CardRow& row =
        round <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(round - 1)] : empty;
    const std::string at_round = at_table + " Round " + N(round);
    for (const std::string* cell : {&row.ns, &row.ew}) {
      if (cell->size() > kMaxTeamCellWidth) return "Invalid Team " + *cell + at_round;
    }
    int teams[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
      const std::string& cell = side == 0 ? row.ns : row.ew;
      const std::optional<int> team = ToInt(cell);
      if (!team) return "Non-Numeric Team " + cell + at_table;
      teams[side] = *team;
    }
    for (const int team : teams) {
      if (team <= 0) return "Negative/Zero Team " + N(team) + at_round;
      if (team > movement_.teams) return "Too Large Team " + N(team) + at_round;
    }
    movement_.cards.MoveCard(1, round, table) = static_cast<int16_t>(teams[0]);
    movement_.cards.MoveCard(2, round, table) = static_cast<int16_t>(teams[1]);
    // The set text goes through GetIndex, so text it cannot read is stored as set 0.
    movement_.cards.MoveCard(3, round, table) = static_cast<int16_t>(GetIndex(row.set));
  }
  return "";
}

void MovementEditor::SwitchTeams(std::vector<CardRow>& rows) {
  for (CardRow& row : rows) std::swap(row.ns, row.ew);
}

std::string MovementEditor::GetDisplay(int set, bool set_letters) const {
  if (set == 0) return "";
  if (!set_letters) {
    // Boards of set n run from (n-1)*size+1 to n*size: set 2 of size 4 shows "5-8".
    return N((set - 1) * movement_.set_size + 1) + "-" + N(set * movement_.set_size);
  }
  // Letters are used only while every set of the movement has one; with more sets, every set is
  // shown by number.
  if (sets_ <= static_cast<int>(kSetLetters.size())) {
    return std::string("Set ") + kSetLetters[static_cast<std::size_t>(set - 1)];
  }
  return "Set " + N(set);
}

int MovementEditor::GetIndex(const std::string& text) const {
  const std::string cell = Trim(text);
  if (cell.empty()) return 0;
  if (!cell.starts_with("Set")) {
    const std::size_t dash = cell.find('-');
    if (dash == std::string::npos || movement_.set_size == 0) return 0;
    // Only the number after the dash is read, divided by the set size: "5-8" with size 4 gives 8 /
    // 4 = 2.
    return ToInt(cell.substr(dash + 1)).value_or(0) / movement_.set_size;
  }
  const std::string name = Trim(cell.substr(3));
  // After "Set", a number is taken as is and a single letter by its alphabet position, so "Set B"
  // gives 2; anything else gives 0.
  if (const std::optional<int> number = ToInt(name)) return *number;
  if (name.size() != 1) return 0;
  const std::size_t letter = kSetLetters.find(name[0]);
  return letter == std::string_view::npos ? 0 : static_cast<int>(letter) + 1;
}

std::string MovementEditor::CheckFirstTeam(const std::string& text) const {
  const std::optional<int> team = ToInt(text);
  if (team && *team >= 1 && *team <= movement_.teams) return "";
  return "Invalid Entry - must be between 1 and " + N(movement_.teams);
}

std::vector<int> MovementEditor::FillTeams(int first, AutoNumber choice) const {
  std::vector<int> teams;
  for (int round = 1; round <= movement_.rounds; ++round) {
    const int step = round - 1;
    switch (choice) {
      case AutoNumber::Up:
        // Up steps one team per round and wraps: first 4 of 5 teams gives 4, 5, 1, 2, and so on.
        teams.push_back(Wrap(first - 1 + step, movement_.teams));
        break;
      case AutoNumber::Down:
        // Down steps back one team per round: first 2 of 5 teams gives 2, 1, 5, 4, and so on.
        teams.push_back(Wrap(first - 1 - step, movement_.teams));
        break;
      case AutoNumber::Copy:
      case AutoNumber::None:
        teams.push_back(first);
        break;
    }
  }
  return teams;
}

std::vector<int> MovementEditor::FillSets(int first) const {
  std::vector<int> sets;
  for (int round = 1; round <= movement_.rounds; ++round) {
    // Sets climb by one per round and wrap after sets_: first 3 of 3 sets gives 3, 1, 2.
    sets.push_back(Wrap(first - 1 + round - 1, sets_));
  }
  return sets;
}

}  // namespace pontaro
