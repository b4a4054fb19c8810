#pragma once

#include <filesystem>

namespace pontaro {

// The full path of the program file this process runs; empty when the system does not
// say.
std::filesystem::path RunningProgramPath();

}  // namespace pontaro
