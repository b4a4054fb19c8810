/*
 * Turns the table definitions into SQLite text. It provides a case-insensitive lookup by table
 * name, a CREATE TABLE statement that enforces Text sizes and the empty-text rule through CHECK
 * constraints, and the fixed layout of Date/Time values.
 */
#include "units/unit_tables.h"

#include <cstdio>

#include "base/text.h"

namespace pontaro {

const UnitTable* FindUnitTable(std::string_view name) {
  // A linear search over kUnitTables that lowercases both names on each comparison; the first
  // match wins.
  for (const UnitTable& table : kUnitTables) {
    if (ToLower(std::string(table.name)) == ToLower(std::string(name))) return &table;
  }
  return nullptr;
}

std::string CreateTableStatement(const UnitTable& table) {
  std::string sql = "CREATE TABLE [" + std::string(table.name) + "] (";
  bool first = true;
  for (const UnitField& field : table.fields) {
    if (!first) sql += ", ";
    first = false;
    const std::string name = "[" + std::string(field.name) + "]";
    sql += name;
    switch (field.type) {
      case UnitFieldType::kLong:
      case UnitFieldType::kInteger:
        // Only Long and Integer fields become the autoincrement primary key. auto_increment on any
        // other type has no effect.
        sql += field.auto_increment ? " INTEGER PRIMARY KEY AUTOINCREMENT" : " INTEGER";
        break;
      case UnitFieldType::kYesNo:
        sql += " INTEGER NOT NULL DEFAULT 0";
        break;
      case UnitFieldType::kDateTime:
        sql += " TEXT";
        break;
      case UnitFieldType::kText:
        // Letter (size 3, kNotAllowed) gives "[Letter] TEXT CHECK (length([Letter]) <= 3) CHECK
        // ([Letter] <> '')". kAllowed and kNoRule add no rule of their own.
        sql += " TEXT CHECK (length(" + name + ") <= " + std::to_string(field.size) + ")";
        if (field.zero_length == ZeroLength::kNotAllowed) sql += " CHECK (" + name + " <> '')";
        break;
    }
  }
  return sql + ")";
}

std::string UnitDateTimeText(int year, int month, int day, int hour, int minute, int second) {
  char text[32];
  // Fixed widths make text order match time order. Values are not range-checked, so a month of 13
  // is written as "-13-".
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                second);
  return text;
}

}  // namespace pontaro
