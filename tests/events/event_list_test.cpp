/*
 * Tests the event list: the rows and cells built from the store, sorting by column, creating,
 * deleting, combining selected events into multi-section or multi-session control records,
 * retrieving an event, the header text and the helpers that find components. Open() rebuilds list_
 * from the store; the actions then take the program and list_, ask through ScriptedDialogs with
 * answers queued beforehand, and keep list_ in step themselves. File bytes are compared before and
 * after, so a refused or declined action is shown to write nothing, and Log() reads the log file
 * the fixture points into the temporary folder.
 */
#include "events/event_list.h"

#include <gtest/gtest.h>

#include "base/current_event.h"
#include "events/event_list_actions.h"
#include "store/component_list.h"
#include "store/record_codec.h"
#include "store/store_fixture.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

using testing::ControlEvent;
using testing::ReadFileBytes;
using testing::SingleEvent;

// Builds on SingleEvent with the given session, team count, boards 1 to high_board and section
// name S followed by the number, so the totals in the tests can be worked from these arguments.
EventRecord Single(int n, int session, int teams, int high_board = 16,
                   const std::string& date = "01/01/2016") {
  EventRecord event = SingleEvent(n, date);
  event.Session = static_cast<int16_t>(session);
  event.Teams = static_cast<int16_t>(teams);
  event.LowBoard = 1;
  event.HighBoard = static_cast<int16_t>(high_board);
  event.SectionName = "S" + std::to_string(n);
  return event;
}

class EventListTest : public ::testing::Test {
 protected:
  EventListTest() { t_.program.paths.log_file = t_.folder.path() / "log.txt"; }

  Program& program() { return t_.program; }
  EventStore& store() { return t_.program.store; }
  ScriptedDialogs& dialogs() { return t_.dialogs; }

  void Save(int n, const EventRecord& event) { testing::SaveEvent(store(), n, event); }
  // A control event's record alone, as combining writes it.
  void SaveControl(int n, uint8_t kind, std::initializer_list<int> components, int teams = 0) {
    EventRecord event = ControlEvent(n, kind, components);
    event.Teams = static_cast<int16_t>(teams);
    store().WriteEventRecord(n, event);
  }
  void Open() { OpenEventList(program(), list_); }

  std::vector<int> ShownNumbers() const {
    std::vector<int> numbers;
    for (const EventListRow& row : list_.Rows()) numbers.push_back(row.number);
    return numbers;
  }
  std::string EventFile() const { return ReadFileBytes(t_.program.store.Paths().events); }
  std::string Log() const { return ReadFileBytes(t_.program.paths.log_file); }

  testing::TestProgram t_;
  EventList list_;
};

TEST_F(EventListTest, RowsShowEveryColumnWithControlEventTotals) {
  EventRecord single = Single(1, 2, 8, 24, "05/03/2016");
  single.EventName = "  Spring Cup  ";
  single.SectionName = "Red  ";
  single.Rounds = 7;
  single.ScoringMethod = 5;
  single.BridgeWebsUploaded = kTrue;
  single.ResultsFileWritten = kTrue;
  Save(1, single);
  Save(2, Single(2, 1, 6, 20, "31/02/2016"));  // not a real date
  Save(3, Single(3, 1, 4, 28));
  Save(4, Single(4, 2, 12, 18));
  SaveControl(6, kKindMultiSession, {2, 3, 4, 7});  // 7 is free: left out
  // Event 5 gets its own scoring method and rounds, so its row shows its own method cell, and its
  // rounds cell stays empty even though Rounds is 3.
  store().WriteEventRecord(5, [&] {
    EventRecord control = ControlEvent(5, kKindMultiSection, {2, 3});
    control.ScoringMethod = 9;
    control.Rounds = 3;
    return control;
  }());

  Open();
  ASSERT_EQ(ShownNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Names and sections lose surrounding spaces, dates show a two-digit year, and the last cell is
  // a yyyymmdd sort key, left empty for event 2's impossible date. For event 5, 10 teams is 6 + 4
  // and 28 the higher of 20 and 28; for event 6, 12 is the larger of 10 in session 1 and 12 in
  // session 2, and 46 is 28 + 18. Component cells put a space after each number, 7 included though
  // its slot is free.
  const std::array<std::string, kEventListColumnCount> expected[] = {
      {"  1", "Spring Cup", "05/03/16", "2", "Red", "   8", " 7", " 1 - 24", "Xm", "PB", "",
       "20160305"},
      {"  2", "Event 2", "31/02/16", "1", "S2", "   6", " 0", " 1 - 20", "Im", "", "", ""},
      {"  5", "Event 5", "01/01/16", "0", "", "  10", "", "28", "Pc", "", "2 3 ", "20160101"},
      // Session 1 has sections 2 and 3 (10 teams, up to 28 boards), session 2 has 4.
      {"  6", "Event 6", "01/01/16", "M", "", "  12", "", "46", "Im", "", "2 3 4 7 ", "20160101"},
  };
  for (const auto& cells : expected) {
    // RowOf is dereferenced unchecked; the ASSERT above has already shown each of these numbers
    // has a row.
    const EventListRow& row = list_.Rows()[*list_.RowOf(std::stoi(cells[0]))];
    EXPECT_EQ(row.cells, cells) << row.number;
  }
  // Control event 6 carries its computed 12 teams and free slot 7 reads slot 0. Event 3 belongs to
  // both 5 and 6 and MultiComponent gives 5; event 1 belongs to none.
  EXPECT_EQ(list_.Entry(6).teams, 12);
  EXPECT_EQ(list_.Entry(7).slot, 0);
  EXPECT_EQ(list_.MultiComponent(3), 5);
  EXPECT_EQ(list_.MultiComponent(4), 6);
  EXPECT_EQ(list_.MultiComponent(1), std::nullopt);
  EXPECT_TRUE(dialogs().Shown().empty());
}

TEST_F(EventListTest, SortsByClickedColumnAndDateByItsKey) {
  Save(1, Single(1, 1, 4, 16, "01/01/2016"));
  Save(2, Single(2, 1, 4, 16, "31/12/2015"));
  Save(3, Single(3, 1, 4, 16, "15/06/2016"));
  Save(4, Single(4, 1, 4, 16, "no date"));
  Open();
  EXPECT_EQ(ShownNumbers(), (std::vector<int>{1, 2, 3, 4}));

  // Date order goes by the sort key: undated event 4 comes first with its empty key, then
  // 31/12/2015 before 01/01/2016, which comparing the shown dd/mm/yy text would reverse. A second
  // click on a column reverses its order.
  list_.ClickColumn(EventListColumn::kDate);
  EXPECT_EQ(ShownNumbers(), (std::vector<int>{4, 2, 1, 3}));
  list_.ClickColumn(EventListColumn::kDate);
  EXPECT_EQ(ShownNumbers(), (std::vector<int>{3, 1, 2, 4}));
  list_.ClickColumn(EventListColumn::kNo);
  EXPECT_EQ(ShownNumbers(), (std::vector<int>{1, 2, 3, 4}));
  list_.ClickColumn(EventListColumn::kNo);
  EXPECT_EQ(ShownNumbers(), (std::vector<int>{4, 3, 2, 1}));

  // Reopening keeps the order chosen in this run unless newest-first is the default.
  Open();
  EXPECT_EQ(ShownNumbers(), (std::vector<int>{4, 3, 2, 1}));
  // StoreDateOrder(true) writes 1 under TS, EventList, chkDateOrder, and the next Open sorts
  // newest date first.
  StoreDateOrder(t_.settings, true);
  EXPECT_EQ(t_.settings.Get("TS", "EventList", "chkDateOrder", ""), "1");
  Open();
  EXPECT_EQ(ShownNumbers(), (std::vector<int>{3, 1, 2, 4}));
}

TEST_F(EventListTest, CreatesWhileASlotIsFreeAndRefusesAFullList) {
  // 249 events stored, written in one go.
  std::string bytes;
  // Encoding all 249 records into one string writes the events file once; resize_file then extends
  // the emptied boards and contracts files with zero bytes to exactly 249 records each.
  for (int n = 1; n < kMaxEvents; ++n) {
    const std::vector<uint8_t> record = EncodeEventRecord(SingleEvent(n));
    bytes.append(record.begin(), record.end());
  }
  testing::WriteFileBytes(store().Paths().events, bytes);
  // Their results, blank.
  testing::WriteFileBytes(store().Paths().boards, "");
  testing::WriteFileBytes(store().Paths().contracts, "");
  std::filesystem::resize_file(store().Paths().boards, (kMaxEvents - 1) * kBoardsRecordLength);
  std::filesystem::resize_file(store().Paths().contracts,
                               (kMaxEvents - 1) * kContractsRecordLength);

  Open();
  // Slot 250 is the only free one: creating takes it, makes it current and logs a CRLF-ended line.
  // BackupEvent(250) then writes its record, so the reopened list has every slot in use.
  EXPECT_EQ(CreateNewEvent(program(), list_), 250);
  EXPECT_EQ(store().CurrentEvent(), 250);
  EXPECT_NE(Log().find("Created Event 250\r\n"), std::string::npos);
  store().BackupEvent(250);

  Open();
  EXPECT_TRUE(list_.Full());
  // A full list refuses both creating and combining with the same error, and the current event
  // stays 250.
  EXPECT_EQ(CreateNewEvent(program(), list_), std::nullopt);
  EXPECT_EQ(CombineSelectedEvents(program(), list_, {1, 2}, kKindMultiSection), std::nullopt);
  EXPECT_EQ(dialogs().Shown(), (std::vector<std::string>{"Error - Event List is Full!",
                                                         "Error - Event List is Full!"}));
  EXPECT_EQ(store().CurrentEvent(), 250);
}

TEST_F(EventListTest, DeletesFromTheBottomUpAndRefusesAComponent) {
  for (int n = 1; n <= 8; ++n) Save(n, Single(n, 1, 4));
  SaveControl(9, kKindMultiSection, {5, 6});
  Open();
  const std::string before = EventFile();

  // An empty selection is refused, and event 5 cannot go while control event 9 lists it; neither
  // call writes.
  EXPECT_EQ(DeleteSelectedEvents(program(), list_, {}), 0);
  EXPECT_EQ(DeleteSelectedEvents(program(), list_, {5}), 0);
  EXPECT_EQ(dialogs().Shown(), (std::vector<std::string>{"Please select an Event Record",
                                                         "Cannot delete Event 5 as it is used "
                                                         "by Event 9"}));
  EXPECT_EQ(EventFile(), before);

  // Bottom up: the control event goes first, which frees its section to go too.
  dialogs().ClearShown();
  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueAnswer(Answer::No);
  dialogs().QueueAnswer(Answer::Yes);
  // Selected events are handled from the highest number down: 9 is confirmed and deleted first,
  // which lets 5 pass the component check and be asked about (No keeps it), then 2 goes. The
  // result is the count deleted; deleted slots read back with SlotNumber 0, and list_ drops their
  // rows without an Open().
  EXPECT_EQ(DeleteSelectedEvents(program(), list_, {5, 9, 2}), 2);
  EXPECT_EQ(dialogs().Shown(), (std::vector<std::string>{"Confirm you want to delete Event 9?",
                                                         "Confirm you want to delete Event 5?",
                                                         "Confirm you want to delete Event 2?"}));
  EXPECT_EQ(ShownNumbers(), (std::vector<int>{1, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(store().ReadEventRecord(9).SlotNumber, 0);
  EXPECT_EQ(store().ReadEventRecord(5).SlotNumber, 5);
  EXPECT_EQ(store().ReadEventRecord(2).SlotNumber, 0);
  EXPECT_EQ(store().ReadEventRecord(6).SlotNumber, 6);
  Open();
  EXPECT_EQ(ShownNumbers(), (std::vector<int>{1, 3, 4, 5, 6, 7, 8}));
}

TEST_F(EventListTest, DeletingAMultiSessionEventReleasesItsComponentsLinks) {
  for (int n = 1; n <= 2; ++n) {
    EventRecord event = Single(n, n, 4);
    event.LinksSet = kTrue;
    Save(n, event);
  }
  SaveControl(3, kKindMultiSession, {1, 2});
  Open();
  const std::string boards = ReadFileBytes(store().Paths().boards);

  // Deleting multi-session event 3 keeps its components in use but clears their LinksSet; the
  // boards file keeps its earlier bytes, compared as a prefix, and CurrentEvent reads 0
  // afterwards.
  DeleteEvent(program(), list_, 3);
  EXPECT_EQ(store().ReadEventRecord(3).SlotNumber, 0);
  for (int n = 1; n <= 2; ++n) {
    const EventRecord component = store().ReadEventRecord(n);
    EXPECT_EQ(component.SlotNumber, n);
    EXPECT_EQ(component.LinksSet, 0);
  }
  EXPECT_EQ(ReadFileBytes(store().Paths().boards).substr(0, boards.size()), boards);
  EXPECT_EQ(list_.MultiComponent(1), std::nullopt);
  EXPECT_EQ(store().CurrentEvent(), 0);
}

TEST_F(EventListTest, RefusedCombinationsTellWhyAndWriteNothing) {
  // Events by session: 1, 1, 3, 2, 49, 2 (no teams), 1 ... 1 (100 teams each); 12 is a
  // multi-session event over 13 and 14; 15 has no teams either.
  const int sessions[] = {1, 1, 3, 2, 49, 2, 1, 1, 1, 1, 1};
  // Teams per event: 0 for event 6, 100 for 7 to 11, and 50 for the rest.
  for (int n = 1; n <= 11; ++n) Save(n, Single(n, sessions[n - 1], n == 6 ? 0 : n > 6 ? 100 : 50));
  Save(13, Single(13, 1, 50));
  Save(14, Single(14, 2, 50));
  Save(15, Single(15, 2, 0));
  SaveControl(12, kKindMultiSession, {13, 14}, 50);
  Open();
  const std::string before = EventFile();

  // Each case fails a different check with exactly one message: {1, 2} share session 1; {2, 3}
  // skip session 2; event 5 is in session 49; {2, 4} are sessions 1 and 2 for a multi-section; 6
  // and 15 have no teams; 50 + 50 + 5 × 100 = 600 is over 500; 13 already belongs to 12; 12 is
  // itself multi-session; and one event is too few.
  const struct {
    std::vector<int> selected;
    int kind;
    const char* message;
  } cases[] = {
      {{1, 2}, kKindMultiSession, "Multisession Event must have more than one Session"},
      {{2, 3}, kKindMultiSession, "Multisession Event must have consecutive Sessions 1,2..."},
      {{2, 5}, kKindMultiSession, "MultiSession Event Session > 48"},
      {{2, 4}, kKindMultiSection, "MultiSection Event must have identical Session numbers"},
      {{6, 15}, kKindMultiSection, "Error - Number of Tables = 0 "},
      {{1, 2, 7, 8, 9, 10, 11}, kKindMultiSection, "Error - Number of Tables > 500"},
      {{13, 4}, kKindMultiSession, "Error - Event 13 already part of Multisession Event 12"},
      {{2, 12}, kKindMultiSession, "MultiSession Events may not be combined"},
      {{2}, kKindMultiSection, "Please select more than one Event Record"},
  };
  for (const auto& c : cases) {
    dialogs().ClearShown();
    EXPECT_EQ(CombineSelectedEvents(program(), list_, c.selected, c.kind), std::nullopt);
    EXPECT_EQ(dialogs().Shown(), std::vector<std::string>{c.message}) << c.message;
  }
  EXPECT_EQ(EventFile(), before);

  // Declining the question changes nothing either.
  dialogs().ClearShown();
  // {2, 4} pass every check as a multi-session event and reach the question, and No leaves the
  // file as it was.
  dialogs().QueueAnswer(Answer::No);
  EXPECT_EQ(CombineSelectedEvents(program(), list_, {2, 4}, kKindMultiSession), std::nullopt);
  EXPECT_EQ(dialogs().LastShown(), "Combine Events 2 4 ?");
  EXPECT_EQ(EventFile(), before);
}

TEST_F(EventListTest, CombiningWritesOnlyTheControlRecordWithTheListedFields) {
  // The first component carries a value in every field, copied or not.
  EventRecord first = Single(1, 1, 8, 24);
  first.BridgeWebsClub = "hilltop";
  first.BridgeWebsCode = "secret";
  first.ClubNumber = "1234";
  first.ClubName = "Hilltop BC";
  first.ContactEmail = "a@b.example";
  first.ContactName = "Ann";
  first.ContactPhone = "0123";
  first.Country = "Wales";
  first.Director = "Dee";
  first.StratLowestAward = {1, 2, 3, 4};
  first.StratTopAward = {5, 6, 7, 8};
  first.StratPercentOfField = {10, 20, 30, 40};
  first.ChargeCode = 3;
  first.EventName = "Spring";
  first.EventCode = "AB12";
  first.RoundUpQuarter = kTrue;
  first.BluePointed = kTrue;
  first.ClubFactor = 7;
  first.MPScale = "B";
  first.Scorer = "Sam";
  first.ScoringMethod = 4;
  first.Stratified = kTrue;
  first.ButlerDrops = 2;
  first.CapMax = 20;
  first.CapMin = -20;
  first.FactorImps = kTrue;
  first.NoVPConversion = kTrue;
  first.SingleMatch = kTrue;
  first.VPBoardsPerMatch = 12;
  first.VPScale = 8;
  // ... and fields a control event must not take over.
  first.Rounds = 7;
  first.MovementIndex = 3;
  first.Movement(1, 1, 1) = 1;
  first.TeamNames(1) = "Aces";
  first.PlayerNames(1, 1) = "Ann Smith";
  first.TeamAdjust(1) = 1.5f;
  first.LinksSet = kTrue;
  first.AcrossSectionsScoring = kTrue;
  first.BridgeWebsUploaded = kTrue;
  first.ResultsFileWritten = kTrue;
  first.HandRecordFile = "hands.pbn";
  first.ReportNote = "note";
  first.MatchWonGreenAward = 2.5f;
  first.Reserve[0] = 9;
  Save(1, first);
  Save(2, Single(2, 1, 6, 20));
  Save(3, Single(3, 2, 12, 18));
  Open();
  const std::string events = EventFile();
  const std::string boards = ReadFileBytes(store().Paths().boards);
  const std::string contracts = ReadFileBytes(store().Paths().contracts);

  dialogs().QueueAnswer(Answer::Yes);
  // Combining takes the first free slot, 4, and warns first because 8 + 6 teams in session 1
  // differ from 12 in session 2.
  EXPECT_EQ(CombineSelectedEvents(program(), list_, {1, 2, 3}, kKindMultiSession), 4);
  // Session 1 has 14 teams and up to 24 boards, session 2 has 12 teams and 18 boards.
  EXPECT_EQ(dialogs().Shown(),
            (std::vector<std::string>{"Warning - Different number of tables in each Session?",
                                      "Combine Events 1 2 3 ?", "Combined to Multi-Event 4"}));

  // The control record takes the first component's club, contact, award and scoring fields and its
  // date, and leaves rounds, movement, names, adjustments, links, upload flags and notes at their
  // defaults. It also sets fixed values of its own, such as MaxPlayers 4 and TeamStratLevel A
  // throughout.
  EventRecord expected;
  expected.BridgeWebsClub = "hilltop";
  expected.BridgeWebsCode = "secret";
  expected.ClubNumber = "1234";
  expected.ClubName = "Hilltop BC";
  expected.ContactEmail = "a@b.example";
  expected.ContactName = "Ann";
  expected.ContactPhone = "0123";
  expected.Country = "Wales";
  expected.Director = "Dee";
  expected.StratLowestAward = {1, 2, 3, 4};
  expected.StratTopAward = {5, 6, 7, 8};
  expected.StratPercentOfField = {10, 20, 30, 40};
  expected.ChargeCode = 3;
  expected.EventDate = "01/01/2016";
  expected.EventName = "Spring";
  expected.EventCode = "AB12";
  expected.RoundUpQuarter = kTrue;
  expected.BluePointed = kTrue;
  expected.ClubFactor = 7;
  expected.MPScale = "B";
  expected.Scorer = "Sam";
  expected.ScoringMethod = 4;
  expected.Stratified = kTrue;
  expected.ButlerDrops = 2;
  expected.CapMax = 20;
  expected.CapMin = -20;
  expected.FactorImps = kTrue;
  expected.NoVPConversion = kTrue;
  expected.SingleMatch = kTrue;
  expected.VPBoardsPerMatch = 12;
  expected.VPScale = 8;
  expected.Components(1) = 1;
  expected.Components(2) = 2;
  expected.Components(3) = 3;
  expected.EventKind = kKindMultiSession;
  expected.ComponentCount = 3;
  expected.Sessions = 2;
  // Teams is the larger session total, 14; HighBoard 42 is session 1's highest board, 24, plus
  // session 2's 18.
  expected.Teams = 14;
  expected.HighBoard = 42;
  expected.LowBoard = 1;
  expected.MaxPlayers = 4;
  expected.DeductGreenAwards = kTrue;
  expected.UseTeamNames = kTrue;
  expected.TeamStratLevel.Fill("A");
  expected.TeamNames.Fill("");  // a single blank reads back as an empty field
  expected.TeamCategory.Fill("");
  expected.Session = 0;
  expected.SectionName = "Multi";  // three sections over two sessions
  expected.SlotNumber = 4;
  EXPECT_EQ(store().ReadEventRecord(4), expected);

  // Nothing but record 4 was written.
  const std::string after = EventFile();
  // The events file grows by exactly one record, its first three records keep their bytes, and
  // boards and contracts get nothing for the control event.
  ASSERT_EQ(after.size(), 4u * kEventRecordLength);
  EXPECT_EQ(after.substr(0, events.size()), events);
  EXPECT_EQ(ReadFileBytes(store().Paths().boards), boards);
  EXPECT_EQ(ReadFileBytes(store().Paths().contracts), contracts);

  // The reopened list shows it.
  const EventListRow& row = list_.Rows()[*list_.RowOf(4)];
  // No Open() is called before this, so combining has already added row 4 to list_; its components
  // cell ends in a space and its session cell reads M.
  EXPECT_EQ(row.Cell(EventListColumn::kComponents), "1 2 3 ");
  EXPECT_EQ(row.Cell(EventListColumn::kSess), "M");
}

TEST_F(EventListTest, SectionsOfAMergedEventJoinAnotherSession) {
  Save(1, Single(1, 1, 4, 16));
  Save(2, Single(2, 1, 6, 20));
  Save(3, Single(3, 2, 8, 24));
  Save(4, Single(4, 2, 10, 16));
  Open();

  dialogs().SetDefaultAnswer(Answer::Yes);
  // SetDefaultAnswer answers every question Yes. Merging 1 and 2 as sections gives 10 = 4 + 6
  // teams, 20 as the higher of 16 and 20, and session 1 from its sections.
  ASSERT_EQ(CombineSelectedEvents(program(), list_, {1, 2}, kKindMultiSection), 5);
  EventRecord merged = store().ReadEventRecord(5);
  EXPECT_EQ(merged.EventKind, kKindMultiSection);
  EXPECT_EQ(merged.Session, 1);
  EXPECT_EQ(merged.SectionName, "Multi");
  EXPECT_EQ(merged.Teams, 10);
  EXPECT_EQ(merged.HighBoard, 20);

  // The sections of the merged event come after the event selected above it.
  dialogs().ClearShown();
  // In the component list the merged event 5 is replaced by its sections 1 and 2, placed after 4;
  // each session totals 10 teams, and 36 is 20 + 16.
  ASSERT_EQ(CombineSelectedEvents(program(), list_, {4, 5}, kKindMultiSession), 6);
  EXPECT_EQ(dialogs().Shown().front(), "Combine Events 4 5 ?");
  const EventRecord sessions = store().ReadEventRecord(6);
  EXPECT_EQ(std::vector<int>(sessions.Components.begin(), sessions.Components.begin() + 4),
            (std::vector<int>{4, 1, 2, 0}));
  EXPECT_EQ(sessions.Teams, 10);
  EXPECT_EQ(sessions.HighBoard, 36);

  dialogs().ClearShown();
  // Event 1 now belongs to 6, so combining 3 with 5 is refused with a message that names that
  // section, not 5.
  ASSERT_EQ(CombineSelectedEvents(program(), list_, {3, 5}, kKindMultiSession), std::nullopt);
  EXPECT_EQ(dialogs().Shown(),
            (std::vector<std::string>{"Error - Event 1 already part of Multisession Event 6"}));
}

TEST_F(EventListTest, RetrieveChecksAControlEventThenOpensAndLogs) {
  EventRecord first = Single(1, 1, 4);
  first.ClubName = "Hilltop BC";
  first.EventName = "Spring";
  first.SectionName = "Red";
  Save(1, first);
  Save(2, Single(2, 1, 6));
  SaveControl(3, kKindMultiSection, {1, 2}, 8);  // stale: the sections now have 10 teams
  Open();

  EXPECT_EQ(RetrieveSelectedEvent(program(), list_, {}), std::nullopt);
  EXPECT_EQ(dialogs().LastShown(), "Please select an Event Record");

  // The lowest selected row opens.
  EXPECT_EQ(RetrieveSelectedEvent(program(), list_, {3, 1}), 3);
  // Opening control event 3 rewrites its stale Teams on disk as 4 + 6 = 10; the title is the
  // number and three spaces before a header whose club name is empty.
  EXPECT_EQ(store().CurrentEvent(), 3);
  EXPECT_EQ(store().ReadEventRecord(3).Teams, 10);
  EXPECT_EQ(program().window_title, "Event 3    Event 3 01/01/2016 MultiSection Session 0 Imp???");
  EXPECT_NE(Log().find("Retrieved Event 3\r\n"), std::string::npos);

  // The report header is the title without its leading event number and spaces.
  ASSERT_EQ(RetrieveSelectedEvent(program(), list_, {1}), 1);
  EXPECT_EQ(program().report_header, "Hilltop BC Spring 01/01/2016 Section Red Session 1 Imp???");

  // A section deleted behind the control event's back keeps it closed.
  store().DeleteSlot(2);
  // With section 2 deleted behind the control event, retrieving 3 is refused and event 1 stays
  // current.
  Open();
  dialogs().ClearShown();
  EXPECT_FALSE(RetrieveEvent(program(), list_, 3));
  EXPECT_EQ(dialogs().Shown(), std::vector<std::string>{"Component Event no longer exists"});
  EXPECT_EQ(store().CurrentEvent(), 1);
}

TEST(EventHeaders, NameTheKindAndTheMethod) {
  const struct {
    int kind;
    int session;
    int method;
    bool no_conversion;
    int vp_scale;
    const char* tail;
  } cases[] = {
      {5, 2, 0, false, 8, " Section Red Session 2 Imp->VPs(WBF-D)"},
      {5, 2, 0, false, 1, " Section Red Session 2 Imp->VPs(TAV)"},
      {5, 2, 6, false, 0, " Section Red Session 2 Teamof8 AddImp???"},
      {5, 2, 0, true, 8, " Section Red Session 2 Imp"},
      {5, 2, 1, false, 8, " Section Red Session 2 Point-A-Board"},
      {kKindMultiSection, 3, 8, false, 2, " MultiSection Session 3 Aggregate"},
      {kKindMultiSession, 0, 5, false, 9, " MultiSession Teamof8 XImp->VPs(PSL)"},
      {kKindMultiSession, 0, 10, false, 9, " MultiSession Lederer"},
      {5, 1, 9, false, 9, " Section Red Session 1 Pachabo"},
      {5, 1, 11, false, 9, " Section Red Session 1 ???"},
  };
  // The loop edits slot 4's loaded record and never saves it, so SetEventHeaders works from the
  // in-memory copy; club, event and section names lose their trailing spaces in both texts.
  testing::TestProgram t;
  for (const auto& c : cases) {
    EventRecord& event = t.program.store.Events(4);
    event.ClubName = "Hilltop BC  ";
    event.EventName = "Spring ";
    event.EventDate = "05/03/2016";
    event.SectionName = "Red ";
    event.EventKind = static_cast<uint8_t>(c.kind);
    event.Session = static_cast<int16_t>(c.session);
    event.ScoringMethod = static_cast<uint8_t>(c.method);
    event.NoVPConversion = c.no_conversion ? kTrue : kFalse;
    event.VPScale = static_cast<uint8_t>(c.vp_scale);
    SetEventHeaders(t.program, 4);
    EXPECT_EQ(t.program.window_title,
              std::string("Event 4   Hilltop BC Spring 05/03/2016") + c.tail);
    EXPECT_EQ(t.program.report_header, std::string("Hilltop BC Spring 05/03/2016") + c.tail);
  }
}

TEST_F(EventListTest, SessionComponentsKeepListOrderAndSavingKeepsTheFullList) {
  Save(1, Single(1, 1, 4));
  Save(2, Single(2, 2, 4));
  Save(3, Single(3, 1, 4));
  SaveControl(4, kKindMultiSession, {1, 2, 3});
  // LoadNewEvent loads control event 4, and store().Events(4) is read from it below.
  LoadNewEvent(program(), 4);

  // SessionComponents picks one session's components in the order the control record lists them.
  EXPECT_EQ(SessionComponents(store(), 4, 1), (std::vector<int>{1, 3}));
  EXPECT_EQ(SessionComponents(store(), 4, 2), (std::vector<int>{2}));
  EXPECT_EQ(store().Events(4).ComponentCount, 3);

  // Saving afterwards still writes all three components in their order, so picking by session
  // changes nothing stored.
  store().BackupEvent(4);
  const EventRecord saved = store().ReadEventRecord(4);
  EXPECT_EQ(saved.ComponentCount, 3);
  EXPECT_EQ(std::vector<int>(saved.Components.begin(), saved.Components.begin() + 3),
            (std::vector<int>{1, 2, 3}));
}

TEST_F(EventListTest, MultiPartFindsOnlyOtherRecordsListingTheEvent) {
  Save(1, Single(1, 1, 4));
  Save(2, Single(2, 1, 4));
  Save(3, Single(3, 1, 4));
  SaveControl(4, kKindMultiSection, {1, 2});
  // Only another record's component list counts: 4 lists 1 and 2, no record lists 3, and no other
  // record lists 4.
  EXPECT_TRUE(MultiPart(store(), 1));
  EXPECT_TRUE(MultiPart(store(), 2));
  EXPECT_FALSE(MultiPart(store(), 3));
  EXPECT_FALSE(MultiPart(store(), 4));
}

}  // namespace
}  // namespace pontaro
