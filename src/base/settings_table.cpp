/*
 * A thin typed layer over SettingsStore. ReadSetting and WriteSetting pass a StoredSetting's place
 * straight through, and the ParseSetting and SettingText overloads are the conversions
 * LoadSettings and SaveSettings choose by the member's type.
 */
#include "base/settings_table.h"

#include "base/text.h"

namespace pontaro {

std::string ReadSetting(SettingsStore& settings, const StoredSetting& setting) {
  return settings.Get(setting.app, setting.section, setting.key, setting.default_value);
}

std::string ReadSetting(SettingsStore& settings, const StoredSetting& setting,
                        const std::string& default_value) {
  return settings.Get(setting.app, setting.section, setting.key, default_value);
}

void WriteSetting(SettingsStore& settings, const StoredSetting& setting, const std::string& value) {
  settings.Set(setting.app, setting.section, setting.key, value);
}

void ParseSetting(const std::string& text, const char*, std::string& value) {
  value = text;
}

void ParseSetting(const std::string& text, const char* default_value, int& value) {
  // An unreadable stored number falls back to the field's own default, then to 0: "abc" with
  // default "5" gives 5.
  value = ToInt(text).value_or(ToInt(default_value).value_or(0));
}

void ParseSetting(const std::string& text, const char*, bool& value) {
  // The default is ignored: any text ToBool does not take as true, empty included, gives false.
  value = ToBool(text);
}

std::string SettingText(const std::string& value, FlagText) {
  return value;
}

std::string SettingText(int value, FlagText) {
  return std::to_string(value);
}

std::string SettingText(bool value, FlagText flag_text) {
  // Both forms read back through ToBool, which takes "True" and "1" as true.
  if (flag_text == FlagText::kTrueFalse) return value ? "True" : "False";
  return value ? "1" : "0";
}

}  // namespace pontaro
