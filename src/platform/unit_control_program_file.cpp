/*
 * Builds the default path of the control program. On Windows it lies under "Program Files (x86)"
 * when that folder exists, or else under "Program Files". Elsewhere it is a file beside this
 * program, or the bare name when this program's own path is unknown.
 */
#include "platform/unit_control_program_file.h"

#include <filesystem>
#include <system_error>

#include "platform/program_path.h"

namespace pontaro {

std::string DefaultBcsProgramFile() {
#ifdef _WIN32
  std::error_code error;
  const std::string folder = std::filesystem::exists("c:\\Program Files (x86)", error)
                                 ? "c:\\Program Files (x86)"
                                 : "c:\\Program Files";
  return (std::filesystem::path(folder) / "Bridgemate Pro" / "BMPro.exe").string();
#else
  const std::filesystem::path self = RunningProgramPath();
  if (self.empty()) return "pontaro-unit-sim";
  return (self.parent_path() / "pontaro-unit-sim").string();
#endif
}

}  // namespace pontaro
