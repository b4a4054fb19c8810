// boardpoints: the points of every line of one board, as the event's method gives them.
#include <iostream>
#include <sstream>

#include "base/text.h"
#include "cli/command_line.h"
#include "platform/error_trap.h"
#include "scoring/board_scoring.h"

namespace pontaro {
namespace {

// Board points as the reports show them: unscored points are blank.
std::string PointsText(float points) {
  // A line the method gave no points prints as an empty column instead of the marker number.
  if (points == kNoPoints) return "";
  std::ostringstream text;
  text << points;
  return text.str();
}

int BoardPoints(Program& program, const std::string& number, const Arguments& args) {
  const int n = EventNumberArgument(number);
  const std::optional<int> board = ToInt(args.Required("board", 2));
  // An option that is not a whole number from 1 to kMaxBoards is refused before the event is
  // loaded.
  if (!board || *board < 1 || *board > kMaxBoards) {
    throw UsageError{"--board must be a board number from 1 to 64"};
  }

  // Rows collect in a buffer and print only after the whole board succeeded, so a failure part-way
  // prints nothing.
  bool in_use = false;
  std::ostringstream out;
  const bool ok = ErrorTrap(program.dialogs, {"BoardPoints", OwnerKind::Module, "pontaro"}, [&] {
    program.store.LoadEvent(n);
    // A zero SlotNumber marks an unused event number; the body returns early and the reason is
    // reported after the trap.
    in_use = program.store.Events(n).SlotNumber != 0;
    if (!in_use) return;
    const BoardScores scores = SetBoardImps(program.store, ScopeOf(program.store, n), *board);
    for (std::size_t p = 0; p < scores.sections.size(); ++p) {
      const BoardsRecord& results = program.store.Boards(scores.sections[p].event);
      const auto& lines = scores.sections[p].points;
      // One tab-separated row per line: section and line numbers from 1, both teams, the score and
      // each side's points, read from that section's own event.
      for (std::size_t k = 0; k < lines.size(); ++k) {
        const ResultLine& cell = results.Result(*board, static_cast<int>(k + 1));
        out << p + 1 << '\t' << k + 1 << '\t' << cell.NSTeam << '\t' << cell.EWTeam << '\t'
            << cell.Score << '\t' << PointsText(lines[k].ns) << '\t' << PointsText(lines[k].ew)
            << '\n';
      }
    }
  });
  // A trapped failure returns before the in-use check, whose flag may not have been set.
  if (!ok) return kExitFailed;
  if (!in_use) return EventNotInUse(n);
  std::cout << out.str();
  return kExitOk;
}

}  // namespace

int RunBoardCommand(Program& program, const Arguments& args) {
  const auto& words = args.words;
  // Only the exact form "boardpoints N" is taken; any other word or word count is a usage error.
  if (words.size() == 2 && words[0] == "boardpoints") return BoardPoints(program, words[1], args);
  throw UsageError{"usage: boardpoints N --board B"};
}

}  // namespace pontaro
