#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pontaro {

// Starts a program that runs on by itself (it outlives us and is never waited for), with
// an argument vector in UTF-8; a program without a folder is looked up on the PATH.
// False when it could not be started.
bool StartDetachedProcess(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments);

}  // namespace pontaro
