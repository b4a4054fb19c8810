#pragma once

#include <QSettings>
#include <QString>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/settings_store.h"

namespace pontaro {

// Settings in INI files, one per application, inside one folder: "KVR.ini", "TS.ini",
// and one for the program-folder application, whose path becomes a safe file name.
// Section and value names are kept as they are.
class QtSettingsStore : public SettingsStore {
 public:
  explicit QtSettingsStore(std::filesystem::path folder);
  ~QtSettingsStore() override;

  std::string Get(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& default_value = "") override;
  void Set(const std::string& app, const std::string& section, const std::string& key,
           const std::string& value) override;
  void DeleteSection(const std::string& app, const std::string& section) override;
  void DeleteApp(const std::string& app) override;

  // The INI file that holds an application's settings.
  std::filesystem::path FileFor(const std::string& app) const;

 private:
  QSettings& SettingsFor(const std::string& app);

  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<QSettings>> open_;
};

// Where the user's settings files live: $PONTARO_SETTINGS_DIR when set (tests and
// demos keep theirs apart), else the per-user configuration folder.
std::filesystem::path UserSettingsFolder();

// An application name as a file name: characters other than letters, digits, "-", "_"
// and "." become "_"; a name that had to change gets a hash of the original so that
// two folder paths never share a file.
std::string SettingsFileName(const std::string& app);

}  // namespace pontaro
