#pragma once

#include <filesystem>

#include "platform/settings_store.h"

namespace pontaro {

// The units' maker keeps its national names file in a folder its control program also
// reads: "RFCM" "Settings" "BMPlayerDBLocation", by default the "Pontaro" folder of the
// system drive.
std::filesystem::path NationalNamesFolder(SettingsStore& settings);
void SetNationalNamesFolder(SettingsStore& settings, const std::filesystem::path& folder);
// The file itself, "BMPlayerDB.mdb" in that folder.
std::filesystem::path NationalNamesFile(SettingsStore& settings);

}  // namespace pontaro
