// Live receiving end to end: the units stand-in plays a scenario into the unit database
// from its own process while `units receive` polls it, and what reaches the event files
// and the ranks is compared with the scenario.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>

#include "base/text.h"
#include "scoring/bridge_score.h"
#include "store/boards_record.h"
#include "store/event_store.h"
#include "support/cli_fixture.h"
#include "units/unit_database_sqlite.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

const std::string kUnitSim = (fs::path(PONTARO_CLI).parent_path() / "pontaro-unit-sim").string();

// A process running beside the test; killed if the test ends before it does.
class Background {
 public:
  Background(std::vector<std::string> argv, const fs::path& out_file) {
    std::vector<char*> args;
    for (auto& word : argv) args.push_back(word.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Background() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Wait();
    }
  }
  int Wait() {
    int status = 0;
    if (pid_ > 0) waitpid(pid_, &status, 0);
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  bool Started() const { return pid_ > 0; }

 private:
  pid_t pid_ = 0;
};

struct Sent {
  std::string declarer, compact, display, result;
};

// The played results the scenario gives its slots, in turn.
const Sent kCycle[] = {{"N", "4S", "4 S", "="},      {"E", "3NT", "3 NT", "-1"},
                       {"S", "2H", "2 H", "+1"},     {"W", "1NT", "1 NT", "="},
                       {"N", "PASS", "PASS", "-"},   {"E", "4S", "4 S", "-2"},
                       {"N", "3NTx", "3 NT x", "-2"}};

using Slot = std::tuple<int, int, int, int>;  // section, table, round, board

// What a scenario plays: the stored score each slot's result line must end with, and the
// slot's teams.
struct Played {
  std::string scenario;
  std::map<Slot, int> scores;
  std::map<Slot, std::pair<int, int>> teams;
};

// A named result for every board the database's movement plays, taken in turn from
// kCycle starting at first_turn.
Played EveryBoard(const fs::path& database, int first_turn) {
  Played played;
  std::ostringstream scenario;
  SqliteUnitDatabase db;
  db.Open(database);
  int turn = first_turn;
  for (const UnitRow& row : db.Query("SELECT * FROM RoundData ORDER BY Section, Round, [Table]")) {
    for (int board = row.Int("LowBoard"); board <= row.Int("HighBoard"); ++board) {
      const Slot slot{row.Int("Section"), row.Int("Table"), row.Int("Round"), board};
      const Sent& sent = kCycle[turn++ % std::size(kCycle)];
      scenario << "result " << row.Int("Section") << ' ' << row.Int("Table") << ' '
               << row.Int("Round") << ' ' << board << ' ' << sent.declarer << ' ' << sent.compact
               << ' ' << sent.result << "\n";
      played.scores[slot] =
          CalculateScore(board, sent.display, sent.compact == "PASS" ? "" : sent.declarer,
                         sent.result == "-" ? "" : sent.result)
              .score;
      played.teams[slot] = {row.Int("NSPair"), row.Int("EWPair")};
    }
  }
  played.scenario = scenario.str();
  return played;
}

// Every slot of the section holds its score on exactly one result line of event n.
void ExpectStored(EventStore& store, int n, int section, const Played& played) {
  for (const auto& [slot, score] : played.scores) {
    const auto [s, table, round, board] = slot;
    if (s != section) continue;
    const auto [ns, ew] = played.teams.at(slot);
    int found = 0;
    for (int k = 1; k <= store.Events(n).ResultsPerBoard(board); ++k) {
      const ResultLine& line = store.Boards(n).Result(board, k);
      if (line.NSTeam == ns && line.EWTeam == ew) {
        ++found;
        EXPECT_EQ(line.Score, score)
            << "event " << n << " table " << table << " round " << round << " board " << board;
      }
    }
    EXPECT_EQ(found, 1) << "event " << n << " board " << board;
  }
}

class UnitsLiveTest : public testing::CliFixture {
 protected:
  fs::path home_path() const { return folder_.path() / "home"; }

  // Event n: 4 teams, 3 rounds of 3 boards, names for every team.
  void MakeEvent(int n, const std::string& session = "1", const std::string& section = "A") {
    ASSERT_EQ(Run({"event", "create", "--club", "Hilltop BC", "--name", "Teams", "--date",
                   "05/01/2010", "--session", session, "--section", section})
                  .out,
              std::to_string(n) + "\n");
    ASSERT_EQ(
        Run({"movement", std::to_string(n), "--teams", "4", "--boards", "12", "--yes"}).exit_code,
        0);
    for (int team = 1; team <= 4; ++team) {
      ASSERT_EQ(Run({"names", std::to_string(n), "--team", std::to_string(team), "--name",
                     "Team " + std::to_string(team)})
                    .exit_code,
                0);
    }
  }

  std::unique_ptr<EventStore> Stored(int n) {
    auto store = std::make_unique<EventStore>(StorePaths{home_path() / "TSEvents.dat",
                                                         home_path() / "TSBoards.dat",
                                                         home_path() / "TSContracts.dat"});
    store->LoadEvent(n);
    return store;
  }

  testing::ProcessOutcome RunFor(int seconds, std::vector<std::string> words) {
    words.insert(words.begin(), {"/usr/bin/timeout", std::to_string(seconds), PONTARO_CLI, "--home",
                                 home_path().string()});
    return testing::RunProcess(std::move(words), Environment(), folder_.path());
  }

  // The stand-in plays the scenario into the database while `units receive` with the
  // given words waits for every result; what receive printed.
  testing::ProcessOutcome PlayAndReceive(const fs::path& database, const std::string& scenario,
                                         const std::vector<std::string>& receive) {
    const fs::path scenario_file = folder_.path() / "scenario.txt";
    testing::WriteFileBytes(scenario_file, scenario);
    Background sim({kUnitSim, "/f:[" + database.string() + "]", "/s", "/r", "--pace", "20",
                    "--scenario", scenario_file.string()},
                   folder_.path() / "sim.txt");
    EXPECT_TRUE(sim.Started());
    std::vector<std::string> words = {"--yes", "units", "receive"};
    words.insert(words.end(), receive.begin(), receive.end());
    words.emplace_back("--until-complete");
    testing::ProcessOutcome received = RunFor(90, words);
    EXPECT_EQ(sim.Wait(), 0) << testing::ReadFileBytes(folder_.path() / "sim.txt");
    return received;
  }
};

TEST_F(UnitsLiveTest, ReceivesTheStandInsResultsWhileItPlays) {
  MakeEvent(1);
  ASSERT_EQ(
      Run({"members", "add", "--first", "Ann", "--surname", "Able", "--nbo", "12345"}).exit_code,
      0);
  const testing::ProcessOutcome created = Run({"units", "create", "1", "--yes"});
  ASSERT_EQ(created.exit_code, 0) << created.err;
  const fs::path database = home_path() / "Databases" / "Event1-Jan05-2010.bws";

  // Every slot of the movement gets a named result; a few get something else.
  Played played = EveryBoard(database, 0);
  std::map<Slot, int>& expected = played.scores;
  std::map<Slot, std::pair<int, int>>& teams = played.teams;
  ASSERT_EQ(expected.size(), 36u);
  std::ostringstream scenario;
  scenario << played.scenario
           << "erase 1 1 1 2\n"
              "correct 1 1 1 2 E 3NTx -2\n"
              "arb 1 2 1 4\n"
              "percent 1 3 1 1 60 40\n"
              "extra 1 1 1 1 9 8 N 4S =\n"  // pairs 9 and 8 never meet: no line matches
              "player 1 1 N 12345\n"
              "player 1 1 S 4711\n"
              "hold 2 4000\n";  // the file stays locked across at least one tick
  expected[{1, 1, 1, 2}] = CalculateScore(2, "3 NT x", "E", "-2").score;
  expected[{1, 2, 1, 4}] = 15050;
  expected[{1, 3, 1, 1}] = 10000 + 6000 + 40;
  const fs::path scenario_file = folder_.path() / "scenario.txt";
  testing::WriteFileBytes(scenario_file, scenario.str());

  Background sim({kUnitSim, "/f:[" + database.string() + "]", "/s", "/r", "--pace", "40",
                  "--scenario", scenario_file.string()},
                 folder_.path() / "sim.txt");
  ASSERT_TRUE(sim.Started());
  const testing::ProcessOutcome received =
      RunFor(90, {"--yes", "units", "receive", "1", "--until-complete"});
  ASSERT_EQ(received.exit_code, 0) << received.out << received.err;
  EXPECT_EQ(sim.Wait(), 0) << testing::ReadFileBytes(folder_.path() / "sim.txt");
  EXPECT_NE(received.out.find("Received 36 of 36 results"), std::string::npos) << received.out;

  // The unmatched row is shown and answered, and the batch goes on; the locked file
  // is not shown, only logged.
  EXPECT_NE(received.err.find("Error: Section A Table 1, NS9-EW8,  Round 1,  Board 1, 4 S= by N"),
            std::string::npos)
      << received.err;
  EXPECT_EQ(received.err.find("3050"), std::string::npos) << received.err;
  {
    // Every row was marked once its result was stored, the unmatched one as well.
    SqliteUnitDatabase db;
    db.Open(database);
    EXPECT_EQ(db.Query("SELECT ID FROM ReceivedData WHERE Processed = 0").size(), 0u);
    EXPECT_EQ(db.Query("SELECT ID FROM ReceivedData").size(), 36u + 2 + 1);
  }
  std::string log;
  for (const auto& entry : fs::directory_iterator(home_path() / "Reports")) {
    if (entry.path().filename().string().starts_with("BMLog")) {
      log += testing::ReadFileBytes(entry.path());
    }
  }
  EXPECT_NE(log.find("Error 3050"), std::string::npos) << log;
  EXPECT_NE(log.find("Start Receiving"), std::string::npos);

  // Every result line holds what the scenario sent last for its slot.
  auto store = Stored(1);
  ExpectStored(*store, 1, 1, played);
  // Contract detail of the corrected result: 3 NT doubled by East, two down.
  const EventRecord& event = store->Events(1);
  for (int k = 1; k <= event.ResultsPerBoard(2); ++k) {
    const ResultLine& line = store->Boards(1).Result(2, k);
    if (line.NSTeam == teams[{1, 1, 1, 2}].first && line.EWTeam == teams[{1, 1, 1, 2}].second) {
      EXPECT_EQ(store->Contracts(1).Contract(2, k).Declarer, 'E');
    }
  }

  // Player numbers fill the seats of team 1 (North-South at table 1 in round 1): a known
  // number by its name, an unknown one by the number itself.
  const int team = teams[{1, 1, 1, 1}].first;
  EXPECT_EQ(Trim(event.PlayerNames(team, 1)), "Ann Able");
  EXPECT_EQ(Trim(event.PlayerNames(team, 2)), "4711");
  for (int board = 1; board <= 3; ++board) {
    for (int k = 1; k <= event.ResultsPerBoard(board); ++k) {
      if (store->Boards(1).Result(board, k).NSTeam != team) continue;
      const ContractLine& c = store->Contracts(1).Contract(board, k);
      EXPECT_EQ((std::pair<int, int>(c.Player1NS, c.Player2NS)), std::make_pair(1, 2)) << board;
    }
  }

  // The ranks: the same results written straight into a twin event rank the same, and
  // the live ranks file was written.
  MakeEvent(2);
  {
    auto twin = Stored(2);
    for (const auto& [slot, score] : expected) {
      const int board = std::get<3>(slot);
      for (int k = 1; k <= twin->Events(2).ResultsPerBoard(board); ++k) {
        ResultLine& line = twin->Boards(2).Result(board, k);
        if (std::make_pair<int, int>(line.NSTeam, line.EWTeam) == teams[slot]) line.Score = score;
      }
    }
    twin->BackupEvent(2);
  }
  const testing::ProcessOutcome ranks = Run({"totals", "1"});
  ASSERT_EQ(ranks.exit_code, 0) << ranks.err;
  EXPECT_EQ(ranks.out, Run({"totals", "2"}).out);
  EXPECT_TRUE(fs::exists(home_path() / "Reports" / "Ranks1.txt"));
}

// Session 2 played after session 1 (same positions in both): each session's results
// land in its own section event and neither overwrites the other.
TEST_F(UnitsLiveTest, EachSessionIsReceivedIntoItsOwnSectionEvent) {
  MakeEvent(1, "1");
  MakeEvent(2, "2");
  ASSERT_EQ(Run({"combine", "sessions", "1", "2", "--yes"}).out, "3\n");
  ASSERT_EQ(Run({"links", "3", "--same-positions", "--yes"}).exit_code, 0);
  const testing::ProcessOutcome unnamed = Run({"units", "receive", "3", "--until-complete"});
  EXPECT_EQ(unnamed.exit_code, 1);
  EXPECT_EQ(unnamed.err, "Please set Session Number\n");

  std::map<int, Played> played;
  for (const int session : {1, 2}) {
    const std::string s = std::to_string(session);
    const testing::ProcessOutcome created = Run({"units", "create", "3", "--session", s, "--yes"});
    ASSERT_EQ(created.exit_code, 0) << created.err;
    const fs::path database = home_path() / "Databases" / ("Event3-S" + s + "-Jan05-2010.bws");
    // Each session's results differ, so one written over the other shows.
    played[session] = EveryBoard(database, 3 * session);
    // Only session 2's North at table 1 keys in a number.
    if (session == 2) played[session].scenario += "player 1 1 N 4711\n";
    const testing::ProcessOutcome received =
        PlayAndReceive(database, played[session].scenario, {"3", "--session", s});
    ASSERT_EQ(received.exit_code, 0) << received.out << received.err;
    EXPECT_NE(received.out.find("Received 36 of 36 results"), std::string::npos) << received.out;
    EXPECT_TRUE(fs::exists(home_path() / "Reports" / "Ranks3.txt"));
  }
  auto store = Stored(3);
  ExpectStored(*store, 1, 1, played[1]);
  ExpectStored(*store, 2, 1, played[2]);
  // The number seats a player on session 2's boards where it was keyed in, and on no
  // board of session 1.
  for (const auto& [slot, pairs] : played[2].teams) {
    const auto [section, table, round, board] = slot;
    for (int k = 1; k <= store->Events(1).ResultsPerBoard(board); ++k) {
      EXPECT_EQ(store->Contracts(1).Contract(board, k).Player1NS, 0) << "board " << board;
    }
    if (table != 1 || round != 1) continue;
    for (int k = 1; k <= store->Events(2).ResultsPerBoard(board); ++k) {
      if (store->Boards(2).Result(board, k).NSTeam != pairs.first) continue;
      EXPECT_NE(store->Contracts(2).Contract(board, k).Player1NS, 0) << "board " << board;
    }
  }
}

// Two sections played in one session: unit section 2 lands in the second section's event.
// A board the units report not played is final: waiting for every result still ends.
TEST_F(UnitsLiveTest, EachSectionIsReceivedIntoItsOwnEvent) {
  MakeEvent(1, "1", "A");
  MakeEvent(2, "1", "B");
  ASSERT_EQ(Run({"combine", "sections", "1", "2", "--yes"}).out, "3\n");
  const testing::ProcessOutcome created = Run({"units", "create", "3", "--yes"});
  ASSERT_EQ(created.exit_code, 0) << created.err;
  const fs::path database = home_path() / "Databases" / "Event3-Jan05-2010.bws";

  Played played = EveryBoard(database, 0);
  ASSERT_EQ(played.scores.size(), 72u);
  const auto [section, table, round, board] =
      std::find_if(played.scores.begin(), played.scores.end(), [](const auto& entry) {
        return std::get<0>(entry.first) == 2 && std::get<2>(entry.first) == 2;
      })->first;
  played.scenario += "notplayed 2 " + std::to_string(table) + " 2 " + std::to_string(board) + "\n";
  played.scores[{2, table, 2, board}] = kScoreNotEntered;
  const testing::ProcessOutcome received = PlayAndReceive(database, played.scenario, {"3"});
  ASSERT_EQ(received.exit_code, 0) << received.out << received.err;
  EXPECT_NE(received.out.find("Received 72 of 72 results"), std::string::npos) << received.out;
  auto store = Stored(3);
  ExpectStored(*store, 1, 1, played);
  ExpectStored(*store, 2, 2, played);
}

// The board's results as "NS EW score" lines, in team order: line numbers and points
// left out, as an imported event numbers its lines in the order received.
std::vector<std::string> BoardResults(const std::string& boardpoints) {
  std::vector<std::string> results;
  std::istringstream lines(boardpoints);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::vector<std::string> f;
    for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
    if (f.size() >= 5) results.push_back(f[2] + " " + f[3] + " " + f[4]);
  }
  std::sort(results.begin(), results.end());
  return results;
}

TEST_F(UnitsLiveTest, ImportsAPlayedDatabaseAsANewEvent) {
  MakeEvent(1);
  ASSERT_EQ(Run({"units", "create", "1", "--yes"}).exit_code, 0);
  const fs::path database = home_path() / "Databases" / "Event1-Jan05-2010.bws";
  testing::WriteFileBytes(folder_.path() / "scenario.txt",
                          "erase 1 2 1 4\n"
                          "percent 1 4 3 10 70 30\n");
  ASSERT_EQ(testing::RunProcess(
                {kUnitSim, "/f:[" + database.string() + "]", "/s", "/r", "--pace", "0", "--seed",
                 "11", "--scenario", (folder_.path() / "scenario.txt").string()},
                {}, folder_.path())
                .exit_code,
            0);
  const testing::ProcessOutcome received =
      RunFor(60, {"--yes", "units", "receive", "1", "--until-complete"});
  ASSERT_EQ(received.exit_code, 0) << received.err;

  const testing::ProcessOutcome imported = Run({"--yes", "units", "import", database.string()});
  ASSERT_EQ(imported.exit_code, 0) << imported.err;
  EXPECT_EQ(imported.out, "2\n");
  EXPECT_NE(imported.err.find("BCS Database File " + database.string() +
                              " has been imported into Event 2"),
            std::string::npos)
      << imported.err;
  // The imported event holds what receiving stored, board for board.
  for (int board = 1; board <= 12; ++board) {
    const std::string b = std::to_string(board);
    EXPECT_EQ(BoardResults(Run({"boardpoints", "2", "--board", b}).out),
              BoardResults(Run({"boardpoints", "1", "--board", b}).out))
        << "board " << board;
  }
  const std::vector<std::string> split =
      BoardResults(Run({"boardpoints", "2", "--board", "10"}).out);
  EXPECT_NE(std::find(split.begin(), split.end(), "4 2 17030"), split.end());

  EXPECT_NE(Run({"units", "import", (folder_.path() / "none.bws").string()}).exit_code, 0);
}

TEST_F(UnitsLiveTest, ImportRefusesATeamNumberTheMovementCannotKeep) {
  const fs::path database = folder_.path() / "wrapped.bws";
  {
    SqliteUnitDatabase db;
    db.Create(database);
    db.Execute(
        "INSERT INTO RoundData (Section, [Table], Round, NSPair, EWPair, LowBoard, HighBoard) "
        "VALUES (1, 1, 1, 258, 2, 1, 3)");
    db.Close();
  }
  const testing::ProcessOutcome imported = Run({"--yes", "units", "import", database.string()});
  EXPECT_EQ(imported.exit_code, 1);
  EXPECT_EQ(imported.out, "");
  EXPECT_NE(imported.err.find("RoundData row 1: NSPair 258 is outside 0..255\n"), std::string::npos)
      << imported.err;
}

// An event without a movement expects no results: waiting for all of them would never end.
TEST_F(UnitsLiveTest, RefusesToWaitForAnEventWithoutAMovement) {
  ASSERT_EQ(Run({"event", "create", "--club", "Hilltop BC", "--name", "Teams", "--date",
                 "05/01/2010", "--session", "1", "--section", "A"})
                .out,
            "1\n");
  ASSERT_EQ(Run({"units", "create", "1", "--yes"}).exit_code, 0);
  const testing::ProcessOutcome received =
      RunFor(30, {"--yes", "units", "receive", "1", "--until-complete"});
  EXPECT_EQ(received.exit_code, 1);
  EXPECT_EQ(received.err, "Event 1 has no movement\n");
}

}  // namespace
}  // namespace pontaro
