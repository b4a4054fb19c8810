#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/program.h"
#include "setup/movement.h"

namespace pontaro {

// One movement of a library file, as written there.
struct LibraryMovement {
  std::string description_line;  // as in the file, trimmed
  std::string ref;               // text between "[" and "]" at the start, else empty
  std::string description;       // the rest of the line, trimmed
  bool special = false;          // the line ends with "SPECIAL"
  int kind = 0;
  int tables = 0;
  int boards = 0;
  int set_size = 0;
  int rounds = 0;
  MoveCards cards;
};

// Every movement of a library file in order (index = position + 1); a missing
// file has none. A damaged movement throws ProgramError.
std::vector<LibraryMovement> ReadMovementLibrary(const std::filesystem::path& file);

// Library files are made empty when first listed.
void CreateEmptyWhenMissing(const std::filesystem::path& file);

// The library file of a row: the supplied one or the club's.
const std::filesystem::path& LibraryFile(const ProgramPaths& paths, bool supplied);

// Movement index (from 1) of the supplied or the club's library; returns
// "Movement Not Found" past the end.
std::string ReadMoveFile(int index, bool supplied, const ProgramPaths& paths,
                         LibraryMovement& movement);

// The manual text of a reference: the supplied manual first, then the club's.
// Returns the status message, empty when text was found.
std::string DescribeMovement(const ProgramPaths& paths, const std::string& reference,
                             std::string& text);

// "Describe Movement": the text goes to Reports/MoveText.doc and into the text
// viewer; otherwise the status message is shown.
void ShowMovementDescription(Program& program, const std::string& reference);

}  // namespace pontaro
