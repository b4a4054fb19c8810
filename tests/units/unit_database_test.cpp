/*
 * Checks SqliteUnitDatabase, which reads and writes scoring-unit database files through SQLite.
 * SetUp creates a fresh Event1.bws in a temporary folder for each test. The tests compare the
 * schema with kUnitTables, probe the text-field limits, and check that values are bound rather
 * than spliced. They also cover reuse of a repeated statement inside a transaction, busy locks
 * between connections, refusal of files that are not unit databases, and the plain and detailed
 * wording of errors.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/test_support.h"
#include "units/unit_database_sqlite.h"
#include "units/unit_tables.h"

namespace pontaro {
namespace {

using testing::TempFolder;

// Create refuses a file that already exists, so each test relies on its own TempFolder.
class UnitDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = folder_.path() / "Event1.bws";
    database_.Create(file_);
  }

  TempFolder folder_;
  std::filesystem::path file_;
  SqliteUnitDatabase database_;
};

TEST_F(UnitDatabaseTest, CreatesTheElevenTablesWithTheirFieldsInOrder) {
  const auto tables = database_.Query(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
      "'sqlite_%' ORDER BY rowid");
  ASSERT_EQ(tables.size(), std::size(kUnitTables));
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const UnitTable& table = kUnitTables[i];
    EXPECT_EQ(tables[i].Text("name"), table.name);
    const auto fields = database_.Query("SELECT name FROM pragma_table_info(?) ORDER BY cid",
                                        {std::string(table.name)});
    ASSERT_EQ(fields.size(), table.fields.size()) << table.name;
    for (std::size_t f = 0; f < fields.size(); ++f) {
      EXPECT_EQ(fields[f].Text("name"), table.fields[f].name) << table.name;
    }
  }
}

TEST_F(UnitDatabaseTest, TextFieldsKeepTheirSizeAndEmptyTextRules) {
  struct Case {
    const char* sql;
    UnitValue value;
    bool accepted;
  };
  // Section Letter takes up to 3 characters and PlayerNames Name up to 18. Empty text is refused
  // by some fields (Letter, Computer, BM2PINcode) and accepted by others (CustomBoards,
  // Direction).
  const Case cases[] = {
      {"INSERT INTO Section (ID, Letter) VALUES (1, ?)", "AAA", true},
      {"INSERT INTO Section (ID, Letter) VALUES (1, ?)", "AAAA", false},
      {"INSERT INTO Section (ID, Letter) VALUES (1, ?)", "", false},
      {"INSERT INTO Clients (Computer) VALUES (?)", "", false},
      {"INSERT INTO RoundData (CustomBoards) VALUES (?)", "", true},
      {"INSERT INTO PlayerNames (ID, Name) VALUES (1, ?)", std::string(18, 'x'), true},
      {"INSERT INTO PlayerNames (ID, Name) VALUES (1, ?)", std::string(19, 'x'), false},
      {"INSERT INTO PlayerNumbers (Direction) VALUES (?)", "", true},
      {"INSERT INTO Settings (BM2PINcode) VALUES (?)", "5718", true},
      {"INSERT INTO Settings (BM2PINcode) VALUES (?)", "", false},
      {"INSERT INTO HandRecord (NorthSpades) VALUES (?)", "AKQJT98765432", true},
  };
  for (const Case& c : cases) {
    // Only a UnitDatabaseError thrown by Execute marks a value as refused; any other exception
    // escapes and fails the test.
    bool accepted = true;
    try {
      database_.Execute(c.sql, {c.value});
    } catch (const UnitDatabaseError&) {
      accepted = false;
    }
    EXPECT_EQ(accepted, c.accepted) << c.sql << " with '" << c.value.AsText() << "'";
  }
}

TEST_F(UnitDatabaseTest, ValuesAreBoundNeverSpliced) {
  const std::string hostile = "x'); DROP TABLE Tables; --";
  database_.Execute("INSERT INTO Clients (Computer) VALUES (?)", {hostile});
  // The first row in an empty Clients table gets id 1.
  EXPECT_EQ(database_.LastInsertId(), 1);
  const auto rows =
      database_.Query("SELECT id, COMPUTER FROM Clients WHERE Computer = ?", {hostile});
  ASSERT_EQ(rows.size(), 1u);
  // Field names match in any case, as the engine the control program uses does.
  EXPECT_EQ(rows[0].Text("Computer"), hostile);
  EXPECT_EQ(rows[0].Long("ID"), 1);
  EXPECT_NO_THROW(database_.Query("SELECT LogonOff FROM Tables"));
}

// A batch's update is prepared once and reused: each call must still take its own
// values, another statement in between must not disturb it, and nothing may stay
// locked or open once the calls are done.
TEST_F(UnitDatabaseTest, ARepeatedStatementTakesEachCallsValuesAndHoldsNothing) {
  for (int table = 1; table <= 3; ++table) {
    database_.Execute("INSERT INTO Tables (Section, [Table], UpdateFromRound) VALUES (1, ?, 0)",
                      {table});
  }
  const std::string update = "UPDATE Tables SET UpdateFromRound = ? WHERE [Table] = ?";
  // Execute returns the number of rows changed: 1 for each existing table, and 0 for table 9,
  // which has no row.
  database_.Begin();
  EXPECT_EQ(database_.Execute(update, {11, 1}), 1);
  EXPECT_EQ(database_.Execute(update, {33, 3}), 1);
  EXPECT_EQ(database_.Execute("UPDATE Tables SET Section = 2 WHERE [Table] = ?", {3}), 1);
  EXPECT_EQ(database_.Execute(update, {22, 2}), 1);
  EXPECT_EQ(database_.Execute(update, {0, 9}), 0);
  database_.Commit();

  const auto rows = database_.Query("SELECT Section, UpdateFromRound FROM Tables ORDER BY [Table]");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Int("UpdateFromRound"), 11);
  EXPECT_EQ(rows[1].Int("UpdateFromRound"), 22);
  EXPECT_EQ(rows[2].Int("UpdateFromRound"), 33);
  EXPECT_EQ(rows[2].Int("Section"), 2);

  // After Commit a second connection must be able to take an exclusive lock, which fails if this
  // connection still holds a transaction or statement. Reopening the file must not leave a stale
  // statement behind either.
  database_.Execute(update, {44, 1});
  SqliteUnitDatabase other(0);
  other.Open(file_);
  EXPECT_NO_THROW(other.Execute("BEGIN EXCLUSIVE"));
  other.Rollback();
  database_.Close();
  database_.Open(file_);
  EXPECT_EQ(database_.Execute(update, {55, 1}), 1);
}

TEST_F(UnitDatabaseTest, ALockHeldByAnotherProcessIsReportedAsBusyAndPasses) {
  database_.Execute("INSERT INTO Tables (Section, [Table], UpdateFromRound) VALUES (1, 1, 0)");
  SqliteUnitDatabase reader(0);
  reader.Open(file_);
  SqliteUnitDatabase other(0);
  other.Open(file_);
  // While another connection holds BEGIN EXCLUSIVE, opening, reading and writing all throw
  // UnitDatabaseBusy; after its Rollback the same update changes the one row.
  other.Execute("BEGIN EXCLUSIVE");
  SqliteUnitDatabase late(0);
  EXPECT_THROW(late.Open(file_), UnitDatabaseBusy);
  EXPECT_THROW(reader.Query("SELECT * FROM Tables"), UnitDatabaseBusy);
  EXPECT_THROW(reader.Execute("UPDATE Tables SET UpdateFromRound = 997"), UnitDatabaseBusy);
  other.Rollback();
  EXPECT_EQ(reader.Execute("UPDATE Tables SET UpdateFromRound = 997"), 1);
}

// A missing file and a file of junk bytes both throw UnitDatabaseError and leave the object
// closed.
TEST_F(UnitDatabaseTest, OpeningWhatIsNotAUnitDatabaseFails) {
  database_.Close();
  EXPECT_THROW(database_.Open(folder_.path() / "missing.bws"), UnitDatabaseError);
  testing::WriteFileBytes(folder_.path() / "junk.bws", "not a database at all, not at all.");
  EXPECT_THROW(database_.Open(folder_.path() / "junk.bws"), UnitDatabaseError);
  EXPECT_FALSE(database_.IsOpen());
  EXPECT_THROW(database_.Create(file_), UnitDatabaseError);  // exists already
}

TEST_F(UnitDatabaseTest, FailuresNameTheFileInPlainWordsAndKeepTheEngineText) {
  const std::string name = file_.string();
  // what() names the file and the missing table or field in plain words, while detail() keeps the
  // file, the SQL and the engine's message.
  const struct {
    std::function<void()> fail;
    std::string plain;
    std::string detail;
  } cases[] = {
      {[&] { database_.Query("SELECT * FROM Scores"); },
       name + " is not a scoring-unit database: the table Scores is missing",
       name + ": SELECT * FROM Scores: no such table: Scores"},
      {[&] { database_.Execute("UPDATE Tables SET Colour = 1"); },
       name + " is not a scoring-unit database: the field Colour is missing",
       name + ": UPDATE Tables SET Colour = 1: no such column: Colour"},
      {[&] { (void)database_.Query("SELECT name FROM sqlite_master").at(0)["Colour"]; },
       name + " is not a scoring-unit database: the field Colour is missing", "no column Colour"},
  };
  for (const auto& c : cases) {
    try {
      c.fail();
      // Reached only when the call did not throw.
      ADD_FAILURE() << c.plain;
    } catch (const UnitDatabaseError& error) {
      EXPECT_EQ(error.what(), c.plain);
      EXPECT_EQ(error.detail(), c.detail);
    }
  }
}

}  // namespace
}  // namespace pontaro
