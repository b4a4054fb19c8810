// At start-up, event files a crash or a failing disk left wrong are mended only with
// the scorer's Yes, and nothing is lost in the mending.
#include "events/event_files_repair.h"

#include <gtest/gtest.h>

#include "events/backup.h"
#include "store/event_files_check.h"
#include "support/test_support.h"

namespace pontaro::testing {
namespace {

namespace fs = std::filesystem;

// Every test starts from a store holding one event whose first result scores 420, with the Backups
// folder placed inside the test's temporary folder so kept copies and restores stay there.
class EventFilesRepair : public ::testing::Test {
 protected:
  void SetUp() override {
    program().paths.backups_folder = t_.folder.path() / "Backups";
    MakeOneBoardEvent(program().store, 420);
  }
  Program& program() { return t_.program; }
  const StorePaths& paths() { return program().store.Paths(); }
  // Reads through a fresh EventStore over the same paths, so the score comes from the files on
  // disk and not from the program's loaded copy.
  int16_t StoredScore() {
    EventStore store(paths());
    store.LoadEvent(1);
    return store.Boards(1).Result(1, 1).Score;
  }
  // The folders of kept copies of damaged files.
  std::vector<fs::path> Kept() {
    std::vector<fs::path> kept;
    // std::filesystem::directory_iterator throws when the folder does not exist, so this is called
    // only after a repair has made a copy.
    for (const auto& entry : fs::directory_iterator(program().paths.backups_folder)) {
      if (entry.path().filename().string().starts_with("Damaged")) kept.push_back(entry.path());
    }
    return kept;
  }

  TestProgram t_;
};

TEST_F(EventFilesRepair, IntactFilesAskNothing) {
  CheckEventFilesAtStart(program());
  EXPECT_TRUE(t_.dialogs.Shown().empty());
}

TEST_F(EventFilesRepair, APartialRecordIsCutBackAfterYesWithACopyKept) {
  const std::string whole = ReadFileBytes(paths().boards);
  // The 300 added bytes are shorter than a record; the first check, answered No, must leave the
  // file at exactly that longer length.
  WriteFileBytes(paths().boards, whole + std::string(300, '\x7f'));

  t_.dialogs.QueueAnswer(Answer::No);
  CheckEventFilesAtStart(program());
  EXPECT_EQ(t_.dialogs.LastShown(),
            "TSBoards.dat ends in part of a record (300 bytes after record 1), left by a save "
            "that did not finish.\n\nCut TSBoards.dat back to its last whole record? A copy of "
            "the file as it is now is kept in the Backups folder.");
  EXPECT_EQ(fs::file_size(paths().boards), whole.size() + 300);

  // The same check answered Yes cuts the tail off, keeps one Damaged copy that still holds it, and
  // leaves the score readable.
  t_.dialogs.QueueAnswer(Answer::Yes);
  CheckEventFilesAtStart(program());
  EXPECT_EQ(ReadFileBytes(paths().boards), whole);
  ASSERT_EQ(Kept().size(), 1u);
  EXPECT_EQ(fs::file_size(Kept()[0] / "TSBoards.dat"), whole.size() + 300);
  EXPECT_EQ(StoredScore(), 420);
}

TEST_F(EventFilesRepair, FilesThatDisagreeAreRestoredFromTheNewestGoodBackup) {
  BackupData(program());  // Backup2026-12-14-103000, with the score 420
  // The clock moves on so the second backup, of the emptied boards file, is the newer one; the
  // check must pass over it and offer the first.
  t_.clock = FixedClock({2026, 12, 14, 11, 0, 0});
  fs::resize_file(paths().boards, 0);  // every result gone
  BackupData(program());               // a newer backup, of the damaged files
  const std::string damaged_events = ReadFileBytes(paths().events);

  t_.dialogs.QueueAnswer(Answer::Yes);
  CheckEventFilesAtStart(program());
  EXPECT_EQ(t_.dialogs.LastShown(),
            "TSBoards.dat holds 0 records, but event 1 of TSEvents.dat is in use: the results "
            "of the events after record 0 are missing.\n\nRestore the event files from the "
            "newest backup, Backup2026-12-14-103000? The files as they are now are kept in the "
            "Backups folder. Answer No to look at the files first: nothing will be saved into "
            "them until they agree.");
  // CheckEventFiles is true while the files disagree, as the next test shows, so false here means
  // the restore made them agree.
  EXPECT_FALSE(CheckEventFiles(paths()));
  EXPECT_EQ(StoredScore(), 420);
  ASSERT_EQ(Kept().size(), 1u);
  EXPECT_EQ(ReadFileBytes(Kept()[0] / "TSEvents.dat"), damaged_events);
  EXPECT_EQ(fs::file_size(Kept()[0] / "TSBoards.dat"), 0u);
}

TEST_F(EventFilesRepair, WithoutABackupTheScorerIsToldNothingWillBeSaved) {
  // With no backup to offer, only a notice is shown and the files are left as they are, still
  // disagreeing.
  fs::resize_file(paths().boards, 0);
  CheckEventFilesAtStart(program());
  EXPECT_NE(t_.dialogs.LastShown().find("No backup of the event files was found"),
            std::string::npos);
  EXPECT_TRUE(CheckEventFiles(paths()));
}

}  // namespace
}  // namespace pontaro::testing
