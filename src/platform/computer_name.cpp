/*
 * Reads this computer's name from the system and returns it as UTF-8, or an empty string when the
 * system call fails.
 */
#include "platform/computer_name.h"

#ifdef _WIN32
#include <windows.h>

#include <filesystem>
#else
#include <limits.h>
#include <unistd.h>
#endif

namespace pontaro {

#ifdef _WIN32

std::string ComputerNetworkName() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
  if (!GetComputerNameW(name, &size)) return {};
  // On success size holds the name's length without the terminator, so the string excludes it.
  const std::u8string utf8 = std::filesystem::path(std::wstring(name, size)).u8string();
  return std::string(utf8.begin(), utf8.end());
}

#else

std::string ComputerNetworkName() {
  char name[HOST_NAME_MAX + 1] = {};
  // Passing one byte less than the buffer keeps the final zero, so the result stays terminated
  // even if the name is cut.
  if (gethostname(name, sizeof(name) - 1) != 0) return {};
  return name;
}

#endif

}  // namespace pontaro
