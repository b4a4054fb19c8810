// score run as a real process: single entries and a file of entries, read back from
// the saved files.
#include <gtest/gtest.h>

#include "scoring/contract_codes.h"
#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Fixture for the score command: each test writes event 1 through the command line and EventStore,
// runs score, and then reads the saved results back.
class ScoreCommand : public testing::CliFixture {
 protected:
  fs::path dir() const { return folder_.path() / "home"; }
  // A new store over the three data files in the program's home; each call opens them again, so
  // reads see what the separate process saved.
  EventStore Store() const {
    return EventStore({dir() / "TSEvents.dat", dir() / "TSBoards.dat", dir() / "TSContracts.dat"});
  }

  // Event 1, section "A": boards 1-2 with the lines 1 v 2, 2 v 1, 3 v 4, 4 v 3.
  void WriteEvent() {
    ASSERT_EQ(Run({"event", "create", "--club", "Hilltop BC", "--name", "Teams", "--date",
                   "05/03/2016", "--session", "1", "--section", "A"})
                  .out,
              "1\n");
    // The created event is filled in directly through the store: team count, board range and four
    // result lines per board, followed by BackupEvent(1). Stored and later Run calls then see
    // these values.
    EventStore store = Store();
    store.LoadEvent(1);
    EventRecord& event = store.Events(1);
    event.Teams = 4;
    event.LowBoard = 1;
    event.HighBoard = 2;
    const int16_t teams[4][2] = {{1, 2}, {2, 1}, {3, 4}, {4, 3}};
    for (int b = 1; b <= 2; ++b) {
      event.ResultsPerBoard(b) = 4;
      for (int k = 1; k <= 4; ++k) {
        // Line k of each board seats the teams of teams[k-1] NS and EW with a score of 1, the
        // value the tests expect to remain wherever an entry is refused.
        store.Boards(1).Result(b, k) = {teams[k - 1][0], teams[k - 1][1], 1, {}};
      }
    }
    store.BackupEvent(1);
  }

  ResultLine Stored(int board, int line) const {
    EventStore store = Store();
    store.LoadEvent(1);
    return store.Boards(1).Result(board, line);
  }
};

TEST_F(ScoreCommand, AppliesOneEntryAsTypedOnItsLine) {
  WriteEvent();
  const struct {
    std::vector<std::string> extra;  // ENTRY and options
    int line;
    int exit_code;
    std::string out;
    std::string err;
    int stored;
  } cases[] = {
      {{"4SXX+1E"}, 1, 0, "-1080\n", "", -1080},
      {{"620"}, 2, 1, "", "Illegal Score\n", 1},
      {{"620", "--omit-vul-check"}, 2, 0, "620\n", "", 620},
      {{"42-", "--omit-last-zero"}, 3, 0, "-420\n", "", -420},
      {{"60/40"}, 4, 0, "16040\n", "", 16040},
      {{"100/0"}, 4, 1, "", "100/0 has invalid contract details\n", 16040},
      {{"d"}, 4, 0, "1\n", "", 1},
      {{""}, 4, 1, "", "R has invalid contract details\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extra[0]);
    std::vector<std::string> words = {"score", "1",      "--board",
                                      "1",     "--line", std::to_string(c.line)};
    words.insert(words.end(), c.extra.begin(), c.extra.end());
    const testing::ProcessOutcome outcome = Run(words);
    EXPECT_EQ(outcome.exit_code, c.exit_code);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
    // Checked after every case, refused ones included, to show that a refusal writes nothing.
    EXPECT_EQ(Stored(1, c.line).Score, c.stored);
  }
  EventStore store = Store();
  store.LoadEvent(1);
  // The first case also saved the contract, declarer and result it was typed with, in the same
  // encoding as EncodeContract and EncodeResult.
  const ContractLine& contract = store.Contracts(1).Contract(1, 1);
  EXPECT_EQ(contract.ContractCode, EncodeContract("4Sxx"));
  EXPECT_EQ(contract.Declarer, 'E');
  EXPECT_EQ(contract.ResultCode, EncodeResult("+1"));
}

TEST_F(ScoreCommand, ArrowSwitchIsAQuestion) {
  WriteEvent();
  // Without --yes the arrow switch is only asked about: exit code 3, and the seats stay as they
  // were.
  const testing::ProcessOutcome asked = Run({"score", "1", "--board", "2", "--line", "3", "A"});
  EXPECT_EQ(asked.exit_code, 3);
  EXPECT_TRUE(asked.err.starts_with("Pls confirm Arrowswitch\n")) << asked.err;
  EXPECT_EQ(Stored(2, 3).NSTeam, 3);

  const testing::ProcessOutcome swapped =
      Run({"--yes", "score", "1", "--board", "2", "--line", "3", "A"});
  EXPECT_EQ(swapped.exit_code, 0) << swapped.err;
  EXPECT_EQ(swapped.out, "4\t3\n");
  EXPECT_EQ(Stored(2, 3).NSTeam, 4);
  EXPECT_EQ(Stored(2, 3).EWTeam, 3);
}

TEST_F(ScoreCommand, FileAppliesEveryLineAndReportsTheRefusedOnes) {
  WriteEvent();
  const fs::path file = folder_.path() / "entries.txt";
  testing::WriteFileBytes(file,
                          "1 1 420\n"
                          "1 2\n"       // Enter on a line without a result repeats
                          "1 3 7610\n"  // too large
                          "\n"
                          "2 3 .\n"  // another board: nothing to repeat
                          "2 4 3NX-2 W\n"
                          "2 9 100\n"  // no such line
                          "1 4 4H=S AC\r\n");
  const testing::ProcessOutcome outcome = Run({"score", "1", "--file", file.string()});
  // One refused line makes the whole run exit with 1, but the other lines are still applied.
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.out,
            "line 1: 420\n"
            "line 2: 420\n"
            "line 6: 300\n"
            "line 8: 420\n");
  EXPECT_EQ(outcome.err,
            "line 3: Illegal Score\n"
            "line 5: R has invalid contract details\n"
            "line 7: board 2 has no line 9\n");
  const int expected[][3] = {{1, 1, 420}, {1, 2, 420}, {1, 3, 1},
                             {2, 3, 1},   {2, 4, 300}, {1, 4, 420}};
  for (const auto& e : expected) EXPECT_EQ(Stored(e[0], e[1]).Score, e[2]) << e[0] << e[1];
}

TEST_F(ScoreCommand, RefusesBadArguments) {
  WriteEvent();
  // Each is a usage error (exit 2): no --line, a board outside 1-2, no entry, a section other than
  // A, and an entry that is refused as written.
  const std::vector<std::string> cases[] = {
      {"score", "1", "--board", "1", "420"},
      {"score", "1", "--board", "3", "--line", "1", "420"},
      {"score", "1", "--board", "1", "--line", "1"},
      {"score", "1", "--board", "1", "--line", "1", "--section", "2", "420"},
      {"score", "1", "--board", "1", "--line", "1", "420-5"},
  };
  for (const auto& words : cases) EXPECT_EQ(Run(words).exit_code, 2) << words.back();
  // An event that does not exist gives exit code 1, not 2.
  EXPECT_EQ(Run({"score", "9", "--board", "1", "--line", "1", "420"}).exit_code, 1);
  // None of the refused runs changed the stored score.
  EXPECT_EQ(Stored(1, 1).Score, 1);
}

}  // namespace
}  // namespace pontaro
