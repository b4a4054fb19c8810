/*
 * Tests MatchNboMembers, which scans comma-separated national list lines for one player and
 * returns candidates ordered by match quality, with lower numbers better. Player builds a record
 * holding just the names and national number that the matcher compares.
 */
#include "members/nbo_match.h"

#include <gtest/gtest.h>

namespace pontaro {
namespace {

MemberRecord Player(const std::string& first, const std::string& surname,
                    const std::string& number) {
  MemberRecord player;
  player.FirstName = first;
  player.Surname = surname;
  player.NBONumber = number;
  return player;
}

// Quality 0 is the player's own number and 1 the full first name in any case; shorter shared
// prefixes score higher numbers (four letters 2, three 3, one 5), a surname-only match is 6, and a
// line matching neither is left out.
TEST(NboMatch, ListsSurnameOrNumberMatchesBestFirst) {
  const std::vector<std::string> lines = {
      "0000111,Zed,Smith,Kent,AB1,14000",      // surname only
      "0000222,Mar,Smith,Kent,AB2,13000",      // 3 letters
      "0000333,Peter,Jones,Kent,AB3,12000",    // neither
      "0000444,MARY,smith ,Kent,AB4,11000",    // first name, any case
      "0000555,Anne,Other,Kent,AB5,10000",     // the player's number
      "0000666,Maryanne,Smith,Kent,AB6,9999",  // 4 letters
      "0000777,M,Smith,Kent,AB7,9500",         // 1 letter
  };
  const std::vector<NboCandidate> found =
      MatchNboMembers(lines, Player("Mary", "Smith", "555"), "TAV");
  std::vector<std::pair<std::string, int>> got;
  for (const auto& c : found) got.emplace_back(c.number, c.quality);
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{
                     {"555", 0}, {"444", 1}, {"666", 2}, {"222", 3}, {"777", 5}, {"111", 6}}));
  // The candidate keeps the list's surname case but not its trailing space, takes the place from
  // the fifth field and the rank code from the sixth.
  EXPECT_EQ(found[1].surname, "smith");
  EXPECT_EQ(found[1].rank_code, "11000");
  EXPECT_EQ(found[1].place, "AB4");
}

TEST(NboMatch, ScottishAndWelshPlaces) {
  const MemberRecord player = Player("Ian", "Reid", "");
  // An SBU line holds place and rank in one field separated by spaces.
  const auto scottish = MatchNboMembers({"1,Ian,Reid,Fife,KY1   7"}, player, "SBU");
  ASSERT_EQ(scottish.size(), 1u);
  EXPECT_EQ(scottish[0].place, "KY1");
  EXPECT_EQ(scottish[0].rank_code, "7");

  const auto welsh =
      MatchNboMembers({"2,Ian,Reid,Gwent,NP1,Cardiff", "3,Ian,Reid,Gwent,NP1"}, player, "WBU");
  ASSERT_EQ(welsh.size(), 2u);
  EXPECT_EQ(welsh[0].place, "Cardiff");
  EXPECT_EQ(welsh[1].place, "NP1");
}

}  // namespace
}  // namespace pontaro
