/*
 * Checks ImportUnitDatabase, which builds a new event from a unit database file. SetUp creates a
 * file with one section and a two-table, two-round movement. Received and Player add result and
 * player rows through a UnitConnection on the shared database object. Imported runs the import and
 * reloads event 1 into a separate EventStore, so the assertions see what reached the files rather
 * than what stayed in memory. SavedEvents counts the events on disk to show that a refused import
 * saves nothing.
 */
#include "units/unit_import.h"

#include <gtest/gtest.h>

#include "scoring/contract_codes.h"
#include "store/boards_record.h"
#include "support/test_support.h"
#include "units/unit_database_sqlite.h"

namespace pontaro {
namespace {

using testing::TestProgram;

// A unit database of one section, two tables and two rounds of two boards, as the
// units' control program leaves it at the end of a session.
class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SqliteUnitDatabase creator;
    creator.Create(file);
    creator.Execute(
        "INSERT INTO Section (ID, Letter, Tables, Description, MissingPair, EWMoveBeforePlay, "
        "Session, Winners, ScoringType) VALUES (1, 'A', 2, 'Spring Teams', 0, 0, 1, 0, 0)");
    // Round 1: 1 v 2 on boards 1-2, 3 v 4 on boards 3-4; round 2 the other way round.
    const int rows[][5] = {{1, 1, 1, 2, 2}, {2, 1, 3, 4, 4}, {1, 2, 4, 3, 2}, {2, 2, 2, 1, 4}};
    for (const auto& r : rows) {
      creator.Execute(
          "INSERT INTO RoundData (Section, [Table], Round, NSPair, EWPair, LowBoard, HighBoard, "
          "CustomBoards) VALUES (1, ?, ?, ?, ?, ?, ?, '')",
          {r[0], r[1], r[2], r[3], r[4] - 1, r[4]});
    }
    creator.Close();
  }

  // Every row is marked processed and given the lead card 'SA'; erased rows stay in the file so
  // the import can be shown to skip them.
  void Received(int table, int round, int board, int ns, int ew, const std::string& declarer,
                const std::string& contract, const std::string& result,
                const std::string& remarks = "", bool erased = false) {
    UnitConnection db(database, file);
    db->Execute(
        "INSERT INTO ReceivedData (Section, [Table], Round, Board, PairNS, PairEW, [NS/EW], "
        "Contract, Result, LeadCard, Remarks, Processed, Erased) "
        "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, 'SA', ?, 1, ?)",
        {table, round, board, ns, ew, declarer, contract, result, remarks, erased});
  }

  // The Number column carries the player's name text here, and the round is always 1.
  void Player(int table, const std::string& direction, const std::string& number) {
    UnitConnection db(database, file);
    db->Execute(
        "INSERT INTO PlayerNumbers (Section, [Table], Direction, Number, Processed, Round, Name, "
        "Updated) VALUES (1, ?, ?, ?, 1, 1, '', 0)",
        {table, direction, number});
  }

  // Imports into a new event and loads it back from its files.
  EventStore& Imported() {
    const std::optional<int> n = ImportUnitDatabase(test.program, database, file);
    EXPECT_EQ(n, 1);
    // A fresh store over the same paths reads only what the import saved.
    disk = std::make_unique<EventStore>(test.program.store.Paths());
    disk->LoadEvent(1);
    return *disk;
  }

  // The events that reached the files.
  int SavedEvents() {
    int saved = 0;
    EventStore(test.program.store.Paths()).ScanEvents([&](int, const EventRecord& event) {
      // Only events whose SlotNumber is not zero count as saved.
      saved += event.SlotNumber != 0;
      return true;
    });
    return saved;
  }

  TestProgram test;
  // This member uses test.folder, so it must stay declared after test: members are initialised in
  // declaration order.
  std::filesystem::path file = test.folder.path() / "unit.bws";
  // One database object serves both the import and the helpers' connections.
  SqliteUnitDatabase database{50};
  std::unique_ptr<EventStore> disk;
};

TEST_F(ImportTest, BuildsTheEventFromMovementResultsAndPlayers) {
  Received(1, 1, 1, 1, 2, "N", "4 S", "=");
  Received(1, 1, 2, 1, 2, "E", "3 NT", "-1");
  Received(1, 1, 2, 1, 2, "E", "3 NT", "-1", "", true);  // erased: passed over
  Received(2, 1, 3, 3, 4, "", "", "", "60%-40%");
  Received(2, 1, 4, 3, 4, "", "", "", "NOT PLAYED");
  Received(2, 1, 4, 3, 4, "", "N P", "");
  Received(1, 2, 3, 4, 3, "", "PASS", "");
  Received(1, 2, 3, 0, 3, "N", "1 NT", "=");  // no NS team
  Received(2, 2, 1, 2, 1, "S", "4 S", "=");
  Received(2, 2, 1, 2, 1, "S", "4 S", "+1");   // the same line, corrected
  Received(2, 2, 2, 2, 1, "", "", "", "ARB");  // arbitral 50/50, as when read live
  // This row widens the event beyond the movement, giving 3 rounds and high board 7.
  Received(3, 3, 7, 5, 6, "W", "2 H", "=");    // a table and round the movement lacks
  Player(1, "N", "Ann Able");
  Player(2, "W", "Bob Baker");
  Player(1, "E", "");

  EventStore& store = Imported();
  const EventRecord& event = store.Events(1);
  EXPECT_EQ(event.EventName, "Spring Teams");
  EXPECT_EQ(event.EventDate, "14/12/2026");
  EXPECT_EQ(event.EventKind, kKindImported);
  EXPECT_EQ(event.Teams, 3);
  EXPECT_EQ(event.Rounds, 3);
  EXPECT_EQ(event.BoardsPerRound, 2);
  EXPECT_EQ(event.LowBoard, 1);
  EXPECT_EQ(event.HighBoard, 7);
  EXPECT_EQ(event.Session, 1);
  // Movement(table, round, k) holds the NS team for k 1, the EW team for k 2, and the board set
  // for k 3. Table 2 in round 2 seats 2 v 1 on boards 3-4, which is set 2 at 2 boards a round.
  EXPECT_EQ(event.Movement(2, 2, 1), 2);
  EXPECT_EQ(event.Movement(2, 2, 2), 1);
  EXPECT_EQ(event.Movement(2, 2, 3), 2);  // boards 3-4 are the second set

  const struct {
    int board, ns, ew, score;
  } lines[] = {
      {1, 1, 2, 420},   {1, 2, 1, 450}, {2, 1, 2, 50},   {2, 2, 1, 15050},
      {3, 3, 4, 16040}, {3, 4, 3, 0},   {7, 5, 6, -110},
  };
  // Exactly one line must match each pair of teams, so neither the erased duplicate nor the first
  // 4 S = from table 2 adds a line. The corrected +1 gives 450, and the remark rows give the
  // listed special scores.
  for (const auto& l : lines) {
    int found = 0;
    for (int k = 1; k <= event.ResultsPerBoard(l.board); ++k) {
      const ResultLine& line = store.Boards(1).Result(l.board, k);
      if (line.NSTeam != l.ns || line.EWTeam != l.ew) continue;
      ++found;
      EXPECT_EQ(line.Score, l.score) << l.board << " " << l.ns;
    }
    EXPECT_EQ(found, 1) << l.board << " " << l.ns;
  }
  // Neither the "NOT PLAYED" remark nor the "N P" contract on board 4 makes a result line.
  EXPECT_EQ(event.ResultsPerBoard(4), 0);  // neither unplayed row makes a line
  // Board 5 got no row, so its first line stays unentered.
  EXPECT_EQ(store.Boards(1).Result(5, 1).Score, kScoreNotEntered);
  const ContractLine& first = store.Contracts(1).Contract(1, 1);
  // "4 S" in the file is stored as the code of "4S", so the space is dropped before encoding.
  EXPECT_EQ(first.ContractCode, EncodeContract("4S"));
  EXPECT_EQ(first.ResultCode, EncodeResult("="));
  EXPECT_EQ(first.LeadCode, EncodeLead("SA"));
  EXPECT_EQ(first.Declarer, 'N');

  // Round 1 seats: North at table 1 is team 1's player 1, West at table 2 team 4's
  // player 4; a blank number names nobody.
  EXPECT_EQ(event.PlayerNames(1, 1), "Ann Able");
  // West at table 2 in round 1 is the EW pair 4, so the name goes to team 4, slot 4; East at table
  // 1 has a blank number, so team 2, slot 3 stays empty.
  EXPECT_EQ(event.PlayerNames(4, 4), "Bob Baker");
  EXPECT_EQ(event.PlayerNames(2, 3), "");
  EXPECT_EQ(test.dialogs.LastShown(),
            "BCS Database File " + file.string() + " has been imported into Event 1");
}

TEST_F(ImportTest, RefusesSeveralSectionsAndUnreadableFiles) {
  {
    // The block ends the connection's scope before the import reads the file.
    UnitConnection db(database, file);
    db->Execute(
        "INSERT INTO Section (ID, Letter, Tables, Description, MissingPair, EWMoveBeforePlay, "
        "Session, Winners, ScoringType) VALUES (2, 'B', 2, 'Spring Teams', 0, 0, 1, 0, 0)");
  }
  // A second section refuses the whole file, shows two dialogs and saves no event.
  EXPECT_EQ(ImportUnitDatabase(test.program, database, file), std::nullopt);
  EXPECT_EQ(test.dialogs.Shown(), (std::vector<std::string>{"Only handles single section events",
                                                            "BCS Database File Import failed"}));
  EXPECT_EQ(SavedEvents(), 0);

  test.dialogs.ClearShown();
  testing::WriteFileBytes(test.folder.path() / "other.bws", "not a database");
  EXPECT_EQ(ImportUnitDatabase(test.program, database, test.folder.path() / "other.bws"),
            std::nullopt);
  ASSERT_EQ(test.dialogs.Shown().size(), 2u);
  EXPECT_TRUE(test.dialogs.Shown()[0].starts_with("Error ")) << test.dialogs.Shown()[0];
  EXPECT_EQ(test.dialogs.Shown()[1], "BCS Database File Import failed");
}

// A number the event would keep in a narrower field (a byte of the movement, one of its
// boards) refuses the whole file, naming where it stands, rather than wrapping round.
TEST_F(ImportTest, RefusesNumbersTheEventCannotKeep) {
  // One valid result, so each case fails only because of its bad row.
  Received(1, 1, 1, 1, 2, "N", "4 S", "=");
  const struct {
    const char* table;
    const char* values;
    const char* message;
  } cases[] = {
      {"RoundData", "(Section, [Table], Round, NSPair, EWPair) VALUES (1, 3, 1, 258, 1)",
       "RoundData row 5: NSPair 258 is outside 0..255"},
      {"RoundData", "(Section, [Table], Round, NSPair, EWPair) VALUES (1, 3, 1, 1, -255)",
       "RoundData row 5: EWPair -255 is outside 0..255"},
      {"RoundData", "(Section, [Table], Round, LowBoard, HighBoard) VALUES (1, 3, 1, 64, 65)",
       "RoundData row 5: HighBoard 65 is outside 0..64"},
      {"ReceivedData",
       "(Section, [Table], Round, Board, PairNS, PairEW) VALUES (1, 1, 1, 1, 258, 2)",
       "ReceivedData row 2: PairNS 258 is outside 0..255"},
      {"ReceivedData",
       "(Section, [Table], Round, Board, PairNS, PairEW) VALUES (1, 1, 1, -1, 1, 2)",
       "ReceivedData row 2: Board -1 is outside 0..64"},
      {"ReceivedData",
       "(Section, [Table], Round, Board, PairNS, PairEW) VALUES (1, 1, 4294967297, 1, 1, 2)",
       "ReceivedData row 2: Round 4294967297 is outside 0..255"},
      {"PlayerNumbers", "(Section, [Table], Direction, Number) VALUES (1, 300, 'N', '12')",
       "PlayerNumbers row 1: Table 300 is outside 0..255"},
  };
  for (const auto& c : cases) {
    std::int64_t added = 0;
    {
      UnitConnection db(database, file);
      db->Execute(std::string("INSERT INTO ") + c.table + " " + c.values);
      added = db->LastInsertId();
    }
    EXPECT_EQ(ImportUnitDatabase(test.program, database, file), std::nullopt) << c.message;
    EXPECT_EQ(test.dialogs.Shown(),
              (std::vector<std::string>{c.message, "BCS Database File Import failed"}));
    EXPECT_EQ(SavedEvents(), 0) << c.message;
    test.dialogs.ClearShown();
    UnitConnection db(database, file);
    db->Execute(std::string("DELETE FROM ") + c.table + " WHERE rowid = ?", {added});
  }
  // With every bad row deleted, the same file imports.
  EXPECT_EQ(Imported().Events(1).Movement(1, 1, 1), 1) << "the file imports once put right";
}

}  // namespace
}  // namespace pontaro
