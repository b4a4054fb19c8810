/*
 * Reads and writes the names folder as one stored setting, with a folder on the system drive as
 * the default. The file path is that folder plus a fixed file name.
 */
#include "platform/national_names_folder.h"

#include <cstdlib>
#include <string>

namespace pontaro {
namespace {

constexpr const char* kApp = "RFCM";
constexpr const char* kSection = "Settings";
constexpr const char* kKey = "BMPlayerDBLocation";

std::string DefaultFolder() {
#ifdef _WIN32
  const char* drive = std::getenv("SystemDrive");
  // With SystemDrive unset this gives "C:\Pontaro".
  return std::string(drive != nullptr ? drive : "C:") + "\\Pontaro";
#else
  return "/Pontaro";
#endif
}

}  // namespace

std::filesystem::path NationalNamesFolder(SettingsStore& settings) {
  return settings.Get(kApp, kSection, kKey, DefaultFolder());
}

void SetNationalNamesFolder(SettingsStore& settings, const std::filesystem::path& folder) {
  settings.Set(kApp, kSection, kKey, folder.string());
}

std::filesystem::path NationalNamesFile(SettingsStore& settings) {
  return NationalNamesFolder(settings) / "BMPlayerDB.mdb";
}

}  // namespace pontaro
