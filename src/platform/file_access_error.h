#pragma once

#include <filesystem>

namespace pontaro {

// Throws ProgramError 75 "Path/File access error: " + the file, with the system's
// reason when `error` (an errno value) is not 0.
[[noreturn]] void ThrowFileAccessError(const std::filesystem::path& file, int error);

}  // namespace pontaro
