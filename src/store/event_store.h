#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "store/boards_record.h"
#include "store/event_record.h"

namespace pontaro {

struct StorePaths {
  std::filesystem::path events;
  std::filesystem::path boards;
  std::filesystem::path contracts;
};

// The three record files and their in-memory tables Events, Boards and Contracts.
// Record n of each file belongs to event n (1..250). Records are decoded into
// memory when first touched, so an untouched slot costs nothing.
// Every operation opens its files, does its work and closes them again; a failed
// read leaves the in-memory records as they were.
class EventStore {
 public:
  explicit EventStore(StorePaths paths = {});

  const StorePaths& Paths() const { return paths_; }
  void SetPaths(StorePaths paths) { paths_ = std::move(paths); }

  EventRecord& Events(int n);
  BoardsRecord& Boards(int n);
  ContractsRecord& Contracts(int n);

  // 0 until an event is loaded or created.
  int CurrentEvent() const { return current_; }
  void SetCurrentEvent(int n);

  // Reads record n of the three files (and those of its components for a control
  // event) into the tables and makes n current.
  void LoadEvent(int n);
  // Writes event n (and its components for a control event) back to the three files.
  void BackupEvent(int n);

  // Reads the event file from record 1 to its end or record 250 into one scratch
  // record, calling visit(record number, record) for each; visit returns false to stop.
  void ScanEvents(const std::function<bool(int, const EventRecord&)>& visit) const;
  // The lowest free event number; none when all 250 are in use.
  std::optional<int> FreeSlot() const;
  // Frees slot n in the event file only.
  void DeleteSlot(int n);

  // The full component list of the current multi-session control event, kept apart
  // from the record while screens narrow it to one session.
  std::array<uint8_t, kMaxComponents> session_components{};
  int session_component_count = 0;

 private:
  template <class Record>
  using Table = std::array<std::unique_ptr<Record>, kMaxEvents>;

  StorePaths paths_;
  Table<EventRecord> events_;
  Table<BoardsRecord> boards_;
  Table<ContractsRecord> contracts_;
  int current_ = 0;
};

}  // namespace pontaro
