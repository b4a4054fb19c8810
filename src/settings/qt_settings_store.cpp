/*
 * Keeps one INI file per app name under a settings folder, with each value at section/key. Each
 * file is read and written through a QSettings that is opened on first use and then kept in open_.
 */
#include "settings/qt_settings_store.h"

#include <cstdint>
#include <cstdio>

#include <QStandardPaths>

#include "settings/ansi_text.h"

namespace pontaro {
namespace {

QString KeyPath(const std::string& section, const std::string& key) {
  return ToQString(section) + QLatin1Char('/') + ToQString(key);
}

bool IsSafeFileChar(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.';
}

uint32_t Fnv1a(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace

// Unsafe characters become '_', and a hash of the full name is appended whenever anything changed.
// So 'a b' and 'a_b' get different files, while 'Teams' stays 'Teams.ini'. An empty name becomes
// '-' plus the hash.
std::string SettingsFileName(const std::string& app) {
  std::string name;
  bool changed = app.empty();
  for (const unsigned char c : app) {
    changed = changed || !IsSafeFileChar(c);
    name += IsSafeFileChar(c) ? static_cast<char>(c) : '_';
  }
  // A name made only of dots would not be a file of its own.
  if (name.find_first_not_of('.') == std::string::npos) changed = true;
  if (changed) {
    char hash[16];
    std::snprintf(hash, sizeof hash, "-%08x", static_cast<unsigned>(Fnv1a(app)));
    name += hash;
  }
  return name + ".ini";
}

std::filesystem::path UserSettingsFolder() {
  // When this environment variable is set, it replaces the platform location entirely.
  QString folder = qEnvironmentVariable("PONTARO_SETTINGS_DIR");
  if (folder.isEmpty()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
             QStringLiteral("/Pontaro/PontaroTeams");
  }
  return std::filesystem::path(folder.toStdU16String());
}

QtSettingsStore::QtSettingsStore(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code ignored;
  // A folder that cannot be created is not reported here.
  std::filesystem::create_directories(folder_, ignored);
}

QtSettingsStore::~QtSettingsStore() = default;

std::filesystem::path QtSettingsStore::FileFor(const std::string& app) const {
  return folder_ / SettingsFileName(app);
}

QSettings& QtSettingsStore::SettingsFor(const std::string& app) {
  // operator[] inserts an empty entry for a new app, and the check below fills it.
  auto& settings = open_[app];
  if (!settings) {
    const auto file = QString::fromStdU16String(FileFor(app).u16string());
    settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
  }
  return *settings;
}

std::string QtSettingsStore::Get(const std::string& app, const std::string& section,
                                 const std::string& key, const std::string& default_value) {
  QSettings& settings = SettingsFor(app);
  const QString path = KeyPath(section, key);
  // contains tells a stored empty value apart from a missing key; only a missing key gets
  // default_value.
  if (!settings.contains(path)) return default_value;
  return ToAnsi(settings.value(path).toString());
}

// Every change is written at once: another copy of the program may read the file next.
void QtSettingsStore::Set(const std::string& app, const std::string& section,
                          const std::string& key, const std::string& value) {
  QSettings& settings = SettingsFor(app);
  settings.setValue(KeyPath(section, key), ToQString(value));
  settings.sync();
}

void QtSettingsStore::DeleteSection(const std::string& app, const std::string& section) {
  QSettings& settings = SettingsFor(app);
  // Removing the section name drops the whole group, with every key under it.
  settings.remove(ToQString(section));
  settings.sync();
}

void QtSettingsStore::DeleteApp(const std::string& app) {
  QSettings& settings = SettingsFor(app);
  // After this, every Get for the app returns its default.
  settings.clear();
  settings.sync();
}

}  // namespace pontaro
