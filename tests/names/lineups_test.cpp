#include "names/lineups.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "support/test_support.h"

namespace pontaro::testing {
namespace {

// One table of one round: North-South team, East-West team, board set.
struct Sitting {
  int table, round, ns, ew, set;
};

// Four teams on two tables, three rounds, four boards a round from board 1. Team 1
// sits North-South in rounds 1 and 3 and East-West in round 2.
const std::vector<Sitting> kFourTeams = {
    {1, 1, 1, 2, 1}, {2, 1, 3, 4, 2}, {1, 2, 3, 1, 2},
    {2, 2, 4, 2, 3}, {1, 3, 1, 4, 3}, {2, 3, 2, 3, 1},
};

class LineupsTest : public ::testing::Test {
 protected:
  EventStore& store() { return test_.program.store; }
  Program& program() { return test_.program; }

  // Section event n with the movement and a result line per table on each board of
  // the table's set, lines taken in the order the tables play the board.
  void MakeSection(int n, const std::vector<Sitting>& sittings) {
    EventRecord& event = store().Events(n);
    event.SlotNumber = static_cast<int16_t>(n);
    event.Teams = 4;
    event.Rounds = 3;
    event.BoardsPerRound = 4;
    event.LowBoard = 1;
    event.HighBoard = 12;
    BoardsRecord& boards = store().Boards(n);
    store().Contracts(n);
    for (const Sitting& s : sittings) {
      event.Movement(s.table, s.round, 1) = static_cast<uint8_t>(s.ns);
      event.Movement(s.table, s.round, 2) = static_cast<uint8_t>(s.ew);
      event.Movement(s.table, s.round, 3) = static_cast<uint8_t>(s.set);
      for (int b = 1 + (s.set - 1) * 4; b <= s.set * 4; ++b) {
        const int line = ++event.ResultsPerBoard(b);
        boards.Result(b, line).NSTeam = static_cast<int16_t>(s.ns);
        boards.Result(b, line).EWTeam = static_cast<int16_t>(s.ew);
        boards.Result(b, line).Score = kScoreNotEntered;
      }
    }
  }

  // A control event 1 over sections 2 and 3.
  void MakeTwoSections(bool across, bool team_of_8) {
    MakeSection(2, kFourTeams);
    // Scored across sections, the second section seats each team the other way.
    std::vector<Sitting> second = kFourTeams;
    if (across) {
      for (Sitting& s : second) std::swap(s.ns, s.ew);
    }
    MakeSection(3, second);
    EventRecord& control = store().Events(1);
    control.SlotNumber = 1;
    control.EventKind = kKindMultiSection;
    control.ComponentCount = 2;
    control.Components(1) = 2;
    control.Components(2) = 3;
    control.TeamOf8 = team_of_8 ? kTrue : kFalse;
    for (int n : {2, 3}) store().Events(n).AcrossSectionsScoring = across ? kTrue : kFalse;
    store().Boards(1);
    store().Contracts(1);
    store().SetCurrentEvent(1);
  }

  std::array<int, 4> Seats(int section, int board, int line) {
    const ContractLine& c = store().Contracts(section).Contract(board, line);
    return {c.Player1NS, c.Player2NS, c.Player1EW, c.Player2EW};
  }

  TestProgram test_;
};

TEST_F(LineupsTest, LocatesTheTeamsTableLineAndBoards) {
  MakeSection(1, kFourTeams);
  struct Case {
    bool ns;
    int team, round, table, line, first_board;
  };
  const Case cases[] = {
      {true, 1, 1, 1, 1, 1},  {false, 4, 1, 2, 1, 5}, {false, 1, 2, 1, 2, 5},
      {false, 2, 2, 2, 1, 9}, {true, 1, 3, 1, 2, 9},  {true, 2, 3, 2, 2, 1},
      {true, 1, 2, 0, 0, 0},  {true, 7, 1, 0, 0, 0},  {true, 1, 4, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "team " << c.team << " round " << c.round);
    const TeamSeat seat =
        c.ns ? SetValuesNS(store(), 1, c.team, c.round) : SetValuesEW(store(), 1, c.team, c.round);
    EXPECT_EQ(seat.table, c.table);
    EXPECT_EQ(seat.line, c.line);
    EXPECT_EQ(seat.first_board, c.first_board);
  }
  // A table without a board set in the round seats nobody.
  store().Events(1).Movement(1, 1, 3) = 0;
  EXPECT_FALSE(SetValuesNS(store(), 1, 1, 1).Found());
}

TEST_F(LineupsTest, SavedPairsAppearOnEveryBoardOfTheRoundsSetAndOnDisk) {
  MakeSection(1, kFourTeams);
  store().SetCurrentEvent(1);
  // Round 3: team 1 North-South on line 2 of boards 9-12, team 4 East-West there.
  SaveNSPlayers(store(), 1, 1, 3, 5, 6);
  SaveEWPlayers(store(), 1, 4, 3, 7, 8);

  EventStore reread(store().Paths());
  reread.LoadEvent(1);
  for (int board = 1; board <= 12; ++board) {
    for (int line = 1; line <= 2; ++line) {
      SCOPED_TRACE(::testing::Message() << "board " << board << " line " << line);
      const ContractLine& c = reread.Contracts(1).Contract(board, line);
      const std::array<int, 4> seats{c.Player1NS, c.Player2NS, c.Player1EW, c.Player2EW};
      const std::array<int, 4> expected =
          board >= 9 && line == 2 ? std::array<int, 4>{5, 6, 7, 8} : std::array<int, 4>{};
      EXPECT_EQ(seats, expected);
    }
  }
  EXPECT_EQ(ReadNSPlayers(store(), 1, 1, 3), (PairPlayers{5, 6}));
  EXPECT_EQ(ReadEWPlayers(store(), 1, 4, 3), (PairPlayers{7, 8}));
  // No seat: nothing is written.
  EXPECT_FALSE(WriteNSPlayers(store(), 1, 1, 2, {1, 2}));
}

TEST_F(LineupsTest, MirrorSectionsHoldEachPairInItsOwnSection) {
  MakeTwoSections(/*across=*/true, /*team_of_8=*/false);
  const std::vector<int> sections = SeatingSections(store(), 1, 1);
  ASSERT_EQ(sections, (std::vector<int>{2, 3}));
  EXPECT_EQ(PartnerSection(store(), sections, 1), 3);
  EXPECT_EQ(PartnerSection(store(), sections, 2), 2);

  // Team 1 round 1: North-South in section 2, East-West in section 3.
  SaveNSPlayers(store(), 2, 1, 1, 1, 2);
  SaveEWPlayers(store(), 3, 1, 1, 3, 4);
  for (int board = 1; board <= 4; ++board) {
    EXPECT_EQ(Seats(2, board, 1), (std::array<int, 4>{1, 2, 0, 0}));
    EXPECT_EQ(Seats(3, board, 1), (std::array<int, 4>{0, 0, 3, 4}));
  }

  // A player keyed North in section 2 who sat East in section 3 leaves that seat;
  // the partners keep theirs.
  SetBoardPlayer(store(), 2, 3, 0, 1, 1, 'N', 3);
  for (int board = 1; board <= 4; ++board) {
    EXPECT_EQ(Seats(2, board, 1), (std::array<int, 4>{3, 2, 0, 0}));
    EXPECT_EQ(Seats(3, board, 1), (std::array<int, 4>{0, 0, 0, 4}));
  }
}

TEST_F(LineupsTest, SetBoardPlayerMovesAPlayerBetweenSeatsOfOneSection) {
  MakeSection(1, kFourTeams);
  // Team 1, round 3 (North-South on line 2 of boards 9-12); team 4 East-West there.
  struct Case {
    int team;
    char direction;
    int position;
    std::array<int, 4> seats;  // line 2 of board 9 after the call
  };
  const Case cases[] = {
      {1, 'N', 1, {1, 0, 0, 0}}, {1, 'S', 2, {1, 2, 0, 0}}, {1, 'S', 1, {0, 1, 0, 0}},
      {4, 'W', 6, {0, 1, 0, 6}}, {4, 'E', 6, {0, 1, 6, 0}}, {4, 'W', 5, {0, 1, 6, 5}},
      {1, 'N', 9, {9, 1, 6, 5}}, {1, 'X', 9, {9, 1, 6, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.direction << c.position);
    SetBoardPlayer(store(), 1, 0, 0, c.team, 3, c.direction, c.position);
    for (int board = 9; board <= 12; ++board) EXPECT_EQ(Seats(1, board, 2), c.seats);
  }
}

TEST_F(LineupsTest, CopyingARoundSkipsRoundsSatTheOtherWay) {
  MakeSection(1, kFourTeams);
  WriteEWPlayers(store(), 1, 1, 2, {9, 10});
  WriteNSPlayers(store(), 1, 1, 1, {3, 4});
  WriteEWPlayers(store(), 1, 2, 1, {1, 2});
  CopyLineup(store(), 1, 0, 1, 1, 1);
  CopyLineup(store(), 1, 0, 1, 2, 1);
  EXPECT_EQ(ReadEWPlayers(store(), 1, 1, 2), (PairPlayers{9, 10}));  // untouched
  EXPECT_EQ(ReadNSPlayers(store(), 1, 1, 3), (PairPlayers{3, 4}));
  // Team 2 sits East-West in round 2 and North-South in round 3.
  EXPECT_EQ(ReadEWPlayers(store(), 1, 2, 2), (PairPlayers{1, 2}));
  EXPECT_EQ(ReadNSPlayers(store(), 1, 2, 3), (PairPlayers{}));
}

TEST_F(LineupsTest, InitialisingATeamOf8EventSeatsTheOtherHalfInTheSecondSection) {
  MakeTwoSections(/*across=*/false, /*team_of_8=*/true);
  test_.dialogs.QueueAnswer(Answer::No);
  EXPECT_FALSE(InitialiseLineups(program(), 1));
  EXPECT_EQ(Seats(2, 1, 1), (std::array<int, 4>{}));

  test_.dialogs.QueueAnswer(Answer::Yes);
  EXPECT_TRUE(InitialiseLineups(program(), 1));
  for (int board = 1; board <= 12; ++board) {
    EXPECT_EQ(Seats(2, board, 2), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(Seats(3, board, 2), (std::array<int, 4>{5, 6, 7, 8}));
    EXPECT_EQ(Seats(2, board, 3), (std::array<int, 4>{}));  // an unused line stays empty
  }
  EXPECT_EQ(test_.dialogs.LastShown(), "Initialisation Complete");
}

TEST_F(LineupsTest, CopyingRoundOneCoversBothHalvesOfATeamOf8Event) {
  MakeTwoSections(/*across=*/false, /*team_of_8=*/true);
  WriteNSPlayers(store(), 2, 1, 1, {1, 2});
  WriteNSPlayers(store(), 3, 1, 1, {5, 6});
  WriteEWPlayers(store(), 3, 2, 1, {7, 8});
  test_.dialogs.QueueAnswer(Answer::Yes);
  EXPECT_TRUE(CopyRoundOneLineups(program(), 1, 1));
  EXPECT_EQ(ReadNSPlayers(store(), 2, 1, 3), (PairPlayers{1, 2}));
  EXPECT_EQ(ReadNSPlayers(store(), 3, 1, 3), (PairPlayers{5, 6}));
  EXPECT_EQ(ReadEWPlayers(store(), 3, 2, 2), (PairPlayers{7, 8}));
  EXPECT_EQ(test_.dialogs.LastShown(), "Copying Complete");
}

TEST(SquadPosition, ReadsTheLeadingNumberOfASquadEntry) {
  const std::pair<const char*, int> cases[] = {
      {" 1 Ann Able", 1}, {"12 Bob Baker", 12}, {"Ann", 0}, {"", 0}, {"13 x", 0}};
  for (const auto& [entry, position] : cases) EXPECT_EQ(SquadPosition(entry), position) << entry;
}

}  // namespace
}  // namespace pontaro::testing
