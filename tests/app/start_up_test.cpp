/*
 * Tests program start-up on a TestProgram. CommonInitialise prepares the program folder, data file
 * paths, stored settings and any command-line launch. BOSStart then opens or creates the launched
 * event, and AutomaticBackup copies data files once the last backup is old enough. Each test
 * builds its own TestProgram, whose fixed clock and scripted dialogs make file names and dates
 * predictable. shared_data_folder is pointed inside the temporary folder before initialising, so
 * the member list path is known.
 */
#include "app/start_up.h"

#include <gtest/gtest.h>

#include "members/member_codes.h"
#include "members/player_database.h"
#include "store/event_store.h"
#include "support/test_support.h"
#include "units/unit_control_program.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::TestProgram;

TEST(CommonInitialise, SetsUpAnEmptyProgramFolder) {
  TestProgram t;
  t.program.paths.shared_data_folder = t.folder.path() / "shared";
  ASSERT_TRUE(CommonInitialise(t.program));

  const fs::path& home = t.folder.path();
  for (const char* folder : {"Reports", "Backups", "Databases", "BridgeWebs"}) {
    EXPECT_TRUE(fs::is_directory(home / folder)) << folder;
  }
  EXPECT_EQ(testing::ReadFileBytes(home / "TSVersion.txt"), t.program.version + "\r\n");
  EXPECT_TRUE(fs::exists(home / "TSMembers.dat"));
  // The member file is created empty rather than left missing.
  EXPECT_EQ(fs::file_size(home / "TSMembers.dat"), 0u);
  EXPECT_EQ(t.program.store.Paths().events, home / "TSEvents.dat");
  // The log name is taken from the test clock's day, the same way DailyLogPath builds it.
  EXPECT_EQ(t.program.paths.log_file, home / "Reports" / "BMLog2026-12-14.txt");
  EXPECT_EQ(t.program.letters.size(), 27u);
  EXPECT_EQ(t.program.letters.front(), "A");
  EXPECT_EQ(t.program.letters.back(), "");
  EXPECT_EQ(t.program.nbo, "TAV");
  // The national list is read from the shared-data folder, wherever the program started.
  EXPECT_EQ(t.program.paths.member_list_download, home / "shared" / "TAVMemberList.csv");
  EXPECT_TRUE(t.dialogs.Shown().empty());
}

TEST(CommonInitialise, ResetsAllDataFilesWhenOneHasGone) {
  TestProgram t;
  t.program.paths.shared_data_folder = t.folder.path() / "shared";
  const fs::path& home = t.folder.path();
  const std::string app = t.program.FolderApp();
  const fs::path kept = home / "Mine" / "Events.dat";
  fs::create_directories(kept.parent_path());
  testing::WriteFileBytes(kept, "");
  // One stored file still exists and one does not. The missing one alone is enough to reset every
  // data file path, as the assertions below show.
  t.settings.Set(app, "ChangeData", "EventsFile", kept.string());
  t.settings.Set(app, "ChangeData", "BoardsFile", "/gone/Boards.dat");

  ASSERT_TRUE(CommonInitialise(t.program));

  // Exactly one message is shown, naming the missing file.
  ASSERT_EQ(t.dialogs.Shown().size(), 1u);
  EXPECT_EQ(t.dialogs.Shown()[0],
            "Data File /gone/Boards.dat no longer exists. \n\nAll Data Files will be reset to "
            "their default names in " +
                home.string() +
                "\nYou can change them by using Change Data Files button (Administration screen)");
  EXPECT_EQ(t.program.store.Paths().events, home / "TSEvents.dat");
  EXPECT_EQ(t.program.store.Paths().contracts, home / "TSContracts.dat");
  // The stored settings are overwritten with the defaults as well as the paths in the store.
  EXPECT_EQ(t.settings.Get(app, "ChangeData", "EventsFile"), (home / "TSEvents.dat").string());
  EXPECT_EQ(t.settings.Get(app, "ChangeData", "BoardsFile"), (home / "TSBoards.dat").string());
}

TEST(CommonInitialise, ResetsAMissingPlayerFile) {
  TestProgram t;
  t.program.paths.shared_data_folder = t.folder.path() / "shared";
  const std::string app = t.program.FolderApp();
  // Only the member database path is broken here, and its reset message differs from the data-file
  // one.
  t.settings.Set(app, "Members", "MembersFile", "/gone/Members.dat");

  ASSERT_TRUE(CommonInitialise(t.program));

  const fs::path expected = t.folder.path() / "TSMembers.dat";
  ASSERT_EQ(t.dialogs.Shown().size(), 1u);
  EXPECT_EQ(t.dialogs.Shown()[0],
            "Player Database /gone/Members.dat no longer exists. \n\nIt will be reset to the "
            "default " +
                expected.string() +
                "\nYou can change it using Change Database on Player Database screen");
  EXPECT_EQ(t.program.paths.members_file, expected);
  EXPECT_EQ(t.settings.Get(app, "Members", "MembersFile"), expected.string());
  // The default file is created, so the reset path points at a real file.
  EXPECT_TRUE(fs::exists(expected));
}

// Start-up reads what the member, player database and unit screens store.
TEST(CommonInitialise, ReadsWhatTheScreensStored) {
  TestProgram t;
  t.program.paths.shared_data_folder = t.folder.path() / "shared";
  MemberSettings members;
  members.nbo = "SBU";
  SaveMemberSettings(t.settings, members);
  StoreUnitKind(t.program, "BridgePad");
  const fs::path players = t.folder.path() / "Club" / "Players.dat";
  fs::create_directories(players.parent_path());
  testing::WriteFileBytes(players, "");
  StoreMembersFile(t.program, players);

  ASSERT_TRUE(CommonInitialise(t.program));

  // The stored NBO replaces the default value seen in the first test.
  EXPECT_EQ(t.program.nbo, "SBU");
  EXPECT_EQ(t.program.bridge_unit, "BridgePad");
  EXPECT_EQ(t.program.paths.members_file, players);
  EXPECT_TRUE(t.dialogs.Shown().empty());
}

TEST(CommonInitialise, EndsTheProgramWhenTheLaunchIsRefused) {
  TestProgram t;
  // There is no Bos= keyword, so the missing-parameter question is asked; answering No makes
  // CommonInitialise return false.
  t.program.command_line = "event=Cup session=1";
  t.dialogs.QueueAnswer(Answer::No);
  EXPECT_FALSE(CommonInitialise(t.program));
}

TEST(BOSStart, CreatesTheLaunchedEventOnceThenRetrievesIt) {
  TestProgram t;
  t.program.paths.shared_data_folder = t.folder.path() / "shared";
  // The launch base is the program folder itself, so the event folder is made beside the program's
  // own data.
  t.program.command_line = "Event=Spring Cup Session=2 Bos=" + t.folder.path().string();
  t.dialogs.QueueAnswer(Answer::Yes);  // create the event's data folder
  ASSERT_TRUE(CommonInitialise(t.program));
  EXPECT_TRUE(fs::is_directory(t.folder.path() / "spring cup" / "data"));
  ASSERT_TRUE(t.program.launch.launched);
  // A launch redirects reports to the event's data folder.
  EXPECT_EQ(t.program.paths.reports_folder, t.folder.path() / "spring cup" / "data");

  // The first call creates the event in slot 1 and opens on the event details screen.
  EXPECT_EQ(BOSStart(t.program), FirstScreen::EventDetails);
  EXPECT_EQ(t.dialogs.LastShown(), "New BOS Event created in Scorer");
  EXPECT_EQ(t.program.window_title, "Event 1: BOS User spring cup 14/12/2026");

  // A second store on the same paths reads the file back, showing the event was written out and
  // not just held in memory.
  EventStore reread(t.program.store.Paths());
  reread.LoadEvent(1);
  const EventRecord& stored = reread.Events(1);
  EXPECT_EQ(stored.SlotNumber, 1);
  EXPECT_EQ(stored.EventName, "spring cup");
  EXPECT_EQ(stored.Session, 2);
  EXPECT_EQ(stored.SectionName, "Red");
  EXPECT_EQ(stored.EventDate, "14/12/2026");

  EXPECT_EQ(stored.EventKind, kKindNoMovement);
  // The stored kind is changed and saved with BackupEvent. The next BOSStart then retrieves slot 1
  // rather than creating another event.
  reread.Events(1).EventKind = 5;
  reread.BackupEvent(1);
  EXPECT_EQ(BOSStart(t.program), FirstScreen::EventMenu);
  EXPECT_EQ(t.dialogs.LastShown(), "Retrieved BOS Event");
  EXPECT_EQ(t.program.store.CurrentEvent(), 1);
}

TEST(AutomaticBackup, RunsOnlyAfterMoreThan31Days) {
  const struct {
    std::string last_backup;
    bool expect_backup;
  } cases[] = {
      {"", true},             // never: counts as 32 days ago
      {"12/11/2026", true},   // 32 days
      {"13/11/2026", false},  // 31 days
      {"14/12/2026", false},
      {"rubbish", true},
  };
  // Each case gets a fresh TestProgram, so every backup starts from a new folder and default
  // settings.
  for (const auto& c : cases) {
    TestProgram t;
    t.program.paths.shared_data_folder = t.folder.path() / "shared";
    ASSERT_TRUE(CommonInitialise(t.program));
    // Overwrites the events file with known bytes so the copy can be compared.
    testing::WriteFileBytes(t.folder.path() / "TSEvents.dat", "events");
    // An empty case stores nothing, testing the never-backed-up path.
    if (!c.last_backup.empty()) t.settings.Set("TS", "MainMenu", "BackupDate", c.last_backup);

    const auto folder = AutomaticBackup(t.program);
    EXPECT_EQ(folder.has_value(), c.expect_backup) << c.last_backup;
    if (folder) {
      // The backup folder name is built from the clock's date and time.
      EXPECT_EQ(*folder, t.folder.path() / "Backups" / "Backup2026-12-14-103000");
      EXPECT_EQ(testing::ReadFileBytes(*folder / "TSEvents.dat"), "events");
      // A backup records the current day as the new last-backup date.
      EXPECT_EQ(t.settings.Get("TS", "MainMenu", "BackupDate"), "14/12/2026");
    }
  }
}

}  // namespace
}  // namespace pontaro
