#pragma once

#include <cstdint>
#include <vector>

#include "store/store_paths.h"

namespace pontaro {

enum class StoreFile : std::uint8_t { kEvents = 0, kBoards = 1, kContracts = 2 };

// One record to write: record `number` (from 1) of one of the three files.
struct RecordWrite {
  StoreFile file;
  int number;
  std::vector<std::uint8_t> bytes;
};

// Writes the records so that a crash at any moment leaves either all of them or none
// on disk: they go to the journal first (on the disk before any file is touched),
// then into the files (on the disk before the journal is cleared). The caller holds
// the event files' lock.
void WriteRecordsWhole(const StorePaths& paths, const std::vector<RecordWrite>& writes);

// Puts finished new files in the place of the three files, all or none: the renames
// go to the journal first. Each new file must be in its live file's folder.
void ReplaceFilesWhole(const StorePaths& paths, const StorePaths& new_files);

// The journal's bytes for these records: what WriteRecordsWhole puts on the disk
// before it touches any file.
std::vector<std::uint8_t> EncodeJournal(const std::vector<RecordWrite>& writes);

// Finishes a save a crash interrupted: a whole journal is written into the files
// again (or its renames done), a torn one (the crash came before any file was touched) is dropped.
// True when records were written. The caller holds the event files' lock.
bool ReplayJournal(const StorePaths& paths);

}  // namespace pontaro
