#pragma once

#include <string>
#include <vector>

#include "base/program.h"
#include "output/grid_model.h"
#include "setup/movement.h"

namespace pontaro {

// One movement of the supplied or the club's library as the library screen lists it.
struct LibraryRow {
  int tables = 0;
  int index = 0;  // ordinal in its own file, from 1
  int boards = 0;
  int rounds = 0;
  bool supplied = true;  // "Std" "Y"
  std::string ref;
  std::string description;
};

// The movements of both libraries (supplied first) with that many tables, all for 0.
// Every movement counts towards its file's index; a missing file is created empty.
std::vector<LibraryRow> ListLibraryMovements(const ProgramPaths& paths, int tables);

// The heading of the list's description column: what the supplied references' letters mean.
inline constexpr const char* kLibraryDescriptionHeading =
    "Description (Ref: R round robin, X two sections crossed, K knockout)";

// "Print List of Movements": the rows as listed, without their index.
GridModel MovementListGrid(const std::vector<LibraryRow>& rows);

// The list's "Tables" and "Index" cells: right-aligned in 2 and 3 characters.
std::string TablesCell(const LibraryRow& row);
std::string IndexCell(const LibraryRow& row);

// The row's movement as the table cards print it; the message of ReadMoveFile when it
// cannot be read.
std::string ReadLibraryCards(const ProgramPaths& paths, const LibraryRow& row, Movement& movement);

// Appends a movement to the club's library: an empty line, the name, the header line
// and one line per table of (NS, EW, set) for every round.
void AppendUserMovement(const ProgramPaths& paths, const std::string& name,
                        const Movement& movement);

// The reference opening a name ("[R1] ..." gives "[R1]"), empty when it has none.
std::string ReferenceOf(const std::string& name);

// Appends a section to the club's manual: the reference line, an empty line and the
// description. Nothing for a name without a reference or a blank description.
void AddReference(const ProgramPaths& paths, const std::string& name,
                  const std::string& description);

// Removes club movement `index` from the club's library; every other line stays.
void DeleteMovement(const ProgramPaths& paths, int index);

// Removes the section "[reference]" from the club's manual; every other line stays.
void DeleteReference(const ProgramPaths& paths, const std::string& reference);

}  // namespace pontaro
