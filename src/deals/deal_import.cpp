/*
 * Keeps the deal-import choices in settings: the file type, 0 to 3, and the starting folder. It
 * also builds the file dialog's filter from the file type. ImportDeal copies a chosen deal file,
 * under its lowercased name, into the Deals folder beneath the program folder and returns that
 * name. SessionDealNames and StoreSessionDeals read and write the deal file name of each session's
 * section events, one entry per session in session order.
 */
#include "deals/deal_import.h"

#include "base/file_helpers.h"
#include "base/settings_table.h"
#include "base/text.h"
#include "deals/set_deal.h"
#include "platform/error_trap.h"
#include "store/component_list.h"

namespace pontaro {

namespace {

constexpr const char* kTs = "TS";
constexpr const char* kSection = "ImportDeal";
// These are separate one-field tables, so SaveFileType and SaveInitDir each pass only their own
// field.
constexpr SettingField<ImportDealOptions> kFileType[] = {
    {"optType", "0", &ImportDealOptions::file_type},
};
constexpr SettingField<ImportDealOptions> kInitDir[] = {
    {"InitDir", "", &ImportDealOptions::init_dir},
};

}  // namespace

ImportDealOptions LoadImportDealOptions(SettingsStore& settings) {
  ImportDealOptions options;
  LoadSettings<ImportDealOptions>(settings, kTs, kSection, kFileType, options);
  LoadSettings<ImportDealOptions>(settings, kTs, kSection, kInitDir, options);
  // A stored type outside 0 to 3 falls back to 0, the first filter.
  if (options.file_type < 0 || options.file_type > 3) options.file_type = 0;
  return options;
}

void SaveFileType(SettingsStore& settings, int file_type) {
  SaveSettings<ImportDealOptions>(settings, kTs, kSection, kFileType, {file_type, ""});
}

void SaveInitDir(SettingsStore& settings, const std::string& folder) {
  SaveSettings<ImportDealOptions>(settings, kTs, kSection, kInitDir, {0, folder});
}

std::string DealFileFilter(int file_type) {
  static const char* const kFilters[] = {"PBN Files (*.pbn)|*.pbn", "DUP Files (*.dup)|*.dup",
                                         "DLM Files (*.dlm)|*.dlm", "BRI Files (*.bri)|*.bri"};
  // Clamping maps 7 to 3, the BRI filter; every filter ends with the all-files choice.
  return std::string(kFilters[std::clamp(file_type, 0, 3)]) + "|All Files (*.*)|*.*";
}

std::vector<std::string> SessionDealNames(EventStore& store, int n) {
  std::vector<std::string> names;
  for (int session = 1; session <= store.Events(n).Sessions; ++session) {
    std::string name;
    // The name kept is the last section's trimmed name, and a session with no sections gives an
    // empty string.
    for (const int section : SessionComponents(store, n, session)) {
      name = Trim(store.Events(section).HandRecordFile);
    }
    names.push_back(name);
  }
  return names;
}

std::optional<std::string> ImportDeal(const std::filesystem::path& program_folder,
                                      const std::filesystem::path& chosen, UserDialogs& dialogs) {
  // Opening it first says at once when the chosen file cannot be read.
  ReadWholeFile(chosen);
  const std::string name = ToLower(chosen.filename().string());
  if (!HasDealEnding(name)) {
    dialogs.Message("Filename must have file type .pbn, .dlm, .dup or .bri");
    return std::nullopt;
  }
  const std::filesystem::path folder = DealsFolder(program_folder);
  MakeFolder(folder);
  const std::filesystem::path target = folder / name;
  std::error_code error;
  // equivalent reports an error and gives false when the target does not exist yet, so a
  // case-insensitive comparison of the absolute paths decides then. A file that is the same is
  // never copied onto itself.
  const bool same = std::filesystem::equivalent(chosen, target, error) ||
                    ToLower(std::filesystem::absolute(chosen).string()) ==
                        ToLower(std::filesystem::absolute(target).string());
  if (!same) {
    std::filesystem::copy_file(chosen, target, std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error) throw ProgramError(kErrorFileAccess, "Path/File access error: " + target.string());
  }
  return name;
}

void StoreSessionDeals(EventStore& store, int n, const std::vector<std::string>& names) {
  for (std::size_t row = 0; row < names.size(); ++row) {
    // Names are cut to kDealNameWidth. Row 0 is session 1, and the parent event keeps the name of
    // the last session that has any sections.
    const std::string name = names[row].substr(0, kDealNameWidth);
    const std::vector<int> sections = SessionComponents(store, n, static_cast<int>(row) + 1);
    for (const int section : sections) store.Events(section).HandRecordFile = name;
    if (!sections.empty()) store.Events(n).HandRecordFile = name;
  }
}

}  // namespace pontaro
