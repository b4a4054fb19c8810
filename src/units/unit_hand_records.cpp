/*
 * Rebuilds the HandRecord table of the session's database from the hand-record file of the first
 * section's event, deleting and refilling it between one Begin and Commit.
 */
#include "units/unit_hand_records.h"

#include "base/file_helpers.h"
#include "base/text.h"
#include "deals/set_deal.h"

namespace pontaro {

void BMSetHandRecordsTable(UnitContext& context) {
  Program& program = context.program;
  const std::vector<int> sections = UnitSectionEvents(program, context.state.session);
  if (sections.empty()) return;
  // Every section takes the first section's file, and each gets its own copy of the boards.
  const std::string name = Trim(program.store.Events(sections.front()).HandRecordFile);
  if (name.empty() || !FileExists(DealsFolder(program.paths.program_folder) / name)) return;
  HandRecord record;
  if (!SetDeal(program.paths.program_folder, name, 0, 0, record, program.dialogs)) return;
  UnitConnection db(context.database, context.state.database_path);
  db->Begin();
  db->Execute("DELETE FROM HandRecord");
  for (std::size_t k = 0; k < sections.size(); ++k) {
    // Boards are limited to 1..kDealBoards even when the file's range reaches further.
    for (int board = std::max(record.first, 1); board <= std::min(record.last, kDealBoards);
         ++board) {
      // Section numbers are positions 1..n, the same numbering as the /h switch built in
      // BMProStarted.
      std::vector<UnitValue> values = {static_cast<int>(k + 1), board};
      for (const std::string& holding : record.deals[static_cast<std::size_t>(board)]) {
        values.emplace_back(holding == "-" ? std::string() : holding);
      }
      db->Execute(
          "INSERT INTO HandRecord (Section, Board, NorthSpades, NorthHearts, NorthDiamonds, "
          "NorthClubs, EastSpades, EastHearts, EastDiamonds, EastClubs, SouthSpades, SouthHearts, "
          "SouthDiamonds, SouthClubs, WestSpades, WestHearts, WestDiamonds, WestClubs) VALUES (?, "
          "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          values);
    }
  }
  db->Commit();
}

}  // namespace pontaro
