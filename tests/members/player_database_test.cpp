/*
 * Tests the player database screen logic. SavePlayer turns edited grid details into a stored
 * member record after checking them and asking questions, and DisplayPlayers lists the live
 * players. DeletePlayer, ChangePlayerId, ReassignPlayerIds and ChangePlayerDatabase work on the
 * member file through dialogs. Each test queues dialog answers or text in the order the call asks,
 * then checks the messages shown and the file left behind. Details builds the minimal grid row of
 * id and names that every save needs.
 */
#include "members/player_database.h"

#include <gtest/gtest.h>

#include "members/members_fixture.h"

namespace pontaro {
namespace {

using testing::MembersTest;

PlayerDetails Details(const std::string& id, const std::string& first, const std::string& surname) {
  PlayerDetails details;
  details.id = id;
  details.first_name = first;
  details.surname = surname;
  return details;
}

TEST_F(MembersTest, SaveBuildsTheRecordFromTheGrid) {
  // Padding is trimmed from each text and the national number loses its leading zeros, so "  00123
  // " is stored as 123.
  PlayerDetails details = Details("1", " Ann ", "Able ");
  details.club_member = true;
  details.nbo_number = "  00123 ";
  details.tag = " AA";
  details.county = "Glenmoor ";
  details.email = "ann@example.org";
  details.handicap = "-2.5";
  details.rank = 7;
  details.strat = "C";
  details.grade = 5;
  details.email_results = 2;
  ASSERT_TRUE(SavePlayer(program(), details, false));
  // Nothing shown means valid input raised no warning.
  EXPECT_TRUE(dialogs().Shown().empty());

  const MemberRecord saved = Get(1);
  EXPECT_TRUE(saved.IsLive());
  EXPECT_EQ(saved.FirstName, "Ann");
  EXPECT_EQ(saved.Surname, "Able");
  EXPECT_EQ(saved.NBONumber, "123");
  EXPECT_EQ(saved.Tag, "AA");
  EXPECT_EQ(saved.County, "Glenmoor");
  EXPECT_EQ(saved.Email, "ann@example.org");
  EXPECT_EQ(saved.Handicap, -2.5f);
  EXPECT_EQ(saved.ClubMember, "Y");
  EXPECT_EQ(saved.MPRank, 7);
  EXPECT_EQ(saved.StratLevel, "C");
  EXPECT_EQ(saved.Grade, 5);
  EXPECT_EQ(saved.EmailResults, 2);
  // DetailsOf formats the float handicap back into grid text.
  EXPECT_EQ(DetailsOf(saved).handicap, "-2.5");
}

// A bad email or handicap still saves, with a warning and the field blanked or zeroed; an empty
// handicap becomes 0 without a warning, and a leading plus is accepted.
TEST_F(MembersTest, SaveWarnsAndBlanksBadEmailAndHandicap) {
  const struct {
    const char* email;
    const char* handicap;
    std::vector<std::string> warnings;
    const char* stored_email;
    float stored_handicap;
  } cases[] = {
      {"ann.example.org", "3", {"Warning - Invalid Email Address (must have an @ and .)"}, "", 3},
      {"ann@example", "", {"Warning - Invalid Email Address (must have an @ and .)"}, "", 0},
      {"a@b.c", "two", {"Warning - Invalid Handicap - will be set to 0"}, "a@b.c", 0},
      {"", "+4", {}, "", 4},
  };
  for (const auto& c : cases) {
    dialogs().ClearShown();
    PlayerDetails details = Details("1", "Ann", "Able");
    details.email = c.email;
    details.handicap = c.handicap;
    ASSERT_TRUE(SavePlayer(program(), details, false));
    EXPECT_EQ(dialogs().Shown(), c.warnings) << c.email << " " << c.handicap;
    EXPECT_EQ(Get(1).Email, c.stored_email);
    EXPECT_EQ(Get(1).Handicap, c.stored_handicap);
  }
}

TEST_F(MembersTest, SaveRefusesWhatItMust) {
  Add("Ann", "Able", "12345", "AA");
  // An empty or non-numeric id means no player is selected, id 0 is a new entry without an id, and
  // a missing surname is refused; each refusal shows exactly one message.
  const struct {
    PlayerDetails details;
    std::string shown;
  } cases[] = {
      {Details("", "Ben", "Baker"),
       "You must Add Player or Select a current Player entry to save Player details"},
      {Details("x", "Ben", "Baker"),
       "You must Add Player or Select a current Player entry to save Player details"},
      {Details("0", "Ben", "Baker"),
       "You must edit current Player entry or Create New Player to set a Player ID"},
      {Details("2", "Ben", ""), "Please supply Surname and Firstname"},
  };
  for (const auto& c : cases) {
    dialogs().ClearShown();
    EXPECT_FALSE(SavePlayer(program(), c.details, true));
    EXPECT_EQ(dialogs().Shown(), std::vector<std::string>{c.shown});
  }

  dialogs().ClearShown();
  PlayerDetails clash = Details("2", "Ben", "Baker");
  // 012345 matches Ann's 12345 once leading zeros go, so the save is refused and no record is
  // added.
  clash.nbo_number = "012345";
  EXPECT_FALSE(SavePlayer(program(), clash, false));
  EXPECT_EQ(dialogs().Shown(),
            std::vector<std::string>{"Player 1 Ann Able already has TAV No 12345"});
  EXPECT_EQ(Records(), 1u);
}

// Tags are compared ignoring case, so aa clashes with AA; the tag question comes first, and the
// final save question only follows a Yes.
TEST_F(MembersTest, SharedTagAndConfirmationAreAsked) {
  Add("Ann", "Able", "", "AA");
  PlayerDetails details = Details("2", "Ben", "Baker");
  details.tag = "aa";
  const std::string tag_question =
      "Player 1 Ann Able already has Tag aa.\nConfirm you wish to save Ben Baker with the same "
      "Tag?";

  dialogs().QueueAnswer(Answer::No);
  EXPECT_FALSE(SavePlayer(program(), details, true));
  EXPECT_EQ(dialogs().Shown(), std::vector<std::string>{tag_question});

  dialogs().ClearShown();
  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueAnswer(Answer::No);
  EXPECT_FALSE(SavePlayer(program(), details, true));
  EXPECT_EQ(dialogs().Shown(),
            (std::vector<std::string>{tag_question, "Save Ben Baker Details ?"}));
  // A No to the save question, after a Yes to the tag question, still leaves only Ann in the file.
  EXPECT_EQ(Records(), 1u);

  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueAnswer(Answer::Yes);
  EXPECT_TRUE(SavePlayer(program(), details, true));
  // The tag is stored as typed, not in the existing player's case.
  EXPECT_EQ(Get(2).Tag, "aa");
}

// Adams is deleted, so the list holds two rows, and the A filter matches surnames in any case and
// keeps only able.
TEST_F(MembersTest, ListShowsLivePlayersAndFiltersOnALetter) {
  Add("Ann", "able", "123");
  const int gone = Add("Al", "Adams");
  Add("Ben", "Baker");
  DeleteMember(file(), gone);

  const std::vector<PlayerListRow> all = DisplayPlayers(file());
  ASSERT_EQ(all.size(), 2u);
  // PidText right-aligns the id in four characters, and sort_key puts surname before first name.
  EXPECT_EQ(all[0].PidText(), "   1");
  EXPECT_EQ(all[0].nbo_number, "123");
  EXPECT_EQ(all[0].club_member, "N");
  EXPECT_EQ(all[1].sort_key, "Baker Ben");

  const std::vector<PlayerListRow> a_only = DisplayPlayers(file(), 'A');
  ASSERT_EQ(a_only.size(), 1u);
  EXPECT_EQ(a_only[0].surname, "able");
  EXPECT_TRUE(DisplayPlayers(file(), 'Z').empty());
  EXPECT_EQ(PlayerListHeadings("WBU")[4], "WBU No");
  EXPECT_FALSE(OpensFiltered(file()));
}

TEST_F(MembersTest, DeleteAsksAndFreesTheRecord) {
  // A second argument of 0 gives the empty-database message and a missing selection the select
  // message, both before any question.
  EXPECT_FALSE(DeletePlayer(program(), 0, std::nullopt));
  EXPECT_FALSE(DeletePlayer(program(), 1, std::nullopt));
  EXPECT_EQ(dialogs().Shown(),
            (std::vector<std::string>{"Player Database Empty", "Please select Player from List"}));

  Add("Ann", "Able");
  dialogs().ClearShown();
  dialogs().QueueAnswer(Answer::No);
  EXPECT_FALSE(DeletePlayer(program(), 1, 1));
  EXPECT_TRUE(Get(1).IsLive());
  dialogs().QueueAnswer(Answer::Yes);
  EXPECT_TRUE(DeletePlayer(program(), 1, 1));
  // Deleting keeps the record in the file but marks it not live.
  EXPECT_FALSE(Get(1).IsLive());
  EXPECT_EQ(dialogs().Shown()[0], "Delete Ann Able from the Player's Database?");
}

// Non-numeric text, zero, negatives, a number above the allowed range and the player's own id are
// refused; an empty answer ends quietly after the prompt, and the file never grows.
TEST_F(MembersTest, ChangeIdRefusesBadNumbers) {
  Add("Ann", "Able");
  const struct {
    std::string answer;
    std::string shown;
  } cases[] = {
      {"abc", "Please enter a numeric PID number"},
      {"0", "Please enter a valid new PID number"},
      {"-3", "Please enter a valid new PID number"},
      {"350001", "Please enter a valid new PID number"},
      {"1", "Please enter a valid new PID number"},
      {"", ""},
  };
  for (const auto& c : cases) {
    dialogs().ClearShown();
    dialogs().QueueText(c.answer);
    EXPECT_FALSE(ChangePlayerId(program(), 1, 1)) << c.answer;
    std::vector<std::string> expected = {"Change PID Number 1 to what number?"};
    if (!c.shown.empty()) expected.push_back(c.shown);
    EXPECT_EQ(dialogs().Shown(), expected) << c.answer;
  }
  dialogs().ClearShown();
  EXPECT_FALSE(ChangePlayerId(program(), 0, std::nullopt));
  EXPECT_FALSE(ChangePlayerId(program(), 1, std::nullopt));
  EXPECT_EQ(dialogs().Shown(),
            (std::vector<std::string>{"Player Database empty?", "Please select an entry"}));
  EXPECT_EQ(Records(), 1u);
}

// On Cancel the live target stays; on Ok Ann's record overwrites id 2 and her old slot is freed
// while still holding id 1, and the call returns the new id.
TEST_F(MembersTest, ChangeIdOntoALivePlayerOverwritesAfterConfirmation) {
  Add("Ann", "Able");
  Add("Ben", "Baker");

  dialogs().QueueText("2");
  dialogs().QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(ChangePlayerId(program(), 2, 1));
  EXPECT_EQ(dialogs().LastShown(), "Warning - Ben Baker already has this PID ?");
  EXPECT_EQ(Get(2).Surname, "Baker");

  dialogs().QueueText("2");
  dialogs().QueueAnswer(Answer::Ok);
  EXPECT_EQ(ChangePlayerId(program(), 2, 1), 2);
  EXPECT_EQ(Get(2).Surname, "Able");
  EXPECT_TRUE(Get(2).IsLive());
  EXPECT_FALSE(Get(1).IsLive());
  EXPECT_EQ(Get(1).PlayerID, 1);
}

// Ids 1 to 4 go to the live players sorted by surname then first name, so Al Baker comes before
// Ben Baker and the deleted Adams takes no id.
TEST_F(MembersTest, ReassignDropsDeletedPlayersAndNumbersBySurname) {
  Add("Cy", "Young");
  Add("Ann", "Zed");
  const int gone = Add("Dee", "Adams");
  Add("Ben", "Baker");
  Add("Al", "Baker");
  DeleteMember(file(), gone);

  dialogs().QueueAnswer(Answer::No);
  EXPECT_FALSE(ReassignPlayerIds(program()));
  EXPECT_EQ(dialogs().LastShown(), "Reassign Player Ids in alphabetic surname order?");

  const std::string before = testing::ReadFileBytes(file());
  dialogs().QueueAnswer(Answer::Yes);
  const auto backup = ReassignPlayerIds(program());
  ASSERT_TRUE(backup);
  // Before renumbering, the old file is copied into the backups folder under a name stamped with
  // the program clock, and the completion message names that copy.
  EXPECT_EQ(*backup, program().paths.backups_folder / "Members2026-12-14-1030.dat");
  EXPECT_EQ(testing::ReadFileBytes(*backup), before);
  EXPECT_EQ(dialogs().LastShown(),
            "Reassignment complete - Previous Member File saved in\n" + backup->string());

  ASSERT_EQ(Records(), 4u);
  const char* expected[] = {"Al Baker", "Ben Baker", "Cy Young", "Ann Zed"};
  for (int id = 1; id <= 4; ++id) {
    const MemberRecord record = Get(id);
    EXPECT_EQ(record.FirstName + " " + record.Surname, expected[id - 1]);
    EXPECT_TRUE(record.IsLive());
  }
  // The rewritten file must still pass the structure check used when changing databases.
  EXPECT_TRUE(IsValidMemberFile(file()));
}

TEST_F(MembersTest, ChangeDatabaseTakesOnlyAWellFormedFile) {
  const auto other = test_.folder.path() / "Other.dat";
  const auto bad = test_.folder.path() / "Bad.dat";
  Add("Ann", "Able");
  std::filesystem::copy_file(file(), other);
  testing::WriteFileBytes(bad, std::string(kMemberRecordLength, ' '));  // record 1 holds id 0
  const std::string app = program().FolderApp();

  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueText(bad.string());
  EXPECT_FALSE(ChangePlayerDatabase(program()));
  EXPECT_EQ(dialogs().LastShown(),
            "Error: This does not have correct structure for a valid Members File!");
  // A rejected file leaves the stored MembersFile setting empty.
  EXPECT_EQ(program().settings.Get(app, "Members", "MembersFile"), "");

  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueText(other.string());
  // Accepting a file switches the program's path, stores it under the section from FolderApp, and
  // records its folder as InitDirD for the next file choice.
  EXPECT_TRUE(ChangePlayerDatabase(program()));
  EXPECT_EQ(program().paths.members_file, other);
  EXPECT_EQ(program().settings.Get(app, "Members", "MembersFile"), other.string());
  EXPECT_EQ(program().settings.Get("KVR", "Members", "InitDirD"), test_.folder.path().string());
  EXPECT_EQ(dialogs().Shown()[0],
            "Please confirm the change of Player Database. It should be a DAT type file.\n"
            "Be careful since you may corrupt an unsuitable file.");
}

}  // namespace
}  // namespace pontaro
