// A unit database of arbitrary contents, imported into a new event: it may be refused,
// never crash. The input is the tables' rows, one a line with values split at ';': the
// first line the section, then "R;" round rows, "D;" received results and "P;" player
// numbers. A value that reads as a number goes in as one, so the types vary too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "deals/deal_table.h"
#include "fuzz_program.h"
#include "units/unit_database_sqlite.h"
#include "units/unit_import.h"

namespace {

const char* const kSection =
    "INSERT INTO Section (ID, Letter, Tables, Description, MissingPair, EWMoveBeforePlay, "
    "Session, Winners, ScoringType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
const char* const kRound =
    "INSERT INTO RoundData (Section, [Table], Round, NSPair, EWPair, LowBoard, HighBoard, "
    "CustomBoards) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
const char* const kReceived =
    "INSERT INTO ReceivedData (Section, [Table], Round, Board, PairNS, PairEW, [NS/EW], "
    "Contract, Result, LeadCard, Remarks, Processed, Erased) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const char* const kPlayer =
    "INSERT INTO PlayerNumbers (Section, [Table], Direction, Number, Processed, Round, Name, "
    "Updated) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";

// The line's values from `first` on, as many as the statement takes (NULL for missing).
std::vector<pontaro::UnitValue> Values(const std::vector<std::string>& fields, std::size_t first,
                                       std::size_t count) {
  std::vector<pontaro::UnitValue> values(count);
  for (std::size_t k = 0; k < count && first + k < fields.size(); ++k) {
    const std::string& field = fields[first + k];
    const std::optional<int> number = pontaro::ToInt(field);
    values[k] = number ? pontaro::UnitValue(*number) : pontaro::UnitValue(field);
  }
  return values;
}

void Insert(pontaro::UnitDatabase& db, const char* sql, const std::vector<std::string>& fields,
            std::size_t first) {
  const auto marks = static_cast<std::size_t>(std::count(sql, sql + std::strlen(sql), '?'));
  db.Execute(sql, Values(fields, first, marks));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pontaro::fuzz::FuzzProgram fuzz;
  const auto file = fuzz.folder.path() / "units.bws";
  pontaro::SqliteUnitDatabase database;
  try {
    database.Create(file);
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool section = true;
    for (const std::string& line : pontaro::SplitAt(text, '\n')) {
      const std::vector<std::string> fields = pontaro::SplitAt(line, ';');
      const std::string& kind = fields[0];
      if (section) Insert(database, kSection, fields, 0);
      if (!section && kind == "R") Insert(database, kRound, fields, 1);
      if (!section && kind == "D") Insert(database, kReceived, fields, 1);
      if (!section && kind == "P") Insert(database, kPlayer, fields, 1);
      section = false;
    }
    database.Close();
  } catch (const pontaro::UnitDatabaseError&) {
    return 0;  // rows the tables refuse: not a database to import
  }
  try {
    pontaro::BMReadDatabase(fuzz.program, database, file);
  } catch (const pontaro::ProgramError&) {
    // A refused database is the reader doing its job.
  }
  return 0;
}
