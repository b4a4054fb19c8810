/*
 * Opens a file or an address in its associated application and shows a message when that fails.
 * Plain file names are checked first for a missing folder, then for a missing file; addresses go
 * straight to the shell.
 */
#include "net/pc_browser.h"

#include <filesystem>

namespace pontaro {
namespace {

bool IsAddress(const std::string& text) {
  // "mailto:" counts only at the start, while "://" counts anywhere in the text.
  return text.find("://") != std::string::npos || text.rfind("mailto:", 0) == 0;
}

int CodeFor(Program& program, const std::string& target) {
  if (!IsAddress(target)) {
    const std::filesystem::path file(target);
    std::error_code error;
    // A bare file name with no folder skips the folder test.
    if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), error)) {
      return kPathNotFound;
    }
    if (!std::filesystem::exists(file, error)) return kFileNotFound;
  }
  return program.shell.OpenDocument(target) ? kOpened : kNoAssociation;
}

const char* Reason(int code) {
  switch (code) {
    case kFileNotFound:
      return "File not found - ";
    case kPathNotFound:
      return "Path not found -";
    default:
      return "No Application associated with given file name extension";
  }
}

}  // namespace

int OpenPCBrowser(Program& program, const std::string& file_or_address) {
  const int code = CodeFor(program, file_or_address);
  // Codes below 32 count as failures; any code other than the two not-found codes is reported as a
  // missing association.
  if (code < 32) program.dialogs.Message(file_or_address + " (" + Reason(code) + ")");
  return code;
}

}  // namespace pontaro
