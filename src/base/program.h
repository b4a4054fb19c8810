#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/code_tables.h"
#include "platform/clock.h"
#include "platform/secret_store.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/user_dialogs.h"
#include "store/event_store.h"

namespace pontaro {

inline constexpr const char* kProductName = "Pontaro Teams";
inline constexpr const char* kFilePrefix = "TS";
inline constexpr const char* kVersionText = PONTARO_VERSION;

// Where every file of the program lives (all built from the program folder).
struct ProgramPaths {
  std::filesystem::path program_folder;
  std::filesystem::path program_files_folder;
  std::filesystem::path shared_data_folder;
  std::filesystem::path reports_folder;
  std::filesystem::path backups_folder;
  std::filesystem::path databases_folder;
  std::filesystem::path bridgewebs_folder;
  std::filesystem::path xml_folder;
  std::filesystem::path members_file;
  std::filesystem::path movements_file;
  std::filesystem::path user_movements_file;
  std::filesystem::path move_manual_file;
  std::filesystem::path user_move_manual_file;
  std::filesystem::path version_file;
  std::filesystem::path table_cards_file;
  std::filesystem::path log_file;
  std::filesystem::path member_list_download;  // the NBO's member-list file; empty for others
};

// What an outside booking program asked for on the command line.
struct LaunchParameters {
  std::string event_name;
  int session = 0;
  std::string base_folder;
  bool launched = false;  // set only when the parameters were complete and valid
};

// The seams a Program works through; owned by whoever builds the Program.
struct Seams {
  SettingsStore& settings;
  UserDialogs& dialogs;
  Shell& shell;
  Clock& clock;
};

// Program-wide state, built once by the entry point and handed to every operation
// and screen by reference.
struct Program {
  Program(Seams seams, std::filesystem::path program_folder)
      : settings(seams.settings), dialogs(seams.dialogs), shell(seams.shell), clock(seams.clock) {
    paths.program_folder = std::move(program_folder);
  }

  SettingsStore& settings;
  UserDialogs& dialogs;
  Shell& shell;
  Clock& clock;

  // Passwords live here, never in the settings. Until the entry point installs the
  // desktop's store they are kept for this run only.
  MemorySecretStore run_secrets{MemorySecretStore::Keeping::kThisRunOnly};
  SecretStore* secrets = &run_secrets;

  std::string version = kVersionText;
  ProgramPaths paths;
  LaunchParameters launch;
  std::string command_line;  // as given by an outside launch, empty otherwise
  EventStore store;

  // Header texts of the current event.
  std::string window_title;
  std::string report_header;

  CodeTables codes;
  std::vector<std::string> letters;  // "A" .. "Z" and an empty entry

  std::string nbo = "TAV";
  std::string bridge_unit = "Bridgemate";

  // Settings application holding the data-file names: the program folder path.
  std::string FolderApp() const { return paths.program_folder.string(); }
};

}  // namespace pontaro
