/*
 * Tests EventStore, which keeps numbered event records, with their boards and contracts records,
 * in three parallel files, and loads or saves an event together with its components. Loading a
 * control event brings its component events into memory, and BackupEvent writes all of them back.
 * A slot counts as free when its record holds slot number 0 or lies past the end of the event
 * file. The tests also check that damaged files, or a control event saved without its components,
 * are refused with no change on disk or in memory, and that errors name the file that could not be
 * opened.
 */
#include "store/event_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/error_trap.h"
#include "store/record_codec.h"
#include "store/store_fixture.h"

namespace pontaro::testing {
namespace {

constexpr std::size_t kEventLength = kEventRecordLength;

// Collects the event numbers ScanEvents passes to its callback, in the order they are visited.
std::vector<int> Visited(const EventStore& store) {
  std::vector<int> visited;
  store.ScanEvents([&](int n, const EventRecord&) {
    visited.push_back(n);
    return true;
  });
  return visited;
}

TEST(EventStoreFreeSlot, FindsTheLowestFreeNumber) {
  struct Case {
    const char* name;
    std::vector<int> slots;  // SlotNumber of records 1, 2, ...; 0 = free
    std::optional<int> free;
  };
  // Record n holds slot number n for every n up to kMaxEvents, so no slot is free and FreeSlot
  // returns nullopt.
  std::vector<int> full(kMaxEvents);
  for (int n = 1; n <= kMaxEvents; ++n) full[static_cast<std::size_t>(n - 1)] = n;
  const Case cases[] = {
      {"empty file", {}, 1},
      {"gap between used records", {1, 2, 0, 4}, 3},
      {"past the end of the file", {1, 2}, 3},
      {"all in use", full, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreFolder folder;
    EventStore store(folder.paths);
    // The event file alone, as the event list reads it.
    std::string events;
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      EventRecord record = SingleEvent(static_cast<int>(i) + 1);
      // The slot number is overwritten after SingleEvent, so a 0 marks that record free.
      record.SlotNumber = static_cast<int16_t>(c.slots[i]);
      const std::vector<uint8_t> bytes = EncodeEventRecord(record);
      events.append(bytes.begin(), bytes.end());
    }
    WriteFileBytes(folder.paths.events, events);
    EXPECT_EQ(store.FreeSlot(), c.free);
  }
}

TEST(EventStoreFreeSlot, MissingFileIsCreatedEmptyAndSkippedRecordsAreFree) {
  StoreFolder folder;
  EventStore store(folder.paths);
  // A missing event file is created empty by the first read.
  EXPECT_TRUE(Visited(store).empty());
  EXPECT_EQ(store.FreeSlot(), 1);
  EXPECT_TRUE(std::filesystem::exists(folder.paths.events));
  EXPECT_EQ(std::filesystem::file_size(folder.paths.events), 0u);

  // Writing record 5 pads records 1 to 4 with zero bytes. They count as free, yet the scan still
  // visits them.
  store.WriteEventRecord(5, SingleEvent(5));
  EXPECT_EQ(std::filesystem::file_size(folder.paths.events), 5 * kEventLength);
  EXPECT_EQ(folder.Events().substr(0, 4 * kEventLength), std::string(4 * kEventLength, '\0'));
  EXPECT_EQ(store.FreeSlot(), 1);
  EXPECT_EQ(Visited(store), (std::vector<int>{1, 2, 3, 4, 5}));
}

// Events 1 and 2 are single events, 3 a control event over them.
class ControlEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventStore writer(folder_.paths);
    SaveEvent(writer, 1, SingleEvent(1));
    SaveEvent(writer, 2, SingleEvent(2));
    SaveEvent(writer, 3, ControlEvent(3, kKindMultiSection, {1, 2}));
  }

  StoreFolder folder_;
};

// After LoadEvent(3), changes to the components and to the control record are all written by
// BackupEvent(3), and the control record's slot number, set to 0, is restored on save.
TEST_F(ControlEventTest, LoadReadsTheComponentsAndSaveRewritesThemInAllThreeFiles) {
  EventStore store(folder_.paths);
  store.LoadEvent(3);
  EXPECT_EQ(store.CurrentEvent(), 3);
  EXPECT_EQ(store.Events(1).EventName, "Event 1");
  EXPECT_EQ(store.Boards(2).Result(1, 1).Score, 200);
  EXPECT_EQ(store.Contracts(1).Contract(1, 1).ContractCode, 1);

  store.Events(1).ClubName = "Changed";
  store.Boards(2).Result(5, 3).Score = 420;
  store.Contracts(1).Contract(64, 50).Declarer = 'W';
  store.Events(3).SlotNumber = 0;  // saving puts the slot number back
  store.BackupEvent(3);

  EventStore reread(folder_.paths);
  reread.LoadEvent(3);
  EXPECT_EQ(reread.Events(3).SlotNumber, 3);
  EXPECT_EQ(reread.Events(1).ClubName, "Changed");
  EXPECT_EQ(reread.Boards(2).Result(5, 3).Score, 420);
  EXPECT_EQ(reread.Contracts(1).Contract(64, 50).Declarer, 'W');
}

// A multi-session control event keeps both components in its saved list after a save that changed
// only a component's club name.
TEST_F(ControlEventTest, MultiSessionSaveKeepsTheFullComponentList) {
  EventStore writer(folder_.paths);
  writer.LoadEvent(3);
  writer.Events(3).EventKind = kKindMultiSession;
  writer.BackupEvent(3);

  EventStore store(folder_.paths);
  store.LoadEvent(3);
  store.Events(1).ClubName = "Session 1";
  store.BackupEvent(3);

  const EventRecord saved = store.ReadEventRecord(3);
  EXPECT_EQ(saved.ComponentCount, 2);
  EXPECT_EQ(saved.Components(1), 1);
  EXPECT_EQ(saved.Components(2), 2);
  EXPECT_EQ(store.ReadEventRecord(1).ClubName, "Session 1");
}

TEST_F(ControlEventTest, ComponentsNeverLoadedAreNotOverwritten) {
  const std::string events = folder_.Events();
  const std::string boards = folder_.Boards();
  EventStore store(folder_.paths);
  // The control record is read straight from the file instead of loaded, so BackupEvent throws
  // kErrorInvalidCall and the files keep their bytes.
  store.Events(3) = store.ReadEventRecord(3);  // components 1 and 2 are not in memory
  try {
    store.BackupEvent(3);
    FAIL() << "saved a control event without its components";
  } catch (const ProgramError& e) {
    EXPECT_EQ(e.number(), kErrorInvalidCall);
  }
  EXPECT_EQ(folder_.Events(), events);
  EXPECT_EQ(folder_.Boards(), boards);
}

// Saving event 5 when slot 4 was never used takes the boards and contracts files to five records
// of 32000 bytes each. Slot 4 stays free, and event 5's boards load as a default BoardsRecord.
TEST_F(ControlEventTest, NewEventSavesBlankResultsInItsOwnSlot) {
  EventStore store(folder_.paths);
  store.Events(5) = SingleEvent(5);
  store.BackupEvent(5);
  EXPECT_EQ(folder_.Boards().size(), 5 * 32000u);
  EXPECT_EQ(folder_.Contracts().size(), 5 * 32000u);
  EXPECT_EQ(store.FreeSlot(), 4);
  store.LoadEvent(5);
  EXPECT_EQ(store.Boards(5), BoardsRecord{});
}

TEST_F(ControlEventTest, DeleteSlotFreesTheEventRecordOnly) {
  const std::string boards = folder_.Boards();
  EventStore store(folder_.paths);
  // DeleteSlot zeroes only the slot number and the component list. The name stays, and the boards
  // file keeps its bytes.
  store.DeleteSlot(2);
  const EventRecord freed = store.ReadEventRecord(2);
  EXPECT_EQ(freed.SlotNumber, 0);
  EXPECT_EQ(freed.Components, (Array1<uint8_t, kMaxComponents>{}));
  EXPECT_EQ(freed.EventName, "Event 2");
  EXPECT_EQ(folder_.Boards(), boards);
  EXPECT_EQ(store.FreeSlot(), 2);

  store.DeleteSlot(9);  // past the end: already free, file not extended
  EXPECT_EQ(folder_.Events().size(), 3 * kEventLength);
}

// Each case damages the files of ControlEventTest; loading event 3 must fail with error
// 62, write nothing and leave memory as it was, and the scan must stop there.
TEST_F(ControlEventTest, DamagedFilesAreRefusedWithoutChangingAnything) {
  // Gives a 16-bit value as two bytes, low byte first.
  const auto little_endian = [](int value) {
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
  };
  struct Case {
    const char* name;
    std::function<void(const StorePaths&)> damage;
    std::vector<int> scanned;  // records visited before the scan fails
    bool scan_fails;
  };
  // The scan stops at the first bad event record. A cut contracts file does not stop it, and it
  // visits all three event records.
  const Case cases[] = {
      {"event file cut inside record 3",
       [](const StorePaths& p) { Truncate(p.events, 2 * kEventLength + 100); },
       {1, 2},
       true},
      {"contracts file cut inside record 2",
       [](const StorePaths& p) { Truncate(p.contracts, 32000 + 10); },
       {1, 2, 3},
       false},
      {"component record holds another slot number",
       [&](const StorePaths& p) { Patch(p.events, kEventLength + 1101, little_endian(7)); },
       {1},
       true},
      {"component count over 72",
       [](const StorePaths& p) { Patch(p.events, 2 * kEventLength + 25346, "\x49"); },
       {1, 2},
       true},
      {"component number 251",
       [](const StorePaths& p) { Patch(p.events, 2 * kEventLength + 703, "\xFB"); },
       {1, 2},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreFolder folder;
    // Each case damages copies of the fixture's three files, so the fixture's own files stay
    // intact for the next case.
    for (const auto file : {&StorePaths::events, &StorePaths::boards, &StorePaths::contracts}) {
      std::filesystem::copy_file(folder_.paths.*file, folder.paths.*file);
    }
    c.damage(folder.paths);
    const std::string events = folder.Events();
    const std::string boards = folder.Boards();
    const std::string contracts = folder.Contracts();

    EventStore store(folder.paths);
    // Event 1 is loaded and the names of events 1 and 3 are changed in memory. This shows that a
    // failed load neither overwrites them nor changes the current event.
    store.LoadEvent(1);
    store.Events(3).EventName = "in memory";
    store.Events(1).EventName = "in memory";
    try {
      store.LoadEvent(3);
      FAIL() << "damaged files loaded";
    } catch (const ProgramError& e) {
      EXPECT_EQ(e.number(), kErrorBadRecord) << e.what();
    }
    EXPECT_EQ(store.CurrentEvent(), 1);
    EXPECT_EQ(store.Events(3).EventName, "in memory");
    EXPECT_EQ(store.Events(1).EventName, "in memory");

    std::vector<int> visited;
    const auto scan = [&] {
      store.ScanEvents([&](int n, const EventRecord&) {
        visited.push_back(n);
        return true;
      });
    };
    if (c.scan_fails) {
      EXPECT_THROW(scan(), ProgramError);
    } else {
      EXPECT_NO_THROW(scan());
    }
    EXPECT_EQ(visited, c.scanned);
    EXPECT_EQ(folder.Events(), events);
    EXPECT_EQ(folder.Boards(), boards);
    EXPECT_EQ(folder.Contracts(), contracts);
  }
}

TEST(EventStoreErrors, UnopenableFileNamesItsPath) {
  TempFolder folder;
  const auto missing = folder.path() / "no such folder" / "TSEvents.dat";
  // All three paths point into a missing folder, so the load fails with kErrorFileAccess and the
  // message holds the path. Loading slot 251 throws as well.
  EventStore store({missing, missing, missing});
  try {
    store.LoadEvent(1);
    FAIL() << "opened a file in a missing folder";
  } catch (const ProgramError& e) {
    EXPECT_EQ(e.number(), kErrorFileAccess);
    EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
  }
  EXPECT_THROW(store.LoadEvent(251), ProgramError);
}

}  // namespace
}  // namespace pontaro::testing
