#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/program.h"
#include "base/settings_table.h"

namespace pontaro {

// Where the published version text is read; no address is built in.
inline constexpr StoredSetting kVersionAddress{"KVR", "Admin", "VersionAddress", ""};
// The page the scorer is sent to for a newer release; none built in.
inline constexpr StoredSetting kDownloadPageAddress{"KVR", "Admin", "DownloadPageAddress", ""};

// Reads the text at an address; none when it cannot.
using TextFetcher = std::function<std::optional<std::string>(const std::string& address)>;

// A version's weight: major x 100000 + minor x 1000 + revision x 10, from the numbers
// between the dots. None for a text that is not such a version.
std::optional<long> VersionWeight(const std::string& version);
bool IsNewerVersion(const std::string& published, const std::string& running);

// "Check for Updates": reads the published version and tells the scorer whether it is
// newer than the running one, offering to open the download page. It downloads and runs
// nothing else.
void CheckForUpdates(Program& program, const TextFetcher& fetch);

}  // namespace pontaro
