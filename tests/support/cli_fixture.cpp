/*
 * Runs the command-line program as a child process over a fixture's temporary folder and builds
 * events with it. Command puts the program path and --home in front of the caller's words.
 * Environment points the settings folder and HOME into the same folder. RunProcess starts the
 * child, waits for it and collects its output from scratch files. Both event builders first create
 * event 1 through the program. One then edits the event's files directly through EventStore, and
 * the other runs a movement command.
 */
#include "support/cli_fixture.h"

#include <sys/wait.h>

#include "store/event_store.h"

namespace pontaro::testing {

ProcessOutcome RunProcess(std::vector<std::string> argv, std::vector<std::string> environment,
                          const std::filesystem::path& scratch_folder) {
  const auto out_file = scratch_folder / "stdout.txt";
  const auto err_file = scratch_folder / "stderr.txt";
  ProcessOutcome outcome;
  // StartProcess gives 0 when the program could not start, which leaves exit_code at -1; the
  // output is still read, from files that may not exist.
  if (const pid_t pid = StartProcess(std::move(argv), std::move(environment), out_file, err_file)) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status, so the outcome reports -1.
    outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  outcome.out = ReadFileBytes(out_file);
  outcome.err = ReadFileBytes(err_file);
  return outcome;
}

std::vector<std::string> CliFixture::Command(std::vector<std::string> words) const {
  // The program path and --home go first, ahead of the caller's words.
  words.insert(words.begin(), {PONTARO_CLI, "--home", home()});
  return words;
}

std::vector<std::string> CliFixture::Environment() const {
  // A file the command line hands to the desktop goes to a program that does nothing.
  return {"PONTARO_SETTINGS_DIR=" + (folder_.path() / "settings").string(),
          "HOME=" + folder_.path().string(), "PATH=/usr/bin:/bin", "PONTARO_OPENER=true"};
}

ProcessOutcome CliFixture::Run(std::vector<std::string> words) {
  return RunProcess(Command(std::move(words)), Environment(), folder_.path());
}

void CliFixture::CreateOneBoardImpEvent() {
  // ASSERT_EQ returns from this void helper on failure, so the store edits below run only after
  // the create command printed slot 1.
  ASSERT_EQ(Run({"event", "create", "--club", "Hilltop BC", "--name", "Teams", "--date",
                 "05/03/2016", "--session", "1", "--section", "Red"})
                .out,
            "1\n");
  const std::filesystem::path home_path = home();
  EventStore store(
      {home_path / "TSEvents.dat", home_path / "TSBoards.dat", home_path / "TSContracts.dat"});
  store.LoadEvent(1);
  EventRecord& event = store.Events(1);
  event.Teams = 4;
  event.HighBoard = 1;
  event.ScoringMethod = 0;
  event.NoVPConversion = kTrue;
  event.UseTeamNames = kTrue;
  const char* names[] = {"Larks", "Owls", "Wrens", "Kites"};
  for (int t = 1; t <= 4; ++t) event.TeamNames(t) = names[t - 1];
  event.ResultsPerBoard(1) = 4;
  const ResultLine lines[] = {{1, 2, 620, {}}, {2, 1, -100, {}}, {3, 4, 100, {}}, {4, 3, 100, {}}};
  for (int k = 1; k <= 4; ++k) store.Boards(1).Result(1, k) = lines[k - 1];
  store.BackupEvent(1);
}

void CliFixture::CreateFourTeamEvent() {
  ASSERT_EQ(Run({"event", "create", "--club", "Hilltop BC", "--name", "Teams", "--date",
                 "05/03/2016", "--session", "1", "--section", "Red"})
                .out,
            "1\n");
  ASSERT_EQ(
      Run({"movement", "1", "--teams", "4", "--boards", "24", "--standard", "--yes"}).exit_code, 0);
}

}  // namespace pontaro::testing
