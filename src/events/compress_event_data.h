#pragma once

#include "base/program.h"

namespace pontaro {

// Renumbers the stored events in date order after asking whether to make a
// backup first; Cancel stops. Returns true when the files were rewritten.
bool CompressEventData(Program& program);

}  // namespace pontaro
