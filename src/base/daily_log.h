#pragma once

#include <filesystem>
#include <string>

#include "platform/clock.h"

namespace pontaro {

// Appends "dd/mm/yyyy hh:mm:ss:  " + text and a CR LF line end to the log file.
// Throws ProgramError when the file cannot be written.
void AppendLog(const std::filesystem::path& log_file, Clock& clock, const std::string& text);

// The log file of a day: reports folder / "BMLog" + yyyy-mm-dd + ".txt".
std::filesystem::path DailyLogPath(const std::filesystem::path& reports_folder,
                                   const LocalDateTime& day);

}  // namespace pontaro
