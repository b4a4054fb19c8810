/*
 * Keeps settings in one map keyed by the (app, section, key) triple. Get falls back to the
 * caller's default when the triple is absent, and Set overwrites any earlier value.
 */
#include "platform/memory_settings_store.h"

#include <iterator>

namespace pontaro {

std::string MemorySettingsStore::Get(const std::string& app, const std::string& section,
                                     const std::string& key, const std::string& default_value) {
  const auto found = values_.find({app, section, key});
  return found == values_.end() ? default_value : found->second;
}

void MemorySettingsStore::Set(const std::string& app, const std::string& section,
                              const std::string& key, const std::string& value) {
  values_[{app, section, key}] = value;
}

void MemorySettingsStore::DeleteSection(const std::string& app, const std::string& section) {
  // Compares whole strings: deleting section "Set" of app "TS" erases that section only, and
  // leaves "Settings" and the "Set" section of other apps.
  std::erase_if(values_, [&](const auto& entry) {
    return std::get<0>(entry.first) == app && std::get<1>(entry.first) == section;
  });
}

void MemorySettingsStore::DeleteApp(const std::string& app) {
  std::erase_if(values_, [&](const auto& entry) { return std::get<0>(entry.first) == app; });
}

bool MemorySettingsStore::Has(const std::string& app, const std::string& section,
                              const std::string& key) const {
  // Unlike Get, this tells a stored empty value apart from one never stored.
  return values_.contains({app, section, key});
}

}  // namespace pontaro
