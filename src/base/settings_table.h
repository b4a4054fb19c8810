#pragma once

#include <span>
#include <string>
#include <variant>

#include "platform/settings_store.h"

namespace pontaro {

// One value with its place in the settings, declared once for every file that reads or
// writes it, so that none of them can disagree on its name or its default.
struct StoredSetting {
  const char* app;
  const char* section;
  const char* key;
  const char* default_value;
};

std::string ReadSetting(SettingsStore& settings, const StoredSetting& setting);
// For a default known only at run time (a folder, a program's path).
std::string ReadSetting(SettingsStore& settings, const StoredSetting& setting,
                        const std::string& default_value);
void WriteSetting(SettingsStore& settings, const StoredSetting& setting, const std::string& value);

// How a flag is written; both forms read back the same way.
enum class FlagText { kOneZero, kTrueFalse };

// One row of an area's table: the value's name, its text when nothing is stored, and the
// member that holds it (text, number or flag). The same table loads and saves.
template <class Values>
struct SettingField {
  const char* key;
  const char* default_value;
  std::variant<std::string Values::*, int Values::*, bool Values::*> member;
  FlagText flag_text = FlagText::kOneZero;
};

// The typed value of a stored text, and the text a value is stored as.
void ParseSetting(const std::string& text, const char* default_value, std::string& value);
void ParseSetting(const std::string& text, const char* default_value, int& value);
void ParseSetting(const std::string& text, const char* default_value, bool& value);
std::string SettingText(const std::string& value, FlagText flag_text);
std::string SettingText(int value, FlagText flag_text);
std::string SettingText(bool value, FlagText flag_text);

template <class Values>
void LoadSettings(SettingsStore& settings, const std::string& app, const std::string& section,
                  std::span<const SettingField<Values>> fields, Values& values) {
  for (const SettingField<Values>& field : fields) {
    const std::string text = settings.Get(app, section, field.key, field.default_value);
    std::visit([&](auto member) { ParseSetting(text, field.default_value, values.*member); },
               field.member);
  }
}

template <class Values>
void SaveSettings(SettingsStore& settings, const std::string& app, const std::string& section,
                  std::span<const SettingField<Values>> fields, const Values& values) {
  for (const SettingField<Values>& field : fields) {
    settings.Set(
        app, section, field.key,
        std::visit([&](auto member) { return SettingText(values.*member, field.flag_text); },
                   field.member));
  }
}

}  // namespace pontaro
