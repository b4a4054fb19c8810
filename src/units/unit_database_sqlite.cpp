/*
 * Implements the unit database on an SQLite file. Every engine failure passes through Fail, which
 * turns the code and message into a plain sentence naming the file and throws UnitDatabaseBusy for
 * a lock, UnitDatabaseError otherwise. Execute reuses one kept prepared statement while the same
 * text repeats, while Query prepares a fresh Statement each time and collects all rows under one
 * shared column list. Open and Create close any earlier file first, and a failed open or create
 * leaves no handle behind.
 */
#include "units/unit_database_sqlite.h"

#include <sqlite3.h>

#include <string_view>
#include <utility>

#include "units/unit_tables.h"

namespace pontaro {

namespace {

bool IsBusy(int code) {
  // Extended codes carry the primary code in the low byte: SQLITE_BUSY_SNAPSHOT (517) masks to
  // SQLITE_BUSY (5). A lock held elsewhere (BUSY) and a conflict within this connection (LOCKED)
  // are treated alike.
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The scorer's words for the engine's message about file.
std::string PlainText(const std::filesystem::path& file, int code, const std::string& message) {
  const std::string name = file.string();
  const int primary = code & 0xff;
  static constexpr std::pair<std::string_view, std::string_view> kMissing[] = {
      {"no such table: ", "table"}, {"no such column: ", "field"}};
  // The message prefix is tested before the code: "no such column: Board" becomes "... the field
  // Board is missing".
  for (const auto& [prefix, what] : kMissing) {
    if (message.starts_with(prefix)) {
      return name + " is not a scoring-unit database: the " + std::string(what) + " " +
             message.substr(prefix.size()) + " is missing";
    }
  }
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
    return name + " is damaged or is not a scoring-unit database";
  }
  if (IsBusy(code)) return name + " is in use by another program";
  if (primary == SQLITE_CANTOPEN) return name + " cannot be opened";
  if (primary == SQLITE_READONLY) return name + " may not be changed (read-only)";
  if (primary == SQLITE_FULL) return name + " cannot be written: the disk is full";
  return name + " could not be read or written (" + sqlite3_errstr(code) + ")";
}

// The engine's message, as plain text naming the file; the statement and the engine's
// own words are kept as the detail.
[[noreturn]] void Fail(sqlite3* db, const std::filesystem::path& file, int code,
                       const std::string& what) {
  // Without a connection, only the code's own text is available.
  const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  const std::string plain = PlainText(file, code, message);
  const std::string detail = file.string() + ": " + what + ": " + message;
  // Only lock codes become UnitDatabaseBusy, which a caller may retry; every other failure is
  // UnitDatabaseError.
  if (IsBusy(code)) throw UnitDatabaseBusy(plain, detail);
  throw UnitDatabaseError(plain, detail);
}

void BindValues(sqlite3* db, const std::filesystem::path& file, sqlite3_stmt* statement,
                const std::vector<UnitValue>& values, const std::string& sql) {
  // A count mismatch is refused before anything is bound, with the statement as detail.
  if (static_cast<int>(values.size()) != sqlite3_bind_parameter_count(statement)) {
    throw UnitDatabaseError("Wrong number of values for a statement on " + file.string(), sql);
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    // SQLite parameter indexes start at 1.
    const int index = static_cast<int>(i + 1);
    const UnitValue& value = values[i];
    int code = SQLITE_OK;
    switch (value.kind) {
      case UnitValue::Kind::kNull:
        code = sqlite3_bind_null(statement, index);
        break;
      case UnitValue::Kind::kInteger:
        code = sqlite3_bind_int64(statement, index, value.integer);
        break;
      case UnitValue::Kind::kReal:
        code = sqlite3_bind_double(statement, index, value.real);
        break;
      case UnitValue::Kind::kText:
        // SQLITE_TRANSIENT makes SQLite copy the text, so the value need not outlive the call.
        code = sqlite3_bind_text(statement, index, value.text.data(),
                                 static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
        break;
    }
    if (code != SQLITE_OK) Fail(db, file, code, sql);
  }
}

// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, const std::filesystem::path& file, const std::string& sql)
      : db_(db), file_(file) {
    if (!db_) throw UnitDatabaseError("The scoring-unit database is not open", sql);
    const int code = sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement_, nullptr);
    if (code != SQLITE_OK) Fail(db_, file_, code, sql);
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(const std::vector<UnitValue>& values, const std::string& sql) {
    BindValues(db_, file_, statement_, values, sql);
  }
  sqlite3_stmt* get() { return statement_; }

 private:
  sqlite3* db_;
  const std::filesystem::path& file_;
  sqlite3_stmt* statement_ = nullptr;
};

UnitValue ColumnValue(sqlite3_stmt* statement, int column) {
  // Blobs fall to the default branch with text and are read as text of their byte length.
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return UnitValue(static_cast<long long>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
      return UnitValue(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
      return UnitValue();
    default: {
      // The text pointer is fetched before the byte count, the order SQLite needs for a matching
      // size; a null pointer gives an empty string.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      const int size = sqlite3_column_bytes(statement, column);
      return UnitValue(std::string(text ? text : "", static_cast<std::size_t>(size)));
    }
  }
}

}  // namespace

SqliteUnitDatabase::~SqliteUnitDatabase() {
  Close();
}

void SqliteUnitDatabase::OpenFile(const std::filesystem::path& file, bool create) {
  // Closing first drops any earlier file and its kept statement, so one object holds at most one
  // open file.
  Close();
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  file_ = file;
  const int code = sqlite3_open_v2(file.string().c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    // SQLite can return a handle even when opening fails, so its message is read before Close
    // frees it.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    Close();
    throw UnitDatabaseError(PlainText(file, code, message), file.string() + ": " + message);
  }
  // A locked file is waited on for up to busy_timeout_ms_ (250 by default) before SQLITE_BUSY.
  sqlite3_busy_timeout(db_, busy_timeout_ms_);
}

void SqliteUnitDatabase::Open(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    throw UnitDatabaseError("The scoring-unit database " + file.string() + " does not exist");
  }
  OpenFile(file, false);
  try {
    // Reading the schema proves the file is a database at all (and waits out a lock).
    Query("SELECT count(*) FROM sqlite_master");
  } catch (...) {
    // A file that opens but fails the schema read is closed again, and the original error is
    // rethrown.
    Close();
    throw;
  }
}

void SqliteUnitDatabase::Create(const std::filesystem::path& file) {
  std::error_code error;
  // Refusing an existing file means the removal in the catch only ever deletes a file this call
  // made.
  if (std::filesystem::exists(file, error)) {
    throw UnitDatabaseError("The scoring-unit database " + file.string() + " exists already");
  }
  OpenFile(file, true);
  try {
    // All of kUnitTables are made inside one immediate transaction; on any failure the half-made
    // file is closed and deleted.
    Begin();
    for (const UnitTable& table : kUnitTables) Execute(CreateTableStatement(table));
    Commit();
  } catch (...) {
    Close();
    std::filesystem::remove(file, error);
    throw;
  }
}

void SqliteUnitDatabase::Close() {
  // The kept statement is finalized before the handle closes; otherwise close_v2 would leave the
  // connection alive until it was.
  ForgetKept();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

sqlite3_stmt* SqliteUnitDatabase::Kept(const std::string& sql) {
  // Only one statement is kept: the same text reuses it, and any other text replaces it. Begin and
  // Commit go through Execute, so they replace it too.
  if (kept_ != nullptr && sql == kept_sql_) return kept_;
  ForgetKept();
  if (!db_) throw UnitDatabaseError("The scoring-unit database is not open", sql);
  const int code = sqlite3_prepare_v2(db_, sql.c_str(), -1, &kept_, nullptr);
  if (code != SQLITE_OK) {
    ForgetKept();
    Fail(db_, file_, code, sql);
  }
  kept_sql_ = sql;
  return kept_;
}

void SqliteUnitDatabase::ForgetKept() {
  sqlite3_finalize(kept_);
  kept_ = nullptr;
  kept_sql_.clear();
}

int SqliteUnitDatabase::Execute(const std::string& sql, const std::vector<UnitValue>& values) {
  sqlite3_stmt* statement = Kept(sql);
  // Reset however it ends, so the statement holds nothing between calls.
  struct Reset {
    sqlite3_stmt* statement;
    ~Reset() { sqlite3_reset(statement); }
  } reset{statement};
  // Binding sets every parameter again, because the count must match exactly.
  BindValues(db_, file_, statement, values, sql);
  int code = sqlite3_step(statement);
  while (code == SQLITE_ROW) code = sqlite3_step(statement);
  if (code != SQLITE_DONE) Fail(db_, file_, code, sql);
  return sqlite3_changes(db_);
}

std::vector<UnitRow> SqliteUnitDatabase::Query(const std::string& sql,
                                               const std::vector<UnitValue>& values) {
  // A fresh statement per call leaves Execute's kept statement untouched.
  Statement statement(db_, file_, sql);
  statement.Bind(values, sql);
  const int columns = sqlite3_column_count(statement.get());
  // One column list is shared by every row returned, and carries the file for UnitRow's
  // missing-column message.
  auto names = std::make_shared<UnitColumns>();
  names->file = file_;
  for (int i = 0; i < columns; ++i) {
    names->names.push_back(sqlite3_column_name(statement.get(), i));
  }
  std::vector<UnitRow> rows;
  int code;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    std::vector<UnitValue> row;
    row.reserve(static_cast<std::size_t>(columns));
    for (int i = 0; i < columns; ++i) row.push_back(ColumnValue(statement.get(), i));
    rows.emplace_back(names, std::move(row));
  }
  if (code != SQLITE_DONE) Fail(db_, file_, code, sql);
  return rows;
}

std::int64_t SqliteUnitDatabase::LastInsertId() {
  if (!db_) throw UnitDatabaseError("The scoring-unit database is not open");
  return sqlite3_last_insert_rowid(db_);
}

void SqliteUnitDatabase::Begin() {
  // IMMEDIATE takes the write lock at once, so a held lock fails here after the busy wait, not
  // midway through a batch.
  Execute("BEGIN IMMEDIATE");
}
void SqliteUnitDatabase::Commit() {
  Execute("COMMIT");
}
void SqliteUnitDatabase::Rollback() {
  // Rolls back only while a transaction is open, so it does nothing after a failed Begin, after
  // Commit or with no file open.
  if (db_ && !sqlite3_get_autocommit(db_)) Execute("ROLLBACK");
}

}  // namespace pontaro
