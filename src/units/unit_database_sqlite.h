#pragma once

#include <memory>

#include "units/unit_database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pontaro {

// The unit database as an SQLite file. A locked file waits busy_timeout_ms and then
// reports UnitDatabaseBusy. Failures say in plain words what is wrong with which file;
// the statement and the engine's own message are their detail.
class SqliteUnitDatabase : public UnitDatabase {
 public:
  explicit SqliteUnitDatabase(int busy_timeout_ms = 250) : busy_timeout_ms_(busy_timeout_ms) {}
  ~SqliteUnitDatabase() override;

  void Open(const std::filesystem::path& file) override;
  void Create(const std::filesystem::path& file) override;
  void Close() override;
  bool IsOpen() const override { return db_ != nullptr; }
  int Execute(const std::string& sql, const std::vector<UnitValue>& values = {}) override;
  std::vector<UnitRow> Query(const std::string& sql,
                             const std::vector<UnitValue>& values = {}) override;
  std::int64_t LastInsertId() override;
  void Begin() override;
  void Commit() override;
  void Rollback() override;

 private:
  void OpenFile(const std::filesystem::path& file, bool create);
  // The prepared statement of sql: the one kept when it is the last one executed
  // (an update repeated for every row of a batch), else a new one, kept instead.
  sqlite3_stmt* Kept(const std::string& sql);
  void ForgetKept();

  int busy_timeout_ms_;
  sqlite3_stmt* kept_ = nullptr;
  std::string kept_sql_;
  sqlite3* db_ = nullptr;
  std::filesystem::path file_;  // named in the messages of failures
};

}  // namespace pontaro
