#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "store/boards_record.h"
#include "store/event_record.h"
#include "store/store_paths.h"

namespace pontaro {

class EventFilesHold;

// The three record files and their in-memory tables Events, Boards and Contracts.
// Record n of each file belongs to event n (1..250). A table entry is allocated when
// first touched (a blank record) and filled from the files only by LoadEvent, so an
// untouched slot costs nothing.
// Every operation opens its files, does its work and closes them again; a failed
// read leaves the in-memory records as they were. Each operation holds the event
// files' lock; a save writes its records whole (all or none, through the journal)
// and refuses to write into files that disagree with each other. Failures throw ProgramError: 62
// for a record cut short or damaged (a SlotNumber other than 0 or its own number, a
// ComponentCount over 72, a control event naming a component outside 1..250), 75
// when a file cannot be opened, read or written, 9 for an event number outside 1..250.
class EventStore {
 public:
  explicit EventStore(StorePaths paths = {});

  const StorePaths& Paths() const { return paths_; }
  // The event files' lock, for a read-modify-write that spans several operations.
  EventFilesHold Hold() const;
  void SetPaths(StorePaths paths) { paths_ = std::move(paths); }

  EventRecord& Events(int n);
  BoardsRecord& Boards(int n);
  ContractsRecord& Contracts(int n);

  // 0 until an event is loaded or created.
  int CurrentEvent() const { return current_; }
  // Makes n (0..250) current.
  void SetCurrentEvent(int n);

  // Reads record n of the three files (and those of its components for a control
  // event in use) into the tables and makes n current; everything is read before
  // anything in memory changes.
  void LoadEvent(int n);
  // Writes event n (and its components for a control event) back to the three files;
  // SlotNumber becomes n. A component whose records were never loaded is refused
  // before anything is written, so a blank record never overwrites one on disk.
  void BackupEvent(int n);

  // Record n of the event file alone, checked; a blank record beyond the end of file.
  EventRecord ReadEventRecord(int n) const;
  // Writes record alone as record n of the event file (as it is, SlotNumber included).
  void WriteEventRecord(int n, const EventRecord& record);

  // Reads the event file from record 1 to its end or record 250 into one scratch
  // record, calling visit(record number, record) for each; visit returns false to stop.
  // A damaged or cut-short record throws after the records before it were visited.
  void ScanEvents(const std::function<bool(int, const EventRecord&)>& visit) const;
  // The lowest free event number; none when all 250 are in use.
  std::optional<int> FreeSlot() const;
  // Drops every record held in memory and the current event: after the files were
  // renumbered what memory holds belongs to other numbers.
  void ForgetLoadedEvents();

  // Frees slot n in the event file only: its record is written back with SlotNumber
  // 0 and every Components entry 0. A slot beyond the end of the file is left alone.
  void DeleteSlot(int n);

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
