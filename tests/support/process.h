#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace pontaro::testing {

// Starts a program (argv[0] is its path) with no input and the given environment, its
// output going to out_file and err_file; its process id, 0 when it could not start.
// Each pair of handed_over gives the program the first descriptor as the second.
int StartProcess(std::vector<std::string> argv, std::vector<std::string> environment,
                 const std::filesystem::path& out_file, const std::filesystem::path& err_file,
                 const std::vector<std::pair<int, int>>& handed_over = {});

}  // namespace pontaro::testing
