// The event list's commands run as a real process over a temporary program folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "store/event_store.h"
#include "support/test_support.h"

extern char** environ;

namespace pontaro {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exit_code = -1;
  std::string out;
  std::string err;
};

class EventListCommands : public ::testing::Test {
 protected:
  Outcome Run(std::vector<std::string> words) {
    words.insert(words.begin(), {PONTARO_CLI, "--home", (folder_.path() / "home").string()});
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
    Outcome outcome;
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

  void Create(const std::string& name, const std::string& session) {
    const Outcome created = Run({"event", "create", "--club", "Hilltop BC", "--name", name,
                                 "--date", "05/03/2016", "--session", session, "--section", "Red"});
    ASSERT_EQ(created.exit_code, 0) << created.err;
  }

  // Gives events tables, as their Details screen would.
  void SetTeams(std::initializer_list<std::pair<int, int>> teams) {
    const fs::path home = folder_.path() / "home";
    EventStore store({home / "TSEvents.dat", home / "TSBoards.dat", home / "TSContracts.dat"});
    for (const auto& [n, count] : teams) {
      store.LoadEvent(n);
      store.Events(n).Teams = static_cast<int16_t>(count);
      store.BackupEvent(n);
    }
  }

  testing::TempFolder folder_;
};

// Events made on the command line have no teams yet, so they cannot be combined;
// the refusal is the list's own message.
TEST_F(EventListCommands, CombiningEventsWithoutTablesIsRefused) {
  Create("Spring", "1");
  Create("Summer", "1");
  const Outcome refused = Run({"combine", "sections", "1", "2", "--yes"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "Error - Number of Tables = 0 \n");

  const Outcome one_session = Run({"combine", "sessions", "2", "1", "--yes"});
  EXPECT_EQ(one_session.exit_code, 1);
  EXPECT_EQ(one_session.err, "Multisession Event must have more than one Session\n");

  EXPECT_EQ(Run({"combine", "sections", "1", "x"}).exit_code, 2);
  EXPECT_EQ(Run({"events"}).out,
            "1\tSpring\t05/03/16\t1\tRed\t0\t0\t1 -  0\tIm\t\t\n"
            "2\tSummer\t05/03/16\t1\tRed\t0\t0\t1 -  0\tIm\t\t\n");
}

TEST_F(EventListCommands, CombinesThenRefusesToDeleteAComponent) {
  Create("Spring", "1");
  Create("Summer", "1");
  Create("Autumn", "2");
  SetTeams({{1, 4}, {2, 6}, {3, 10}});

  const Outcome asked = Run({"combine", "sections", "1", "2"});
  EXPECT_EQ(asked.exit_code, 3);
  EXPECT_NE(asked.err.find("Combine Events 1 2 ?"), std::string::npos) << asked.err;

  // The numbers are taken in list order, whatever order they were given in.
  const Outcome merged = Run({"combine", "sections", "2", "1", "--yes"});
  ASSERT_EQ(merged.exit_code, 0) << merged.err;
  EXPECT_EQ(merged.out, "4\n");
  EXPECT_EQ(merged.err, "Combine Events 1 2 ? Yes\nCombined to Multi-Event 4\n");
  const std::string list = Run({"events"}).out;
  EXPECT_NE(list.find("\n4\tSpring\t05/03/16\t1\tMulti\t10\t\t0\tIm\t\t1 2\n"), std::string::npos)
      << list;

  const Outcome refused = Run({"event", "delete", "1", "--yes"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.err, "Cannot delete Event 1 as it is used by Event 4\n");

  // The merged sections make session 1 of a multi-session event.
  const Outcome combined = Run({"combine", "sessions", "4", "3", "--yes"});
  ASSERT_EQ(combined.exit_code, 0) << combined.err;
  EXPECT_EQ(combined.out, "5\n");
  const Outcome again = Run({"combine", "sessions", "5", "3", "--yes"});
  EXPECT_EQ(again.exit_code, 1);
  EXPECT_EQ(again.err, "MultiSession Events may not be combined\n");

  const Outcome deleted = Run({"event", "delete", "5", "--yes"});
  EXPECT_EQ(deleted.exit_code, 0) << deleted.err;
  EXPECT_EQ(deleted.err, "Confirm you want to delete Event 5? Yes\n");
  EXPECT_EQ(Run({"events"}).out.find("\n5\t"), std::string::npos);
  EXPECT_EQ(Run({"event", "delete", "5", "--yes"}).exit_code, 1);
}

}  // namespace
}  // namespace pontaro
