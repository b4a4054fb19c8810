#include "base/daily_log.h"

#include <array>
#include <cstdio>
#include <fstream>

#include "base/dates.h"
#include "platform/error_trap.h"

namespace pontaro {

void AppendLog(const std::filesystem::path& log_file, Clock& clock, const std::string& text) {
  const LocalDateTime now = clock.Now();
  std::array<char, 48> time{};
  std::snprintf(time.data(), time.size(), "%02d:%02d:%02d", now.hour, now.minute, now.second);
  const std::string line = FormatDate(now) + " " + time.data() + ":  " + text + "\r\n";
  std::ofstream out(log_file, std::ios::binary | std::ios::app);
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
  out.close();
  if (!out) throw ProgramError(kErrorFileAccess, "Path/File access error: " + log_file.string());
}

std::filesystem::path DailyLogPath(const std::filesystem::path& reports_folder,
                                   const LocalDateTime& day) {
  std::array<char, 64> name{};
  std::snprintf(name.data(), name.size(), "BMLog%04d-%02d-%02d.txt", day.year, day.month, day.day);
  return reports_folder / name.data();
}

}  // namespace pontaro
