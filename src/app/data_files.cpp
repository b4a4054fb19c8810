/*
 * Chooses the event and movements files the program works on, and switches to them. Single files
 * come from the open dialog, and a prefixed set of three event files comes from a chosen folder.
 * Each chooser stores the folder it ends in as the next starting point. SwitchDataFiles then
 * records the new paths in the settings and repoints the store.
 */
#include "app/data_files.h"

#include <fstream>

#include "base/text.h"
#include "platform/error_trap.h"

namespace pontaro {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSection = "ChangeData";
constexpr StoredSetting kUserMovementsFile{"TS", kSection, "UserMovementsFile", ""};

// With prefix "Club" and folder F this gives F/ClubEvents.dat, F/ClubBoards.dat and
// F/ClubContracts.dat.
StorePaths PrefixedFiles(const fs::path& folder, const std::string& prefix) {
  return {folder / (prefix + "Events.dat"), folder / (prefix + "Boards.dat"),
          folder / (prefix + "Contracts.dat")};
}

std::string NameList(const StorePaths& files) {
  return files.events.filename().string() + ", " + files.boards.filename().string() + ", " +
         files.contracts.filename().string();
}

}  // namespace

DataFiles DataFilesInUse(const Program& program) {
  return {program.store.Paths(), program.paths.user_movements_file};
}

std::optional<fs::path> ChooseDataFile(Program& program, bool movements) {
  const std::string chosen =
      program.dialogs.ChooseOpenFile(movements ? "Text Files (*.txt)|*.txt|All Files (*.*)|*.*"
                                               : "Data Files (*.dat)|*.dat|All Files (*.*)|*.*",
                                     ReadSetting(program.settings, kDataFileFolder));
  // The dialog reports a cancel as an empty string, and the remembered folder is then left as it
  // was.
  if (chosen.empty()) return std::nullopt;
  const fs::path file = chosen;
  WriteSetting(program.settings, kDataFileFolder, file.parent_path().string());
  return file;
}

std::optional<StorePaths> ChoosePrefixFolder(Program& program, const std::string& prefix) {
  const std::string trimmed = Trim(prefix);
  for (;;) {
    // An empty folder gives bare file names, used only to word the prompt.
    const StorePaths named = PrefixedFiles({}, trimmed);
    const std::string chosen = program.dialogs.ChooseFolder(
        "Select a folder containing \n" + NameList(named),
        ReadSetting(program.settings, kPrefixSetFolder, program.paths.program_folder.string()));
    if (chosen.empty()) return std::nullopt;
    WriteSetting(program.settings, kPrefixSetFolder, chosen);
    const StorePaths files = PrefixedFiles(chosen, trimmed);
    std::error_code ignored;
    const bool all_there = fs::is_regular_file(files.events, ignored) &&
                           fs::is_regular_file(files.boards, ignored) &&
                           fs::is_regular_file(files.contracts, ignored);
    if (all_there) return files;
    // A No goes back to the folder dialog instead of giving up, so only a cancel there ends with
    // none.
    if (program.dialogs.Ask("The selected folder does not contain " + NameList(files) + "\n" +
                                "Do you wish to create these new (empty) data files?",
                            false) != Answer::Yes) {
      continue;
    }
    for (const fs::path* file : {&files.events, &files.boards, &files.contracts}) {
      // Files that already exist are kept, so a folder that holds some of the three gets only the
      // missing ones created.
      if (fs::exists(*file, ignored)) continue;
      // Opening an ofstream creates an empty file. A file that cannot be created ends the loop
      // with a file-access error, and any files made before it stay.
      if (!std::ofstream(*file, std::ios::binary)) {
        throw ProgramError(kErrorFileAccess, "Cannot create " + file->string());
      }
    }
    return files;
  }
}

bool SwitchDataFiles(Program& program, const DataFiles& files) {
  if (program.dialogs.Ask("Switch to using the new data files?", false) != Answer::Yes) {
    return false;
  }
  const std::string app = program.FolderApp();
  program.settings.Set(app, kSection, "EventsFile", files.store.events.string());
  program.settings.Set(app, kSection, "BoardsFile", files.store.boards.string());
  program.settings.Set(app, kSection, "ContractsFile", files.store.contracts.string());
  WriteSetting(program.settings, kUserMovementsFile, files.user_movements.string());
  // Loaded events belong to the old files, so they are forgotten and the title and header are
  // cleared before the store is pointed at the new paths.
  program.store.ForgetLoadedEvents();
  program.window_title.clear();
  program.report_header.clear();
  program.store.SetPaths(files.store);
  program.paths.user_movements_file = files.user_movements;
  return true;
}

}  // namespace pontaro
