#pragma once

#include <optional>

#include "base/program.h"
#include "base/settings_table.h"

namespace pontaro {

// The Butler drops last chosen for the reports, which each new event starts with.
inline constexpr StoredSetting kButlerDropsDefault{"TS", "Event Details", "ButlerDrops", "0"};

// Makes a new event in the lowest free slot, fills it with the defaults of a new
// event and makes it current. The record is not written: it reaches the files when
// it is first saved. None when all 250 slots are in use.
std::optional<int> CreateEvent(Program& program);

}  // namespace pontaro
