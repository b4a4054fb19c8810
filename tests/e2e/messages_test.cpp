// What the command line says when something is wrong: plain words, not internals.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/cli_fixture.h"
#include "units/unit_database_sqlite.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Checks what the command line prints when something fails: a usage error as one line plus a
// pointer to help, and a file that is no scoring-unit database named in plain words, while the
// database engine's own message goes only to the daily log. SetUp runs events once, so the
// first-run setup of the program folder is done before a test reads stderr. DailyLog joins every
// BMLog file in the program folder's Reports directory in the order the directory lists them.
class Messages : public testing::CliFixture {
 protected:
  // The first run sets up the program folder and says so; the tests read what follows.
  void SetUp() override { ASSERT_EQ(Run({"events"}).exit_code, 0); }

  // Matching on the BMLog prefix keeps the search independent of the log's full file name.
  std::string DailyLog() {
    std::string log;
    for (const auto& entry : fs::directory_iterator(fs::path(home()) / "Reports")) {
      if (entry.path().filename().string().starts_with("BMLog")) {
        log += testing::ReadFileBytes(entry.path());
      }
    }
    return log;
  }
};

TEST_F(Messages, AUsageErrorIsOneLineAndAPointerToHelp) {
  const struct {
    std::vector<std::string> words;
    std::string line;
  } cases[] = {
      {{}, "no command given"},
      {{"--club"}, "--club needs a value"},
      {{"frobnicate"}, "unknown command: frobnicate"},
      {{"event", "show", "0"}, "the event number must be 1 to 250"},
  };
  for (const auto& c : cases) {
    const testing::ProcessOutcome outcome = Run(c.words);
    EXPECT_EQ(outcome.exit_code, 2) << c.line;
    // Every usage error has the same two-line form, with exit 2 and nothing on stdout.
    EXPECT_EQ(outcome.err, "pontaro: " + c.line + "\nsee pontaro --help\n");
    EXPECT_EQ(outcome.out, "");
  }

  const testing::ProcessOutcome help = Run({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  // Help goes to stdout with exit 0, unlike a usage error.
  EXPECT_TRUE(help.out.starts_with("usage: pontaro [--home DIR] [--yes] COMMAND\n")) << help.out;
}

TEST_F(Messages, AFileThatIsNoUnitDatabaseIsNamedInPlainWords) {
  const fs::path junk = folder_.path() / "junk.bws";
  // 2048 bytes of x: a file of some size that is no database at all.
  testing::WriteFileBytes(junk, std::string(2048, 'x'));
  const fs::path tableless = folder_.path() / "tableless.bws";
  {
    // The block ends before the import runs, so this handle is closed by then.
    SqliteUnitDatabase database;
    database.Create(tableless);
    // Leaves a real database lacking one table, to reach the second message.
    database.Execute("DROP TABLE Section");
  }
  const struct {
    fs::path file;
    std::string shown;
    std::string logged;  // the engine's own words, kept in the daily log
  } cases[] = {
      {junk, junk.string() + " is damaged or is not a scoring-unit database",
       "file is not a database"},
      {tableless,
       tableless.string() + " is not a scoring-unit database: the table Section is missing",
       "SELECT * FROM Section ORDER BY ID: no such table: Section"},
  };
  for (const auto& c : cases) {
    const testing::ProcessOutcome outcome = Run({"units", "import", c.file.string()});
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.err, "Error 5 (" + c.shown +
                               ") in procedure BMReadDatabase of Form frmBridgeUnit\n"
                               "BCS Database File Import failed\n");
    // The engine's text must reach the log even though the user sees only the plainer words.
    EXPECT_NE(DailyLog().find(c.logged), std::string::npos) << DailyLog();
  }
  // Neither failed import left an event behind.
  EXPECT_EQ(Run({"events"}).out, "");
}

}  // namespace
}  // namespace pontaro
