/*
 * Keeps in-memory copies of the event, boards and contracts records and moves them to and from the
 * three record files. Each operation that touches the files first takes an EventFilesHold.
 * LoadEvent reads the event record, derives from it the record numbers that travel with it
 * (RecordsOf), reads those same numbers from the boards and contracts files into temporaries, and
 * only then moves them into the tables. BackupEvent and the single-record writers build a list of
 * RecordWrite entries and pass it to Save, which checks that the files agree before writing the
 * list as one whole. Table entries are created lazily by Entry, so Present is true for any record
 * that was loaded or merely accessed.
 */
#include "store/event_store.h"

#include <algorithm>
#include <vector>

#include "platform/error_trap.h"
#include "store/event_files_check.h"
#include "store/event_files_hold.h"
#include "store/record_codec.h"
#include "store/record_file.h"
#include "store/record_journal.h"

namespace pontaro {

namespace {

// The one range check for event numbers: 0 and 251 both throw kErrorSubscript, while 1 and 250
// pass.
void CheckEventNumber(int n) {
  if (n < 1 || n > kMaxEvents) {
    throw ProgramError(kErrorSubscript, "Subscript out of range: event " + std::to_string(n));
  }
}

// Table index n-1 holds event n, so event 1 sits at index 0. A blank record is allocated on first
// access, which means any call through Events, Boards or Contracts makes Present true even when
// nothing was read from disk.
template <class Record>
Record& Entry(std::array<std::unique_ptr<Record>, kMaxEvents>& table, int n) {
  CheckEventNumber(n);
  auto& entry = table[static_cast<std::size_t>(n - 1)];
  if (!entry) entry = std::make_unique<Record>();
  return *entry;
}

// No range check here; every caller passes a number already checked by CheckEventNumber or by
// RecordsOf.
template <class Record>
bool Present(const std::array<std::unique_ptr<Record>, kMaxEvents>& table, int n) {
  return table[static_cast<std::size_t>(n - 1)] != nullptr;
}

// Reads, decodes and checks event record n.
void ReadEvent(RecordFile& file, int n, std::vector<uint8_t>& buffer, EventRecord& out) {
  // A record beyond the end of the file comes back as all zero bytes. These decode to SlotNumber
  // 0, so the record counts as a free slot and passes CheckEventRecord.
  file.ReadOrZero(n, buffer);
  DecodeEventRecord(buffer, out);
  CheckEventRecord(out, n, file.Path());
}

// The event numbers whose records belong with event n, in file order: n itself and,
// for a control event in use, Components(1..ComponentCount).
std::vector<int> RecordsOf(const EventRecord& event, int n) {
  std::vector<int> numbers{n};
  // A free slot or an ordinary event brings only its own record; its ComponentCount and Components
  // are not looked at.
  if (event.SlotNumber == 0 || !event.IsControlEvent()) return numbers;
  // This check comes before the loop, so i never runs past the 72 declared Components entries.
  if (event.ComponentCount > kMaxComponents) {
    throw ProgramError(kErrorSubscript, "Event " + std::to_string(n) + " has ComponentCount " +
                                            std::to_string(event.ComponentCount));
  }
  // Example: control event 5 with ComponentCount 2 and Components 7 and 9 yields {5, 7, 9}.
  // Duplicates are kept. A Components byte of 0 or of 251 to 255 throws.
  for (int i = 1; i <= event.ComponentCount; ++i) {
    const int component = event.Components(i);
    if (component < 1 || component > kMaxEvents) {
      throw ProgramError(kErrorSubscript, "Event " + std::to_string(n) + " has component " +
                                              std::to_string(component));
    }
    numbers.push_back(component);
  }
  return numbers;
}

// Every save: under the lock, never into files that disagree (so a loss is not made
// permanent), and whole.
void Save(const StorePaths& paths, const std::vector<RecordWrite>& writes) {
  // The lock is held from before the consistency check until the last byte is written, so no other
  // process can change the files in between. A first hold also replays an interrupted journal
  // before the check runs.
  const EventFilesHold hold(paths);
  if (const EventFilesProblem problem = CheckEventFiles(paths)) {
    throw ProgramError(kErrorBadRecord, problem.text + " Nothing was saved.");
  }
  WriteRecordsWhole(paths, writes);
}

}  // namespace

EventFilesHold::EventFilesHold(const StorePaths& paths, std::chrono::milliseconds wait)
    : lock_(paths.LockFile(), wait) {
  if (lock_.busy()) throw ProgramError(kErrorInUse, "Event files are in use by another program");
  // Without a lock file (a folder that is missing or cannot be written) the files'
  // own opening reports what is wrong.
  if (lock_.first()) ReplayJournal(paths);
}

EventFilesHold EventStore::Hold() const {
  return EventFilesHold(paths_);
}

EventStore::EventStore(StorePaths paths) : paths_(std::move(paths)) {}

EventRecord& EventStore::Events(int n) {
  return Entry(events_, n);
}
BoardsRecord& EventStore::Boards(int n) {
  return Entry(boards_, n);
}
ContractsRecord& EventStore::Contracts(int n) {
  return Entry(contracts_, n);
}

void EventStore::SetCurrentEvent(int n) {
  if (n != 0) CheckEventNumber(n);
  current_ = n;
}

void EventStore::LoadEvent(int n) {
  CheckEventNumber(n);
  // One hold covers all three files, so the event, boards and contracts records are read as a
  // single consistent set.
  const EventFilesHold hold(paths_);

  // Everything goes into temporaries first: a failed read changes nothing in memory.
  std::vector<int> numbers;
  std::vector<std::unique_ptr<EventRecord>> events;
  std::vector<std::unique_ptr<BoardsRecord>> boards;
  std::vector<std::unique_ptr<ContractsRecord>> contracts;
  // One buffer is reused and resized to each file's record length, because Read and the decoders
  // reject a buffer of any other size.
  std::vector<uint8_t> buffer(kEventRecordLength);
  {
    RecordFile file(paths_.events, kEventRecordLength, RecordFile::Mode::kRead);
    events.push_back(std::make_unique<EventRecord>());
    ReadEvent(file, n, buffer, *events.front());
    // The number list comes from the event record just read. The boards and contracts files are
    // then read for exactly these numbers in this order, so index i of all three vectors belongs
    // to numbers[i].
    numbers = RecordsOf(*events.front(), n);
    for (std::size_t i = 1; i < numbers.size(); ++i) {
      events.push_back(std::make_unique<EventRecord>());
      ReadEvent(file, numbers[i], buffer, *events.back());
    }
    // With an explicit Close, a failed close throws before anything in memory has changed.
    file.Close();
  }
  buffer.resize(kBoardsRecordLength);
  {
    RecordFile file(paths_.boards, kBoardsRecordLength, RecordFile::Mode::kRead);
    for (const int number : numbers) {
      // Boards and contracts records past the end of their files decode from zeros into blank
      // records; no check is run on them.
      file.ReadOrZero(number, buffer);
      boards.push_back(std::make_unique<BoardsRecord>());
      DecodeBoardsRecord(buffer, *boards.back());
    }
    file.Close();
  }
  buffer.resize(kContractsRecordLength);
  {
    RecordFile file(paths_.contracts, kContractsRecordLength, RecordFile::Mode::kRead);
    for (const int number : numbers) {
      file.ReadOrZero(number, buffer);
      contracts.push_back(std::make_unique<ContractsRecord>());
      DecodeContractsRecord(buffer, *contracts.back());
    }
    file.Close();
  }

  // The tables change only after every read has succeeded. Loaded events that are not in numbers
  // keep their entries.
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const auto slot = static_cast<std::size_t>(numbers[i] - 1);
    events_[slot] = std::move(events[i]);
    boards_[slot] = std::move(boards[i]);
    contracts_[slot] = std::move(contracts[i]);
  }
  current_ = n;
}

void EventStore::BackupEvent(int n) {
  CheckEventNumber(n);
  EventRecord& event = Events(n);
  // SlotNumber is stamped before RecordsOf, so a new control event counts as in use and its
  // components are included.
  event.SlotNumber = static_cast<int16_t>(n);

  const std::vector<int> numbers = RecordsOf(event, n);
  for (const int number : numbers) {
    if (number == n) continue;
    // A component must already be in memory. Otherwise Events(number) would allocate a blank
    // record, and that blank would overwrite the component's records on disk.
    if (!Present(events_, number) || !Present(boards_, number) || !Present(contracts_, number)) {
      throw ProgramError(kErrorInvalidCall, "Component event " + std::to_string(number) +
                                                " of event " + std::to_string(n) +
                                                " is not loaded");
    }
  }
  // Event n itself may be new: its blank boards and contracts records are its own.
  Boards(n);
  Contracts(n);

  // The writes run in this order: event records, then boards, then contracts, each in numbers
  // order. Save writes all of them or none.
  std::vector<RecordWrite> writes;
  for (const int number : numbers) {
    writes.push_back({StoreFile::kEvents, number, EncodeEventRecord(Events(number))});
  }
  for (const int number : numbers) {
    std::vector<uint8_t> bytes(kBoardsRecordLength);
    EncodeBoardsRecord(Boards(number), bytes);
    writes.push_back({StoreFile::kBoards, number, std::move(bytes)});
  }
  for (const int number : numbers) {
    std::vector<uint8_t> bytes(kContractsRecordLength);
    EncodeContractsRecord(Contracts(number), bytes);
    writes.push_back({StoreFile::kContracts, number, std::move(bytes)});
  }
  Save(paths_, writes);
}

EventRecord EventStore::ReadEventRecord(int n) const {
  CheckEventNumber(n);
  const EventFilesHold hold(paths_);
  std::vector<uint8_t> buffer(kEventRecordLength);
  RecordFile file(paths_.events, kEventRecordLength, RecordFile::Mode::kRead);
  EventRecord record;
  ReadEvent(file, n, buffer, record);
  file.Close();
  return record;
}

void EventStore::WriteEventRecord(int n, const EventRecord& record) {
  CheckEventNumber(n);
  Save(paths_, {{StoreFile::kEvents, n, EncodeEventRecord(record)}});
}

void EventStore::ScanEvents(const std::function<bool(int, const EventRecord&)>& visit) const {
  const EventFilesHold hold(paths_);
  RecordFile file(paths_.events, kEventRecordLength, RecordFile::Mode::kRead);
  // RecordCount rounds up, so a final partial record is counted and its Read throws instead of
  // being skipped. A file longer than 250 records is read only as far as record 250.
  const int count = std::min(file.RecordCount(), kMaxEvents);
  std::vector<uint8_t> buffer(kEventRecordLength);
  // One scratch record is refilled for each record number. A visit that keeps data must copy it,
  // because the reference shows the next record after it returns.
  EventRecord scratch;
  for (int n = 1; n <= count; ++n) {
    ReadEvent(file, n, buffer, scratch);
    if (!visit(n, scratch)) break;
  }
  file.Close();
}

std::optional<int> EventStore::FreeSlot() const {
  std::optional<int> free;
  int last = 0;
  ScanEvents([&](int n, const EventRecord& record) {
    last = n;
    if (record.SlotNumber == 0) free = n;
    // Returning false once a slot is found stops the scan at the lowest free number. Example:
    // three records all in use give last 3 and the result 4; an empty file gives last 0 and the
    // result 1.
    return !free;
  });
  if (free) return free;
  // Every number past the end of the file is free.
  if (last < kMaxEvents) return last + 1;
  return std::nullopt;
}

void EventStore::ForgetLoadedEvents() {
  for (auto& entry : events_) entry.reset();
  for (auto& entry : boards_) entry.reset();
  for (auto& entry : contracts_) entry.reset();
  SetCurrentEvent(0);
}

void EventStore::DeleteSlot(int n) {
  CheckEventNumber(n);
  const EventFilesHold hold(paths_);
  std::vector<uint8_t> buffer(kEventRecordLength);
  {
    RecordFile file(paths_.events, kEventRecordLength, RecordFile::Mode::kRead);
    // The read-only file goes out of scope at the end of this block, before Save writes.
    if (!file.Read(n, buffer)) return;  // past the end of the file: already free
  }
  EventRecord scratch;
  // CheckEventRecord is not called here, so even a damaged record can be freed. Every field except
  // SlotNumber and Components is written back exactly as decoded.
  DecodeEventRecord(buffer, scratch);
  scratch.SlotNumber = 0;
  scratch.Components.Fill(0);
  EncodeEventRecord(scratch, buffer);
  // Save takes the lock again inside this hold; holds nest within a process.
  Save(paths_, {{StoreFile::kEvents, n, std::move(buffer)}});
}

}  // namespace pontaro
