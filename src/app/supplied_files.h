#pragma once

#include "base/program.h"

namespace pontaro {

// Copies the files supplied with the program (the movement library and its manual, the
// organisations' addresses) into the program folder when they are missing there; a copy
// already there, which the club may have changed, is left alone.
void InstallSuppliedFiles(const ProgramPaths& paths);

}  // namespace pontaro
