// library add, delete and list: the movements library screen's additions and deletions.
#include <iostream>
#include <sstream>

#include "base/file_helpers.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "setup/user_movement.h"

namespace pontaro {
namespace {

// One error site is shared by add, delete and list, so their trapped errors are reported the same
// way.
const ErrorSite kLibrarySite{"UpdateMovements", OwnerKind::Module, "pontaro"};

// A movement file for "library add": its set-up, its name and manual text, and each
// table's card as "table T: NS EW SET, NS EW SET, ..." (one entry per round).
struct MovementFile {
  MovementSetup setup;
  NewMovementText text;
  // Index 0 is table 1. A table given in the file only grows this vector, so tables not mentioned
  // hold empty cards.
  std::vector<std::vector<CardRow>> cards;  // by table - 1
  // Parallel to cards: sets[t][r] is the set number for the row cards[t][r].
  std::vector<std::vector<int>> sets;       // set numbers, by table - 1
};

[[noreturn]] void Refuse(const std::string& file, int line, const std::string& problem) {
  throw UsageError{file + " line " + std::to_string(line) + ": " + problem};
}

int Whole(const std::string& text, const std::string& file, int line) {
  const std::optional<int> value = ToInt(text);
  if (!value) Refuse(file, line, "not a number: " + text);
  return *value;
}

// The key is already lower case and starts with "table ", so substr(6) is the table number.
// Example: "table 3: 1 2 4, 3 4 1" gives cards[2] rows (1,2,"") and (3,4,"") and sets[2] = {4,1}.
// A repeated table is refused only if its first card had rounds.
void ReadCard(MovementFile& movement, const std::string& key, const std::string& value,
              const std::string& file, int line) {
  const int table = Whole(key.substr(6), file, line);
  if (table < 1 || table > kMaxTeams) Refuse(file, line, "no such table");
  if (movement.cards.size() < static_cast<std::size_t>(table)) {
    movement.cards.resize(static_cast<std::size_t>(table));
    movement.sets.resize(static_cast<std::size_t>(table));
  }
  std::vector<CardRow>& card = movement.cards[static_cast<std::size_t>(table - 1)];
  std::vector<int>& sets = movement.sets[static_cast<std::size_t>(table - 1)];
  if (!card.empty()) Refuse(file, line, "table " + std::to_string(table) + " is given twice");
  std::istringstream rounds(value);
  std::string round;
  while (std::getline(rounds, round, ',')) {
    std::istringstream cells(round);
    std::string ns;
    std::string ew;
    std::string set;
    std::string extra;
    // Each round must be exactly three words; "1 2" or "1 2 3 4" is refused.
    if (!(cells >> ns >> ew >> set) || (cells >> extra)) {
      Refuse(file, line, "each round is NS EW SET: " + Trim(round));
    }
    // The set cell is left empty here and filled in Add from the editor's display text for the set
    // number.
    card.push_back({ns, ew, ""});
    sets.push_back(Whole(set, file, line));
  }
}

MovementFile ReadMovementFile(const std::string& file) {
  MovementFile movement;
  int line_number = 0;
  // Each line is trimmed and converted from UTF-8 to ANSI. Blank lines and lines starting with #
  // are skipped, and keys are matched case-insensitively. A repeated name or count key keeps the
  // last value, while description lines accumulate, each ending in a newline.
  for (const std::string& raw : SetFileLines(file, false)) {
    ++line_number;
    const std::string line = Utf8ToAnsi(Trim(raw));
    if (line.empty() || line.starts_with("#")) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) Refuse(file, line_number, "expected KEY: VALUE");
    const std::string key = ToLower(Trim(line.substr(0, colon)));
    const std::string value = Trim(line.substr(colon + 1));
    if (key == "name") {
      movement.text.name = value;
    } else if (key == "description") {
      movement.text.description += value + "\n";
    } else if (key == "xsection") {
      // Only "yes", in any case, sets cross-section; any other value clears it.
      movement.text.cross_section = ToLower(value) == "yes";
    } else if (key == "tables") {
      movement.setup.tables = Whole(value, file, line_number);
    } else if (key == "sets") {
      movement.setup.sets = Whole(value, file, line_number);
    } else if (key == "boards-per-set") {
      movement.setup.set_size = Whole(value, file, line_number);
    } else if (key == "rounds") {
      movement.setup.rounds = Whole(value, file, line_number);
    } else if (key.starts_with("table ")) {
      ReadCard(movement, key, value, file, line_number);
    } else {
      Refuse(file, line_number, "unknown key " + key);
    }
  }
  return movement;
}

// The ranges of the screen's lists; a set beyond them is not on the set drop-down.
void CheckRanges(const MovementFile& movement) {
  const MovementSetup& setup = movement.setup;
  // Numbers are turned back into text so NumberIn's range check and message can be reused; tables
  // must be at least 2.
  NumberIn(std::to_string(setup.tables), 2, kMaxTeams, "tables");
  NumberIn(std::to_string(setup.sets), 1, kMaxSets, "sets");
  NumberIn(std::to_string(setup.set_size), 1, kMaxSetSize, "boards-per-set");
  NumberIn(std::to_string(setup.rounds), 1, kMaxRounds, "rounds");
  // cards.size() is the highest table given. Example: tables 4 with a "table 5" card is refused.
  if (movement.cards.size() > static_cast<std::size_t>(setup.tables)) {
    throw UsageError{"a card is given for table " + std::to_string(movement.cards.size()) + " of " +
                     std::to_string(setup.tables)};
  }
  for (const std::vector<int>& sets : movement.sets) {
    if (sets.size() > static_cast<std::size_t>(setup.rounds)) {
      throw UsageError{"a card has more rounds than " + std::to_string(setup.rounds)};
    }
    // Set 0 is allowed alongside 1 to the number of sets.
    for (const int set : sets) NumberIn(std::to_string(set), 0, setup.sets, "each set");
  }
}

// The cards go in one after another as the screen's "Next Table Card" stores them; the
// last one is stored by the addition itself.
int Add(Program& program, const std::string& file) {
  // The file is read and range-checked before the trap, so file and range mistakes are usage
  // errors, not trapped errors.
  if (!FileExists(file)) throw UsageError{"no such file: " + file};
  MovementFile movement = ReadMovementFile(file);
  CheckRanges(movement);
  bool added = false;
  const bool ok = ErrorTrap(program.dialogs, kLibrarySite, [&] {
    MovementEditor editor;
    // A non-empty string is the editor's refusal of the set-up, shown as a message with nothing
    // added.
    const std::string refusal = editor.SetupMoveCard(movement.setup);
    if (!refusal.empty()) {
      program.dialogs.Message(refusal);
      return;
    }
    // Padded to the table count so every table from 1 to tables has a card, empty if the file gave
    // none.
    movement.cards.resize(static_cast<std::size_t>(movement.setup.tables));
    movement.sets.resize(static_cast<std::size_t>(movement.setup.tables));
    for (int table = 1; table <= movement.setup.tables; ++table) {
      std::vector<CardRow>& card = movement.cards[static_cast<std::size_t>(table - 1)];
      const std::vector<int>& sets = movement.sets[static_cast<std::size_t>(table - 1)];
      // Rows and sets were pushed together in ReadCard, so sets[round] exists for each card row.
      for (std::size_t round = 0; round < card.size(); ++round) {
        card[round].set = editor.GetDisplay(sets[round], false);
      }
      editor.DisplayTable(table);
      // The last table's card is not stored here; it is passed to AddNewUserMovement below.
      if (table == movement.setup.tables) break;
      const std::string problem = editor.StoreMoveCard(card);
      if (!problem.empty()) {
        program.dialogs.Message(problem);
        return;
      }
    }
    added = AddNewUserMovement(program, editor, movement.text, movement.cards.back(), std::nullopt);
  });
  if (!ok || !added) return kExitFailed;
  // The new movement's index is taken from the last row of the unfiltered listing.
  std::cout << ListLibraryMovements(program.paths, 0).back().index << '\n';
  return kExitOk;
}

// INDEX must be 1 to 9999. A row must match both the index and whether it is a supplied movement,
// and each matching row is deleted. "Movement Not Found" goes to stderr only when the listing
// itself succeeded.
int Delete(Program& program, const std::string& index_word, bool supplied) {
  const int index = NumberIn(index_word, 1, 9999, "INDEX");
  bool deleted = false;
  bool found = false;
  const bool ok = ErrorTrap(program.dialogs, kLibrarySite, [&] {
    for (const LibraryRow& row : ListLibraryMovements(program.paths, 0)) {
      if (row.supplied != supplied || row.index != index) continue;
      found = true;
      deleted = DeleteLibraryMovement(program, row);
    }
  });
  if (ok && !found) std::cerr << "Movement Not Found\n";
  // Success needs the trap to pass and the last matching deletion to report true.
  return ok && deleted ? kExitOk : kExitFailed;
}

int List(Program& program, const Arguments& args) {
  const std::optional<std::string> tables = args.Optional("tables");
  // Without --tables the filter is 0; a given value must be 0 to kMaxTeams.
  const int wanted = tables ? NumberIn(*tables, 0, kMaxTeams, "--tables") : 0;
  const bool ok = ErrorTrap(program.dialogs, kLibrarySite, [&] {
    for (const LibraryRow& row : ListLibraryMovements(program.paths, wanted)) {
      // Tab-separated: tables, index, boards, rounds, supplied as Y or N, then reference and
      // description converted to UTF-8.
      std::cout << row.tables << '\t' << row.index << '\t' << row.boards << '\t' << row.rounds
                << '\t' << (row.supplied ? "Y" : "N") << '\t' << AnsiToUtf8(row.ref) << '\t'
                << AnsiToUtf8(row.description) << '\n';
    }
  });
  return ok ? kExitOk : kExitFailed;
}

}  // namespace

int RunLibraryCommand(Program& program, const Arguments& args) {
  const std::vector<std::string>& words = args.words;
  if (words.size() == 3 && words[1] == "add") return Add(program, words[2]);
  if (words.size() == 3 && words[1] == "delete") {
    return Delete(program, words[2], args.Flag("supplied"));
  }
  if (words.size() == 2 && words[1] == "list") return List(program, args);
  throw UsageError{"library add FILE | library delete INDEX | library list [--tables N]"};
}

}  // namespace pontaro
