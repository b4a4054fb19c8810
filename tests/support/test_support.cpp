/*
 * Test helpers. TempFolder gives a uniquely named temporary folder that is removed with its
 * contents on destruction. TestProgram keeps its store files in its own folder. Also here: a
 * process starter built on posix_spawn, a builder for an event with one board, and whole-file byte
 * reads and writes.
 */
#include "support/test_support.h"

#include <fcntl.h>
#include <spawn.h>

#include <fstream>
#include <iterator>
#include <random>

#include "support/process.h"

namespace pontaro::testing {

TempFolder::TempFolder() {
  std::random_device random;
  const auto base = std::filesystem::temp_directory_path();
  // Random names are drawn until one does not exist yet, so concurrent tests get separate folders.
  do {
    path_ = base / ("pontaro-test-" + std::to_string(random()));
  } while (std::filesystem::exists(path_));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // The error_code form keeps a failed removal from throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

TestProgram::TestProgram() : program({settings, dialogs, shell, clock}, folder.path()) {
  const auto& home = folder.path();
  program.store.SetPaths({home / "TSEvents.dat", home / "TSBoards.dat", home / "TSContracts.dat"});
}

int StartProcess(std::vector<std::string> argv, std::vector<std::string> environment,
                 const std::filesystem::path& out_file, const std::filesystem::path& err_file,
                 const std::vector<std::pair<int, int>>& handed_over) {
  std::vector<char*> args;
  // The pointers point into argv and environment, which stay alive until the spawn has returned.
  for (auto& word : argv) args.push_back(word.data());
  args.push_back(nullptr);
  std::vector<char*> env;
  for (auto& entry : environment) env.push_back(entry.data());
  env.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Input comes from /dev/null; the output and error files are truncated so a rerun does not see
  // old text.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // The dup2 actions run after the opens, so a pair aimed at 1 or 2 replaces the output files.
  for (const auto& [from, to] : handed_over) posix_spawn_file_actions_adddup2(&actions, from, to);
  pid_t pid = 0;
  // posix_spawnp searches PATH when argv[0] has no slash; any failure is reported as pid 0.
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data()) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

void MakeOneBoardEvent(EventStore& store, int16_t ns_score) {
  store.SetCurrentEvent(1);
  EventRecord& event = store.Events(1);
  event.ComponentCount = 1;
  event.Components(1) = 1;
  event.SectionName = std::string(1, 'A');  // g++ 12 warns wrongly on a literal here
  event.Session = 1;
  event.Rounds = 1;
  event.BoardsPerRound = 1;
  event.LowBoard = 1;
  event.HighBoard = 1;
  event.Teams = 2;
  event.Movement(1, 1, 1) = 1;
  event.Movement(1, 1, 2) = 2;
  event.Movement(1, 1, 3) = 1;
  event.ResultsPerBoard(1) = 1;
  // NS team 1 plays EW team 2 with ns_score, and the remaining ResultLine fields keep their
  // defaults.
  store.Boards(1).Result(1, 1) = ResultLine{1, 2, ns_score};
  store.BackupEvent(1);
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file gives an empty string, because the failed stream yields no characters.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace pontaro::testing
