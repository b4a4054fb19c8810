#pragma once

#include <optional>

#include "masterpoints/dc_file.h"

namespace pontaro {

// The awards of event n over all its sessions, the awarded teams in rank order with
// their named players, as the direct credit file and the certificates take them;
// nullopt after a refusal's message.
std::optional<DCAwards> EventDCAwards(Program& program, int n);

}  // namespace pontaro
