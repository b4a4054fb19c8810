#include "platform/process_list.h"

#include <filesystem>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include "platform/ansi.h"
#else
#include <fstream>
#include <system_error>
#endif

namespace pontaro {

#ifdef _WIN32

std::vector<std::string> RunningProgramNames() {
  std::vector<std::string> names;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return names;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    // The settings hold the control program's path as ANSI text.
    const std::u8string name = std::filesystem::path(entry.szExeFile).u8string();
    names.push_back(Utf8ToAnsi(std::string(name.begin(), name.end())));
  }
  CloseHandle(snapshot);
  return names;
}

#else

namespace {

// The program a process runs: its executable's path, or where that cannot be read
// (another user's process) the first word of its command line.
std::string ProgramPath(const std::filesystem::path& process) {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink(process / "exe", error);
  if (!error) return executable.string();
  std::ifstream command_line(process / "cmdline", std::ios::binary);
  std::string first_word;
  std::getline(command_line, first_word, '\0');
  return first_word;
}

}  // namespace

std::vector<std::string> RunningProgramNames() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string pid = entry.path().filename().string();
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string name = std::filesystem::path(ProgramPath(entry.path())).filename().string();
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

#endif

}  // namespace pontaro
