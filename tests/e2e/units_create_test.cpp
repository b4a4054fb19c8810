/*
 * Checks the units create command end to end: it builds an SQLite database for event 1 in the
 * program's home, pontaro-unit-sim then plays rounds into it from a scenario file, and the rows
 * are read back through SqliteUnitDatabase. SetUp gives each test an event with a movement for
 * four teams and twelve boards, made through the command line. A second create with --yes starts a
 * fresh file and keeps a copy in Backups, while a create without --yes on an existing file is
 * refused. One test compares the client recorded in the database with this machine's host name.
 */
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "support/cli_fixture.h"
#include "units/unit_database_sqlite.h"

namespace pontaro {
namespace {

// The stand-in is built beside the command-line program.
const std::string kUnitSim =
    (std::filesystem::path(PONTARO_CLI).parent_path() / "pontaro-unit-sim").string();

class UnitsCreateTest : public testing::CliFixture {
 protected:
  // Each test starts from event 1 and its movement, both created through the command line; a
  // failed ASSERT here stops the test.
  void SetUp() override {
    ASSERT_EQ(Run({"event", "create", "--club", "Hilltop BC", "--name", "Teams", "--date",
                   "05/01/2010", "--session", "1", "--section", "A"})
                  .exit_code,
              0);
    ASSERT_EQ(Run({"movement", "1", "--teams", "4", "--boards", "12", "--yes"}).exit_code, 0);
  }
};

TEST_F(UnitsCreateTest, CreatesTheDatabaseAndTheStandInPlaysIntoIt) {
  const testing::ProcessOutcome created = Run({"units", "create", "1", "--yes"});
  ASSERT_EQ(created.exit_code, 0) << created.err;
  // The file name is built from the event number and the date 05/01/2010, written as Jan05-2010.
  const std::filesystem::path database =
      std::filesystem::path(home()) / "Databases" / "Event1-Jan05-2010.bws";
  EXPECT_EQ(created.out, database.string() + "\n");

  const std::filesystem::path scenario = folder_.path() / "scenario.txt";
  // Table 1, round 1, board 2 is first sent by the simulator, then erased and corrected, which
  // gives the three rows checked below.
  testing::WriteFileBytes(scenario,
                          "# two rounds, one corrected and one adjusted result\n"
                          "result 1 1 1 1 N 4S +1 SA\n"
                          "erase 1 1 1 2\n"
                          "correct 1 1 1 2 E 3NTx -2\n"
                          "percent 1 2 1 4 60 40\n"
                          "player 1 1 N 1234\n");
  const testing::ProcessOutcome played =
      testing::RunProcess({kUnitSim, "/f:[" + database.string() + "]", "/s", "/r", "--pace", "0",
                           "--seed", "5", "--until-round", "2", "--scenario", scenario.string()},
                          {}, folder_.path());
  ASSERT_EQ(played.exit_code, 0) << played.err;

  SqliteUnitDatabase db;
  db.Open(database);
  const auto rounds = db.Query("SELECT MAX(Round) AS last FROM ReceivedData");
  EXPECT_EQ(rounds[0].Int("last"), 2);
  const auto first = db.Query(
      "SELECT [NS/EW], Contract, Result, LeadCard, PairNS, PairEW FROM ReceivedData WHERE "
      "[Table] = 1 AND Round = 1 AND Board = 1");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].Text("NS/EW"), "N");
  // Contracts are stored with spaces between their parts: 4S becomes "4 S" and 3NTx becomes "3 NT
  // x".
  EXPECT_EQ(first[0].Text("Contract"), "4 S");
  EXPECT_EQ(first[0].Text("Result"), "+1");
  EXPECT_EQ(first[0].Text("LeadCard"), "SA");
  const auto corrected = db.Query(
      "SELECT Erased, Contract, Result FROM ReceivedData WHERE [Table] = 1 AND Round = 1 AND "
      "Board = 2 ORDER BY ID");
  ASSERT_EQ(corrected.size(), 3u);  // sent, erased, sent again
  EXPECT_FALSE(corrected[0].Bool("Erased"));
  EXPECT_TRUE(corrected[1].Bool("Erased"));
  EXPECT_EQ(corrected[2].Text("Contract"), "3 NT x");
  EXPECT_EQ(corrected[2].Text("Result"), "-2");
  // The percent line is stored as a remark on a result row.
  EXPECT_EQ(db.Query("SELECT Remarks FROM ReceivedData WHERE Remarks = '60%-40%'").size(), 1u);
  EXPECT_EQ(db.Query("SELECT Number FROM PlayerNumbers WHERE Section = 1 AND [Table] = 1 AND "
                     "Direction = 'N'")[0]
                .Text("Number"),
            "1234");
  // Four table rows must show round 2 as their current round.
  EXPECT_EQ(db.Query("SELECT * FROM Tables WHERE CurrentRound = 2").size(), 4u);
  db.Close();

  // The same seed gives the same results: a second run's rows repeat the first's.
  const auto Results = [&] {
    SqliteUnitDatabase again;
    again.Open(database);
    std::vector<std::string> texts;
    for (const UnitRow& row : again.Query(
             "SELECT Contract || Result AS r FROM ReceivedData WHERE Round = 2 ORDER BY ID")) {
      texts.push_back(row.Text("r"));
    }
    return texts;
  };
  const std::vector<std::string> before = Results();
  ASSERT_EQ(Run({"units", "create", "1", "--yes"}).exit_code, 0);  // fresh file, copy kept
  EXPECT_FALSE(std::filesystem::is_empty(std::filesystem::path(home()) / "Backups"));
  // Runs again on the fresh file with the same seed but without the scenario and /s; the round-2
  // rows must match those of the first run.
  ASSERT_EQ(testing::RunProcess({kUnitSim, "/f:[" + database.string() + "]", "/r", "--pace", "0",
                                 "--seed", "5", "--until-round", "2"},
                                {}, folder_.path())
                .exit_code,
            0);
  EXPECT_EQ(Results(), before);
}

// The units' control program tells its clients apart by the computer they run on.
TEST_F(UnitsCreateTest, TheClientIsThisComputer) {
  // Zero-filled, one byte longer than the name limit, with size - 1 passed, so the name stays
  // terminated even if gethostname truncates it.
  char host[HOST_NAME_MAX + 1] = {};
  ASSERT_EQ(gethostname(host, sizeof(host) - 1), 0);
  const testing::ProcessOutcome created = Run({"units", "create", "1", "--yes"});
  ASSERT_EQ(created.exit_code, 0) << created.err;

  SqliteUnitDatabase db;
  db.Open(std::filesystem::path(home()) / "Databases" / "Event1-Jan05-2010.bws");
  // Exactly one client row, holding this computer's host name.
  const auto clients = db.Query("SELECT Computer FROM Clients");
  ASSERT_EQ(clients.size(), 1u);
  EXPECT_EQ(clients[0].Text("Computer"), host);
  db.Close();
}

TEST_F(UnitsCreateTest, RefusesWithoutYesWhenTheDatabaseExists) {
  ASSERT_EQ(Run({"units", "create", "1", "--yes"}).exit_code, 0);
  const testing::ProcessOutcome asked = Run({"units", "create", "1"});
  // Without --yes an existing database is not replaced and the warning goes to stderr; an event
  // that does not exist fails even with --yes.
  EXPECT_NE(asked.exit_code, 0);
  EXPECT_NE(asked.err.find("Warning - Database already exists!"), std::string::npos);
  EXPECT_NE(Run({"units", "create", "9", "--yes"}).exit_code, 0);
}

}  // namespace
}  // namespace pontaro
