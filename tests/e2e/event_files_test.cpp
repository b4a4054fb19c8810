// The event files as a whole from the command line: events copied in from another set,
// export, backup and restore, and a copy killed half way.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "events/event_import.h"
#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;

// dir() is the program's event folder and foreign() is a second set of event files to import from.
class EventFiles : public testing::CliFixture {
 protected:
  fs::path dir() const { return folder_.path() / "home"; }
  fs::path foreign() const { return folder_.path() / "foreign"; }

  // Events numbered as given in folder, each named for its number with a result on board 1.
  static void MakeEvents(const fs::path& folder, std::initializer_list<int> numbers) {
    // Each event is written through an EventStore and saved with BackupEvent. The board-1 score of
    // n*10 lets a test tell an event's source after copying: event 5 scores 50.
    fs::create_directories(folder);
    EventStore store(EventFilesIn(folder));
    for (const int n : numbers) {
      EventRecord& event = store.Events(n);
      event.EventName = "Event " + std::to_string(n);
      event.EventDate = "24/12/2025";
      event.Components(1) = static_cast<uint8_t>(n);
      event.ComponentCount = 1;
      store.Boards(n).Result(1, 1).Score = static_cast<int16_t>(n * 10);
      store.BackupEvent(n);
    }
  }
  // Joins the bytes of all three files, so a single comparison covers the whole set.
  static std::string Files(const fs::path& folder) {
    const StorePaths files = EventFilesIn(folder);
    return ReadFileBytes(files.events) + ReadFileBytes(files.boards) +
           ReadFileBytes(files.contracts);
  }
};

TEST_F(EventFiles, ImportAddsCopiesInTheGapsAndReplaces) {
  MakeEvents(dir(), {1, 2, 4});
  MakeEvents(foreign(), {5, 7, 8});
  const std::string before = Files(dir());

  // Without --yes the question stops the command and nothing is written.
  EXPECT_EQ(Run({"import", "events", foreign().string(), "5", "--copies", "3"}).exit_code, 3);
  EXPECT_EQ(Files(dir()), before);

  // Home holds 1, 2 and 4, so the three copies of foreign event 5 fill the gaps 3, 5 and 6 and
  // their slot numbers are printed. --replace 2 then overwrites slot 2 with foreign event 8.
  const auto added = Run({"--yes", "import", "events", foreign().string(), "5", "--copies", "3"});
  EXPECT_EQ(added.out, "3\n5\n6\n") << added.err;
  const auto replaced =
      Run({"--yes", "import", "events", foreign().string(), "8", "--replace", "2"});
  EXPECT_EQ(replaced.out, "2\n") << replaced.err;

  EventStore store(EventFilesIn(dir()));
  // Each pair is (slot, source). The slot number is rewritten to the new slot, while the name and
  // score come from the source: slot 2 holds "Event 8" with score 80.
  for (const auto& [n, from] : {std::pair{2, 8}, {3, 5}, {5, 5}, {6, 5}}) {
    store.LoadEvent(n);
    EXPECT_EQ(store.Events(n).SlotNumber, n);
    EXPECT_EQ(store.Events(n).EventName, "Event " + std::to_string(from));
    EXPECT_EQ(store.Boards(n).Result(1, 1).Score, from * 10);
  }

  // Once the foreign folder lacks its contracts file it is refused with exit 1.
  fs::remove(EventFilesIn(foreign()).contracts);
  const auto refused = Run({"--yes", "import", "events", foreign().string(), "5"});
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_NE(refused.err.find("Error - Selected Folder must contain files TSEvents.dat, "
                             "TSBoards.dat, TSContracts.dat"),
            std::string::npos);
}

TEST_F(EventFiles, RestoreBringsBackAnExportAndBacksUpWhatItReplaced) {
  MakeEvents(dir(), {1, 2});
  MakeEvents(foreign(), {9});
  const fs::path exported = folder_.path() / "exported";
  EXPECT_EQ(Run({"export", "events", exported.string()}).out, exported.string() + "\n");
  const std::string at_export = Files(dir());
  // The only gap is 3, so foreign event 9 lands there.
  ASSERT_EQ(Run({"--yes", "import", "events", foreign().string(), "9"}).out, "3\n");
  const std::string replaced = Files(dir());

  const auto backup = Run({"backup"});
  ASSERT_EQ(backup.exit_code, 0) << backup.err;
  // The command prints the backup folder followed by a newline; substr drops the newline.
  const fs::path backup_folder = backup.out.substr(0, backup.out.size() - 1);
  EXPECT_EQ(Files(backup_folder), replaced);

  // Restore asks first, so it exits 3 without --yes. With --yes it brings back the exported bytes
  // and prints a backup folder holding the files it replaced.
  EXPECT_EQ(Run({"restore", exported.string()}).exit_code, 3);
  const auto restored = Run({"--yes", "restore", exported.string()});
  ASSERT_EQ(restored.exit_code, 0) << restored.err;
  EXPECT_EQ(Files(dir()), at_export);
  EXPECT_EQ(Files(restored.out.substr(0, restored.out.size() - 1)), replaced);
}

// The uninterrupted run is timed first. Before each kill the home files are reset from the
// pristine export, the import is started, and it is killed after a random 10% to 100% of that
// time. The next command must then leave exactly the old or the new files. The fixed seed repeats
// the same fractions on every run.
TEST_F(EventFiles, CopyKilledAtRandomMomentsLeavesTheOldFilesOrTheNew) {
  MakeEvents(dir(), {1, 2, 3});
  MakeEvents(foreign(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  std::vector<std::string> command = {"--yes", "import", "events", foreign().string()};
  for (int n = 1; n <= 20; ++n) command.push_back(std::to_string(n));
  const fs::path pristine = folder_.path() / "pristine";
  ASSERT_EQ(Run({"export", "events", pristine.string()}).exit_code, 0);
  const std::string old_files = Files(dir());

  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(Run(command).exit_code, 0);
  const auto whole_run = std::chrono::steady_clock::now() - started;
  const std::string new_files = Files(dir());
  // Old and new must differ, or the final check could not tell which one survived.
  ASSERT_NE(new_files, old_files);

  std::mt19937 random(20261214);
  int old_seen = 0;
  int new_seen = 0;
  int inside_a_save = 0;
  constexpr int kKills = 8;
  for (int kill_number = 0; kill_number < kKills; ++kill_number) {
    SCOPED_TRACE("kill " + std::to_string(kill_number));
    for (const auto& [from, to] :
         {std::pair{EventFilesIn(pristine).events, EventFilesIn(dir()).events},
          {EventFilesIn(pristine).boards, EventFilesIn(dir()).boards},
          {EventFilesIn(pristine).contracts, EventFilesIn(dir()).contracts}}) {
      // Restores all three files, so every kill starts from the old set.
      fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    }
    const pid_t pid =
        testing::StartProcess(Command(command), Environment(), "/dev/null", "/dev/null");
    std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(
        whole_run * std::uniform_real_distribution(0.1, 1.0)(random)));
    // SIGKILL cannot be caught, so the import gets no chance to tidy up. waitpid reaps the child
    // and ensures it has stopped before its files are read.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);

    // A journal starting "PTJ1" is counted as a kill that fell inside a save.
    if (ReadFileBytes(EventFilesIn(dir()).JournalFile()).starts_with("PTJ1")) ++inside_a_save;
    // The next run finishes or drops the interrupted save.
    ASSERT_EQ(Run({"events"}).exit_code, 0);
    const std::string files = Files(dir());
    ASSERT_TRUE(files == old_files || files == new_files);
    // Bumps whichever counter matches the surviving set.
    ++(files == old_files ? old_seen : new_seen);
  }
  // The counts are only printed, since the random timing decides them.
  std::cout << "copy of 20 events killed " << kKills << " times: old files " << old_seen
            << ", new files " << new_seen << ", " << inside_a_save << " of them inside the save\n";
}

}  // namespace
}  // namespace pontaro
