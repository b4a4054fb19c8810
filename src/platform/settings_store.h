#pragma once

#include <string>

namespace pontaro {

// Per-user settings as application / section / value, all values text.
// Applications: "KVR" (shared by the scorer programs), "TS" (this program), and
// the program folder path (data-file names).
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual std::string Get(const std::string& app, const std::string& section,
                          const std::string& key, const std::string& default_value = "") = 0;
  virtual void Set(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) = 0;
  virtual void DeleteSection(const std::string& app, const std::string& section) = 0;
  virtual void DeleteApp(const std::string& app) = 0;
};

}  // namespace pontaro
