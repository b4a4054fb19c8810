#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/error_trap.h"

namespace pontaro {

// A value bound into a statement or read from a row.
struct UnitValue {
  enum class Kind { kNull, kInteger, kReal, kText };

  UnitValue() = default;
  UnitValue(std::nullptr_t) {}
  UnitValue(bool value) : kind(Kind::kInteger), integer(value ? 1 : 0) {}
  UnitValue(int value) : kind(Kind::kInteger), integer(value) {}
  UnitValue(long value) : kind(Kind::kInteger), integer(value) {}
  UnitValue(long long value) : kind(Kind::kInteger), integer(value) {}
  UnitValue(double value) : kind(Kind::kReal), real(value) {}
  UnitValue(std::string value) : kind(Kind::kText), text(std::move(value)) {}
  UnitValue(const char* value) : kind(Kind::kText), text(value) {}

  bool IsNull() const { return kind == Kind::kNull; }
  // Integer value; text is converted as a number, null is 0.
  std::int64_t AsInteger() const;
  // Text value; numbers in their plain decimal form, null is "".
  std::string AsText() const;
  // Yes/No: any non-zero number is true.
  bool AsBool() const { return AsInteger() != 0; }

  Kind kind = Kind::kNull;
  std::int64_t integer = 0;
  double real = 0;
  std::string text;
};

// The column names a query returned, and the file they came from.
struct UnitColumns {
  std::vector<std::string> names;
  std::filesystem::path file;
};

// One row of a query: values by position or by column name (any case).
class UnitRow {
 public:
  UnitRow(std::shared_ptr<const UnitColumns> columns, std::vector<UnitValue> values)
      : columns_(std::move(columns)), values_(std::move(values)) {}

  std::size_t size() const { return values_.size(); }
  const UnitValue& at(std::size_t column) const { return values_.at(column); }
  // Throws UnitDatabaseError, naming the file, for a column the query did not return.
  const UnitValue& operator[](std::string_view column) const;
  bool Has(std::string_view column) const;

  int Int(std::string_view column) const { return static_cast<int>((*this)[column].AsInteger()); }
  std::int64_t Long(std::string_view column) const { return (*this)[column].AsInteger(); }
  std::string Text(std::string_view column) const { return (*this)[column].AsText(); }
  bool Bool(std::string_view column) const { return (*this)[column].AsBool(); }

 private:
  std::shared_ptr<const UnitColumns> columns_;
  std::vector<UnitValue> values_;
};

// Any failure of the unit database (bad file, bad statement, broken rule): a plain
// description that names the file, and the engine's own text as the detail.
class UnitDatabaseError : public ProgramError {
 public:
  explicit UnitDatabaseError(const std::string& description, std::string detail = {})
      : ProgramError(kErrorInvalidCall, description, std::move(detail)) {}
};

// The file is locked by another process (the units' control program mid-write): nothing
// was done, and the same call may succeed a moment later.
class UnitDatabaseBusy : public UnitDatabaseError {
 public:
  using UnitDatabaseError::UnitDatabaseError;
};

// The database shared with the units' control program. One connection per operation:
// open, work, close; no connection stays open between operations.
class UnitDatabase {
 public:
  virtual ~UnitDatabase() = default;

  // Opens an existing file; UnitDatabaseError when it is missing or not a unit database.
  virtual void Open(const std::filesystem::path& file) = 0;
  // Creates a new file with the eleven empty tables (the file must not exist).
  virtual void Create(const std::filesystem::path& file) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  // Runs one statement with values bound to its "?" placeholders; returns the number of
  // rows changed.
  virtual int Execute(const std::string& sql, const std::vector<UnitValue>& values = {}) = 0;
  // Runs a query with bound values and returns every row.
  virtual std::vector<UnitRow> Query(const std::string& sql,
                                     const std::vector<UnitValue>& values = {}) = 0;
  // The auto-increment ID of the last row added on this connection.
  virtual std::int64_t LastInsertId() = 0;

  // Batches: Begin takes the write lock at once (UnitDatabaseBusy when it is held).
  virtual void Begin() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
};

// Opens the file at construction and closes it when the scope ends, so a failure on the
// way never leaves a handle open.
class UnitConnection {
 public:
  UnitConnection(UnitDatabase& database, const std::filesystem::path& file) : database_(database) {
    database_.Open(file);
  }
  ~UnitConnection() { database_.Close(); }
  UnitConnection(const UnitConnection&) = delete;
  UnitConnection& operator=(const UnitConnection&) = delete;
  UnitDatabase* operator->() { return &database_; }
  UnitDatabase& operator*() { return database_; }

 private:
  UnitDatabase& database_;
};

}  // namespace pontaro
