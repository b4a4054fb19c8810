/*
 * Appends lines to the unit's daily log, either one line per BMWriteLog call or through a writer
 * from BMOpenLog that keeps the same file for a run of lines. Both find the file with DailyLogPath
 * from the clock's time, in the reports folder or, when none is set, in the program folder's
 * "Reports".
 */
#include "units/unit_log.h"

#include <memory>
#include <system_error>

#include "base/daily_log.h"

namespace pontaro {

namespace {

std::filesystem::path UnitLogFolder(Program& program) {
  const std::filesystem::path folder = program.paths.reports_folder.empty()
                                           ? program.paths.program_folder / "Reports"
                                           : program.paths.reports_folder;
  std::error_code error;
  // Creating the folder ignores failure and accepts an existing folder. The path is returned
  // either way.
  std::filesystem::create_directories(folder, error);
  return folder;
}

}  // namespace

void BMWriteLog(Program& program, const std::string& text) {
  AppendLog(DailyLogPath(UnitLogFolder(program), program.clock.Now()), program.clock, text);
}

UnitLogWriter BMOpenLog(Program& program) {
  auto log = std::make_shared<OpenLog>(DailyLogPath(UnitLogFolder(program), program.clock.Now()),
                                       program.clock);
  return [log](const std::string& text) { log->Write(text); };
}

}  // namespace pontaro
