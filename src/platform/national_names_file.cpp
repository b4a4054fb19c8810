/*
 * Looks up one number in the names database: it opens the file read-only, runs one query with the
 * number bound as a parameter, and returns the first matching row's name. Every failure on the way
 * gives nothing: no such file, no open, no prepare, no row.
 */
#include "platform/national_names_file.h"

#include <sqlite3.h>

#include <memory>
#include <system_error>

namespace pontaro {
namespace {

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

}  // namespace

std::optional<std::string> NationalNameOf(const std::filesystem::path& file,
                                          const std::string& number) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  sqlite3* opened = nullptr;
  const int code = sqlite3_open_v2(file.string().c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
  // The handle is owned before the code is checked, since sqlite3_open_v2 can return a handle even
  // on failure, and that handle still needs closing.
  const std::unique_ptr<sqlite3, CloseDatabase> db(opened);
  if (code != SQLITE_OK) return std::nullopt;
  // The number is bound, never pasted into the statement.
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(db.get(), "SELECT Name FROM PlayerNameDatabase WHERE ID = ?", -1,
                         &prepared, nullptr) != SQLITE_OK) {
    return std::nullopt;
  }
  const std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(prepared);
  sqlite3_bind_text(statement.get(), 1, number.data(), static_cast<int>(number.size()),
                    SQLITE_TRANSIENT);
  if (sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
  const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  // A NULL Name gives an empty string rather than nothing, so the row still counts as found.
  return std::string(name != nullptr ? name : "");
}

}  // namespace pontaro
