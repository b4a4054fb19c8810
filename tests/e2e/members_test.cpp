// The members commands run as a real process.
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

struct MembersOutcome {
  int exit_code = -1;
  std::string out;
  std::string err;
};

class Members : public ::testing::Test {
 protected:
  MembersOutcome Run(std::vector<std::string> words) {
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
    MembersOutcome outcome;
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

  testing::TempFolder folder_;
};

TEST_F(Members, AddsListsAndShowsPlayers) {
  EXPECT_EQ(Run({"members", "list"}).out, "");

  EXPECT_EQ(Run({"members", "add", "--first", "Ann", "--surname", "Able", "--nbo", "0012345",
                 "--email", "ann@example.org", "--club-member"})
                .out,
            "1\n");
  const MembersOutcome second =
      Run({"members", "add", "--first", "Zo\xC3\xAB", "--surname", "Baker", "--tag", "ZB"});
  EXPECT_EQ(second.exit_code, 0) << second.err;
  EXPECT_EQ(second.out, "2\n");

  const MembersOutcome list = Run({"members", "list"});
  EXPECT_EQ(list.exit_code, 0);
  EXPECT_EQ(list.out,
            "1\tAnn\tAble\t\t12345\tY\n"
            "2\tZo\xC3\xAB\tBaker\tZB\t\tN\n");
  EXPECT_EQ(Run({"members", "list", "--letter", "b"}).out, "2\tZo\xC3\xAB\tBaker\tZB\t\tN\n");

  const MembersOutcome show = Run({"members", "show", "1"});
  ASSERT_EQ(show.exit_code, 0) << show.err;
  const auto json = nlohmann::json::parse(show.out);
  EXPECT_EQ(json["PlayerID"], 1);
  EXPECT_EQ(json["Surname"], "Able");
  EXPECT_EQ(json["NBONumber"], "12345");
  EXPECT_EQ(json["Email"], "ann@example.org");
  EXPECT_EQ(json["ClubMember"], "Y");
  EXPECT_EQ(json["Deleted"], "N");
  EXPECT_EQ(json["StratLevel"], "A");

  // The player file is the fixed-record file in the program folder.
  EXPECT_EQ(fs::file_size(folder_.path() / "home" / "TSMembers.dat"), 2u * 297u);
}

TEST_F(Members, RefusesConflictsAndBadInput) {
  ASSERT_EQ(Run({"members", "add", "--first", "Ann", "--surname", "Able", "--nbo", "123"}).out,
            "1\n");

  const MembersOutcome clash =
      Run({"members", "add", "--first", "Ben", "--surname", "Baker", "--nbo", "123"});
  EXPECT_EQ(clash.exit_code, 1);
  EXPECT_EQ(clash.out, "");
  EXPECT_EQ(clash.err, "Player 1 Ann Able already has TAV No 123\n");

  const MembersOutcome missing = Run({"members", "add", "--first", "Ben"});
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_NE(missing.err.find("--surname is required"), std::string::npos);

  const MembersOutcome too_long =
      Run({"members", "add", "--first", "Bartholomew-John", "--surname", "Baker"});
  EXPECT_EQ(too_long.exit_code, 2);
  EXPECT_NE(too_long.err.find("--first is longer than 12 characters"), std::string::npos);

  const MembersOutcome absent = Run({"members", "show", "2"});
  EXPECT_EQ(absent.exit_code, 1);
  EXPECT_EQ(absent.err, "Player 2 is not in the player database\n");
  EXPECT_EQ(Run({"members", "show", "x"}).exit_code, 2);

  // The refused player's number stays free for the next one.
  EXPECT_EQ(Run({"members", "add", "--first", "Ben", "--surname", "Baker"}).out, "2\n");
}

}  // namespace
}  // namespace pontaro
