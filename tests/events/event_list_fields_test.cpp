// The event list's partial decode against the full one: every field it lists must
// come out as ScanEvents gives it, or a column shows another record's value.
#include "events/event_list_fields.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/store_fixture.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

// Compares only the fields the list shows; SCOPED_TRACE tags each failure with the event number,
// and std::equal walks the whole of listed.Components against full's from the start.
void ExpectListedFieldsEqual(const EventRecord& listed, const EventRecord& full, int n) {
  SCOPED_TRACE("event " + std::to_string(n));
  EXPECT_EQ(listed.SlotNumber, full.SlotNumber);
  EXPECT_EQ(listed.EventKind, full.EventKind);
  EXPECT_EQ(listed.Session, full.Session);
  EXPECT_EQ(listed.Teams, full.Teams);
  EXPECT_EQ(listed.Rounds, full.Rounds);
  EXPECT_EQ(listed.LowBoard, full.LowBoard);
  EXPECT_EQ(listed.HighBoard, full.HighBoard);
  EXPECT_EQ(listed.ComponentCount, full.ComponentCount);
  EXPECT_TRUE(
      std::equal(listed.Components.begin(), listed.Components.end(), full.Components.begin()));
  EXPECT_EQ(listed.EventName, full.EventName);
  EXPECT_EQ(listed.EventDate, full.EventDate);
  EXPECT_EQ(listed.SectionName, full.SectionName);
  EXPECT_EQ(listed.ScoringMethod, full.ScoringMethod);
  EXPECT_EQ(listed.BridgeWebsUploaded, full.BridgeWebsUploaded);
  EXPECT_EQ(listed.ResultsFileWritten, full.ResultsFileWritten);
}

TEST(EventListFields, EveryListedFieldAsTheFullDecodeGivesIt) {
  testing::TestProgram t;
  EventStore& store = t.program.store;
  // Records that differ in every listed field, with a free slot between them.
  for (const int n : {1, 2, 4}) {
    EventRecord event = testing::SingleEvent(n, "0" + std::to_string(n) + "/03/2016");
    event.EventName = "Teams " + std::to_string(n);
    event.Session = static_cast<int16_t>(n);
    event.Teams = static_cast<int16_t>(6 + n);
    event.Rounds = static_cast<uint8_t>(n + 2);
    event.LowBoard = static_cast<uint8_t>(n);
    event.HighBoard = static_cast<int16_t>(20 + n);
    event.SectionName = "Sect " + std::to_string(n);
    event.ScoringMethod = static_cast<uint8_t>(n);
    event.BridgeWebsUploaded = static_cast<int16_t>(n % 2);
    event.ResultsFileWritten = static_cast<int16_t>(1 - n % 2);
    testing::SaveEvent(store, n, event);
  }
  testing::SaveEvent(store, 5, testing::ControlEvent(5, kKindMultiSection, {1, 2}));

  std::vector<EventRecord> full;
  // Collects the full decode of each visited record, in visit order.
  store.ScanEvents([&](int, const EventRecord& record) {
    full.push_back(record);
    return true;
  });
  int seen = 0;
  ScanListedFields(store, [&](int n, const EventRecord& record) {
    // full.at(n - 1) is record n only if ScanEvents visits every slot; five visits with four slots
    // in use show both scans pass the free slot 3 too.
    ExpectListedFieldsEqual(record, full.at(static_cast<std::size_t>(n - 1)), n);
    ++seen;
    return true;
  });
  // Equal counts mean the partial scan skips no record the full scan visits.
  EXPECT_EQ(seen, static_cast<int>(full.size()));
  EXPECT_EQ(seen, 5);
}

}  // namespace
}  // namespace pontaro
