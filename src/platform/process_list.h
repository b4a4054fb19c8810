#pragma once

#include <string>
#include <vector>

namespace pontaro {

// The executable file names (without folder) of the programs running now, in full:
// the kernel's short process name cuts longer names.
std::vector<std::string> RunningProgramNames();

}  // namespace pontaro
