/*
 * Reads the units' ReceivedData and PlayerNumbers tables into rows, and marks rows processed in a
 * separate step once their data has been saved. Each read or mark opens its own UnitConnection.
 * During a read, UnitDatabaseBusy gives a busy status that is only logged, and any other exception
 * gives a failed status that is also shown; either way the partly built rows are cleared. Marking
 * runs all its updates in one transaction that is rolled back on failure, and that failure is only
 * logged. Player-number rows are filtered by PlayerNumberTaken, then a second pass turns their
 * numbers into names.
 */
#include "units/unit_read.h"

#include <algorithm>
#include <cctype>

#include "base/file_helpers.h"
#include "base/text.h"
#include "names/name_lookup.h"
#include "platform/error_trap.h"
#include "units/unit_log.h"
#include "units/unit_setup.h"

namespace pontaro {
namespace {

// True only when the trimmed text is non-empty and all digits: " 42 " passes, while "", "-3" and
// "4a" fail, since no sign is accepted.
bool IsNumber(const std::string& text) {
  const std::string trimmed = Trim(text);
  return !trimmed.empty() && std::all_of(trimmed.begin(), trimmed.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// Logs the failure; anything but a locked file is also shown.
ReadStatus Failed(Program& program, const std::string& procedure, const std::exception& error,
                  bool busy) {
  // Busy and failed are exclusive, so exactly one is set and Ok() is false either way.
  ReadStatus status;
  status.busy = busy;
  status.failed = !busy;
  // Only the error code differs between the two cases. The text is logged, and any detail a
  // ProgramError carries goes to the log as a second line.
  status.error = CommonErrorText(busy ? 3050 : kErrorFileAccess, error.what(),
                                 {procedure, OwnerKind::Form, "frmBridgeUnit"});
  BMWriteLog(program, status.error);
  const auto* described = dynamic_cast<const ProgramError*>(&error);
  if (described != nullptr && !described->detail().empty()) {
    BMWriteLog(program, described->detail());
  }
  if (!busy) program.dialogs.Message(status.error);
  return status;
}

// Runs the updates in one transaction; a failure is logged, never shown.
template <class Updates>
bool MarkProcessed(Program& program, UnitDatabase& database, const std::filesystem::path& file,
                   const char* procedure, const Updates& updates) {
  // The inner catch rolls back and rethrows, so the outer catch does the logging and the caller
  // gets false with none of the updates kept.
  try {
    UnitConnection connection(database, file);
    connection->Begin();
    try {
      updates(*connection);
      connection->Commit();
    } catch (...) {
      connection->Rollback();
      throw;
    }
    return true;
  } catch (const std::exception& error) {
    BMWriteLog(program, CommonErrorText(kErrorFileAccess, error.what(),
                                        {procedure, OwnerKind::Form, "frmBridgeUnit"}));
    return false;
  }
}

}  // namespace

ReceivedRead BMReadResults(Program& program, UnitDatabase& database,
                           const std::filesystem::path& file, bool all, int round_limit) {
  ReceivedRead read;
  try {
    UnitConnection connection(database, file);
    std::vector<UnitRow> rows;
    // The limit applies in both modes. Unprocessed rows past the first 8000 stay unmarked and come
    // back on a later read. With all true, only the 8000 lowest IDs are ever returned.
    const std::string limit = " LIMIT " + std::to_string(kMaxReceivedPerRead);
    if (all) {
      rows = connection->Query("SELECT * FROM ReceivedData ORDER BY ID ASC" + limit);
    } else {
      rows = connection->Query(
          "SELECT * FROM ReceivedData WHERE Round <= ? AND Processed = 0 ORDER BY ID ASC" + limit,
          {round_limit});
    }
    read.rows.reserve(rows.size());
    for (const UnitRow& row : rows) {
      ReceivedRow entry;
      entry.id = row.Long("ID");
      entry.section = row.Int("Section");
      entry.table = row.Int("Table");
      entry.round = row.Int("Round");
      entry.board = row.Int("Board");
      entry.ns_team = row.Int("PairNS");
      entry.ew_team = row.Int("PairEW");
      entry.declarer = row.Text("NS/EW");
      entry.contract = row.Text("Contract");
      entry.result = row.Text("Result");
      entry.lead = row.Text("LeadCard");
      entry.remarks = ToUpper(row.Text("Remarks"));
      entry.erased = row.Bool("Erased");
      read.rows.push_back(std::move(entry));
    }
  } catch (const UnitDatabaseBusy& error) {
    // Rows already converted before the failure are dropped, so a caller never stores part of a
    // batch that reported a failure.
    read.rows.clear();
    read.status = Failed(program, "BMReadResults", error, true);
  } catch (const std::exception& error) {
    read.rows.clear();
    read.status = Failed(program, "BMReadResults", error, false);
  }
  return read;
}

bool MarkResultsProcessed(Program& program, UnitDatabase& database,
                          const std::filesystem::path& file, const std::vector<long long>& ids) {
  // An empty list returns true without opening the file.
  if (ids.empty()) return true;
  return MarkProcessed(program, database, file, "MarkResultsProcessed", [&](UnitDatabase& db) {
    for (const long long id : ids) {
      // An ID that no longer exists or is already processed just matches no row; this does not
      // fail the transaction.
      db.Execute("UPDATE ReceivedData SET Processed = 1 WHERE ID = ?", {id});
    }
  });
}

bool MarkPlayerNumbersProcessed(Program& program, UnitDatabase& database,
                                const std::filesystem::path& file,
                                const std::vector<PlayerNumberKey>& keys) {
  if (keys.empty()) return true;
  return MarkProcessed(
      program, database, file, "MarkPlayerNumbersProcessed", [&](UnitDatabase& db) {
        for (const PlayerNumberKey& key : keys) {
          // With no ID, the row is found by all five read values plus Processed = 0. Identical
          // taken rows are therefore all marked by one update.
          db.Execute(
              "UPDATE PlayerNumbers SET Processed = 1 WHERE Section = ? AND [Table] = ? AND "
              "Direction = ? AND Round = ? AND Number = ? AND Processed = 0",
              {key.section, key.table, key.direction, key.round, key.number});
        }
      });
}

// For example, "007" counts as taken, while "0" or "000" counts only with a name. A name of "n/a"
// in any letter case is not usable.
bool PlayerNumberTaken(const std::string& number, const std::string& name) {
  if (IsNumber(number) && ToInt(Trim(number)).value_or(0) != 0) return true;
  const std::string trimmed = Trim(name);
  return !trimmed.empty() && ToLower(trimmed) != "n/a";
}

PlayerNumberRead BMReadPlayerNumbers(Program& program, UnitDatabase& database,
                                     const std::filesystem::path& file, bool unprocessed_only,
                                     bool add_visitors) {
  PlayerNumberRead read;
  try {
    UnitConnection connection(database, file);
    // Turns NULL names into empty text in the file itself, outside any transaction, so
    // Text("Name") below always has text to compare.
    connection->Execute("UPDATE PlayerNumbers SET Name = '' WHERE Name IS NULL");
    const std::vector<UnitRow> rows =
        unprocessed_only ? connection->Query("SELECT * FROM PlayerNumbers WHERE Processed = 0")
                         : connection->Query("SELECT * FROM PlayerNumbers");
    for (const UnitRow& row : rows) {
      // The cap counts kept rows and is checked before each row. Rows beyond it are neither
      // returned nor added to to_mark.
      if (static_cast<int>(read.rows.size()) >= kMaxPlayerNumbersPerRead) break;
      if (row["Number"].IsNull()) continue;
      const std::string number = row.Text("Number");
      const std::string name = row.Text("Name");
      if (!PlayerNumberTaken(number, name)) continue;
      PlayerNumberRow entry;
      entry.section = row.Int("Section");
      entry.table = row.Int("Table");
      entry.direction = Trim(row.Text("Direction"));
      entry.round = row.Int("Round");
      // A non-numeric number such as "abc" with the name "Lee" is kept as number "0", and the
      // typed name is taken instead.
      entry.number = IsNumber(number) ? Trim(number) : "0";
      // A name typed at a table becomes a stored player name: no control characters.
      if (ToInt(entry.number).value_or(0) == 0) entry.name = WithoutControlCharacters(name);
      if (unprocessed_only) {
        // The key keeps the untrimmed direction and number so the later UPDATE compares against
        // the values exactly as stored.
        read.to_mark.push_back(
            {entry.section, entry.table, row.Text("Direction"), entry.round, number});
      }
      read.rows.push_back(std::move(entry));
    }
  } catch (const UnitDatabaseBusy& error) {
    // Returning here skips the name look-up, and clearing to_mark keeps rows that were never
    // applied from being marked.
    read.rows.clear();
    read.to_mark.clear();
    read.status = Failed(program, "BMReadPlayerNumbers", error, true);
    return read;
  } catch (const std::exception& error) {
    read.rows.clear();
    read.to_mark.clear();
    read.status = Failed(program, "BMReadPlayerNumbers", error, false);
    return read;
  }
  NameLookup lookup(program);
  for (PlayerNumberRow& entry : read.rows) {
    // Rows whose number is "0" keep the name read from the table.
    if (ToInt(entry.number).value_or(0) <= 0) continue;
    const DecodedName decoded =
        lookup.DecodeName(entry.number, lookup.Options().proper_case, add_visitors);
    // A number nothing decodes comes back marked "...???": keep the number itself.
    entry.name = decoded.name.ends_with("...???") ? Clean(entry.number) : decoded.name;
  }
  return read;
}

}  // namespace pontaro
