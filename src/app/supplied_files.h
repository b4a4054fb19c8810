#pragma once

#include <filesystem>

#include "base/program.h"

namespace pontaro {

// Where the files supplied with a program file are: a "data" folder beside it (a
// program unpacked in one folder), the package's share folder (a program installed
// under bin/), else the source tree the program was built from.
std::filesystem::path SuppliedFolder(const std::filesystem::path& program_file);

// Copies the files supplied with the program (the movement library and its manual, the
// organisations' addresses) into the program folder when they are missing there; a copy
// already there, which the club may have changed, is left alone.
void InstallSuppliedFiles(const ProgramPaths& paths);

}  // namespace pontaro
