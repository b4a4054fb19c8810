#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pontaro::testing {

// Starts a program (argv[0] is its path) with no input and the given environment, its
// output going to out_file and err_file; its process id, 0 when it could not start.
int StartProcess(std::vector<std::string> argv, std::vector<std::string> environment,
                 const std::filesystem::path& out_file, const std::filesystem::path& err_file);

}  // namespace pontaro::testing
