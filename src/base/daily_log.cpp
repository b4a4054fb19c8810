/*
 * Writes time-stamped lines to the daily log file and names that file for a given day. AppendLog
 * opens, writes one line and closes; OpenLog keeps the stream open across many lines. Each line is
 * flushed and checked, and a failed write throws ProgramError.
 */
#include "base/daily_log.h"

#include <array>
#include <cstdio>
#include <fstream>

#include "base/dates.h"
#include "platform/error_trap.h"

namespace pontaro {

void AppendLog(const std::filesystem::path& log_file, Clock& clock, const std::string& text) {
  OpenLog(log_file, clock).Write(text);
}

void OpenLog::Write(const std::string& text) {
  const LocalDateTime now = clock_.Now();
  std::array<char, 48> time{};
  // The time is written as two-digit hours, minutes and seconds, such as 09:05:07.
  std::snprintf(time.data(), time.size(), "%02d:%02d:%02d", now.hour, now.minute, now.second);
  const std::string line = FormatDate(now) + " " + time.data() + ":  " + text + "\r\n";
  // The file is opened on the first Write, in append mode, so a log that is never written is never
  // created.
  if (!out_.is_open()) out_.open(log_file_, std::ios::binary | std::ios::app);
  out_.write(line.data(), static_cast<std::streamsize>(line.size()));
  // The flush comes before the check, so the error is raised for the line that could not reach the
  // file.
  out_.flush();
  if (!out_) throw ProgramError(kErrorFileAccess, "Path/File access error: " + log_file_.string());
}

std::filesystem::path DailyLogPath(const std::filesystem::path& reports_folder,
                                   const LocalDateTime& day) {
  std::array<char, 64> name{};
  // Month and day are padded to two digits and the year to four, so the names sort by day.
  std::snprintf(name.data(), name.size(), "BMLog%04d-%02d-%02d.txt", day.year, day.month, day.day);
  return reports_folder / name.data();
}

}  // namespace pontaro
