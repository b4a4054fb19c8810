#pragma once

#include <string>

#include "base/settings_table.h"
#include "platform/settings_store.h"

namespace pontaro {

// Where the results server listens: every interface by default, the loopback only when
// the scorer keeps the results to this computer.
inline constexpr StoredSetting kServeAddress{"KVR", "LiveResults", "Address", "0.0.0.0"};
inline constexpr StoredSetting kServePort{"KVR", "LiveResults", "Port", "8080"};
inline constexpr const char* kThisComputerOnly = "127.0.0.1";

// The address people open for a server listening on `bind` and `port`: this computer's
// network address when listening on every interface.
std::string ResultsAddress(const std::string& bind, int port);

}  // namespace pontaro
