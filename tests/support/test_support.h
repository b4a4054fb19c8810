#pragma once

#include <filesystem>
#include <string>

#include "base/program.h"
#include "platform/clock.h"
#include "platform/memory_settings_store.h"
#include "platform/scripted_dialogs.h"
#include "store/boards_record.h"
#include "support/recording_shell.h"

namespace pontaro::testing {

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A Program over a temporary program folder with fake seams. The store's paths
// point at the default data files of that folder; nothing is initialised.
struct TestProgram {
  TestProgram();

  TempFolder folder;
  MemorySettingsStore settings;
  ScriptedDialogs dialogs;
  RecordingShell shell;
  FixedClock clock{{2026, 12, 14, 10, 30, 0}};
  Program program;
};

// Event 1 as one section of two teams playing one round of board 1 at one table, with
// NS team 1 scoring ns_score (kScoreNotEntered: not yet played); saved to the store's files.
void MakeOneBoardEvent(EventStore& store, int16_t ns_score);

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace pontaro::testing
