/*
 * Handles dates stored as dd/mm/yyyy text. The U helpers cut the day, month and year out by fixed
 * position; ShortDate and ShMonth build shorter forms for display. FormatDate and DaysToDate write
 * the stored form, and DateToDays reads it back as a day count so dates can be subtracted. A text
 * that is too short gives shorter or empty parts instead of an error.
 */
#include "base/dates.h"

#include <array>
#include <cstdio>

namespace pontaro {
namespace {

// Characters from a 0-based start, cut at the end of the text.
std::string Mid(const std::string& text, std::size_t start, std::size_t count) {
  // A start past the end gives an empty text, so a short date yields empty parts instead of
  // throwing.
  if (start >= text.size()) return {};
  return text.substr(start, count);
}

bool AllDigits(const std::string& text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  // An empty text counts as not all digits.
  return !text.empty();
}

std::string TwoDigits(int value) {
  std::array<char, 16> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%02d", value);
  return buffer.data();
}

std::string FourDigits(int value) {
  std::array<char, 16> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%04d", value);
  return buffer.data();
}

}  // namespace

// Positions 0-1, 3-4 and 6-9 are read whatever the separators are; DateToDays checks the
// separators before it relies on these.
std::string UDay(const std::string& date) {
  return Mid(date, 0, 2);
}

std::string UMonth(const std::string& date) {
  return Mid(date, 3, 2);
}

std::string UYear(const std::string& date) {
  return Mid(date, 6, 4);
}

std::string ShMonth(int month) {
  static constexpr std::array<const char*, 12> kNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // A month outside 1 to 12 gives an empty name.
  if (month < 1 || month > 12) return {};
  return kNames[static_cast<std::size_t>(month - 1)];
}

std::string ShortDate(const std::string& date) {
  const std::string year = UYear(date);
  const std::string last_two = year.size() > 2 ? year.substr(year.size() - 2) : year;
  // The first six characters, "dd/mm/", are kept and the year is cut to its last two digits, so
  // dd/mm/yyyy becomes dd/mm/yy.
  return Mid(date, 0, 6) + last_two;
}

std::string FormatDate(const LocalDateTime& when) {
  return TwoDigits(when.day) + "/" + TwoDigits(when.month) + "/" + FourDigits(when.year);
}

std::optional<std::chrono::sys_days> DateToDays(const std::string& date) {
  // Only the full ten-character form with slashes at 2 and 5 is read, so a single-digit day or
  // month without padding gives none.
  if (date.size() != 10 || date[2] != '/' || date[5] != '/') return std::nullopt;
  const std::string day = UDay(date);
  const std::string month = UMonth(date);
  const std::string year = UYear(date);
  if (!AllDigits(day) || !AllDigits(month) || !AllDigits(year)) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year{std::stoi(year)},
                                        std::chrono::month{static_cast<unsigned>(std::stoi(month))},
                                        std::chrono::day{static_cast<unsigned>(std::stoi(day))}};
  // ok() rejects a day that the month lacks, such as 31/02, and a month of 00 or 13.
  if (!ymd.ok()) return std::nullopt;
  return std::chrono::sys_days{ymd};
}

// Writes the same form that DateToDays reads, so a date stored from it can always be read back.
std::string DaysToDate(std::chrono::sys_days days) {
  const std::chrono::year_month_day ymd{days};
  return TwoDigits(static_cast<int>(static_cast<unsigned>(ymd.day()))) + "/" +
         TwoDigits(static_cast<int>(static_cast<unsigned>(ymd.month()))) + "/" +
         FourDigits(static_cast<int>(ymd.year()));
}

}  // namespace pontaro
