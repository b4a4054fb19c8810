#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace pontaro {

// Dates are kept as text "dd/mm/yyyy", as in the event records.

// Characters 1-2, 4-5 and 7-10 of a date text (shorter texts give what is there).
std::string UDay(const std::string& date);
std::string UMonth(const std::string& date);
std::string UYear(const std::string& date);

// "Jan" .. "Dec" for 1..12, empty otherwise.
std::string ShMonth(int month);

// The short form for lists: "dd/mm/yy".
std::string ShortDate(const std::string& date);

// "dd/mm/yyyy" of a clock reading.
std::string FormatDate(const LocalDateTime& when);

// The day a "dd/mm/yyyy" text names; nullopt when the text is not such a date.
std::optional<std::chrono::sys_days> DateToDays(const std::string& date);

// "dd/mm/yyyy" of a day.
std::string DaysToDate(std::chrono::sys_days days);

}  // namespace pontaro
