/*
 * Tests UnitPoller and the read functions under it. A results tick reads unprocessed ReceivedData
 * rows, applies them to the event and saves the event files, and only after a successful save
 * marks stored rows processed, so a failed save leaves them to be read again. Player-number ticks
 * do the same for seat names. Other tests cover timers paused while a message or the live outputs
 * run, a locked database, the cap on one read, and when a player-number row is taken. StoredScore
 * reloads the event from disk, so it sees only what was saved.
 */
#include "units/unit_read.h"

#include <gtest/gtest.h>

#include "base/daily_log.h"
#include "base/text.h"
#include "store/boards_record.h"
#include "support/test_support.h"
#include "units/unit_database_sqlite.h"
#include "units/unit_live_output.h"
#include "units/unit_poller.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;
using testing::TestProgram;

// A one-table event of two rounds, one board each (team 1 v 2 on board 1, then board 2),
// saved to its files, and an empty unit database beside it.
class ReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test.program.paths.reports_folder = test.folder.path() / "Reports";
    std::filesystem::create_directories(test.program.paths.reports_folder);
    EventStore& store = test.program.store;
    store.SetCurrentEvent(1);
    EventRecord& event = store.Events(1);
    event.ComponentCount = 1;
    event.Components(1) = 1;
    event.SectionName = "A";
    event.Session = 1;
    event.Rounds = 2;
    event.BoardsPerRound = 1;
    event.LowBoard = 1;
    event.Teams = 2;
    for (int round = 1; round <= 2; ++round) {
      event.Movement(1, round, 1) = 1;
      event.Movement(1, round, 2) = 2;
      // The third movement entry is set to the round number on each round.
      event.Movement(1, round, 3) = static_cast<uint8_t>(round);
      event.ResultsPerBoard(round) = 1;
      // Team 1 sits NS and team 2 EW with no score yet. BackupEvent then writes this state to the
      // event files that StoredScore reloads.
      store.Boards(1).Result(round, 1) = ResultLine{1, 2, kScoreNotEntered};
    }
    store.BackupEvent(1);
    SqliteUnitDatabase creator;
    creator.Create(file);
    creator.Close();
  }

  // The round doubles as the board number because each round plays its own board, and North always
  // declares.
  void AddResult(int round, const std::string& contract, const std::string& result,
                 bool erased = false) {
    UnitConnection db(database, file);
    db->Execute(
        "INSERT INTO ReceivedData (Section, [Table], Round, Board, PairNS, PairEW, [NS/EW], "
        "Contract, Result, LeadCard, Remarks, Processed, Erased) "
        "VALUES (1, 1, ?, ?, 1, 2, 'N', ?, ?, '', '', 0, ?)",
        {round, round, contract, result, erased});
  }

  void AddPlayerNumber(int table, const std::string& direction, const std::string& number,
                       const std::string& name, int round) {
    UnitConnection db(database, file);
    db->Execute(
        "INSERT INTO PlayerNumbers (Section, [Table], Direction, Number, Processed, Round, Name, "
        "Updated) VALUES (1, ?, ?, ?, 0, ?, ?, 0)",
        {table, direction, number, round, name});
  }

  int Unprocessed() {
    UnitConnection db(database, file);
    return static_cast<int>(db->Query("SELECT ID FROM ReceivedData WHERE Processed = 0").size());
  }

  int UnprocessedPlayerNumbers() {
    UnitConnection db(database, file);
    return static_cast<int>(db->Query("SELECT * FROM PlayerNumbers WHERE Processed = 0").size());
  }

  int StoredScore(int board) {
    EventStore disk(test.program.store.Paths());
    disk.LoadEvent(1);
    return disk.Boards(1).Result(board, 1).Score;
  }

  std::string UnitLog() {
    return ReadFileBytes(DailyLogPath(test.program.paths.reports_folder, test.program.clock.Now()));
  }

  TestProgram test;
  std::filesystem::path file = test.folder.path() / "unit.bws";
  SqliteUnitDatabase database{50};
};

TEST_F(ReadTest, TickStoresSavesAndThenMarksOnlyRowsUpToTheRoundLimit) {
  UnitPoller poller(test.program, database, file, 0);
  // With a limit of 1, rows of round 2 are left unread and stay unprocessed.
  poller.options().round_limit = 1;
  AddResult(1, "4 S", "=");
  AddResult(1, "4 S", "+1");  // corrected at the table: the later row wins
  AddResult(2, "3 NT", "=");
  // Both round-1 rows are stored in order, so the corrected +1 (450) replaces the first row's 420.
  EXPECT_EQ(poller.ResultsTick(), 2);
  EXPECT_EQ(StoredScore(1), 450);
  EXPECT_EQ(StoredScore(2), kScoreNotEntered);
  EXPECT_EQ(Unprocessed(), 1) << "round 2 waits for the limit";

  AddResult(1, "", "", true);  // erased
  poller.options().round_limit = kEndOfPlayRound;
  // This tick stores the erased row for board 1 and the waiting round-2 row, so it also returns 2.
  EXPECT_EQ(poller.ResultsTick(), 2);
  EXPECT_EQ(StoredScore(1), kScoreNotEntered);
  EXPECT_EQ(StoredScore(2), 600);  // board 2: North-South vulnerable
  EXPECT_EQ(Unprocessed(), 0);
  EXPECT_EQ(poller.ResultsTick(), 0);
  EXPECT_TRUE(test.dialogs.Shown().empty());
}

TEST_F(ReadTest, LiveOutputsRunWithTheTimersPausedOnlyAfterSomethingWasStored) {
  UnitPoller poller(test.program, database, file, 0);
  int outputs = 0;
  // The callback checks that both timers are stopped while the outputs run, then writes the three
  // live files.
  poller.SetLiveOutput([&] {
    ++outputs;
    EXPECT_EQ(poller.results_interval(), 0);
    EXPECT_EQ(poller.player_numbers_interval(), 0);
    BMPrintRanksText(test.program, poller.state(), RanksOptions{});
    BMPrintCrossTable(test.program, false);
    BMPrintCrossTable(test.program, true);
  });
  poller.BMStartReceiving(0);  // nothing to read yet: no output
  EXPECT_EQ(outputs, 0);
  AddResult(1, "4 S", "=");
  // Advancing one results interval runs a tick. It stores the row and only then calls the live
  // output, once, and restores both intervals afterwards.
  poller.Advance(kResultsIntervalMs);
  EXPECT_EQ(outputs, 1);
  EXPECT_EQ(poller.results_interval(), kResultsIntervalMs);
  EXPECT_EQ(poller.player_numbers_interval(), kPlayerNumbersIntervalMs);
  for (const auto& written : {LiveRanksTextFile(test.program), LiveCrossTableTextFile(test.program),
                              LiveCrossTableWebFile(test.program)}) {
    EXPECT_FALSE(ReadFileBytes(written).empty()) << written;
  }
  EXPECT_NE(ToLower(ReadFileBytes(LiveCrossTableWebFile(test.program))).find("<table"),
            std::string::npos);
}

TEST_F(ReadTest, RowsStayUnprocessedWhenTheEventCannotBeSaved) {
  UnitPoller poller(test.program, database, file, 0);
  AddResult(1, "4 S", "=");
  const StorePaths good = test.program.store.Paths();
  StorePaths broken = good;
  broken.boards = test.folder.path() / "missing" / "boards.dat";
  // With the boards file path unusable the save fails. The tick reports nothing stored, shows one
  // message and leaves the row unprocessed.
  test.program.store.SetPaths(broken);
  EXPECT_EQ(poller.ResultsTick(), 0);
  EXPECT_EQ(test.dialogs.Shown().size(), 1u);
  EXPECT_EQ(Unprocessed(), 1);

  test.program.store.SetPaths(good);
  // Once the paths are good again the same row is read, stored and marked.
  EXPECT_EQ(poller.ResultsTick(), 1);
  EXPECT_EQ(StoredScore(1), 420);
  EXPECT_EQ(Unprocessed(), 0);
}

// 4 S + 5 has no valid score: the row matches no line. While its message is open the
// timers are off and a tick that comes anyway does nothing; after OK the row is marked.
TEST_F(ReadTest, ResultMatchingNoLineIsShownOnceHoweverLongItsMessageStaysOpen) {
  UnitPoller poller(test.program, database, file, 0);
  poller.BMStartReceiving(0);
  AddResult(1, "4 S", "+5");
  AddResult(1, "4 S", "=");
  bool asking = false;
  // The hook runs while the message is shown. Clock advances and direct tick calls made from
  // inside it must do nothing, so the bad row is shown only once.
  test.dialogs.SetWhileAsking([&](const std::string&) {
    if (asking) return;  // a question inside the question: shown twice, which fails below
    asking = true;
    EXPECT_TRUE(poller.busy());
    EXPECT_EQ(poller.results_interval(), 0);
    EXPECT_EQ(poller.player_numbers_interval(), 0);
    for (int tick = 1; tick <= 5; ++tick) poller.Advance(tick * kResultsIntervalMs);
    EXPECT_EQ(poller.ResultsTick(), 0);
    EXPECT_EQ(poller.PlayerNumbersTick(), 0);
    asking = false;
  });
  test.dialogs.QueueAnswer(Answer::Ok);
  // After Ok the poller goes on to the "4 S =" row, stores 420 and marks both rows.
  poller.Advance(kResultsIntervalMs);
  EXPECT_EQ(test.dialogs.Shown().size(), 1u);
  EXPECT_EQ(StoredScore(1), 420) << "OK goes on with the next row";
  EXPECT_EQ(Unprocessed(), 0);
  EXPECT_FALSE(poller.busy());
  EXPECT_EQ(poller.results_interval(), kResultsIntervalMs);
  EXPECT_EQ(poller.player_numbers_interval(), kPlayerNumbersIntervalMs);

  // Ten more intervals pass without a new message, because the shown row was marked processed.
  poller.Advance(10 * kResultsIntervalMs);
  EXPECT_EQ(test.dialogs.Shown().size(), 1u);
  EXPECT_EQ(poller.state().not_matched, test.dialogs.Shown());
}

// Cancel ends the batch: the shown row is marked, the rows after it wait for the next
// tick. A shown row is marked even when the event cannot be saved.
TEST_F(ReadTest, CancelEndsTheBatchAndAShownRowIsNeverOfferedAgain) {
  UnitPoller poller(test.program, database, file, 0);
  AddResult(1, "4 S", "+5");
  AddResult(1, "4 S", "=");
  test.dialogs.QueueAnswer(Answer::Cancel);
  // Cancel stops the tick before the good row. The shown row is marked and the other remains, so
  // one row is still unprocessed.
  EXPECT_EQ(poller.ResultsTick(), 0);
  EXPECT_EQ(Unprocessed(), 1);
  EXPECT_EQ(poller.ResultsTick(), 1);
  EXPECT_EQ(StoredScore(1), 420);

  const StorePaths good = test.program.store.Paths();
  StorePaths broken = good;
  broken.boards = test.folder.path() / "missing" / "boards.dat";
  test.program.store.SetPaths(broken);
  AddResult(2, "3 NT", "+7");
  AddResult(2, "3 NT", "=");
  test.dialogs.QueueAnswer(Answer::Ok);
  // Three no-trump with seven over is impossible, so it is shown and answered Ok. The save then
  // fails with a second message. The shown row is marked anyway, while the valid row waits.
  EXPECT_EQ(poller.ResultsTick(), 0);
  EXPECT_EQ(test.dialogs.Shown().size(), 3u) << "the row, then the failed save";
  EXPECT_EQ(Unprocessed(), 1);

  test.program.store.SetPaths(good);
  EXPECT_EQ(poller.ResultsTick(), 1);
  EXPECT_EQ(StoredScore(2), 600);
  EXPECT_EQ(test.dialogs.Shown().size(), 3u);
}

TEST_F(ReadTest, LockedDatabaseIsSilentLoggedAndRetried) {
  UnitPoller poller(test.program, database, file, 0);
  AddResult(1, "4 S", "=");
  {
    // A second database object opens its own connection and takes an exclusive lock, so the
    // poller's read finds the file busy.
    SqliteUnitDatabase other(0);
    UnitConnection holder(other, file);
    holder->Execute("BEGIN EXCLUSIVE");
    // A busy read stores nothing and shows no message. It only sets last_read_busy and writes a
    // log entry naming BMReadResults.
    EXPECT_EQ(poller.ResultsTick(), 0);
    EXPECT_TRUE(poller.last_read_busy());
    holder->Execute("ROLLBACK");
  }
  EXPECT_TRUE(test.dialogs.Shown().empty());
  EXPECT_NE(UnitLog().find("BMReadResults"), std::string::npos);
  EXPECT_EQ(poller.ResultsTick(), 1);
  EXPECT_EQ(Unprocessed(), 0);
}

TEST_F(ReadTest, LargeBatchIsReadInPiecesOf8000) {
  {
    UnitConnection db(database, file);
    // Inserting inside one transaction keeps the setup of kMaxReceivedPerRead + 5 rows to a single
    // commit.
    db->Begin();
    for (int i = 0; i < kMaxReceivedPerRead + 5; ++i) {
      db->Execute(
          "INSERT INTO ReceivedData (Section, [Table], Round, Board, PairNS, PairEW, Processed, "
          "Erased) VALUES (1, 1, 1, 1, 1, 2, 0, 0)");
    }
    db->Commit();
  }
  ReceivedRead first = BMReadResults(test.program, database, file, false, kEndOfPlayRound);
  ASSERT_EQ(first.rows.size(), static_cast<std::size_t>(kMaxReceivedPerRead));
  std::vector<long long> ids;
  for (const ReceivedRow& row : first.rows) ids.push_back(row.id);
  ASSERT_TRUE(MarkResultsProcessed(test.program, database, file, ids));
  // After marking the first piece, only the five remaining rows are unprocessed.
  EXPECT_EQ(BMReadResults(test.program, database, file, false, kEndOfPlayRound).rows.size(), 5u);
  // With the flag true, processed rows are read as well, so the cap applies again.
  EXPECT_EQ(BMReadResults(test.program, database, file, true, kEndOfPlayRound).rows.size(),
            static_cast<std::size_t>(kMaxReceivedPerRead));
}

TEST(PlayerNumberTakenTest, NeedsANumberOrAUsableName) {
  struct Case {
    const char* number;
    const char* name;
    bool taken;
  };
  // A number counts only if it is not empty and not all zeros. Without one the name must be
  // neither blank nor "n/a" in any case, and a non-numeric number such as "abc" is still taken.
  const Case cases[] = {{"1234", "", true}, {"0", "Ann Lee", true}, {"0", "n/a", false},
                        {"0", "  ", false}, {"", "N/A", false},     {"abc", "Bo Ek", true},
                        {"000", "", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(PlayerNumberTaken(c.number, c.name), c.taken) << c.number << "/" << c.name;
  }
}

TEST_F(ReadTest, PlayerNumbersSeatRoundOneByDirectionAndFindPlayersAgainLater) {
  // In round 1 the keyed direction places the player: North goes to team 1's first slot and East
  // to team 2's third.
  AddPlayerNumber(1, "N", "0", "Ann Lee", 1);
  AddPlayerNumber(1, "E", "0", "Bo Ek", 1);
  AddPlayerNumber(1, "S", "0", "n/a", 1);  // skipped
  AddPlayerNumber(1, "E", "0", "Cy Dunn", 2);
  AddPlayerNumber(1, "W", "0", "Bo Ek", 2);
  UnitPoller poller(test.program, database, file, 0);
  // Four rows are taken. The "n/a" row is not counted.
  EXPECT_EQ(poller.PlayerNumbersTick(), 4);
  const EventRecord& event = test.program.store.Events(1);
  EXPECT_EQ(event.PlayerNames(1, 1), "Ann Lee");
  EXPECT_EQ(event.PlayerNames(2, 3), "Bo Ek");
  EXPECT_EQ(event.PlayerNames(2, 5), "Cy Dunn") << "a new player takes the first free slot from 5";
  const ContractLine& round2 = test.program.store.Contracts(1).Contract(2, 1);
  EXPECT_EQ(round2.Player1EW, 5);
  // Cy Dunn is new and gets slot 5, the first free one from 5, while Bo Ek is matched by name to
  // slot 3. Both are written to board 2's contract line.
  EXPECT_EQ(round2.Player2EW, 3) << "Bo Ek is found again by name";
  EXPECT_EQ(test.program.store.Contracts(1).Contract(1, 1).Player1NS, 1);
  EXPECT_EQ(poller.PlayerNumbersTick(), 0) << "taken rows are marked processed";
}

TEST_F(ReadTest, PlayerNumbersStayUnprocessedWhenTheNamesCannotBeSaved) {
  AddPlayerNumber(1, "N", "0", "Ann Lee", 1);
  UnitPoller poller(test.program, database, file, 0);
  const StorePaths good = test.program.store.Paths();
  StorePaths broken = good;
  broken.events = test.folder.path() / "missing" / "events.dat";
  // Breaking the events path makes the name save fail, so the row must stay unprocessed until a
  // later tick succeeds.
  test.program.store.SetPaths(broken);
  EXPECT_EQ(poller.PlayerNumbersTick(), 0);
  EXPECT_EQ(test.dialogs.Shown().size(), 1u);
  EXPECT_EQ(UnprocessedPlayerNumbers(), 1);

  test.program.store.SetPaths(good);
  EXPECT_EQ(poller.PlayerNumbersTick(), 1);
  EXPECT_EQ(UnprocessedPlayerNumbers(), 0);
  EventStore disk(good);
  disk.LoadEvent(1);
  // Names read back from disk are trimmed before comparing.
  EXPECT_EQ(Trim(disk.Events(1).PlayerNames(1, 1)), "Ann Lee");
}

// With entry at the home table, a player keyed in before round 1 (round 0) belongs to the
// team whose number is the table's; otherwise that table has no team and the row is passed.
TEST_F(ReadTest, HomeTableEntryNamesTheTeamOfTheTableNumber) {
  // The fixture event has only table 1, so table 2 holds no team unless home-table entry takes the
  // table number 2 as team 2.
  for (const char* home_table : {"0", "1"}) {
    test.program.settings.Set("TS", "Settings", "HomeTableEntry", home_table);
    AddPlayerNumber(2, "N", "0", "Di Home", 0);
    UnitPoller poller(test.program, database, file, 0);
    poller.PlayerNumbersTick();
    EXPECT_EQ(test.program.store.Events(1).PlayerNames(2, 1),
              std::string(home_table) == "1" ? "Di Home" : "")
        << home_table;
  }
}

}  // namespace
}  // namespace pontaro
