/*
 * Reads movement libraries and looks up movement manuals. A library is a sequence of records
 * separated by blank lines: a description line, a comma-separated header of kind, tables, boards,
 * set size and rounds, then one line per table of NS, EW and set values for each round.
 * ReadMovementLibrary parses the whole file into LibraryMovement values, throwing ProgramError on
 * a damaged record, and ReadMoveFile picks one by position from the supplied or the club library.
 * Manual text is found by a bracketed section heading, searched first in the supplied manual and
 * then in the club's, and can be written to a report file and opened in the text viewer.
 */
#include "setup/movement_library.h"

#include <fstream>

#include "base/file_helpers.h"
#include "base/text.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace fs = std::filesystem;
namespace {

constexpr int kErrorTypeMismatch = 13;

int Number(const std::string& text, const fs::path& file) {
  const std::optional<int> value = ToInt(text);
  if (!value) {
    throw ProgramError(kErrorTypeMismatch, "Type mismatch in " + file.filename().string());
  }
  return *value;
}

std::vector<int> Numbers(const std::string& line, const fs::path& file) {
  std::vector<int> values;
  std::size_t start = 0;
  // The <= lets the loop reach the empty field after a trailing comma, which the test below drops;
  // an empty field between two commas is still passed to Number.
  while (start <= line.size()) {
    const std::size_t comma = line.find(',', start);
    const std::size_t end = comma == std::string::npos ? line.size() : comma;
    const std::string field = Trim(line.substr(start, end - start));
    // A trailing comma leaves nothing to read.
    if (!field.empty() || comma != std::string::npos) values.push_back(Number(field, file));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return values;
}

void SplitDescription(LibraryMovement& movement) {
  const std::string& line = movement.description_line;
  const std::size_t close = line.find(']');
  if (line.starts_with("[") && close != std::string::npos) {
    // Example: "[R1] Howell" gives ref "R1" and description "Howell"; the brackets are not kept.
    movement.ref = line.substr(1, close - 1);
    movement.description = Trim(line.substr(close + 1));
  } else {
    movement.description = line;
  }
  movement.special = line.size() >= 7 && line.ends_with("SPECIAL");
}

void CheckRange(int value, int low, int high, const fs::path& file) {
  if (value < low || value > high) {
    throw ProgramError(kErrorBadRecord, "Movement out of range in " + file.filename().string() +
                                            ": " + std::to_string(value));
  }
}

}  // namespace

std::vector<LibraryMovement> ReadMovementLibrary(const fs::path& file) {
  std::vector<LibraryMovement> movements;
  if (!FileExists(file)) return movements;
  const std::vector<std::string> lines = SetFileLines(file, false);
  std::size_t at = 0;
  // Each call consumes one trimmed line; running out in the middle of a record throws, whereas
  // running out between records ends the outer loop normally.
  auto next_line = [&]() -> std::string {
    if (at >= lines.size()) {
      throw ProgramError(kErrorBadRecord, "Input past end of file " + file.filename().string());
    }
    return Trim(lines[at++]);
  };
  while (true) {
    while (at < lines.size() && Trim(lines[at]).empty()) ++at;
    // Only blank lines separate records, so a file holding nothing but blank lines gives no
    // movements.
    if (at >= lines.size()) break;
    LibraryMovement movement;
    movement.description_line = next_line();
    SplitDescription(movement);
    const std::vector<int> header = Numbers(next_line(), file);
    // Fields after the fifth are ignored.
    if (header.size() < 5) {
      throw ProgramError(kErrorBadRecord, "Short header line in " + file.filename().string());
    }
    movement.kind = header[0];
    movement.tables = header[1];
    movement.boards = header[2];
    movement.set_size = header[3];
    movement.rounds = header[4];
    CheckRange(movement.tables, 1, kMaxTeams, file);
    CheckRange(movement.rounds, 1, kMaxRounds, file);
    CheckRange(movement.set_size, 1, kMaxBoards, file);
    // A movement may not have fewer boards than one set.
    CheckRange(movement.boards, movement.set_size, kMaxBoards, file);
    for (int table = 1; table <= movement.tables; ++table) {
      const std::vector<int> values = Numbers(next_line(), file);
      // Rounds the line leaves out stay empty.
      for (int round = 1; round <= movement.rounds; ++round) {
        for (int k = 1; k <= 3; ++k) {
          // Each round takes three consecutive values: round 2's set (k = 3) is at position
          // (2-1)*3+3-1 = 5.
          const std::size_t position = static_cast<std::size_t>((round - 1) * 3 + k - 1);
          const int value = position < values.size() ? values[position] : 0;
          // Set values are checked against kMaxBoards and team values against kMaxTeams; 0 is
          // allowed for both.
          CheckRange(value, 0, k == 3 ? kMaxBoards : kMaxTeams, file);
          movement.cards.MoveCard(k, round, table) = static_cast<int16_t>(value);
        }
      }
    }
    movements.push_back(std::move(movement));
  }
  return movements;
}

void CreateEmptyWhenMissing(const fs::path& file) {
  if (FileExists(file)) return;
  std::ofstream out(file, std::ios::binary);
  if (!out) throw ProgramError(kErrorFileAccess, "Path/File access error");
}

const fs::path& LibraryFile(const ProgramPaths& paths, bool supplied) {
  return supplied ? paths.movements_file : paths.user_movements_file;
}

std::string ReadMoveFile(int index, bool supplied, const ProgramPaths& paths,
                         LibraryMovement& movement) {
  // The whole file is parsed on every call, so a damaged record anywhere in it makes the lookup
  // throw.
  const std::vector<LibraryMovement> movements = ReadMovementLibrary(LibraryFile(paths, supplied));
  // index counts from 1 in file order.
  if (index < 1 || index > static_cast<int>(movements.size())) return "Movement Not Found";
  movement = movements[static_cast<std::size_t>(index - 1)];
  return "";
}

namespace {

// The section of a manual whose opening line names the reference.
bool FindSection(const fs::path& manual, const std::string& reference, std::string& text) {
  bool inside = false;
  bool found = false;
  std::string collected;
  for (const std::string& line : SetFileLines(manual, false)) {
    // A line beginning with "[" opens a section; the heading is compared without its brackets and
    // without trimming, so the reference must match exactly. Without "]", the whole rest of the
    // line is the name.
    if (line.starts_with("[")) {
      // The first heading after the matching section ends it; a later section with the same name
      // is not read.
      if (found) break;
      const std::size_t close = line.find(']');
      const std::string name =
          line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
      inside = name == reference;
      found = inside;
      continue;
    }
    // Lines are rejoined with CRLF endings for the report file.
    if (inside) collected += line + "\r\n";
  }
  // text is changed only on a match.
  if (found) text = collected;
  return found;
}

}  // namespace

std::string DescribeMovement(const ProgramPaths& paths, const std::string& reference,
                             std::string& text) {
  // The supplied manual must exist even when only the club's manual holds the reference.
  if (!FileExists(paths.move_manual_file)) return "No Move Manual found";
  if (Trim(reference).empty()) return "No Movement Reference";
  if (FindSection(paths.move_manual_file, reference, text)) return "";
  if (FileExists(paths.user_move_manual_file) &&
      FindSection(paths.user_move_manual_file, reference, text)) {
    return "";
  }
  return "No Description Found";
}

void ShowMovementDescription(Program& program, const std::string& reference) {
  ErrorTrap(program.dialogs, {"DescribeMovement", OwnerKind::Module, "modMovement"}, [&] {
    std::string text;
    const std::string status = DescribeMovement(program.paths, reference, text);
    if (!status.empty()) {
      program.dialogs.Message(status);
      return;
    }
    const fs::path folder = program.paths.program_folder / "Reports";
    MakeFolder(folder);
    const fs::path file = folder / "MoveText.doc";
    {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << text;
      // A failed open or write leaves the stream failed, which is reported as a file access error.
      if (!out) throw ProgramError(kErrorFileAccess, "Path/File access error");
    }
    program.shell.ShowTextFile(file);
  });
}

}  // namespace pontaro
