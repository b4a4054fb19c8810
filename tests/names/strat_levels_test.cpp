/*
 * Checks how a team's combined strat level is worked out from its players' levels in the player
 * database, and the optional copy of that level into the team's category flags. The fixture adds
 * sixteen members, four for each letter A to D, each under its own number, and Team() writes a
 * team of event 1 as four of those numbers. SetDefaultStrats sets the levels directly;
 * SetDefaultStratsAsked puts two questions first.
 */
#include "names/strat_levels.h"

#include "names/names_fixture.h"

namespace pontaro {
namespace {

// Players numbered "1…" rated A, "2…" rated B and so on, so a team is written as its
// players' letters; "9999" is not in the player database.
class StratLevelsTest : public testing::NamesTest {
 protected:
  StratLevelsTest() {
    for (const char letter : std::string("ABCD")) {
      for (int i = 1; i <= 4; ++i) {
        MemberRecord record;
        InitialiseMember(record);
        record.FirstName = std::string("P") + letter;
        record.Surname = "Rated" + std::to_string(i) + letter;
        record.NBONumber = Number(letter, i);
        record.StratLevel = std::string(1, letter);
        AddMember(program().paths.members_file, record);
      }
    }
  }

  static std::string Number(char letter, int i) {
    // The number is the letter's position, "00" and the index: Number('B', 3) is "2003".
    return std::to_string(letter - 'A' + 1) + "00" + std::to_string(i);
  }

  // Team t of event 1 with players of those letters ('?' a visitor).
  void Team(int t, const std::string& letters) {
    for (int p = 1; p <= 4; ++p) {
      // Player p takes the member with index p, so no number repeats within a team.
      const char letter = letters[static_cast<std::size_t>(p - 1)];
      event().PlayerNames(t, p) = letter == '?' ? "9999" : Number(letter, p);
    }
  }
};

TEST_F(StratLevelsTest, TeamsTakeTheLevelTheirPlayersEarn) {
  // Each four-letter team maps to the level shown; the visitor in "BBB?" raises that team to A.
  const std::pair<const char*, const char*> cases[] = {{"AABC", "A"}, {"ABBC", "B"}, {"BBCC", "B"},
                                                       {"BCCD", "C"}, {"CCDD", "C"}, {"CDDD", "D"},
                                                       {"DDDD", "D"}, {"BBB?", "A"}};
  event().Teams = std::size(cases);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Team(static_cast<int>(i + 1), cases[i].first);
  }
  SetDefaultStrats(program(), 1, false);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(event().TeamStratLevel(static_cast<int>(i + 1)), cases[i].second) << cases[i].first;
  }
  // After setting, the event's StratLevelsSet flag reads -1.
  EXPECT_EQ(event().StratLevelsSet, -1);
}

TEST_F(StratLevelsTest, CopyingToCategoriesReplacesThemWithTheLevelsEligibility) {
  event().Teams = 2;
  Team(1, "DDDD");
  Team(2, "AAAA");
  event().TeamCategory(1) = "SEN ";
  event().TeamCategory(2) = "JUN ";
  // Passing true copies the levels into the categories, replacing "SEN " and "JUN ".
  SetDefaultStrats(program(), 1, true);
  // Level D's eligibility "BCD" is padded to four characters; level A has none, so its category
  // becomes four spaces.
  EXPECT_EQ(event().TeamCategory(1), "BCD ");
  EXPECT_EQ(event().TeamCategory(2), "    ");
  EXPECT_EQ(StratEligibility("B"), "B");
  EXPECT_EQ(StratEligibility("C"), "BC");
}

TEST_F(StratLevelsTest, TheButtonAsksAndCancelLeavesTheLevels) {
  event().Teams = 1;
  Team(1, "DDDD");
  event().TeamStratLevel(1) = "A";
  dialogs().QueueAnswer(Answer::Cancel);
  // Cancel at the first question returns false and leaves level A in place.
  EXPECT_FALSE(SetDefaultStratsAsked(program(), 1));
  EXPECT_EQ(event().TeamStratLevel(1), "A");

  event().TeamCategory(1) = "SEN ";
  dialogs().QueueAnswer(Answer::Ok);
  dialogs().QueueAnswer(Answer::No);
  // Ok sets the levels, and No at the copy question keeps the category "SEN ".
  EXPECT_TRUE(SetDefaultStratsAsked(program(), 1));
  EXPECT_EQ(event().TeamStratLevel(1), "D");
  EXPECT_EQ(event().TeamCategory(1), "SEN ");
  // The first question appears once in each call; the last message confirms the change.
  EXPECT_EQ(dialogs().Shown(),
            (std::vector<std::string>{
                "Set default combined Strat Levels based on individual Player Strat Levels?",
                "Set default combined Strat Levels based on individual Player Strat Levels?",
                "Copy strat levels to Category Flags?\nWarning: This will remove any existing "
                "flags!",
                "Strat Levels have been set"}));
}

}  // namespace
}  // namespace pontaro
