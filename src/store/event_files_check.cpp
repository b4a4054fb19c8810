/*
 * Checks the events, boards and contracts files against each other by size, without decoding whole
 * records. Every file must be a whole number of its record length. When the boards and contracts
 * record counts equal the events count, the check stops there. Otherwise the events file is read
 * at fixed offsets to find the highest event in use that keeps its own results. Both other files
 * must reach that event, and neither may hold more records than the events file. The first problem
 * found is returned with its message.
 */
#include "store/event_files_check.h"

#include <algorithm>
#include <fstream>

#include "store/boards_record.h"
#include "store/event_record.h"

namespace pontaro {
namespace {

std::uintmax_t SizeOf(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // A missing or unreadable file counts as size 0, that is zero records, not as an error.
  return error ? 0 : size;
}

std::string Name(const std::filesystem::path& file) {
  return file.filename().string();
}

// The highest event number in use that keeps results of its own: a control event
// has none, its components keep them.
int HighestEventWithResults(const std::filesystem::path& events, int count) {
  std::ifstream in(events, std::ios::binary);
  int highest = 0;
  // The loop stops once the stream fails, for example on a file shorter than its count suggests.
  for (int n = 1; n <= std::min(count, kMaxEvents) && in; ++n) {
    const std::streamoff start = static_cast<std::streamoff>(n - 1) * kEventRecordLength;
    char slot[2] = {};
    char kind = 0;
    // Only the two slot-number bytes and the kind byte are read. A slot whose two bytes are both
    // zero is free.
    in.seekg(start + kSlotNumberOffset);
    in.read(slot, 2);
    in.seekg(start + kEventKindOffset);
    in.read(&kind, 1);
    const bool control = kind == static_cast<char>(kKindMultiSection) ||
                         kind == static_cast<char>(kKindMultiSession);
    // The stream is tested after the reads, so a record cut short is not counted as in use.
    if (in && (slot[0] != 0 || slot[1] != 0) && !control) highest = n;
  }
  return highest;
}

}  // namespace

EventFilesProblem CheckEventFiles(const StorePaths& paths) {
  struct File {
    const std::filesystem::path& path;
    int record_length;
    std::uintmax_t size = 0;
    int records = 0;
  };
  File files[] = {{paths.events, kEventRecordLength},
                  {paths.boards, kBoardsRecordLength},
                  {paths.contracts, kContractsRecordLength}};
  for (File& file : files) {
    file.size = SizeOf(file.path);
    const std::uintmax_t length = static_cast<std::uintmax_t>(file.record_length);
    file.records = static_cast<int>(file.size / length);
    // With 32000-byte records, a 70000-byte file has 2 whole records and 6000 bytes after record
    // 2, and whole_length is 64000.
    if (file.size % length != 0) {
      EventFilesProblem problem{EventFilesProblem::Kind::kPartialRecord, file.path,
                                file.records * length, ""};
      problem.text = Name(file.path) + " ends in part of a record (" +
                     std::to_string(file.size % length) + " bytes after record " +
                     std::to_string(file.records) + "), left by a save that did not finish.";
      return problem;
    }
  }
  const File& events = files[0];
  // Equal counts skip reading the events file entirely.
  if (files[1].records == events.records && files[2].records == events.records) return {};

  const int in_use = HighestEventWithResults(events.path, events.records);
  for (const File& file : {files[1], files[2]}) {
    // For example, a boards file of 5 records while event 7 is in use is reported against the
    // boards file.
    if (file.records < in_use) {
      return {EventFilesProblem::Kind::kDisagree, file.path, 0,
              Name(file.path) + " holds " + std::to_string(file.records) + " records, but event " +
                  std::to_string(in_use) + " of " + Name(events.path) +
                  " is in use: the results of the events after record " +
                  std::to_string(file.records) + " are missing."};
    }
    // Extra records are reported against the events file, since the events they belong to are what
    // is missing.
    if (file.records > events.records) {
      return {EventFilesProblem::Kind::kDisagree, events.path, 0,
              Name(events.path) + " holds " + std::to_string(events.records) + " records, but " +
                  Name(file.path) + " holds " + std::to_string(file.records) +
                  ": events are missing from " + Name(events.path) + "."};
    }
  }
  return {};
}

}  // namespace pontaro
