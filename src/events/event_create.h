#pragma once

#include <optional>

#include "base/program.h"

namespace pontaro {

// Makes a new event in the lowest free slot, fills it with the defaults of a new
// event and makes it current. The record is not written: it reaches the files when
// it is first saved. None when all 250 slots are in use.
std::optional<int> CreateEvent(Program& program);

}  // namespace pontaro
