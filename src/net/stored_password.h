#pragma once

#include <string>

#include "base/settings_table.h"
#include "platform/secret_store.h"

namespace pontaro {

// A password's two places: the settings value where earlier versions kept it in the
// clear, and its key in the secret store, where it is kept now.
struct StoredPassword {
  StoredSetting old_value;
  const char* secret_key;
};

// The password from the secret store. One left in the settings file is moved into the
// store, and blanked in the file only once the store has kept it safely (until then it
// is still used from there).
std::string ReadStoredPassword(SettingsStore& settings, SecretStore& secrets,
                               const StoredPassword& where);

// Writes the password to the secret store only (an empty one is forgotten) and blanks
// any left in the settings file. True when it was kept safely, false when it lasts only
// for this run.
bool SaveStoredPassword(SettingsStore& settings, SecretStore& secrets, const StoredPassword& where,
                        const std::string& password);

}  // namespace pontaro
