/*
 * Implements the shell through platform helpers, converting the core's ANSI text to the UTF-8
 * those helpers take. Opening a document and viewing text both go to the system opener. The
 * computer name comes back from the helper as UTF-8 and is turned into ANSI.
 */
#include "platform/system_shell.h"

#include <system_error>

#include "platform/ansi.h"
#include "platform/computer_name.h"
#include "platform/detached_process.h"
#include "platform/process_list.h"
#include "platform/system_opener.h"

namespace pontaro {
namespace {

std::string Utf8Path(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

bool SystemShell::OpenDocument(const std::string& path_or_address) {
  // Paths built from the program folder are native bytes; addresses and typed paths are ANSI.
  const std::filesystem::path path(path_or_address);
  std::error_code ignored;
  // A path that exists is passed on in its UTF-8 form; anything else, such as a web address, is
  // taken as ANSI and converted.
  if (std::filesystem::exists(path, ignored)) return OpenWithSystemOpener(Utf8Path(path));
  return OpenWithSystemOpener(AnsiToUtf8(path_or_address));
}

// The font size has no effect here.
void SystemShell::ShowTextFile(const std::filesystem::path& file, int) {
  OpenWithSystemOpener(Utf8Path(file));
}

std::vector<std::string> SystemShell::RunningProcesses() {
  return RunningProgramNames();
}

bool SystemShell::StartProgram(const std::filesystem::path& program,
                               const std::vector<std::string>& arguments) {
  std::vector<std::string> utf8;
  for (const std::string& argument : arguments) utf8.push_back(AnsiToUtf8(argument));
  return StartDetachedProcess(program, utf8);
}

std::string SystemShell::ComputerName() {
  return Utf8ToAnsi(ComputerNetworkName());
}

}  // namespace pontaro
