// Filling a player's national details from a chosen line of the national list.
#include <gtest/gtest.h>

#include "members/member_file.h"
#include "members/mp_rank_codes.h"
#include "members/player_update.h"
#include "names/names_fixture.h"

namespace pontaro {
namespace {

class PlayerUpdateTest : public testing::NamesTest {
 protected:
  // Reads a member by id from the names fixture's member file, failing the test if it is missing.
  MemberRecord Member(int id) {
    MemberRecord record;
    record.PlayerID = id;
    EXPECT_TRUE(GetMember(program().paths.members_file, record));
    return record;
  }
};

// Codes inside one star range share a position, so 9995 and 9950 both give 18; an unknown TAV code
// or non-numeric text gives 0, and ACBL codes are positions only up to a limit, so 600 gives 0.
TEST(RankCodes, GiveListPositions) {
  const struct {
    const char* nbo;
    const char* code;
    int position;
  } cases[] = {
      {"TAV", "18000", 0}, {"TAV", "11997", 10}, {"TAV", "9995", 18}, {"TAV", "9950", 18},
      {"WBU", "9396", 23}, {"TAV", "9300", 25},  {"TAV", "500", 48},  {"TAV", "12345", 0},
      {"TAV", "x", 0},     {"ACBL", "7", 7},     {"ACBL", "600", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MPLIndex(c.nbo, c.code), c.position) << c.nbo << " " << c.code;
  }
}

TEST_F(PlayerUpdateTest, TavLineSetsNumberRankStratAndHandicap) {
  // Player 2 takes TAV number 0054321, stored without its leading zeros, and rank code 9000
  // becomes position 31.
  NboCandidate line{"0054321", "Bob", "Baker", "Kent", "TN1", "9000"};
  const std::optional<MemberRecord> saved = SaveNboMember(program(), 2, line);
  ASSERT_TRUE(saved);
  const MemberRecord bob = Member(2);
  EXPECT_EQ(bob, *saved);
  EXPECT_EQ(bob.NBONumber, "54321");
  EXPECT_EQ(bob.MPRank, 31);
  EXPECT_EQ(bob.StratLevel, "B");  // 31 is not below "StratC" (31)
  EXPECT_EQ(bob.County, "Kent");
  // A TAV line sets the county but leaves the postcode empty.
  EXPECT_EQ(bob.PostCode, "");
  EXPECT_EQ(bob.Handicap, -6.0f);  // no grade
  EXPECT_TRUE(dialogs().Shown().empty());
}

TEST_F(PlayerUpdateTest, OtherNamesAreAskedAboutAndClashesSaveNothing) {
  // Under SBU the fifth field is stored as the postcode, and a different first name raises a
  // question: Cancel saves nothing, No saves the details but keeps Bob, and Yes also renames.
  program().nbo = "SBU";
  NboCandidate line{"777", "Robert", "Baker", "Fife", "KY1", ""};
  const std::string question =
      "Set \"Robert Baker\" rather than \"Bob Baker\" as the player name ?";
  dialogs().QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(SaveNboMember(program(), 2, line));
  EXPECT_EQ(Member(2).NBONumber, "");
  dialogs().QueueAnswer(Answer::No);
  ASSERT_TRUE(SaveNboMember(program(), 2, line));
  EXPECT_EQ(dialogs().LastShown(), question);
  EXPECT_EQ(Member(2).FirstName, "Bob");
  EXPECT_EQ(Member(2).NBONumber, "777");
  EXPECT_EQ(Member(2).PostCode, "KY1");
  dialogs().QueueAnswer(Answer::Yes);
  ASSERT_TRUE(SaveNboMember(program(), 2, line));
  EXPECT_EQ(Member(2).FirstName, "Robert");

  // Ann's number cannot go to Bob.
  line.number = "12345";
  line.first_name = "Robert";
  EXPECT_FALSE(SaveNboMember(program(), 2, line));
  EXPECT_EQ(Member(2).NBONumber, "777");
}

}  // namespace
}  // namespace pontaro
