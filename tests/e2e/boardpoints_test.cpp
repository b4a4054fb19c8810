// boardpoints run as a real process over an event whose results are written here.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "store/event_store.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

struct BoardOutcome {
  int exit_code = -1;
  std::string out;
  std::string err;
};

class BoardPointsCommand : public ::testing::Test {
 protected:
  BoardOutcome Run(std::vector<std::string> words) {
    words.insert(words.begin(), {PONTARO_CLI, "--home", home().string()});
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const fs::path out_file = folder_.path() / "stdout.txt";
    const fs::path err_file = folder_.path() / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<std::string> env_text = {
        "PONTARO_SETTINGS_DIR=" + (folder_.path() / "settings").string(),
        "HOME=" + folder_.path().string(), "PATH=/usr/bin:/bin"};
    std::vector<char*> env;
    for (auto& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    BoardOutcome outcome;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.out = testing::ReadFileBytes(out_file);
    outcome.err = testing::ReadFileBytes(err_file);
    return outcome;
  }

  fs::path home() const { return folder_.path() / "home"; }

  // Event 1, scored by IMPs, with four lines on board 2.
  void WriteEvent() {
    ASSERT_EQ(Run({"event", "create", "--club", "Hilltop BC", "--name", "Teams", "--date",
                   "05/03/2016", "--session", "1", "--section", "Red"})
                  .out,
              "1\n");
    EventStore store(
        {home() / "TSEvents.dat", home() / "TSBoards.dat", home() / "TSContracts.dat"});
    store.LoadEvent(1);
    EventRecord& event = store.Events(1);
    event.Teams = 4;
    event.HighBoard = 2;
    event.ResultsPerBoard(2) = 4;
    const ResultLine lines[] = {
        {1, 2, 620, {}}, {2, 1, -100, {}}, {3, 4, 1, {}}, {4, 3, 10000 + 6040, {}}};
    for (int k = 1; k <= 4; ++k) store.Boards(1).Result(2, k) = lines[k - 1];
    store.BackupEvent(1);
  }

  testing::TempFolder folder_;
};

TEST_F(BoardPointsCommand, PrintsEveryLineWithItsPoints) {
  WriteEvent();
  const BoardOutcome outcome = Run({"boardpoints", "1", "--board", "2"});
  EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
  EXPECT_EQ(outcome.out,
            "1\t1\t1\t2\t620\t12\t-12\n"
            "1\t2\t2\t1\t-100\t-12\t12\n"
            "1\t3\t3\t4\t1\t\t\n"
            "1\t4\t4\t3\t16040\t\t\n");
}

TEST_F(BoardPointsCommand, RefusesBadArguments) {
  WriteEvent();
  const struct {
    std::vector<std::string> words;
    int exit_code;
  } cases[] = {
      {{"boardpoints", "1"}, 2},
      {{"boardpoints", "1", "--board", "65"}, 2},
      {{"boardpoints", "0", "--board", "1"}, 2},
      {{"boardpoints", "9", "--board", "1"}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.words).exit_code, c.exit_code) << c.words[1];
  }
}

}  // namespace
}  // namespace pontaro
