#pragma once

#include <optional>

#include "base/program.h"

namespace pontaro {

// A new event with everything a club night has by its end, for a first look at the
// screens and reports: 8 named teams, the standard movement over 32 boards, IMPs converted
// to WBF continuous VPs, and every result entered. Nullopt when the event list is full or a
// step was refused (its message has been shown).
std::optional<int> CreateDemoEvent(Program& program);

}  // namespace pontaro
