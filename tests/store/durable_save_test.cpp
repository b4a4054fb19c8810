// Saves that a crash cannot tear, and files that disagree are not written into.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/error_trap.h"
#include "store/event_files_check.h"
#include "store/event_files_hold.h"
#include "store/record_codec.h"
#include "store/record_journal.h"
#include "store/store_fixture.h"

namespace pontaro::testing {
namespace {

using Kind = EventFilesProblem::Kind;

// Event n's three records as a save writes them, with board 1 line 1 scoring score.
std::vector<RecordWrite> SaveOf(int n, int16_t score) {
  EventRecord event = SingleEvent(n);
  BoardsRecord boards;
  boards.Result(1, 1).Score = score;
  ContractsRecord contracts;
  // The contract code is the score's last two digits, so 420 gives the 20 checked after the
  // replay.
  contracts.Contract(1, 1).ContractCode = static_cast<uint8_t>(score % 100);
  std::vector<uint8_t> boards_bytes(kBoardsRecordLength);
  std::vector<uint8_t> contracts_bytes(kContractsRecordLength);
  EncodeBoardsRecord(boards, boards_bytes);
  EncodeContractsRecord(contracts, contracts_bytes);
  return {{StoreFile::kEvents, n, EncodeEventRecord(event)},
          {StoreFile::kBoards, n, std::move(boards_bytes)},
          {StoreFile::kContracts, n, std::move(contracts_bytes)}};
}

TEST(DurableSave, AJournalLeftByACrashIsFinishedOrDroppedWhole) {
  StoreFolder folder;
  EventStore store(folder.paths);
  SaveEvent(store, 1, SingleEvent(1));  // score 100, contract 1
  const std::string events = folder.Events(), boards = folder.Boards();

  // Torn: the crash came while the journal was written, before any file was touched.
  std::vector<uint8_t> torn = EncodeJournal(SaveOf(1, 420));
  // A journal cut by 1000 bytes is incomplete and is not replayed, so the files keep their bytes.
  torn.resize(torn.size() - 1000);
  WriteFileBytes(folder.paths.JournalFile(), std::string(torn.begin(), torn.end()));
  EXPECT_FALSE(ReplayJournal(folder.paths));
  EXPECT_EQ(folder.Events(), events);
  EXPECT_EQ(folder.Boards(), boards);

  // Whole: the crash came after the journal reached the disk, somewhere in the files.
  const std::vector<uint8_t> whole = EncodeJournal(SaveOf(1, 420));
  WriteFileBytes(folder.paths.JournalFile(), std::string(whole.begin(), whole.end()));
  // Emptying the contracts file leaves the files disagreeing. The complete journal must repair
  // this, as the clean check afterwards shows.
  Truncate(folder.paths.contracts, 0);
  EXPECT_TRUE(ReplayJournal(folder.paths));
  EventStore reread(folder.paths);
  reread.LoadEvent(1);
  EXPECT_EQ(reread.Boards(1).Result(1, 1).Score, 420);
  EXPECT_EQ(reread.Contracts(1).Contract(1, 1).ContractCode, 20);
  EXPECT_FALSE(CheckEventFiles(folder.paths));
  // Once done, it is done: the next replay finds nothing to do.
  EXPECT_FALSE(ReplayJournal(folder.paths));
}

TEST(DurableSave, TheFirstHoldOfTheFilesFinishesAnInterruptedSave) {
  StoreFolder folder;
  EventStore store(folder.paths);
  SaveEvent(store, 1, SingleEvent(1));
  const std::vector<uint8_t> whole = EncodeJournal(SaveOf(1, 620));
  WriteFileBytes(folder.paths.JournalFile(), std::string(whole.begin(), whole.end()));
  // Loading replays a pending journal first, so the score read is the journal's 620 rather than
  // the 100 that was saved.
  store.LoadEvent(1);
  EXPECT_EQ(store.Boards(1).Result(1, 1).Score, 620);
}

// Two saved events give each file two records before the damage. A free event record beyond the
// others' end is no problem. A file cut inside a record, or with a partial record added, is
// kPartialRecord, and a record missing from any file is kDisagree.
TEST(DurableSave, FilesThatDisagreeAreNamed) {
  const std::string partial(100, 'x');
  const struct {
    const char* what;
    std::function<void(StoreFolder&)> damage;
    Kind kind;
    std::string file;  // the file named
  } cases[] = {
      {"intact", [](StoreFolder&) {}, Kind::kNone, ""},
      {"a free slot beyond the others' end",
       [](StoreFolder& f) { EventStore(f.paths).WriteEventRecord(5, EventRecord{}); }, Kind::kNone,
       ""},
      {"cut inside a record",
       [](StoreFolder& f) { Truncate(f.paths.boards, kBoardsRecordLength + 7); },
       Kind::kPartialRecord, "TSBoards.dat"},
      {"a partial record added",
       [&](StoreFolder& f) { WriteFileBytes(f.paths.events, f.Events() + partial); },
       Kind::kPartialRecord, "TSEvents.dat"},
      {"results emptied", [](StoreFolder& f) { Truncate(f.paths.boards, 0); }, Kind::kDisagree,
       "TSBoards.dat"},
      {"contracts of the last event gone",
       [](StoreFolder& f) { Truncate(f.paths.contracts, kContractsRecordLength); }, Kind::kDisagree,
       "TSContracts.dat"},
      {"event list emptied", [](StoreFolder& f) { Truncate(f.paths.events, 0); }, Kind::kDisagree,
       "TSEvents.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StoreFolder folder;
    EventStore store(folder.paths);
    SaveEvent(store, 1, SingleEvent(1));
    SaveEvent(store, 2, SingleEvent(2));
    c.damage(folder);
    const EventFilesProblem problem = CheckEventFiles(folder.paths);
    EXPECT_EQ(problem.kind, c.kind) << problem.text;
    if (c.kind == Kind::kNone) continue;
    EXPECT_EQ(problem.file.filename(), c.file);
    EXPECT_NE(problem.text.find(c.file), std::string::npos) << problem.text;

    // A save refuses rather than make the loss permanent.
    const std::string boards = folder.Boards();
    // The change in memory means the refused save would have written something. The boards file
    // keeping its bytes then shows that nothing reached it.
    store.Boards(1).Result(1, 1).Score = 50;
    try {
      store.BackupEvent(1);
      ADD_FAILURE() << "saved into damaged files";
    } catch (const ProgramError& error) {
      EXPECT_NE(std::string(error.what()).find("Nothing was saved"), std::string::npos);
    }
    EXPECT_EQ(folder.Boards(), boards);
  }
}

TEST(DurableSave, AnotherProcessHoldingTheFilesMakesASaveWaitThenRefuse) {
  StoreFolder folder;
  EventStore store(folder.paths);
  SaveEvent(store, 1, SingleEvent(1));
  // A forked child holds the lock file for three seconds. A hold here with a 50 ms wait must give
  // up with the in-use message, and once the child exits, nested holds and a save succeed.
  const pid_t child = fork();
  if (child == 0) {
    // The child waits up to five seconds for the lock and reports through its exit status whether
    // it got it.
    const FileLockHold lock(folder.paths.LockFile(), std::chrono::seconds(5));
    sleep(3);
    _exit(lock.held() ? 0 : 1);
  }
  // Give the child time to take the lock.
  for (int i = 0; i < 200 && FileLockHold(folder.paths.LockFile(), {}).held(); ++i) usleep(10000);
  try {
    const EventFilesHold hold(folder.paths, std::chrono::milliseconds(50));
    ADD_FAILURE() << "held the files another process holds";
  } catch (const ProgramError& error) {
    EXPECT_STREQ(error.what(), "Event files are in use by another program");
  }
  // Holds within one process nest, and the lock is free again once they end.
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The inner hold nests inside the outer one without waiting, and a save still succeeds while
  // both are held.
  const EventFilesHold outer(folder.paths, {});
  const EventFilesHold inner(folder.paths, {});
  store.BackupEvent(1);
}

}  // namespace
}  // namespace pontaro::testing
