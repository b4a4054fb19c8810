#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/program.h"
#include "units/unit_database.h"

namespace pontaro {

// The kind an event built from another program's results gets.
inline constexpr uint8_t kKindImported = 5;

// Fills the current (new, empty) event from a unit database: the first section's tables
// and description, the movement of RoundData, the results of ReceivedData that are not
// erased or unplayed, and round 1's player numbers as names (control characters left out
// of names); then saves it. False, with "Only handles single section events" shown, for
// a database of several sections, and with the table, row and field shown for a number
// the event cannot keep; nothing is filled then. UnitDatabaseError when the file cannot
// be read.
bool BMReadDatabase(Program& program, UnitDatabase& database, const std::filesystem::path& file);

// "Import from BCS Database": a new event, filled by BMReadDatabase, with the outcome
// shown. The new event's number, or none when no event was made or the import failed.
std::optional<int> ImportUnitDatabase(Program& program, UnitDatabase& database,
                                      const std::filesystem::path& file);

}  // namespace pontaro
