#include "platform/detached_process.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace pontaro {

#ifdef _WIN32

namespace {

std::wstring Widen(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
}

// Quoted so that the started program's argument parsing gives back the argument as it
// was: backslashes count only before a quote, where they are doubled.
std::wstring Quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    return argument;
  }
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  quoted.append(backslashes * 2, L'\\');
  quoted.push_back(L'"');
  return quoted;
}

}  // namespace

bool StartDetachedProcess(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments) {
  std::wstring command_line = Quoted(program.wstring());
  for (const std::string& argument : arguments) command_line += L" " + Quoted(Widen(argument));
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started{};
  // Its own process group: a Ctrl+C meant for us does not end it.
  if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE,
                      CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup, &started)) {
    return false;
  }
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return true;
}

#else

bool StartDetachedProcess(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments) {
  // Built before forking: a child of a process with threads may not allocate.
  std::string file = program.string();
  std::vector<std::string> words = arguments;
  std::vector<char*> argv{file.data()};
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  // The program's exec failure comes back through this pipe; a successful exec closes it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t middle = fork();
  if (middle == 0) {
    // The middle process ends at once, so init adopts the program: it runs on after us
    // and never waits as a zombie for us to collect it.
    close(report[0]);
    const pid_t child = fork();
    if (child == 0) {
      setsid();  // a Ctrl+C meant for us does not end it
      execvp(argv[0], argv.data());
      const int error = errno;
      [[maybe_unused]] const ssize_t written = write(report[1], &error, sizeof(error));
      _exit(127);
    }
    _exit(child < 0 ? 1 : 0);
  }
  close(report[1]);
  bool started = false;
  if (middle > 0) {
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got = 0;
    do {
      got = read(report[0], &error, sizeof(error));
    } while (got < 0 && errno == EINTR);
    started = WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
  }
  close(report[0]);
  return started;
}

#endif

}  // namespace pontaro
