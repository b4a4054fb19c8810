/*
 * Builds the PlayerNumbers grid for the scoring-unit screen. The name-source label and the caption
 * come from stored unit options, and the table's field names become the headings. Each row gets
 * one cell per field, filled from a single query on a connection that closes before the cells are
 * built. Integer cells keep their numeric value so that sorting can be numeric. Section numbers
 * are replaced by the session's section names, and those cells then sort as text.
 */
#include "units/unit_player_grid.h"

#include "base/text.h"
#include "units/unit_process.h"
#include "units/unit_setup.h"
#include "units/unit_tables.h"

namespace pontaro {

// Maps the stored code 0 to 3 to a label, using nbo where needed: source 3 with nbo "X" gives
// "Scorer and X Databases". Any other code gives an empty label.
std::string PlayerNameSource(int source, const std::string& nbo) {
  switch (source) {
    case 0:
      return "Scorer Database";
    case 1:
      return nbo + " Database";
    case 2:
      return "Preset by Scorer";
    case 3:
      return "Scorer and " + nbo + " Databases";
    default:
      return "";
  }
}

PlayerGrid ReadPlayerGrid(Program& program, UnitDatabase& database,
                          const std::filesystem::path& file, int session) {
  PlayerGrid grid;
  // A missing or non-numeric option reads as 0, which is "Scorer Database".
  grid.name_source = PlayerNameSource(
      ToInt(Trim(StoredUnitOption(program, "BM2NameSource"))).value_or(0), program.nbo);
  // Any value other than 1 sets the disallowed caption, and that includes a missing option.
  if (ToInt(Trim(StoredUnitOption(program, "MemberNumbers"))).value_or(0) != 1) {
    grid.caption = kPlayerEntryDisallowed;
  }

  // FindUnitTable must know "PlayerNumbers", because the result is dereferenced directly.
  const UnitTable& table = *FindUnitTable("PlayerNumbers");
  for (const UnitField& field : table.fields) grid.headings.emplace_back(field.name);
  const std::vector<int> sections = ReceivingSections(program.store, session);

  std::vector<UnitRow> rows;
  {
    // The inner braces end the connection before any cell is built, so the file is held only for
    // the query.
    UnitConnection connection(database, file);
    rows = connection->Query("SELECT * FROM PlayerNumbers");
  }
  grid.rows.reserve(rows.size());
  for (const UnitRow& row : rows) {
    std::vector<PlayerGridCell>& cells = grid.rows.emplace_back();
    for (const UnitField& field : table.fields) {
      // A field missing from the row is treated like a null value, giving empty text and no
      // number.
      const UnitValue value = row.Has(field.name) ? row[field.name] : UnitValue{};
      PlayerGridCell cell;
      if (value.IsNull()) {
        // Empty cell, sorted as text.
      } else if (field.type == UnitFieldType::kYesNo) {
        cell.text = value.AsBool() ? "True" : "False";
      } else if (field.type == UnitFieldType::kInteger || field.type == UnitFieldType::kLong) {
        cell.number = value.AsInteger();
        cell.text = std::to_string(*cell.number);
      } else {
        cell.text = value.AsText();
      }
      // Section values are 1-based indexes into the session's receiving sections. With sections
      // {4, 7}, the value 2 shows event 7's name and, with its number dropped, sorts as text.
      // Values outside the range stay numeric.
      if (field.name == "Section" && cell.number && *cell.number >= 1 &&
          *cell.number <= static_cast<std::int64_t>(sections.size())) {
        cell.text = Trim(program.store.Events(sections[*cell.number - 1]).SectionName);
        cell.number.reset();
      }
      cells.push_back(std::move(cell));
    }
  }
  return grid;
}

}  // namespace pontaro
