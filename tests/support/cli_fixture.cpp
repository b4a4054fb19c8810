#include "support/cli_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace pontaro::testing {

ProcessOutcome RunProcess(std::vector<std::string> argv, std::vector<std::string> environment,
                          const std::filesystem::path& scratch_folder) {
  std::vector<char*> args;
  for (auto& word : argv) args.push_back(word.data());
  args.push_back(nullptr);
  std::vector<char*> env;
  for (auto& entry : environment) env.push_back(entry.data());
  env.push_back(nullptr);

  const auto out_file = scratch_folder / "stdout.txt";
  const auto err_file = scratch_folder / "stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  ProcessOutcome outcome;
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  outcome.out = ReadFileBytes(out_file);
  outcome.err = ReadFileBytes(err_file);
  return outcome;
}

ProcessOutcome CliFixture::Run(std::vector<std::string> words) {
  words.insert(words.begin(), {PONTARO_CLI, "--home", home()});
  return RunProcess(std::move(words),
                    {"PONTARO_SETTINGS_DIR=" + (folder_.path() / "settings").string(),
                     "HOME=" + folder_.path().string(), "PATH=/usr/bin:/bin"},
                    folder_.path());
}

}  // namespace pontaro::testing
