#pragma once

#include <string>

#include "base/program.h"
#include "base/settings_table.h"

namespace pontaro {

// The page the thorough check fetches. There is none built in: the user names one, and
// until then the thorough check answers as the quick one does.
inline constexpr StoredSetting kConnectionCheckPage{"KVR", "Admin", "ConnectionCheckPage", ""};

// Quick: the operating system's connected state. Thorough (the user asked): after the
// warning (Cancel gives false), fetches the page of the setting, without cache, with the
// program folder as the agent name; true when it answered.
bool InternetConnected(Program& program, bool thorough);

// Fetches the address once; true when the server answered without an error status.
bool PageAnswers(const std::string& address, const std::string& agent_name, long timeout_seconds);

}  // namespace pontaro
