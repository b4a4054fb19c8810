#include "platform/system_opener.h"

#include <cstdlib>
#include <filesystem>

#include "platform/detached_process.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which they need.
#include <objbase.h>
#include <shellapi.h>
#endif

namespace pontaro {

#ifdef _WIN32

namespace {

bool ShellOpen(const std::string& target) {
  const std::wstring wide =
      std::filesystem::path(std::u8string(target.begin(), target.end())).wstring();
  // The program a file type opens with may be a shell extension, which needs COM.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  const HINSTANCE result =
      ShellExecuteW(nullptr, nullptr, wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  if (SUCCEEDED(com)) CoUninitialize();
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace

#endif

bool OpenWithSystemOpener(const std::string& target) {
  if (const char* opener = std::getenv("PONTARO_OPENER"); opener != nullptr && *opener != '\0') {
    return StartDetachedProcess(opener, {target});
  }
#ifdef _WIN32
  return ShellOpen(target);
#else
  return StartDetachedProcess("xdg-open", {target});
#endif
}

}  // namespace pontaro
