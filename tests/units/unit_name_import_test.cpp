/*
 * Tests the commands that replace the member file with names imported either from a unit database
 * or from a national names SQLite file, and the browse command that records where that file lives.
 * The fixture writes one member into a fresh member file and keeps its exact bytes. A refused or
 * failed import must leave those bytes in place and create no backup, while a successful one must
 * copy them to the backup path and write new members. Dialog answers are queued before each call
 * and used in order by the questions the command asks.
 */
#include "units/unit_name_import.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/daily_log.h"
#include "members/member_file.h"
#include "platform/national_names_folder.h"
#include "support/test_support.h"
#include "units/unit_database_sqlite.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;

namespace fs = std::filesystem;

class UnitNameImportTest : public ::testing::Test {
 protected:
  // Every program path is pointed into the test folder before the member is added, so AddMember
  // writes there and old_file_ holds the bytes that a backup or a stopped import must reproduce.
  UnitNameImportTest() {
    const fs::path& home = test_.folder.path();
    program().paths.members_file = home / "TSMembers.dat";
    program().paths.backups_folder = home / "Backups";
    program().paths.reports_folder = home / "Reports";
    MemberRecord old;
    InitialiseMember(old);
    old.FirstName = "Old";
    old.Surname = "Player";
    AddMember(program().paths.members_file, old);
    old_file_ = ReadFileBytes(program().paths.members_file);
  }

  Program& program() { return test_.program; }
  ScriptedDialogs& dialogs() { return test_.dialogs; }
  // The one backup path the tests expect both imports to use: a successful import copies old_file_
  // here, and a stopped one must not create it.
  fs::path Backup() { return program().paths.backups_folder / "Members2026-12-14-1030"; }
  // Reads the daily log for the test clock's current time, which is where a successful import
  // records a line.
  std::string Log() {
    return ReadFileBytes(DailyLogPath(program().paths.reports_folder, test_.clock.Now()));
  }

  // The national names file: an SQLite file holding only PlayerNameDatabase.
  fs::path NationalFile(const std::vector<std::pair<std::string, std::string>>& rows) {
    // Builds the national names file with text ids, writing each id to both Id and StrId, then
    // stores the folder rather than the file in the settings, which is why NationalNamesFile
    // resolves to the folder joined with the fixed file name.
    const fs::path folder = test_.folder.path() / "Pontaro";
    fs::create_directories(folder);
    const fs::path file = folder / "BMPlayerDB.mdb";
    // Emptying the file before connecting makes a second call replace the earlier rows instead of
    // adding to them, and the second test relies on that.
    WriteFileBytes(file, "");
    UnitConnection db(database_, file);
    db->Execute("CREATE TABLE PlayerNameDatabase (Id TEXT, Name TEXT, StrId TEXT)");
    for (const auto& [id, name] : rows) {
      db->Execute("INSERT INTO PlayerNameDatabase (Id, Name, StrId) VALUES (?, ?, ?)",
                  {id, name, id});
    }
    program().settings.Set("RFCM", "Settings", "BMPlayerDBLocation", folder.string());
    return file;
  }

  testing::TestProgram test_;
  SqliteUnitDatabase database_;
  // Passed wherever the commands take a progress reporter.
  NoProgress progress_;
  // Member file bytes captured after the constructor's single member is written.
  std::string old_file_;
};

TEST_F(UnitNameImportTest, UnitNamesReplaceThePlayerFileKeepingTheOldOne) {
  const fs::path unit_db = test_.folder.path() / "Event1.bws";
  database_.Create(unit_db);
  for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{
           {1234, "John A Smith"}, {77, "Mary Jones"}, {0, "Zero"}}) {
    // Each id is also written as text into strID. Id 0 with the one-word name "Zero" is there to
    // exercise the skip path.
    database_.Execute("INSERT INTO PlayerNames (ID, Name, strID) VALUES (?, ?, ?)",
                      {id, name, std::to_string(id)});
  }
  database_.Close();

  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueAnswer(Answer::Ok);  // "Zero" has no first name: skip it
  // Two questions are answered in order: the Yes confirms the import, and the Ok dismisses the
  // message about the skipped row.
  EXPECT_TRUE(CopyUnitPlayerNames(program(), database_, unit_db, progress_));
  EXPECT_EQ(dialogs().Shown().front(),
            "Import Player Names from BCS Database into Scorer's Player Database?\n"
            "The Scorer Player Database will be preserved in \n" +
                Backup().string());
  // The intermediate CSV splits each name at its last word: "John A Smith" gives first name "John
  // A" and surname "Smith", and "Zero" gives an empty first name.
  EXPECT_EQ(ReadFileBytes(program().paths.reports_folder / "TempFile.txt"),
            "TAV,Firstname,Surname\r\n1234,John A,Smith\r\n77,Mary,Jones\r\n0,,Zero\r\n");
  EXPECT_EQ(ReadFileBytes(Backup()), old_file_);
  // The import must close the shared connection when it finishes.
  EXPECT_FALSE(database_.IsOpen());

  const std::vector<MemberRecord> players = LiveMembers(program().paths.members_file);
  // Only two members survive because the empty first name skipped "Zero". PlayerID is numbered
  // from 1 in import order, and NBONumber holds the unit id as text.
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0].PlayerID, 1);
  EXPECT_EQ(players[0].FirstName, "John A");
  EXPECT_EQ(players[0].NBONumber, "1234");
  EXPECT_EQ(players[1].Surname, "Jones");
  EXPECT_NE(Log().find("Imported BCS Player Names Table"), std::string::npos);
}

TEST_F(UnitNameImportTest, NationalNamesImportAndARefusedImportRestoresThePlayerFile) {
  // Only numeric ids are taken: nothing to import leaves the old file in place.
  const fs::path file = NationalFile({{"A12", "Ann Able"}, {"", "Bob Baker"}});
  EXPECT_EQ(NationalNamesFile(program().settings), file);
  // Neither "A12" nor an empty id is numeric, so nothing is taken and the import returns false
  // before any backup is made.
  EXPECT_FALSE(BMImportBMPlayerDB(program(), database_, file, Backup(), progress_));
  EXPECT_EQ(dialogs().LastShown(), "Import File has no Member Entries?");
  EXPECT_EQ(ReadFileBytes(program().paths.members_file), old_file_);
  EXPECT_FALSE(fs::exists(Backup()));

  // Spaces and leading zeros are dropped, so " 00042 " is stored as "42".
  NationalFile({{" 00042 ", "Cara Cole"}});
  dialogs().ClearShown();
  dialogs().QueueAnswer(Answer::Yes);
  EXPECT_TRUE(CopyNationalPlayerNames(program(), database_, progress_));
  EXPECT_EQ(dialogs().Shown().front(),
            "Import TAV Database into Scorer's Player Database?\n"
            "The current Scorer Player Database  will be preserved in \n" +
                Backup().string());
  const std::vector<MemberRecord> players = LiveMembers(program().paths.members_file);
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].NBONumber, "42");
  EXPECT_EQ(players[0].Surname, "Cole");
  EXPECT_NE(Log().find("Imported BMPlayerDB.mdb"), std::string::npos);
}

TEST_F(UnitNameImportTest, ButtonsStopBeforeTouchingThePlayerFile) {
  const fs::path missing = test_.folder.path() / "Nowhere";
  // The national file lookup now points at a folder that does not exist, which the third case
  // needs.
  program().settings.Set("RFCM", "Settings", "BMPlayerDBLocation", missing.string());
  struct Case {
    const char* name;
    std::function<bool()> click;
    std::vector<Answer> answers;
    std::string last_shown;
  };
  // Each case gets the queued answers its path asks for before it stops. An empty last_shown skips
  // the message check, as in the declined import, where no message follows the No.
  const Case cases[] = {
      {"no unit database yet",
       [&] { return CopyUnitPlayerNames(program(), database_, {}, progress_); },
       {},
       "Please create the BCS database first"},
      {"unit database file gone",
       [&] { return CopyUnitPlayerNames(program(), database_, missing / "E.bws", progress_); },
       {Answer::Yes},
       (missing / "E.bws").string() + " does not exist?"},
      {"national file missing",
       [&] { return CopyNationalPlayerNames(program(), database_, progress_); },
       {Answer::Yes},
       (missing / "BMPlayerDB.mdb").string() +
           " does not exist?\nIt is automatically created by the BCS program installation."},
      {"national import declined",
       [&] { return CopyNationalPlayerNames(program(), database_, progress_); },
       {Answer::No},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs().ClearShown();
    for (Answer answer : c.answers) dialogs().QueueAnswer(answer);
    EXPECT_FALSE(c.click());
    if (!c.last_shown.empty()) {
      EXPECT_EQ(dialogs().LastShown(), c.last_shown);
    }
    // Whatever the stopping point, the member file keeps its original bytes and no backup is
    // created.
    EXPECT_EQ(ReadFileBytes(program().paths.members_file), old_file_);
    EXPECT_FALSE(fs::exists(Backup()));
  }
}

TEST_F(UnitNameImportTest, BrowseStoresTheChosenFolder) {
  // The chosen file sits in the Names folder and already ends in the fixed file name, so the
  // setting built from its folder resolves back to the same string.
  const std::string chosen = (test_.folder.path() / "Names" / "BMPlayerDB.mdb").string();
  dialogs().QueueText(chosen);
  EXPECT_EQ(BrowseNationalNamesFile(program()), chosen);
  EXPECT_EQ(dialogs().LastShown(), "MDB Files (*.mdb)|*.mdb|All Files (*.*)|*.*");
  EXPECT_EQ(NationalNamesFile(program().settings).string(), chosen);
  // An empty reply, as from a cancelled dialog, returns "" and leaves the stored location
  // unchanged.
  dialogs().QueueText("");
  EXPECT_EQ(BrowseNationalNamesFile(program()), "");
  EXPECT_EQ(NationalNamesFile(program().settings).string(), chosen);
}

}  // namespace
}  // namespace pontaro
