#pragma once

#include <filesystem>
#include <string>

#include "base/program.h"
#include "members/member_csv_import.h"
#include "units/unit_database.h"

namespace pontaro {

// Filling the player database from the names the units' control program keeps: the
// PlayerNames table of the unit database, or the national names file.

// The names of a names table as CSV text for ImportCSV: the header
// "TAV,Firstname,Surname" and one line for every row whose Id is a number, control
// characters left out of the names. The table
// is `PlayerNames` of the unit database or `PlayerNameDatabase` of the national file.
std::string NamesTableCsv(UnitDatabase& database, const std::filesystem::path& file,
                          const std::string& table);

// Writes the names of the unit database's PlayerNames table to "TempFile.txt" in the
// reports folder, moves the player file to backup_path and imports the names into an
// empty player file. The old file comes back when the import did not run. True when
// the import ran.
bool BMImportPlayerNames(Program& program, UnitDatabase& database,
                         const std::filesystem::path& unit_db_path,
                         const std::filesystem::path& backup_path, ImportProgress& progress);
// The same from the national names file's PlayerNameDatabase table.
bool BMImportBMPlayerDB(Program& program, UnitDatabase& database,
                        const std::filesystem::path& national_file,
                        const std::filesystem::path& backup_path, ImportProgress& progress);

// "Copy BCS Player Names Table to Scorer Database": needs the unit database of this run
// (unit_db_path empty when none was created), asks, then BMImportPlayerNames.
bool CopyUnitPlayerNames(Program& program, UnitDatabase& database,
                         const std::filesystem::path& unit_db_path, ImportProgress& progress);
// "Copy " + NBO code + " BCS-Database to Scorer Database": asks, then
// BMImportBMPlayerDB with the national names file.
bool CopyNationalPlayerNames(Program& program, UnitDatabase& database, ImportProgress& progress);
// "Browse" for the national names file: the chosen file's folder becomes
// "BMPlayerDBLocation". Returns the chosen path, empty when cancelled.
std::string BrowseNationalNamesFile(Program& program);

}  // namespace pontaro
