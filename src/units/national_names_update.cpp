/*
 * Replaces the contents of the units' national names table with the member list downloaded for the
 * organisation. SetAccessDatabase first checks that both the names file and the downloaded list
 * exist, then reads the list, opens the file and copies it inside ErrorTrap, logging and reporting
 * success only when no error came out.
 */
#include "units/national_names_update.h"

#include "base/file_helpers.h"
#include "base/name_text.h"
#include "base/text.h"
#include "members/player_update.h"
#include "platform/error_trap.h"
#include "platform/national_names_folder.h"
#include "units/unit_database_sqlite.h"
#include "units/unit_log.h"

namespace pontaro {

namespace {

const ErrorSite kSite{"SetAccessDatabase", OwnerKind::Module, "Members"};
constexpr std::size_t kNameWidth = 18;

bool HasStrId(UnitDatabase& db) {
  for (const UnitRow& column : db.Query("PRAGMA table_info(PlayerNameDatabase)")) {
    // Compared in upper case, so a column named "strid" also counts.
    if (AnsiUpper(column.Text("name")) == "STRID") return true;
  }
  return false;
}

void CopyList(UnitDatabase& db, const std::vector<std::string>& lines) {
  const bool str_id = HasStrId(db);
  const std::string insert =
      str_id ? "INSERT INTO PlayerNameDatabase (Id, Name, StrId) VALUES (?, ?, ?)"
             : "INSERT INTO PlayerNameDatabase (Id, Name) VALUES (?, ?)";
  db.Begin();
  try {
    db.Execute("DELETE FROM PlayerNameDatabase");
    for (const std::string& line : lines) {
      const std::vector<std::string> fields = SplitFields(line, 4);
      // Lines with fewer than three fields, or without a number in the first field, are skipped.
      if (fields.size() < 3 || !ToInt(Trim(fields[0]))) continue;
      const std::string id = Clean(Trim(fields[0]));
      // Example: fields " 123 ", "Ann" and "Lee" give Id "123" and Name "Ann Lee"; a joined name
      // over 18 characters is cut at 18.
      const std::string name = Trim(Trim(fields[1]) + " " + Trim(fields[2])).substr(0, kNameWidth);
      std::vector<UnitValue> values = {id, name};
      if (str_id) values.emplace_back(id);
      try {
        db.Execute(insert, values);
      } catch (const UnitDatabaseBusy&) {
        throw;
      } catch (const UnitDatabaseError&) {
        // A row the table refuses is left out; the others still go in.
      }
    }
    db.Commit();
  } catch (...) {
    db.Rollback();
    throw;
  }
}

}  // namespace

bool SetAccessDatabase(Program& program) {
  UserDialogs& dialogs = program.dialogs;
  const std::filesystem::path file = NationalNamesFile(program.settings);
  if (!FileExists(file)) {
    dialogs.Message(
        "Cannot find Bridgemate file (BMPlayerDB.mdb) for storing Member Data?\n"
        "It is created during Bridgemate installation at the path set in the BCS program as "
        "Tools > Options > General > File Locations");
    return false;
  }
  if (!FileExists(program.paths.member_list_download)) {
    dialogs.Message("Please download the latest National " + program.nbo +
                    " Member Database first");
    return false;
  }
  const bool ok = ErrorTrap(dialogs, kSite, [&] {
    const std::vector<std::string> lines = ReadNboList(program.paths.member_list_download);
    SqliteUnitDatabase db;
    db.Open(file);
    CopyList(db, lines);
    db.Close();
  });
  if (!ok) return false;
  BMWriteLog(program, "Updated BMPlayerDB.mdb");
  dialogs.Message(program.nbo + " Database now set in " + file.string());
  return true;
}

}  // namespace pontaro
