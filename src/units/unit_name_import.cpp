/*
 * Replaces the scorer's player database with names from a table in the unit database or in the
 * national names file. Both imports turn the table into CSV rows of id, first name and surname,
 * and write it to TempFile.txt. They then back up and remove the current members and run
 * ImportCSV, putting the backup back when the import does not finish. The Copy functions ask the
 * user first and check that the source file exists. BrowseNationalNamesFile remembers the folder
 * of the chosen file.
 */
#include "units/unit_name_import.h"

#include <fstream>

#include "base/file_helpers.h"
#include "base/name_text.h"
#include "base/text.h"
#include "platform/error_trap.h"
#include "platform/national_names_folder.h"
#include "units/unit_log.h"
#include "units/unit_setup.h"

namespace pontaro {

namespace fs = std::filesystem;

namespace {

// Errors are reported under the procedure's name, as module "UnitDatabase".
ErrorSite Site(const char* procedure) {
  return ErrorSite{procedure, OwnerKind::Module, "UnitDatabase"};
}

// An empty string is false. "123" is true, while "-1" and "1 2" are false.
bool IsDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The work both imports share: the table as "TempFile.txt", the player file moved to the
// backup, the import, and the backup put back when the import did not run.
bool ImportNamesTable(Program& program, UnitDatabase& database, const fs::path& source,
                      const std::string& table, const fs::path& backup, ImportProgress& progress,
                      const char* procedure, const std::string& log_text) {
  std::string csv;
  bool backed_up = false;
  // Reading the table, writing the temp file and backing up all run inside one trap. ready is
  // false when any of them did not complete.
  const bool ready = ErrorTrap(program.dialogs, Site(procedure), [&] {
    csv = NamesTableCsv(database, source, table);
    MakeFolder(program.paths.reports_folder);
    const fs::path temp = program.paths.reports_folder / "TempFile.txt";
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << csv;
    // The stream is closed before the check, so a failed write or flush shows in its state.
    out.close();
    if (!out) throw ProgramError(kErrorFileAccess, "Path/File access error " + temp.string());
    // backed_up becomes true only through this call. If an earlier step threw, the members were
    // never touched.
    backed_up = BackUpAndRemoveMembers(program, backup);
  });
  if (!ready) {
    BMTidyDB(database);
    return false;
  }
  bool done = false;
  // ImportCSV is given the CSV text held in memory, and reports through done whether it finished.
  ImportCSV(program, csv, progress, done, false);
  if (!done) {
    // The backup is restored only when the members were actually moved away.
    if (backed_up) {
      ErrorTrap(program.dialogs, Site(procedure), [&] { RestoreMembers(program, backup); });
    }
    return false;
  }
  BMWriteLog(program, log_text);
  return true;
}

}  // namespace

std::string NamesTableCsv(UnitDatabase& database, const fs::path& file, const std::string& table) {
  // The header row is "TAV,Firstname,Surname" and every line ends in CRLF.
  std::string csv = "TAV,Firstname,Surname\r\n";
  UnitConnection db(database, file);
  // The table name is one of two fixed names, never outside input.
  for (const UnitRow& row : db->Query("SELECT * FROM " + table)) {
    const std::string id = Trim(row.Text("Id"));
    // The Id is trimmed first. " 42 " is kept as "42", while an empty or non-numeric Id skips the
    // row.
    if (!IsDigits(id)) continue;
    // A line break in a name would split its CSV line.
    const std::string name = WithoutControlCharacters(row.Text("Name"));
    csv += id + "," + FirstNameOf(name) + "," + SurnameOf(name) + "\r\n";
  }
  return csv;
}

bool BMImportPlayerNames(Program& program, UnitDatabase& database, const fs::path& unit_db_path,
                         const fs::path& backup_path, ImportProgress& progress) {
  return ImportNamesTable(program, database, unit_db_path, "PlayerNames", backup_path, progress,
                          "BMImportPlayerNames", "Imported BCS Player Names Table");
}

// The national names file is an Access database on Windows; here it is an SQLite file
// of the same name and table, read through the same engine as the unit database.
bool BMImportBMPlayerDB(Program& program, UnitDatabase& database, const fs::path& national_file,
                        const fs::path& backup_path, ImportProgress& progress) {
  return ImportNamesTable(program, database, national_file, "PlayerNameDatabase", backup_path,
                          progress, "BMImportBMPlayerDB", "Imported BMPlayerDB.mdb");
}

bool CopyUnitPlayerNames(Program& program, UnitDatabase& database, const fs::path& unit_db_path,
                         ImportProgress& progress) {
  UserDialogs& dialogs = program.dialogs;
  // The checks run in order: a database path is set, the user agrees, and the file exists. The
  // first one that fails returns false.
  if (unit_db_path.empty()) {
    dialogs.Message("Please create the BCS database first");
    return false;
  }
  const fs::path backup = MembersBackupPath(program);
  if (dialogs.Ask("Import Player Names from BCS Database into Scorer's Player Database?\n"
                  "The Scorer Player Database will be preserved in \n" +
                  backup.string()) != Answer::Yes) {
    return false;
  }
  if (!FileExists(unit_db_path)) {
    dialogs.Message(unit_db_path.string() + " does not exist?");
    return false;
  }
  return BMImportPlayerNames(program, database, unit_db_path, backup, progress);
}

bool CopyNationalPlayerNames(Program& program, UnitDatabase& database, ImportProgress& progress) {
  UserDialogs& dialogs = program.dialogs;
  const fs::path file = NationalNamesFile(program.settings);
  const fs::path backup = MembersBackupPath(program);
  if (dialogs.Ask("Import " + program.nbo +
                  " Database into Scorer's Player Database?\n"
                  "The current Scorer Player Database  will be preserved in \n" +
                  backup.string()) != Answer::Yes) {
    return false;
  }
  if (!FileExists(file)) {
    dialogs.Message(file.string() +
                    " does not exist?\nIt is automatically created by the BCS program "
                    "installation.");
    return false;
  }
  return BMImportBMPlayerDB(program, database, file, backup, progress);
}

std::string BrowseNationalNamesFile(Program& program) {
  const std::string chosen =
      program.dialogs.ChooseOpenFile("MDB Files (*.mdb)|*.mdb|All Files (*.*)|*.*",
                                     NationalNamesFolder(program.settings).string());
  // Cancelling returns an empty string and leaves the saved folder unchanged.
  if (chosen.empty()) return {};
  SetNationalNamesFolder(program.settings, fs::path(chosen).parent_path());
  return chosen;
}

}  // namespace pontaro
