#pragma once

#include <string>

namespace pontaro {

// This computer's network name in UTF-8; empty when it cannot be read.
std::string ComputerNetworkName();

}  // namespace pontaro
