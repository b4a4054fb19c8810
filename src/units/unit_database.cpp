/*
 * Converts stored values between integer and text forms, and finds a row's value by column name,
 * ignoring case.
 */
#include "units/unit_database.h"

#include <cstdlib>
#include <sstream>

#include "base/text.h"

namespace pontaro {

std::int64_t UnitValue::AsInteger() const {
  switch (kind) {
    case Kind::kInteger:
      return integer;
    case Kind::kReal:
      // Reals truncate toward zero: 2.9 gives 2 and -2.9 gives -2.
      return static_cast<std::int64_t>(real);
    case Kind::kText:
      // strtoll reads only leading digits: "12abc" gives 12 and "abc" gives 0.
      return std::strtoll(text.c_str(), nullptr, 10);
    case Kind::kNull:
      break;
  }
  return 0;
}

std::string UnitValue::AsText() const {
  switch (kind) {
    case Kind::kInteger:
      return std::to_string(integer);
    case Kind::kReal: {
      std::ostringstream out;
      // Default stream formatting keeps six significant digits, so 2.5 gives "2.5" but 1234567.0
      // gives "1.23457e+06".
      out << real;
      return out.str();
    }
    case Kind::kText:
      return text;
    case Kind::kNull:
      break;
  }
  return "";
}

bool UnitRow::Has(std::string_view column) const {
  const std::string wanted = ToLower(column);
  for (const std::string& name : columns_->names) {
    if (ToLower(name) == wanted) return true;
  }
  return false;
}

const UnitValue& UnitRow::operator[](std::string_view column) const {
  const std::string wanted = ToLower(column);
  // The search is linear; when two names differ only in case, the first one wins.
  for (std::size_t i = 0; i < columns_->names.size(); ++i) {
    if (ToLower(columns_->names[i]) == wanted) return values_.at(i);
  }
  throw UnitDatabaseError(columns_->file.string() + " is not a scoring-unit database: the field " +
                              std::string(column) + " is missing",
                          "no column " + std::string(column));
}

}  // namespace pontaro
