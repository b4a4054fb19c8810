/*
 * Reads and writes a password whose home has moved from a plain settings value to the secret
 * store. Reading moves any leftover into the store; saving always blanks the settings value.
 */
#include "net/stored_password.h"

namespace pontaro {

std::string ReadStoredPassword(SettingsStore& settings, SecretStore& secrets,
                               const StoredPassword& where) {
  // The settings API has no single-value delete; an empty value holds no secret.
  const std::string left_in_file = ReadSetting(settings, where.old_value);
  if (!left_in_file.empty()) {
    // When the store refuses, the settings value is kept and still returned, so the next read
    // tries the move again.
    if (secrets.Write(where.secret_key, left_in_file)) {
      WriteSetting(settings, where.old_value, "");
    }
    return left_in_file;
  }
  return secrets.Read(where.secret_key).value_or("");
}

bool SaveStoredPassword(SettingsStore& settings, SecretStore& secrets, const StoredPassword& where,
                        const std::string& password) {
  // The settings value is blanked before the store write, whatever that write's result.
  if (!ReadSetting(settings, where.old_value).empty()) WriteSetting(settings, where.old_value, "");
  if (password.empty()) return secrets.Remove(where.secret_key);
  return secrets.Write(where.secret_key, password);
}

}  // namespace pontaro
