/*
 * Tests for the administrative actions: comparing version numbers and checking for updates,
 * choosing or creating a data-file folder, clearing the output folders, resetting settings and
 * making backups. Each test builds a testing::TestProgram or temporary folders, whose dialogs,
 * shell and settings are test doubles. The scorer's replies are queued as text and answers before
 * the call, in the order the code asks for them. The test then checks the messages shown, the
 * pages opened and the files left on disk.
 */
#include <gtest/gtest.h>

#include "app/admin_actions.h"
#include "app/clear_folders.h"
#include "app/data_files.h"
#include "app/version_check.h"
#include "events/backup.h"
#include "events/event_create.h"
#include "events/event_import.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Each case gives a published and a running version, compared as numbers rather than as text. So
// "1.1.10" is newer than "1.1.5" although it sorts lower as text, and the shorter "2.0" still
// beats "1.9.9". A field that is not a number, such as "x", never makes a version newer.
TEST(VersionCheck, ComparesByWeightedNumbers) {
  const struct {
    const char* published;
    const char* running;
    bool newer;
  } cases[] = {
      {"1.1.10", "1.1.5", true}, {"1.2.0", "1.1.99", true}, {"1.1.5", "1.1.10", false},
      {"2.0", "1.9.9", true},    {"1.0.0", "1.0.0", false}, {"1.x.0", "1.0.0", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsNewerVersion(c.published, c.running), c.newer) << c.published << " " << c.running;
  }
}

// The cases cover a blank address, a failed fetch and an answer that is not a bare version; all
// three give the same download message. Equal and newer versions follow. The trailing CR/LF is
// dropped before comparing. The download question is asked, and the page opened, only when a
// download page is set.
TEST(VersionCheck, TellsTheScorerAndOpensOnlyTheDownloadPage) {
  const struct {
    const char* address;
    std::optional<std::string> answer;
    const char* download_page;
    std::vector<std::string> shown;
    std::vector<std::string> opened;
  } cases[] = {
      {"", "9.9.9", "", {"Unable to download Version file"}, {}},
      {"https://v.example/TSVersion.txt",
       std::nullopt,
       "",
       {"Unable to download Version file"},
       {}},
      {"https://v.example/TSVersion.txt",
       "<html>1.2.3</html>",
       "",
       {"Unable to download Version file"},
       {}},
      {"https://v.example/TSVersion.txt",
       "1.0.0\r\n",
       "",
       {"You have the latest version 1.0.0"},
       {}},
      {"https://v.example/TSVersion.txt", "1.0.10", "", {"Version 1.0.10 is available."}, {}},
      {"https://v.example/TSVersion.txt",
       "1.1.0",
       "https://d.example/",
       {"Version 1.1.0 is available.\nGo to the TAV members area to download?"},
       {"https://d.example/"}},
  };
  for (const auto& c : cases) {
    testing::TestProgram t;
    t.program.version = "1.0.0";
    WriteSetting(t.settings, kVersionAddress, c.address);
    WriteSetting(t.settings, kDownloadPageAddress, c.download_page);
    // Every question is answered Yes, so an empty opened list means nothing was offered, not that
    // the scorer declined.
    t.dialogs.SetDefaultAnswer(Answer::Yes);
    std::vector<std::string> fetched;
    CheckForUpdates(t.program, [&](const std::string& address) {
      fetched.push_back(address);
      return c.answer;
    });
    EXPECT_EQ(t.dialogs.Shown(), c.shown) << c.address;
    EXPECT_EQ(t.shell.opened, c.opened);
    // The fetcher is called exactly once when an address is set; a blank address is reported
    // without any download attempt.
    EXPECT_EQ(fetched.size(), std::string(c.address).empty() ? 0u : 1u);
  }
}

// The store already holds one event, so the test can check that pointing the program at an empty
// folder leaves the old TSEvents.dat byte for byte.
TEST(DataFiles, FolderWithoutTheFilesBecomesANewEmptyStore) {
  testing::TestProgram t;
  testing::MakeOneBoardEvent(t.program.store, 420);
  const std::string old_events = ReadFileBytes(t.program.store.Paths().events);
  const fs::path empty = t.folder.path() / "club";
  fs::create_directories(empty);

  // No asks for another folder; an empty choice then stops.
  t.dialogs.QueueText(empty.string());
  // Declining to create the files asks for another folder; the queued empty text then ends the
  // choice with nullopt and no files made.
  t.dialogs.QueueAnswer(Answer::No);
  t.dialogs.QueueText("");
  EXPECT_EQ(ChoosePrefixFolder(t.program, "TS"), std::nullopt);
  EXPECT_FALSE(fs::exists(empty / "TSEvents.dat"));

  t.dialogs.QueueText(empty.string());
  t.dialogs.QueueAnswer(Answer::Yes);
  // The prefix is passed with spaces round it, yet the prompts and file names use "TS", so it is
  // trimmed first.
  const std::optional<StorePaths> files = ChoosePrefixFolder(t.program, " TS ");
  ASSERT_TRUE(files);
  EXPECT_EQ(t.dialogs.Shown()[0],
            "Select a folder containing \nTSEvents.dat, TSBoards.dat, "
            "TSContracts.dat");
  EXPECT_EQ(t.dialogs.LastShown(),
            "The selected folder does not contain TSEvents.dat, TSBoards.dat, TSContracts.dat\n"
            "Do you wish to create these new (empty) data files?");
  for (const fs::path& file : {files->events, files->boards, files->contracts}) {
    EXPECT_EQ(fs::file_size(file), 0u) << file;
  }

  // This Yes confirms the switch; afterwards the setting names the new events file and the new
  // store lists no events.
  t.dialogs.QueueAnswer(Answer::Yes);
  ASSERT_TRUE(SwitchDataFiles(t.program, {*files, empty / "TSUserMovements.txt"}));
  EXPECT_EQ(t.settings.Get(t.program.FolderApp(), "ChangeData", "EventsFile", ""),
            files->events.string());
  EXPECT_TRUE(ListCurrentEvents(t.program.store.Paths()).empty());
  // The first event in the new store takes slot 1; backing it up writes to the new files while the
  // old events file keeps its bytes.
  const std::optional<int> created = CreateEvent(t.program);
  ASSERT_EQ(created, 1);
  t.program.store.BackupEvent(1);
  EXPECT_EQ(ListCurrentEvents(files.value()).size(), 1u);
  EXPECT_EQ(ReadFileBytes(t.folder.path() / "TSEvents.dat"), old_events);
}

// Backups and Databases are emptied, and the symlink inside Backups is removed without deleting
// what it points to. Reports, itself a link, is left as a link. TSEvents.dat in the program folder
// is kept.
TEST(ClearFolders, EmptiesOwnFoldersAndNeverFollowsALink) {
  testing::TempFolder outside;
  WriteFileBytes(outside.path() / "keep.txt", "keep");
  testing::TempFolder home;
  const fs::path& program = home.path();
  fs::create_directories(program / "Backups" / "Backup2026-12-14-103000");
  WriteFileBytes(program / "Backups" / "Backup2026-12-14-103000" / "TSEvents.dat", "x");
  fs::create_directory_symlink(outside.path(), program / "Backups" / "elsewhere");
  fs::create_directories(program / "Databases");
  WriteFileBytes(program / "Databases" / "1.bws", "db");
  fs::create_directory_symlink(outside.path(), program / "Reports");
  WriteFileBytes(program / "TSEvents.dat", "events");

  ClearOutputFolders(program);
  EXPECT_TRUE(fs::is_empty(program / "Backups"));
  EXPECT_TRUE(fs::is_empty(program / "Databases"));
  EXPECT_TRUE(fs::is_symlink(program / "Reports"));
  EXPECT_EQ(ReadFileBytes(outside.path() / "keep.txt"), "keep");
  EXPECT_EQ(ReadFileBytes(program / "TSEvents.dat"), "events");
}

// Settings are written under four application names; after Yes the program's own folder app, TS
// and KVR lose them while RFCM keeps its value.
TEST(ResetSettings, DeletesTheProgramsOwnSettingsOnly) {
  testing::TestProgram t;
  for (const std::string& app :
       {t.program.FolderApp(), std::string("TS"), std::string("KVR"), std::string("RFCM")}) {
    t.settings.Set(app, "Section", "Value", "1");
  }
  t.dialogs.QueueAnswer(Answer::Yes);
  EXPECT_TRUE(ResetSettings(t.program));
  for (const std::string& app : {t.program.FolderApp(), std::string("TS"), std::string("KVR")}) {
    EXPECT_EQ(t.settings.Get(app, "Section", "Value", "gone"), "gone") << app;
  }
  EXPECT_EQ(t.settings.Get("RFCM", "Section", "Value", "gone"), "1");
}

// Two backups taken in the same second must land in different folders. The first keeps its
// time-stamped name, and its copied events file is not overwritten by the second backup.
TEST(Backup, TwoBackupsInOneSecondKeepBoth) {
  testing::TestProgram t;
  t.program.paths.backups_folder = t.folder.path() / "Backups";
  testing::MakeOneBoardEvent(t.program.store, 420);
  const fs::path first = BackupData(t.program);
  const std::string first_events = ReadFileBytes(first / "TSEvents.dat");
  testing::MakeOneBoardEvent(t.program.store, 170);
  const fs::path second = BackupData(t.program);
  EXPECT_NE(first, second);
  EXPECT_EQ(ReadFileBytes(first / "TSEvents.dat"), first_events);
  EXPECT_EQ(first.filename(), "Backup2026-12-14-103000");
}

}  // namespace
}  // namespace pontaro
