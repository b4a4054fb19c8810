#pragma once

#include <string>

#include "base/settings_table.h"

namespace pontaro {

// The organisation's grading service, "http://host" or "https://host"; nothing built in.
inline constexpr StoredSetting kGradeServer{"TS", "Downloads", "GradesTAV", ""};

// The address that asks server for the grade of a national number, the number given
// with at least eight digits (1234 asks for 00001234); empty when the number has
// anything but digits.
std::string GradeAddress(const std::string& server, const std::string& number);

// Asks the grading service for one player's grade (with a time limit). grade_name gets
// the reply's GradeBand; error_text says why there is none (the service's own error, no
// answer, or a reply that is not the service's), and the caller then leaves the grade.
void ReadGrade(const std::string& server, const std::string& number, std::string& grade_name,
               std::string& error_text);

}  // namespace pontaro
