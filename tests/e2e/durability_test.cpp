// The command line killed at random moments and two writers at once: after every kill
// the three event files agree, and every entry a writer was told was stored is there.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

#include "scoring/bridge_score.h"
#include "scoring/contract_codes.h"
#include "store/event_files_check.h"
#include "store/event_files_hold.h"
#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

using BoardLine = std::pair<int, int>;

// InitialiseScores runs before any test, because ExpectConsistent recomputes scores with
// CalculateScore.
class Durability : public testing::CliFixture {
 protected:
  void SetUp() override { InitialiseScores(); }

  fs::path dir() const { return folder_.path() / "home"; }
  StorePaths Paths() const {
    return {dir() / "TSEvents.dat", dir() / "TSBoards.dat", dir() / "TSContracts.dat"};
  }
  // Each call builds a new store from disk, so it sees what other processes wrote.
  EventStore Loaded() const {
    EventStore store(Paths());
    store.LoadEvent(1);
    return store;
  }

  // A file of entries, one per board and line given, each a random contract and result.
  static std::string Entries(const std::vector<BoardLine>& at, std::mt19937& random) {
    static const char* const kStrains[] = {"C", "D", "H", "S", "NT"};
    static const char* const kResults[] = {"=", "+1", "-1", "-3"};
    static const char* const kDeclarers[] = {"N", "E", "S", "W"};
    std::ostringstream file;
    for (const auto& [board, line] : at) {
      file << board << ' ' << line << ' ' << std::uniform_int_distribution(1, 5)(random)
           << kStrains[random() % 5] << (random() % 3 == 0 ? "X" : "") << kResults[random() % 4]
           << kDeclarers[random() % 4] << '\n';
    }
    return file.str();
  }

  // Every result line of the event, in a random order.
  static std::vector<BoardLine> Lines(const EventStore& store, std::mt19937& random) {
    // The const_cast is needed only because Events is not a const member; the record is only read.
    const EventRecord& event = const_cast<EventStore&>(store).Events(1);
    std::vector<BoardLine> lines;
    // Boards start from at least 1, even when LowBoard is 0.
    for (int b = std::max<int>(1, event.LowBoard); b <= event.HighBoard; ++b) {
      for (int k = 1; k <= event.ResultsPerBoard(b); ++k) lines.emplace_back(b, k);
    }
    // Shuffling means that cutting the list to its first entries picks random lines.
    std::shuffle(lines.begin(), lines.end(), random);
    return lines;
  }

  // The stored results agree with each other and with the event: every score is its
  // contract's score, and every line belongs to the event's movement.
  void ExpectConsistent(EventStore& store) {
    const EventRecord& event = store.Events(1);
    for (int b = 1; b <= kMaxBoards; ++b) {
      const bool in_event = b >= event.LowBoard && b <= event.HighBoard;
      for (int k = 1; k <= kMaxLinesPerBoard; ++k) {
        const ResultLine& result = store.Boards(1).Result(b, k);
        const ContractLine& contract = store.Contracts(1).Contract(b, k);
        // Slots outside the movement must hold no teams.
        if (!in_event || k > event.ResultsPerBoard(b)) {
          ASSERT_EQ(result.NSTeam + result.EWTeam, 0) << "board " << b << " line " << k;
          continue;
        }
        ASSERT_TRUE(result.NSTeam >= 1 && result.NSTeam <= event.Teams && result.EWTeam >= 1 &&
                    result.EWTeam <= event.Teams)
            << "board " << b << " line " << k << " of " << event.Teams << " teams";
        // A code below 2 holds no typed contract, so there is no score to compare.
        if (contract.ContractCode < 2) continue;  // no contract typed
        // The code is rebuilt in display form: for a code such as 4Sx the doubled position is 2,
        // giving "4 S x"; for 4NT find returns npos, so substr(1) takes "NT" and the result is "4
        // NT".
        const std::string code = ContractCodes()[contract.ContractCode];
        const auto doubled = code.find('x');
        std::string display = code.substr(0, 1) + " " + code.substr(1, doubled - 1);
        if (doubled != std::string::npos) display += " " + code.substr(doubled);
        const int expected = CalculateScore(b, display, std::string(1, contract.Declarer),
                                            ResultCodes()[contract.ResultCode])
                                 .score;
        ASSERT_EQ(result.Score, expected) << "board " << b << " line " << k << ": " << display;
      }
    }
  }
};

// "line L: SCORE" lines of a score command's output: the entries it saved.
std::map<int, int> Acknowledged(const std::string& out) {
  std::map<int, int> acknowledged;
  // regex_match must match the whole line, so other output that mentions a line does not count.
  static const std::regex kLine(R"(line (\d+): (-?\d+))");
  std::istringstream lines(out);
  std::smatch match;
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_match(line, match, kLine)) {
      // The key is the entry's 1-based position in the entries file; the value is the score the
      // command reported for it.
      acknowledged[std::stoi(match[1])] = std::stoi(match[2]);
    }
  }
  return acknowledged;
}

TEST_F(Durability, KilledAtRandomMomentsTheFilesAgreeAndNoSavedEntryIsLost) {
  ASSERT_EQ(Run({"demo"}).out, "1\n");
  // The fixed seed makes every kill moment and every entry repeat from run to run.
  std::mt19937 random(20261214);
  int inside_a_save = 0;
  const fs::path out_file = folder_.path() / "killed.txt";
  const fs::path entries_file = folder_.path() / "entries.txt";

  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    std::vector<BoardLine> entered;
    std::vector<std::string> command;
    // Kinds 0-6 enter scores, 7-8 rename a team and 9 changes the movement to 4 or 8 teams.
    const int kind = std::uniform_int_distribution(0, 9)(random);
    int teams = 0;
    if (kind < 7) {
      EventStore store = Loaded();
      entered = Lines(store, random);
      // At most 30 entries go to a run, keeping each one short enough for the kill to land inside
      // it.
      entered.resize(std::min<std::size_t>(entered.size(), 30));
      testing::WriteFileBytes(entries_file, Entries(entered, random));
      command = Command({"score", "1", "--file", entries_file.string()});
    } else if (kind < 9) {
      command = Command({"names", "1", "--team", std::to_string(1 + random() % 4), "--name",
                         "Team " + std::to_string(round)});
    } else {
      teams = random() % 2 == 0 ? 4 : 8;
      command = Command({"--yes", "movement", "1", "--teams", std::to_string(teams), "--boards",
                         std::to_string(teams * 2)});
    }
    const pid_t pid = testing::StartProcess(command, Environment(), out_file, "/dev/null");
    // The process sleeps up to 120 ms for score runs and 40 ms otherwise before SIGKILL, so the
    // kill can land before, during or after a save, or after the process has exited.
    std::this_thread::sleep_for(std::chrono::microseconds(
        std::uniform_int_distribution(0, kind < 7 ? 120'000 : 40'000)(random)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // WIFEXITED is true only when the process ended by itself before the kill.
    const bool finished = WIFEXITED(status);

    const std::string journal = testing::ReadFileBytes(Paths().JournalFile());
    // A journal still starting with its PTJ1 header means the kill landed between writing the
    // journal and clearing it.
    if (journal.starts_with("PTJ1")) ++inside_a_save;
    // The next run finishes or drops the interrupted save and asks nothing.
    const testing::ProcessOutcome next = Run({"events"});
    ASSERT_EQ(next.exit_code, 0) << next.err;
    // CheckEventFiles must find no disagreement among the three files after the recovery run.
    ASSERT_FALSE(CheckEventFiles(Paths()));
    EventStore store = Loaded();
    ExpectConsistent(store);
    // ASSERT failures inside ExpectConsistent return only from that helper, so the test has to
    // stop here itself.
    if (HasFatalFailure()) return;

    // Entry number n is entered[n - 1], the line it was written for; every score the run reported
    // must be on disk.
    for (const auto& [number, score] : Acknowledged(testing::ReadFileBytes(out_file))) {
      const auto [board, line] = entered[static_cast<std::size_t>(number - 1)];
      EXPECT_EQ(store.Boards(1).Result(board, line).Score, score)
          << "board " << board << " line " << line;
    }
    // The team count is checked only when the movement command finished; a killed one may or may
    // not have applied.
    if (finished && teams != 0) {
      EXPECT_EQ(store.Events(1).Teams, teams);
    }
  }
  std::cout << "kills inside a save (journal written, not cleared): " << inside_a_save
            << " of 200\n";
}

TEST_F(Durability, TwoWritersOnOneEventLoseNothing) {
  ASSERT_EQ(Run({"demo"}).out, "1\n");
  // A movement of 8 teams and 32 boards gives enough lines (at least 100) for both writers.
  ASSERT_EQ(Run({"--yes", "movement", "1", "--teams", "8", "--boards", "32"}).exit_code, 0);
  EventStore before = Loaded();
  std::mt19937 random(7);
  std::vector<BoardLine> all = Lines(before, random);
  ASSERT_GE(all.size(), 100u);

  // Writer w enters on boards of its own half, 500 entries in 50 runs of 10.
  std::map<BoardLine, int> expected[2];
  auto writer = [&](int w) {
    // Each writer seeds its own generator, because std::mt19937 cannot be shared between threads.
    std::mt19937 own(static_cast<unsigned>(w + 1));
    std::vector<BoardLine> mine;
    for (const BoardLine& at : all) {
      // Writer 0 takes even boards and writer 1 odd ones, so they never write the same line, and
      // each line's last acknowledged score must be the one that stays.
      if ((at.first % 2) == w) mine.push_back(at);
    }
    const fs::path file = folder_.path() / ("writer" + std::to_string(w) + ".txt");
    const fs::path out = folder_.path() / ("writer" + std::to_string(w) + ".out");
    for (int run = 0; run < 50; ++run) {
      std::vector<BoardLine> batch;
      // Lines may repeat within and across runs; since numbers are read in increasing order, the
      // map keeps the last score acknowledged for each line, which is the one written last.
      for (int i = 0; i < 10; ++i) batch.push_back(mine[own() % mine.size()]);
      testing::WriteFileBytes(file, Entries(batch, own));
      const testing::ProcessOutcome outcome =
          testing::RunProcess(Command({"score", "1", "--file", file.string()}), Environment(),
                              folder_.path() / ("w" + std::to_string(w)));
      EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
      for (const auto& [number, score] : Acknowledged(outcome.out)) {
        expected[w][batch[static_cast<std::size_t>(number - 1)]] = score;
      }
    }
  };
  fs::create_directories(folder_.path() / "w0");
  fs::create_directories(folder_.path() / "w1");
  // Both threads start processes that write the same event at the same time.
  std::thread first(writer, 0), second(writer, 1);
  first.join();
  second.join();

  EventStore store = Loaded();
  int checked = 0;
  for (const auto& side : expected) {
    for (const auto& [at, score] : side) {
      EXPECT_EQ(store.Boards(1).Result(at.first, at.second).Score, score)
          << "board " << at.first << " line " << at.second;
      ++checked;
    }
  }
  // More than 100 distinct lines must have been acknowledged, so the checks cannot pass on nearly
  // nothing.
  EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace pontaro
