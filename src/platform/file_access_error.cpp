/*
 * Builds the access-error text, adds the errno's generic message when it is nonzero, and throws
 * ProgramError 75 with no detail.
 */
#include "platform/file_access_error.h"

#include <system_error>

#include "platform/error_trap.h"

namespace pontaro {

void ThrowFileAccessError(const std::filesystem::path& file, int error) {
  std::string text = "Path/File access error: " + file.string();
  if (error != 0) text += " (" + std::generic_category().message(error) + ")";
  throw ProgramError(kErrorFileAccess, text);
}

}  // namespace pontaro
