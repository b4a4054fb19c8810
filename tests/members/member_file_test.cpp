/*
 * Checks the player file's record rules through the members fixture: a record's position equals
 * its player id, deleted records stay in place with their ids, and new players fill the lowest
 * free record before the file grows. It also covers AddMember's size cap, the details and
 * duplicate-name checks that consider only live records, moving a player to another id, and
 * IsValidMemberFile's structure check.
 */
#include "members/member_file.h"

#include <gtest/gtest.h>

#include "members/members_fixture.h"

namespace pontaro {
namespace {

using testing::MembersTest;

TEST_F(MembersTest, DeletedRecordIsReusedLowestFirstWithItsOldId) {
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) Add("Ann", name);
  // Deleted in reverse order so reuse shows lowest id first, not deletion order.
  DeleteMember(file(), 5);
  DeleteMember(file(), 3);
  EXPECT_FALSE(Get(5).IsLive());
  EXPECT_EQ(Get(5).PlayerID, 5);

  // The free record is handed out as it is, still free, until the player is saved.
  EXPECT_EQ(FreeRecord(file()), 3);
  EXPECT_EQ(Get(3).Surname, "C");
  EXPECT_FALSE(Get(3).IsLive());

  EXPECT_EQ(Add("Bea", "New"), 3);
  EXPECT_EQ(Add("Cal", "Newer"), 5);
  EXPECT_EQ(Get(5).Surname, "Newer");
  EXPECT_TRUE(Get(5).IsLive());
  // With 3 and 5 filled again, the next player appends as 7.
  EXPECT_EQ(Add("Dan", "Next"), 7);
  EXPECT_EQ(Records(), 7u);
}

TEST_F(MembersTest, NumberAtTheEndIsTakenByAFreePlaceholder) {
  Add("Ann", "A");
  // With no free record, FreeRecord appends a deleted placeholder already carrying id 2, and the
  // file stays valid.
  EXPECT_EQ(FreeRecord(file()), 2);
  ASSERT_EQ(Records(), 2u);
  EXPECT_EQ(Get(2).Deleted, "Y");
  EXPECT_EQ(Get(2).PlayerID, 2);
  EXPECT_TRUE(IsValidMemberFile(file()));
}

TEST_F(MembersTest, FullFileGivesMinusOneAndGrowsNoFurther) {
  MemberRecord record;
  // The third argument caps the file at two records; a third add returns -1 and writes nothing
  // until a delete frees record 1.
  EXPECT_EQ(AddMember(file(), record, 2), 1);
  EXPECT_EQ(AddMember(file(), record, 2), 2);
  EXPECT_EQ(AddMember(file(), record, 2), -1);
  EXPECT_EQ(Records(), 2u);
  DeleteMember(file(), 1);
  EXPECT_EQ(AddMember(file(), record, 2), 1);
}

TEST_F(MembersTest, ValidDetailsFindsTheConflictingPlayer) {
  Add("Ann", "Able", "12345", "AA");
  const int gone = Add("Dee", "Gone", "999", "DG");
  Add("Ben", "Baker", "88888888", "BB");
  DeleteMember(file(), gone);

  // code 0 means no clash, 1 a clashing national number, 3 a clashing tag and -1 a missing name
  // that also shows a prompt; id names the clashing player.
  const struct {
    const char* first;
    const char* surname;
    const char* tag;
    const char* number;
    int own_id;
    int code;
    int id;
  } cases[] = {
      {"Cy", "New", "", "", 0, 0, 0},
      {"Cy", "New", "", "0012345 ", 0, 1, 1},   // cleaned before comparing
      {"Cy", "New", "bb", "12345", 0, 1, 1},    // the number is checked first
      {"Cy", "New", "aa", "", 0, 3, 1},         // tags compare in upper case
      {"Ann", "Able", "AA", "12345", 1, 0, 0},  // the player's own record
      {"Cy", "New", "", "88888888", 0, 0, 0},   // shared by any number of players
      {"Cy", "New", "DG", "999", 0, 0, 0},      // deleted players do not count
      {"  ", "New", "", "", 0, -1, 0},
      {"Cy", "", "", "", 0, -1, 0},
  };
  for (const auto& c : cases) {
    dialogs().ClearShown();
    const DetailsCheck check =
        ValidDetails(file(), dialogs(), c.first, c.surname, c.tag, c.number, c.own_id);
    EXPECT_EQ(check.code, c.code) << c.first << "/" << c.tag << "/" << c.number;
    EXPECT_EQ(check.id, c.id) << c.first << "/" << c.tag << "/" << c.number;
    if (c.code == -1) {
      EXPECT_EQ(dialogs().Shown(), std::vector<std::string>{"Please supply Surname and Firstname"});
    } else {
      EXPECT_TRUE(dialogs().Shown().empty());
    }
  }
  // A clash also returns the other player's names.
  const DetailsCheck check = ValidDetails(file(), dialogs(), "Cy", "New", "", "12345", 0);
  EXPECT_EQ(check.first_name, "Ann");
  EXPECT_EQ(check.surname, "Able");
}

TEST_F(MembersTest, DuplicatedNameIgnoresCaseBlanksAndOwnRecord) {
  Add("Ann", "Able");
  const int gone = Add("Dee", "Gone");
  DeleteMember(file(), gone);
  // Blanks and case are ignored; passing the player's own id 1 excludes that record, and deleted
  // players never match.
  EXPECT_TRUE(DuplicatedName(file(), " ann ", "ABLE", 0));
  EXPECT_FALSE(DuplicatedName(file(), "Ann", "Able", 1));
  EXPECT_FALSE(DuplicatedName(file(), "Ann", "Abler", 0));
  EXPECT_FALSE(DuplicatedName(file(), "Dee", "Gone", 0));
}

TEST_F(MembersTest, MoveMemberKeepsRecordNumbersEqualToIds) {
  Add("Ann", "Able");
  // Moving to id 4 grows the file to four records and leaves record 1 deleted but still carrying
  // id 1, so it becomes the lowest free record.
  MoveMember(file(), 1, 4);
  ASSERT_EQ(Records(), 4u);
  EXPECT_EQ(Get(4).Surname, "Able");
  EXPECT_TRUE(Get(4).IsLive());
  EXPECT_FALSE(Get(1).IsLive());
  EXPECT_EQ(Get(1).PlayerID, 1);
  EXPECT_TRUE(IsValidMemberFile(file()));
  EXPECT_EQ(FreeRecord(file()), 1);
}

TEST_F(MembersTest, FileStructureCheck) {
  EXPECT_TRUE(IsValidMemberFile(file()));  // empty
  Add("Ann", "Able");
  Add("Ben", "Baker");
  EXPECT_TRUE(IsValidMemberFile(file()));

  std::string bytes = testing::ReadFileBytes(file());
  // One extra byte leaves a partial record at the end.
  testing::WriteFileBytes(file(), bytes + "x");  // a record cut short
  EXPECT_FALSE(IsValidMemberFile(file()));

  // Written back without the extra byte, so only the id that differs from the record's position
  // fails the check.
  bytes[kMemberRecordLength + 215] = 7;  // record 2 claims id 7
  testing::WriteFileBytes(file(), bytes);
  EXPECT_FALSE(IsValidMemberFile(file()));
}

}  // namespace
}  // namespace pontaro
