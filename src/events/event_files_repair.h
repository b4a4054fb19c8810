#pragma once

#include "base/program.h"

namespace pontaro {

// At start-up: finishes a save a crash interrupted, then checks the three event files
// against each other. A file ending in part of a record is cut back to its last whole
// record after a Yes (a copy is kept); files that disagree are restored from the
// newest backup that agrees, after a Yes (the files as they were are kept). Until the
// files agree, every save refuses to write into them.
void CheckEventFilesAtStart(Program& program);

}  // namespace pontaro
