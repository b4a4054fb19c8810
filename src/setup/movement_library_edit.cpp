/*
 * Lists, prints, appends and deletes movements and manual sections in the library files that
 * ReadMovementLibrary parses. Listing walks the supplied library and then the club's, keeping each
 * movement's ordinal in its own file so ReadLibraryCards can fetch it again by that index.
 * Additions are written in the reader's record layout and appended after making sure the file ends
 * with a line end. Deletions rebuild the file text and rewrite it whole. Edits touch only the
 * club's library and manual; listing may create either library as an empty file.
 */
#include "setup/movement_library_edit.h"

#include "base/file_helpers.h"
#include "base/text.h"
#include "base/whole_file.h"
#include "setup/movement_library.h"

namespace pontaro {
namespace fs = std::filesystem;
namespace {

constexpr const char* kLineEnd = "\r\n";

std::string RightAligned(int value, std::size_t width) {
  const std::string text = std::to_string(value);
  // Longer numbers are not cut: RightAligned(7, 2) is " 7" and RightAligned(123, 2) is "123".
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string HeaderLine(int kind, int tables, int boards, int set_size, int rounds) {
  std::string line;
  for (const int value : {kind, tables, boards, set_size, rounds}) {
    // Builds the reader's header form, for example "1,4,24,3,8", with no spaces.
    line += (line.empty() ? "" : ",") + std::to_string(value);
  }
  return line;
}

// Text appended to a file that may lack its last line end.
std::string Appended(const fs::path& file, const std::string& text) {
  std::string whole = ReadFileIfPresent(file);
  // Without this, the appended text would run on from the file's last line.
  if (!whole.empty() && whole.back() != '\n') whole += kLineEnd;
  return whole + text;
}

}  // namespace

std::vector<LibraryRow> ListLibraryMovements(const ProgramPaths& paths, int tables) {
  std::vector<LibraryRow> rows;
  for (const bool supplied : {true, false}) {
    const fs::path& file = LibraryFile(paths, supplied);
    CreateEmptyWhenMissing(file);
    const std::vector<LibraryMovement> library = ReadMovementLibrary(file);
    for (std::size_t k = 0; k < library.size(); ++k) {
      const LibraryMovement& movement = library[k];
      if (tables != 0 && movement.tables != tables) continue;
      // k + 1 is taken before the tables filter, so a filtered list still carries each movement's
      // true position for ReadMoveFile.
      rows.push_back({movement.tables, static_cast<int>(k + 1), movement.boards, movement.rounds,
                      supplied, movement.ref, movement.description});
    }
  }
  return rows;
}

GridModel MovementListGrid(const std::vector<LibraryRow>& rows) {
  GridModel grid;
  grid.alignments = {GridAlign::Right, GridAlign::Right, GridAlign::Right,
                     GridAlign::Left,  GridAlign::Left,  GridAlign::Left};
  grid.AddRow({"Tables", "Boards", "Rounds", "Std", "Ref", kLibraryDescriptionHeading});
  for (const LibraryRow& row : rows) {
    grid.AddRow({TablesCell(row), std::to_string(row.boards), std::to_string(row.rounds),
                 row.supplied ? "Y" : "N", row.ref, row.description});
  }
  return grid;
}

std::string TablesCell(const LibraryRow& row) {
  return RightAligned(row.tables, 2);
}

std::string IndexCell(const LibraryRow& row) {
  return RightAligned(row.index, 3);
}

std::string ReadLibraryCards(const ProgramPaths& paths, const LibraryRow& row, Movement& movement) {
  LibraryMovement read;
  const std::string message = ReadMoveFile(row.index, row.supplied, paths, read);
  if (!message.empty()) return message;
  // movement is replaced only after the read succeeds.
  movement = {read.kind, read.tables, read.boards, read.rounds, read.set_size, 1, read.cards};
  return "";
}

void AppendUserMovement(const ProgramPaths& paths, const std::string& name,
                        const Movement& movement) {
  // The leading line end leaves an empty line before the name, which the reader skips as a record
  // separator.
  std::string text = std::string(kLineEnd) + name + kLineEnd +
                     HeaderLine(movement.kind, movement.teams, movement.boards, movement.set_size,
                                movement.rounds) +
                     kLineEnd;
  for (int table = 1; table <= movement.teams; ++table) {
    std::string line;
    for (int round = 1; round <= movement.rounds; ++round) {
      for (int k = 1; k <= 3; ++k) {
        // Each table's values run NS, EW, set for round 1, then for round 2, and so on, matching
        // the reader's (round-1)*3 + k-1 positions.
        line +=
            (line.empty() ? "" : ",") + std::to_string(movement.cards.MoveCard(k, round, table));
      }
    }
    text += line + kLineEnd;
  }
  const fs::path& file = paths.user_movements_file;
  ReplaceWholeFile(file, Appended(file, text));
}

std::string ReferenceOf(const std::string& name) {
  const std::size_t close = name.find(']');
  if (!name.starts_with("[") || close == std::string::npos) return "";
  // Unlike LibraryMovement::ref, the brackets are kept, so the result can be used directly as a
  // manual heading.
  return name.substr(0, close + 1);
}

void AddReference(const ProgramPaths& paths, const std::string& name,
                  const std::string& description) {
  const std::string reference = ReferenceOf(name);
  if (reference.empty() || Trim(description).empty()) return;
  // The section opens with the heading line and an empty line; FindSection later returns that
  // empty line as part of the text.
  std::string section = reference + kLineEnd + kLineEnd;
  // The description box may end its lines either way.
  for (const char c : description) {
    // CR is dropped and each LF becomes CRLF, so "a\r\nb" and "a\nb" are both stored as "a\r\nb".
    if (c == '\r') continue;
    section += c == '\n' ? std::string(kLineEnd) : std::string(1, c);
  }
  if (!section.ends_with(kLineEnd)) section += kLineEnd;
  const fs::path& file = paths.user_move_manual_file;
  ReplaceWholeFile(file, Appended(file, section));
}

void DeleteMovement(const ProgramPaths& paths, int index) {
  const fs::path& file = paths.user_movements_file;
  // Read whole first: a damaged library throws before anything is rewritten.
  const std::vector<LibraryMovement> library = ReadMovementLibrary(file);
  // An index out of range leaves the file untouched.
  if (index < 1 || index > static_cast<int>(library.size())) return;
  const std::vector<std::string> lines = SetFileLines(file, false);
  std::string kept;
  std::size_t at = 0;
  // Walks the records up to the deleted one through the raw lines, using each parsed record only
  // for its line counts; the full parse above means these lines exist.
  for (int number = 1; number <= index; ++number) {
    const LibraryMovement& movement = library[static_cast<std::size_t>(number - 1)];
    // The lines of the deleted record, including the blank lines before it, are dropped rather
    // than kept.
    const bool skipped = number == index;
    auto take = [&](const std::string& line) {
      if (!skipped) kept += line + kLineEnd;
    };
    while (Trim(lines[at]).empty()) take(lines[at++]);
    take(lines[at++]);
    // The header is written back from the parsed values, so earlier headers come out in HeaderLine
    // form, without spaces or fields past the fifth; the raw header line is passed over by ++at.
    take(HeaderLine(movement.kind, movement.tables, movement.boards, movement.set_size,
                    movement.rounds));
    ++at;
    for (int table = 1; table <= movement.tables; ++table) take(lines[at++]);
  }
  // Everything after the deleted record is copied unchanged.
  for (; at < lines.size(); ++at) kept += lines[at] + kLineEnd;
  ReplaceWholeFile(file, kept);
}

void DeleteReference(const ProgramPaths& paths, const std::string& reference) {
  const fs::path& file = paths.user_move_manual_file;
  if (Trim(reference).empty() || ReadFileIfPresent(file).empty()) return;
  // reference comes without brackets, as LibraryMovement::ref holds it.
  const std::string opening = "[" + reference + "]";
  std::string kept;
  bool inside = false;
  for (const std::string& line : SetFileLines(file, false)) {
    // Any heading line ends the removed section; the match trims the heading line but not
    // reference.
    if (line.starts_with("[")) inside = Trim(line) == opening;
    if (!inside) kept += line + kLineEnd;
  }
  ReplaceWholeFile(file, kept);
}

}  // namespace pontaro
