#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/clock.h"

namespace pontaro {

// Appends "dd/mm/yyyy hh:mm:ss:  " + text and a CR LF line end to the log file.
// Throws ProgramError when the file cannot be written.
void AppendLog(const std::filesystem::path& log_file, Clock& clock, const std::string& text);

// The log file held open from its first line until this goes: a run of work that
// logs a line per result opens the file once. Lines as AppendLog writes them, each
// on the disk's way before Write returns; Write throws as AppendLog does.
class OpenLog {
 public:
  OpenLog(std::filesystem::path log_file, Clock& clock)
      : log_file_(std::move(log_file)), clock_(clock) {}
  void Write(const std::string& text);

 private:
  std::filesystem::path log_file_;
  Clock& clock_;
  std::ofstream out_;
};

// The log file of a day: reports folder / "BMLog" + yyyy-mm-dd + ".txt".
std::filesystem::path DailyLogPath(const std::filesystem::path& reports_folder,
                                   const LocalDateTime& day);

}  // namespace pontaro
