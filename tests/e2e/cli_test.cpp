// Runs the command-line program as a real process over a temporary program folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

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

class CommandLine : public ::testing::Test {
 protected:
  Outcome Run(std::vector<std::string> words) {
    words.insert(words.begin(), {PONTARO_CLI, "--home", home()});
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

  Outcome Create(const std::string& name, const std::string& date) {
    return Run({"event", "create", "--club", "Hilltop BC", "--name", name, "--date", date,
                "--session", "1", "--section", "Red"});
  }

  std::string home() const { return (folder_.path() / "home").string(); }

  testing::TempFolder folder_;
};

TEST_F(CommandLine, CreatesListsAndShowsEvents) {
  EXPECT_EQ(Run({"events"}).out, "");

  EXPECT_EQ(Create("Spring Cup", "05/03/2016").out, "1\n");
  EXPECT_EQ(Create("Winter Teams", "01/12/2015").out, "2\n");
  const Outcome list = Run({"events"});
  EXPECT_EQ(list.exit_code, 0);
  EXPECT_EQ(list.out,
            "1\tSpring Cup\t05/03/16\t1\tRed\t0\t0\t1 -  0\tIm\t\t\n"
            "2\tWinter Teams\t01/12/15\t1\tRed\t0\t0\t1 -  0\tIm\t\t\n");

  const Outcome show = Run({"event", "show", "2"});
  ASSERT_EQ(show.exit_code, 0) << show.err;
  const auto json = nlohmann::json::parse(show.out);
  const auto& event = json.at("EventRecord");
  EXPECT_EQ(event.at("EventName"), "Winter Teams");
  EXPECT_EQ(event.at("ClubName"), "Hilltop BC");
  EXPECT_EQ(event.at("SlotNumber"), 2);
  EXPECT_EQ(event.at("EventKind"), 99);
  EXPECT_EQ(event.at("EventCode"), "FFFF");
  EXPECT_EQ(event.at("Components").size(), 72u);
  EXPECT_EQ(event.at("Components")[0], 2);
  EXPECT_EQ(event.at("Movement").size(), 50u);
  EXPECT_EQ(event.at("Movement")[0].size(), 30u);
  EXPECT_EQ(event.at("Movement")[0][0].size(), 3u);
  EXPECT_EQ(event.at("PlayerNames").size(), 50u);
  EXPECT_EQ(event.at("PlayerNames")[0].size(), 12u);
  EXPECT_TRUE(json.at("results").empty());
}

TEST_F(CommandLine, CompressAsksUnlessToldYes) {
  Create("Later", "05/03/2016");
  Create("Earlier", "01/12/2015");

  const Outcome asked = Run({"compress"});
  EXPECT_EQ(asked.exit_code, 3);
  EXPECT_NE(asked.err.find("Compress the Scorer Data File in date order. Make a Backup first?"),
            std::string::npos);
  EXPECT_EQ(Run({"events"}).out.substr(0, 7), "1\tLater");

  const Outcome done = Run({"compress", "--yes"});
  EXPECT_EQ(done.exit_code, 0) << done.err;
  EXPECT_NE(done.err.find("Compression complete. "), std::string::npos);
  EXPECT_EQ(Run({"events"}).out,
            "1\tEarlier\t01/12/15\t1\tRed\t0\t0\t1 -  0\tIm\t\t\n"
            "2\tLater\t05/03/16\t1\tRed\t0\t0\t1 -  0\tIm\t\t\n");
  EXPECT_FALSE(fs::is_empty(fs::path(home()) / "Backups"));
}

TEST_F(CommandLine, RefusesBadInputWithoutTouchingTheStore) {
  const struct {
    std::vector<std::string> words;
    int exit_code;
  } cases[] = {
      {{"frobnicate"}, 2},
      {{"event", "create", "--club", "C", "--name", "N", "--date", "31/02/2016", "--session", "1",
        "--section", "Red"},
       2},
      {{"event", "create", "--club", "C", "--name", "N", "--date", "01/02/2016", "--session", "two",
        "--section", "Red"},
       2},
      {{"event", "create", "--club", std::string(31, 'x'), "--name", "N", "--date", "01/02/2016",
        "--session", "1", "--section", "Red"},
       2},
      {{"event", "show", "0"}, 2},
      {{"event", "show", "7"}, 1},
  };
  for (const auto& c : cases) {
    const Outcome outcome = Run(c.words);
    EXPECT_EQ(outcome.exit_code, c.exit_code) << c.words[0] << " " << outcome.err;
  }
  EXPECT_EQ(Run({"events"}).out, "");
}

TEST_F(CommandLine, ReportsADamagedEventFileAndKeepsIt) {
  Create("Spring Cup", "05/03/2016");
  const fs::path events = fs::path(home()) / "TSEvents.dat";
  std::string bytes = testing::ReadFileBytes(events);
  bytes += std::string(100, 'x');  // a cut-off second record
  testing::WriteFileBytes(events, bytes);

  const Outcome list = Run({"events"});
  EXPECT_EQ(list.exit_code, 1);
  EXPECT_EQ(list.out, "1\tSpring Cup\t05/03/16\t1\tRed\t0\t0\t1 -  0\tIm\t\t\n");
  EXPECT_NE(list.err.find("Error 62 ("), std::string::npos) << list.err;
  EXPECT_EQ(testing::ReadFileBytes(events), bytes);
}

}  // namespace
}  // namespace pontaro
