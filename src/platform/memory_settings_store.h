/*
 * Declares a settings store whose values live only as long as the object; Has is an extra query
 * outside the base interface.
 */
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/settings_store.h"

namespace pontaro {

// Settings held in memory: for tests and for the command-line program's --no-settings use.
class MemorySettingsStore : public SettingsStore {
 public:
  std::string Get(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& default_value = "") override;
  void Set(const std::string& app, const std::string& section, const std::string& key,
           const std::string& value) override;
  void DeleteSection(const std::string& app, const std::string& section) override;
  void DeleteApp(const std::string& app) override;

  bool Has(const std::string& app, const std::string& section, const std::string& key) const;

 private:
  // Tuples order by app, then section, then key, so all keys of one section sit next to each
  // other.
  std::map<std::tuple<std::string, std::string, std::string>, std::string> values_;
};

}  // namespace pontaro
