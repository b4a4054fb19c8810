#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "platform/user_dialogs.h"
#include "store/event_store.h"

namespace pontaro {

// HandRecordFile holds the name in 50 characters; the screen says 34 to leave room.
inline constexpr std::size_t kDealNameWidth = 50;

// What the import screen keeps between runs ("TS"/"ImportDeal").
struct ImportDealOptions {
  int file_type = 0;     // optType: 0 PBN, 1 DUP, 2 DLM, 3 BRI
  std::string init_dir;  // InitDir: where the file dialog opens; empty: the program folder
};
ImportDealOptions LoadImportDealOptions(SettingsStore& settings);
void SaveFileType(SettingsStore& settings, int file_type);
void SaveInitDir(SettingsStore& settings, const std::string& folder);

// The open-file dialog's filter for a file type, "All Files" after it.
std::string DealFileFilter(int file_type);

// The "Deal" column: for each session 1 to event n's Sessions, the trimmed name of
// the last of its section events that carries one ("" when none).
std::vector<std::string> SessionDealNames(EventStore& store, int n);

// "Import Deal" with the file the scorer chose: its name in lower case must end in
// ".pbn", ".dlm", ".dup" or ".bri"; the file is copied under that name into the Deals
// folder (made when missing) unless it is already there. Returns the name, or none
// after the message saying why.
std::optional<std::string> ImportDeal(const std::filesystem::path& program_folder,
                                      const std::filesystem::path& chosen, UserDialogs& dialogs);

// "OK": each session's name into its section events and into event n itself (so a
// multi-session event ends with the last session's name). The caller saves.
void StoreSessionDeals(EventStore& store, int n, const std::vector<std::string>& names);

}  // namespace pontaro
