/*
 * Compacts the three event files by renumbering the events in use in date order. CompressEvents
 * holds the files through EventFilesHold and scans the store for CompressKey keys. It assigns new
 * numbers, then copies each used event record, with its boards and contracts records, to its new
 * number in temporary files, rewriting the slot and component numbers on the way. The finished
 * files are copied beside the live ones and handed to ReplaceFilesWhole. TempFiles removes its
 * files on every exit, including an exception.
 */
#include "store/compress.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

#include "platform/error_trap.h"
#include "store/event_files_hold.h"
#include "store/record_codec.h"
#include "store/record_file.h"
#include "store/record_journal.h"

namespace pontaro {

namespace {

// Characters first..first+count-1 (1-based) of text, as far as text reaches.
std::string Mid(const std::string& text, std::size_t first, std::size_t count) {
  // A start one past the end also yields empty through substr. A count reaching past the end is
  // cut short.
  if (first > text.size()) return {};
  return text.substr(first - 1, count);
}

// The temporary files, removed however the compress ends.
class TempFiles {
 public:
  // Clearing on construction removes leftovers of an earlier run, so the created files start
  // empty.
  explicit TempFiles(const std::filesystem::path& folder)
      : events(folder / "TempEvent"),
        boards(folder / "TempBoards"),
        contracts(folder / "TempContracts") {
    Remove();
  }
  // "TSEvents.dat" -> "TSEvents.dat.new", beside each live file.
  explicit TempFiles(const StorePaths& live)
      : events(live.events.string() + ".new"),
        boards(live.boards.string() + ".new"),
        contracts(live.contracts.string() + ".new") {
    Remove();
  }
  // Removal errors are ignored, so a file that does not exist is no problem here.
  ~TempFiles() { Remove(); }
  // Copying is disabled so that only one object removes a given set of files.
  TempFiles(const TempFiles&) = delete;
  TempFiles& operator=(const TempFiles&) = delete;

  const std::filesystem::path events;
  const std::filesystem::path boards;
  const std::filesystem::path contracts;

 private:
  void Remove() const {
    std::error_code ignored;
    for (const auto* path : {&events, &boards, &contracts}) std::filesystem::remove(*path, ignored);
  }
};

}  // namespace

// For a date laid out as DD/MM/YYYY and slot 7, the text is YYYYMMDD followed by "007". Slots of
// 1000 or more keep all their digits, which lengthens the key.
std::int64_t CompressKey(const std::string& event_date, int slot_number) {
  std::string slot = std::to_string(slot_number);
  if (slot.size() < 3) slot.insert(0, 3 - slot.size(), '0');
  const std::string text =
      Mid(event_date, 7, 4) + Mid(event_date, 4, 2) + Mid(event_date, 1, 2) + slot;
  std::int64_t key = 0;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n') continue;
    // A non-digit ends the key, so a date with a separator in a taken position yields only the
    // digits before it.
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    key = key * 10 + (c - '0');
  }
  return key;
}

CompressResult CompressEvents(const StorePaths& paths,
                              const std::filesystem::path& reports_folder) {
  CompressResult result;
  // The hold lasts the whole function, replacement included.
  const EventFilesHold hold(paths);

  // Step 1: the sort key of every event in use.
  struct Entry {
    std::int64_t key;
    int old_number;
  };
  std::vector<Entry> entries;
  EventStore(paths).ScanEvents([&](int n, const EventRecord& record) {
    // The key's slot part is the event number n, not SlotNumber.
    if (record.SlotNumber != 0) entries.push_back({CompressKey(record.EventDate, n), n});
    return true;
  });
  // With nothing in use, the function returns before any temporary file is made, and any_in_use
  // stays false.
  if (entries.empty()) return result;
  result.any_in_use = true;

  // Step 2: new numbers in key order; equal keys keep the old order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.key < b.key; });
  // Indexed by old number. A 0 marks a slot not in use, which is how a component naming a free
  // slot is caught below.
  std::array<int, kMaxEvents + 1> new_number{};
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const int number = static_cast<int>(k) + 1;
    new_number[static_cast<std::size_t>(entries[k].old_number)] = number;
    result.renumbered.emplace_back(entries[k].old_number, number);
  }

  // Steps 3 and 4: the renumbered files, built beside the live ones.
  const TempFiles temp(reports_folder);
  {
    RecordFile events(paths.events, kEventRecordLength, RecordFile::Mode::kRead);
    RecordFile boards(paths.boards, kBoardsRecordLength, RecordFile::Mode::kRead);
    RecordFile contracts(paths.contracts, kContractsRecordLength, RecordFile::Mode::kRead);
    RecordFile new_events(temp.events, kEventRecordLength, RecordFile::Mode::kCreate);
    RecordFile new_boards(temp.boards, kBoardsRecordLength, RecordFile::Mode::kCreate);
    RecordFile new_contracts(temp.contracts, kContractsRecordLength, RecordFile::Mode::kCreate);

    std::vector<uint8_t> event_bytes(kEventRecordLength);
    std::vector<uint8_t> boards_bytes(kBoardsRecordLength);
    std::vector<uint8_t> contracts_bytes(kContractsRecordLength);
    EventRecord record;
    // Limiting to kMaxEvents keeps n within new_number.
    const int count = std::min(events.RecordCount(), kMaxEvents);
    for (int n = 1; n <= count; ++n) {
      events.ReadOrZero(n, event_bytes);
      DecodeEventRecord(event_bytes, record);
      // Every record is checked here before any live file changes, so a throw leaves the live
      // files as they were.
      CheckEventRecord(record, n, events.Path());
      if (record.SlotNumber == 0) continue;
      const int to = new_number[static_cast<std::size_t>(n)];
      record.SlotNumber = static_cast<int16_t>(to);
      // The list ends at the first 0. A component above kMaxEvents, or one whose event gets no new
      // number, aborts the whole compress.
      for (uint8_t& component : record.Components) {
        if (component == 0) break;
        const int renumbered = component <= kMaxEvents ? new_number[component] : 0;
        if (renumbered == 0) {
          throw ProgramError(kErrorBadRecord, "Damaged record " + std::to_string(n) + " in " +
                                                  events.Path().string() + ": component " +
                                                  std::to_string(component) + " is not in use");
        }
        component = static_cast<uint8_t>(renumbered);
      }
      EncodeEventRecord(record, event_bytes);
      new_events.Write(to, event_bytes);
      // The boards and contracts records move with their event to the same new number.
      boards.ReadOrZero(n, boards_bytes);
      new_boards.Write(to, boards_bytes);
      contracts.ReadOrZero(n, contracts_bytes);
      new_contracts.Write(to, contracts_bytes);
    }
    // The new files are closed, and the read handles end with the block, before step 5 copies
    // them.
    new_events.Close();
    new_boards.Close();
    new_contracts.Close();
  }

  // Step 5: the new files replace the live ones, all three or none. They are copied
  // beside the live ones first, where a rename puts them in place.
  const TempFiles beside(paths);
  const auto overwrite = std::filesystem::copy_options::overwrite_existing;
  std::filesystem::copy_file(temp.events, beside.events, overwrite);
  std::filesystem::copy_file(temp.boards, beside.boards, overwrite);
  std::filesystem::copy_file(temp.contracts, beside.contracts, overwrite);
  ReplaceFilesWhole(paths, {beside.events, beside.boards, beside.contracts});
  return result;
}

}  // namespace pontaro
