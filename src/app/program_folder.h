#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pontaro {

// The program folder: --home DIR when given, else $PONTARO_HOME, else
// ~/PontaroTeams. Created when missing.
std::filesystem::path ResolveProgramFolder(const std::optional<std::string>& home_option);

}  // namespace pontaro
