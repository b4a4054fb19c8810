#pragma once

#include <string>

namespace pontaro {

// Where the units' control program is when no other place is stored: on Windows the
// maker's usual folder under the program-files folder, elsewhere the stand-in built beside
// this program.
std::string DefaultBcsProgramFile();

}  // namespace pontaro
