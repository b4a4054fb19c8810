/*
 * Tests the Swiss event flow on a TestProgram. CreateSwissEvent sets up the event and draws round
 * 1, and Play enters a round's scores and saves them. DrawNextSwissRound refuses until every
 * result of the current round is in. RedrawSwissRound draws the latest round again until that
 * round has results of its own. Bye and late-entry awards go into TeamAdjust only once however
 * often a round is redrawn. Withdrawals and awards are kept in the setup file read by
 * ReadSwissSetup.
 */
#include "swiss/swiss_event.h"

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "swiss/swiss_rounds.h"
#include "swiss/swiss_setup.h"

namespace pontaro {
namespace {

// Event 1, one section, scored in IMPs; every question answered Yes.
class SwissEvent : public ::testing::Test {
 protected:
  SwissEvent() {
    EventRecord& event = store().Events(1);
    event.SlotNumber = 1;
    event.ComponentCount = 1;
    event.Components(1) = 1;
    event.SectionName = std::string(1, 'A');
    event.Session = 1;
    // Saves the event, so the Swiss functions find it when they read the store.
    store().BackupEvent(1);
    t_.dialogs.SetDefaultAnswer(Answer::Yes);
  }

  EventStore& store() { return t_.program.store; }

  // Every board of the round played with these North-South scores, table by table.
  void Play(int round, const std::vector<int16_t>& ns_scores) {
    EventRecord& event = store().Events(1);
    for (int b = 1; b <= event.BoardsPerRound; ++b) {
      // Round r uses the boards after the earlier rounds' boards. With 2 boards a round, round 2
      // plays boards 3 and 4.
      const int board = (round - 1) * event.BoardsPerRound + b;
      for (std::size_t k = 0; k < ns_scores.size(); ++k) {
        // Result line k+1 of each board gets the k-th score, in the same order as the tables.
        store().Boards(1).Result(board, static_cast<int>(k) + 1).Score = ns_scores[k];
      }
      // Records how many results each board now has, one for each score given.
      event.ScoresEntered(board) = static_cast<int16_t>(ns_scores.size());
    }
    // Saved, so the next draw or redraw reads these scores.
    store().BackupEvent(1);
  }

  // An empty list stands for a refused draw, so a refusal and an empty draw compare the same.
  static std::vector<std::pair<int, int>> Pairs(const std::optional<SwissRound>& drawn) {
    std::vector<std::pair<int, int>> pairs;
    if (drawn) {
      for (const SwissMatch& m : drawn->draw.matches) pairs.emplace_back(m.home, m.away);
    }
    return pairs;
  }

  std::optional<SwissRound> Create(int teams, int rounds, int boards) {
    SwissSetup setup;
    setup.rounds = rounds;
    setup.boards_per_round = boards;
    return CreateSwissEvent(t_.program, 1, teams, setup);
  }

  testing::TestProgram t_;
};

TEST_F(SwissEvent, RedrawFollowsACorrectedResultUntilTheRoundHasResults) {
  // Four teams, 3 rounds of 2 boards. Round 1 pairs the teams in number order.
  ASSERT_EQ(Pairs(Create(4, 3, 2)), (std::vector<std::pair<int, int>>{{1, 2}, {3, 4}}));
  EXPECT_FALSE(DrawNextSwissRound(t_.program, 1));
  EXPECT_EQ(t_.dialogs.LastShown(), "Round 1 is not complete: enter every result first");

  Play(1, {600, -600, 100, -100});  // 1 beats 2 by a lot, 3 beats 4 by a little
  EXPECT_EQ(Pairs(DrawNextSwissRound(t_.program, 1)),
            (std::vector<std::pair<int, int>>{{1, 3}, {4, 2}}));

  Play(1, {600, -600, -900, 900});  // corrected: 4 beats 3 by more than 1 beat 2
  const std::optional<SwissRound> redrawn = RedrawSwissRound(t_.program, 1);
  EXPECT_EQ(t_.dialogs.LastShown(), "Redraw Round 2? Its matches will be drawn again.");
  ASSERT_TRUE(redrawn);
  EXPECT_EQ(redrawn->round, 2);
  // With the corrected scores the order is 4, 1, 2, 3, so the redraw pairs 4 with 1 and 2 with 3.
  EXPECT_EQ(Pairs(redrawn), (std::vector<std::pair<int, int>>{{4, 1}, {2, 3}}));

  Play(2, {100, -100, 100, -100});
  // Once round 2 has scores, a redraw would throw away played boards, so it is refused with a
  // message.
  EXPECT_FALSE(RedrawSwissRound(t_.program, 1));
  EXPECT_EQ(t_.dialogs.LastShown(), "Round 2 has results: it can no longer be redrawn");
}

TEST_F(SwissEvent, ByeScoredOnceAndWithdrawnTeamLeftOut) {
  const std::optional<SwissRound> first = Create(5, 3, 1);
  ASSERT_TRUE(first);
  // With five teams and no byes yet, the bye goes to the lowest team, 5.
  EXPECT_EQ(first->draw.bye, 5);
  Play(1, {0, 0, 0, 0});
  // Team 2 is withdrawn after round 1, leaving four teams and no bye in round 2.
  ASSERT_TRUE(WithdrawSwissTeam(t_.program, 1, 2));
  const std::optional<SwissRound> second = DrawNextSwissRound(t_.program, 1);
  ASSERT_TRUE(second);
  EXPECT_EQ(store().Events(1).TeamAdjust(5), 12.0f);
  EXPECT_EQ(second->draw.bye, 0);
  // The 12-VP bye puts team 5 first, since every other match was level.
  EXPECT_EQ(Pairs(second), (std::vector<std::pair<int, int>>{{5, 3}, {4, 1}}));
  EXPECT_EQ(second->draw.notes.front(), "team 2 withdrew after round 1: not drawn");

  ASSERT_TRUE(RedrawSwissRound(t_.program, 1));
  EXPECT_EQ(store().Events(1).TeamAdjust(5), 12.0f) << "the bye scored twice";
  const std::optional<SwissSetup> setup = ReadSwissSetup(store().Paths(), 1);
  ASSERT_TRUE(setup);
  // Team 2 is recorded as withdrawn after round 1.
  EXPECT_EQ(setup->withdrawn, (std::map<int, int>{{2, 1}}));
  // The 12 VPs are kept against round 1. Storing the award is what lets a redraw see it was
  // already given.
  EXPECT_EQ(setup->bye_awards, (std::map<int, double>{{1, 12.0}}));
}

TEST_F(SwissEvent, LateTeamJoinsWithTheByeScoreForTheRoundItMissed) {
  ASSERT_TRUE(Create(4, 3, 1));
  Play(1, {0, 0, 0, 0});
  // The late team takes the next free number, 5.
  EXPECT_EQ(AddLateSwissTeam(t_.program, 1), 5);
  EXPECT_EQ(t_.dialogs.LastShown(), "Add team 5 to play from round 2?");

  const std::optional<SwissRound> second = DrawNextSwissRound(t_.program, 1);
  ASSERT_TRUE(second);
  // The 12 VPs for the missed round put team 5 on top, so it meets team 1.
  EXPECT_EQ(Pairs(second), (std::vector<std::pair<int, int>>{{5, 1}, {2, 3}}));
  // A missed round does not count as a bye, so team 5 is not passed over and the bye goes to team
  // 4.
  EXPECT_EQ(second->draw.bye, 4) << "the round it missed is no bye";
  EXPECT_EQ(store().Events(1).TeamAdjust(5), 12.0f);
  ASSERT_TRUE(RedrawSwissRound(t_.program, 1));
  EXPECT_EQ(store().Events(1).TeamAdjust(5), 12.0f) << "the missed round scored twice";
}

}  // namespace
}  // namespace pontaro
