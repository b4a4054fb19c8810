/*
 * Tests CompressEvents, which renumbers the events in use into consecutive slots ordered by date
 * and moves each event's event, boards and contracts records with it. It also rewrites control
 * events' component lists to the new numbers. It works through temporary files in the reports
 * folder, and the tests check that none is left afterwards, whether it succeeded, found nothing in
 * use or failed on a bad record. CompressKey, the sort key, is tested separately.
 */
#include "store/compress.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/error_trap.h"
#include "store/store_fixture.h"

namespace pontaro::testing {
namespace {

using Renumbered = std::vector<std::pair<int, int>>;

// Slots 7, 2 and 4 dated as in the event list, a control event over them in 9 and a
// deleted event in 5; every other slot below 9 never used.
void WriteExample(const StorePaths& paths) {
  EventStore store(paths);
  SaveEvent(store, 7, SingleEvent(7, "05/03/2016"));
  SaveEvent(store, 2, SingleEvent(2, "01/12/2015"));
  SaveEvent(store, 4, SingleEvent(4, "05/03/2016"));
  SaveEvent(store, 5, SingleEvent(5, "01/01/2000"));
  // Slot 5 is saved and then freed, so it has records in all three files, and the compressed files
  // of four records show them dropped.
  store.DeleteSlot(5);
  SaveEvent(store, 9, ControlEvent(9, kKindMultiSection, {7, 2, 4}, "06/03/2016"));
}

class CompressTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(reports_); }

  bool TempFilesLeft() const {
    return std::filesystem::exists(reports_ / "TempEvent") ||
           std::filesystem::exists(reports_ / "TempBoards") ||
           std::filesystem::exists(reports_ / "TempContracts");
  }

  StoreFolder folder_;
  std::filesystem::path reports_ = folder_.folder.path() / "Reports";
};

TEST_F(CompressTest, RenumbersInDateOrderWithComponentLists) {
  WriteExample(folder_.paths);
  const CompressResult result = CompressEvents(folder_.paths, reports_);

  EXPECT_TRUE(result.any_in_use);
  // Event 2, dated 2015-12-01, comes first. Then 4 and 7 share 2016-03-05 and keep slot order, and
  // 9 is a day later. The deleted 5 gets no number.
  EXPECT_EQ(result.renumbered, (Renumbered{{2, 1}, {4, 2}, {7, 3}, {9, 4}}));
  EXPECT_EQ(folder_.Events().size(), 4u * kEventRecordLength);
  EXPECT_EQ(folder_.Boards().size(), 4u * kBoardsRecordLength);
  EXPECT_EQ(folder_.Contracts().size(), 4u * kContractsRecordLength);
  EXPECT_FALSE(TempFilesLeft());

  EventStore store(folder_.paths);
  store.LoadEvent(4);
  const EventRecord& control = store.Events(4);
  EXPECT_EQ(control.SlotNumber, 4);
  EXPECT_EQ(control.ComponentCount, 3);
  // The control event's components 7, 2 and 4 become 3, 1 and 2 in their stored order, and the
  // unused entry stays 0.
  EXPECT_EQ(control.Components(1), 3);
  EXPECT_EQ(control.Components(2), 1);
  EXPECT_EQ(control.Components(3), 2);
  EXPECT_EQ(control.Components(4), 0);
  // Each event took its results along: (new number, old number).
  for (const auto& [now, was] : Renumbered{{1, 2}, {2, 4}, {3, 7}, {4, 9}}) {
    SCOPED_TRACE(now);
    EXPECT_EQ(store.Events(now).SlotNumber, now);
    EXPECT_EQ(store.Events(now).EventName, "Event " + std::to_string(was));
    EXPECT_EQ(store.Boards(now).Result(1, 1).Score, was * 100);
    EXPECT_EQ(store.Contracts(now).Contract(1, 1).ContractCode, was);
    if (now < 4) {
      // Each single event's first component entry follows its new number.
      EXPECT_EQ(store.Events(now).Components(1), now);
    }
  }
  // Slots 1 to 4 are in use after compressing, so the lowest free slot is 5.
  EXPECT_EQ(store.FreeSlot(), 5);
}

TEST_F(CompressTest, NothingInUseTouchesNothing) {
  EventStore store(folder_.paths);
  // A blank record in slot 3 is not in use, so the file keeps its bytes and no temporary file is
  // made.
  store.WriteEventRecord(3, EventRecord{});
  const std::string events = folder_.Events();

  const CompressResult result = CompressEvents(folder_.paths, reports_);
  EXPECT_FALSE(result.any_in_use);
  EXPECT_TRUE(result.renumbered.empty());
  EXPECT_EQ(folder_.Events(), events);
  EXPECT_FALSE(TempFilesLeft());
}

TEST(CompressFailure, FailedReadLeavesTheLiveFiles) {
  struct Case {
    const char* name;
    void (*damage)(const StorePaths&);
  };
  // Each damage must make CompressEvents throw kErrorBadRecord. The live files must stay
  // unchanged, and the stale TempEvent written below must be removed.
  const Case cases[] = {
      {"boards file cut inside record 4",
       [](const StorePaths& p) { Truncate(p.boards, 3 * 32000 + 5); }},
      {"control event names a deleted event",
       [](const StorePaths& p) { Patch(p.events, 8 * kEventRecordLength + 703, "\x05"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreFolder folder;
    const auto reports = folder.folder.path();
    WriteExample(folder.paths);
    c.damage(folder.paths);
    const std::string events = folder.Events();
    const std::string boards = folder.Boards();
    const std::string contracts = folder.Contracts();
    WriteFileBytes(reports / "TempEvent", "left from before");

    try {
      CompressEvents(folder.paths, reports);
      FAIL() << "compressed damaged files";
    } catch (const ProgramError& e) {
      EXPECT_EQ(e.number(), kErrorBadRecord) << e.what();
    }
    EXPECT_EQ(folder.Events(), events);
    EXPECT_EQ(folder.Boards(), boards);
    EXPECT_EQ(folder.Contracts(), contracts);
    EXPECT_FALSE(std::filesystem::exists(reports / "TempEvent"));
    EXPECT_FALSE(std::filesystem::exists(reports / "TempBoards"));
  }
}

TEST(CompressKey, TakesTheDateByCharacterPosition) {
  // The key is the year, month and day taken from fixed character positions, followed by the slot
  // number in three digits: 05/03/2016 in slot 7 gives 2016, 03, 05, 007.
  EXPECT_EQ(CompressKey("05/03/2016", 7), 20160305007);
  EXPECT_EQ(CompressKey("31/12/2015", 250), 20151231250);
  // Not in day/month/year form: the number ends at the first character that is no digit.
  EXPECT_EQ(CompressKey("5/3/2016", 1), 16);
  // An empty date leaves only the slot number.
  EXPECT_EQ(CompressKey("", 12), 12);
}

}  // namespace
}  // namespace pontaro::testing
