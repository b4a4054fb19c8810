/*
 * Tests for generated movements. Clicked imitates picking a generated row, and Create runs
 * CreateMoveCards, failing the test on any refusal. Meetings and ExpectFullTeamsPlay check that
 * each pair of teams meets once each way round on one set. SetScoreArray turns the cards into
 * result lines for each board. A broad sweep runs every generated movement through both checks.
 * The fixture tests MovementOk, which validates the choices, asks for confirmation, then writes
 * the movement to the stored event and clears its old results.
 */
#include "setup/movement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "events/event_create.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

// Only the kind and table count are set, which is what a generated row needs for ItemClick.
MovementRow GeneratedRow(RowKind kind, int teams) {
  MovementRow row;
  row.row_kind = kind;
  row.tables = teams;
  return row;
}

// The choices after clicking a generated row, as the screen leaves them.
MovementChoices Clicked(RowKind kind, int teams) {
  MovementChoices choices;
  choices.teams = teams;
  ItemClick(choices, GeneratedRow(kind, teams), 1);
  return choices;
}

Movement Create(const MovementChoices& choices) {
  Movement movement;
  EXPECT_EQ(CreateMoveCards(choices, movement), "");
  return movement;
}

// Every meeting of two teams: (NS team, EW team) -> the sets they played.
std::map<std::pair<int, int>, std::vector<int>> Meetings(const Movement& movement) {
  // Keyed by (NS, EW), so a pair that meets twice the same way round gets a vector of two sets.
  std::map<std::pair<int, int>, std::vector<int>> meetings;
  for (int round = 1; round <= movement.rounds; ++round) {
    for (int table = 1; table <= movement.teams; ++table) {
      const MoveCards& cards = movement.cards;
      meetings[{cards.MoveCard(1, round, table), cards.MoveCard(2, round, table)}].push_back(
          cards.MoveCard(3, round, table));
    }
  }
  return meetings;
}

// Every two teams meet exactly twice, once each way round, on the same set.
void ExpectFullTeamsPlay(const Movement& movement) {
  const auto meetings = Meetings(movement);
  for (int a = 1; a <= movement.teams; ++a) {
    for (int b = a + 1; b <= movement.teams; ++b) {
      const auto one = meetings.find({a, b});
      const auto other = meetings.find({b, a});
      // These fatal assertions return only from this helper. The calling test then goes on to its
      // later checks.
      ASSERT_TRUE(one != meetings.end() && other != meetings.end()) << a << " v " << b;
      ASSERT_EQ(one->second.size(), 1u) << a << " v " << b;
      ASSERT_EQ(other->second.size(), 1u) << b << " v " << a;
      EXPECT_EQ(one->second[0], other->second[0]) << a << " v " << b;
    }
  }
}

TEST(Movement, SevenTeamsPlayAmericanWhist) {
  const MovementChoices choices = Clicked(RowKind::Standard, 7);
  // 7 teams give American Whist on 28 boards: four-board sets and 6 = teams - 1 rounds.
  EXPECT_EQ(choices.kind, kKindAmericanWhist);
  EXPECT_EQ(choices.boards, 28);
  EXPECT_EQ(choices.rounds, 6);
  EXPECT_TRUE(choices.rounds_fixed);

  const Movement movement = Create(choices);
  EXPECT_EQ(movement.set_size, 4);
  // Table 1 starts round 1 with team 1 against team 3 on set 1.
  EXPECT_EQ(movement.cards.MoveCard(1, 1, 1), 1);
  EXPECT_EQ(movement.cards.MoveCard(2, 1, 1), 3);
  EXPECT_EQ(movement.cards.MoveCard(3, 1, 1), 1);
  ExpectFullTeamsPlay(movement);

  ResultTemplate lines;
  ASSERT_EQ(SetScoreArray(movement, lines), "");
  for (int board = 1; board <= 4; ++board) {
    EXPECT_EQ(lines.lines.Result(board, 1), (ResultLine{1, 3, kScoreNotEntered, {}}));
    EXPECT_EQ(lines.count(board), 6);  // one table a round
  }
  // Board 29 is beyond the 28 in play, so it has no lines, and its first line reads as not
  // entered.
  EXPECT_EQ(lines.count(29), 0);
  EXPECT_EQ(lines.lines.Result(29, 1).Score, kScoreNotEntered);
}

TEST(Movement, EightTeamsStaggerUseTwoHalvesOfTheSets) {
  const MovementChoices choices = Clicked(RowKind::Standard, 8);
  EXPECT_EQ(choices.kind, kKindStagger);
  EXPECT_EQ(choices.boards, 32);
  EXPECT_EQ(choices.rounds, 7);
  EXPECT_TRUE(choices.ew_down_two_enabled);

  const Movement movement = Create(choices);
  // Eight four-board sets: rounds 1-4 use sets 1-4 and rounds 5-7 use sets 5-8, each set at two
  // tables in a round.
  for (int round = 1; round <= 7; ++round) {
    std::map<int, int> tables_per_set;
    for (int table = 1; table <= 8; ++table)
      ++tables_per_set[movement.cards.MoveCard(3, round, table)];
    const int low = round <= 4 ? 1 : 5;
    EXPECT_EQ(tables_per_set,
              (std::map<int, int>{{low, 2}, {low + 1, 2}, {low + 2, 2}, {low + 3, 2}}))
        << "round " << round;
  }
  EXPECT_EQ(movement.cards.MoveCard(3, 1, 1), 1);
  EXPECT_EQ(movement.cards.MoveCard(3, 1, 5), 1);
  ExpectFullTeamsPlay(movement);
}

TEST(Movement, ItemClickDefaults) {
  struct Case {
    RowKind kind;
    int teams;
    int boards;
    int rounds;
    int initial;
    int later;
  };
  // Every Standard case defaults to teams - 1 rounds. ScoreBreak cases default to fewer rounds, 12
  // for both 25 and 26 teams, with the initial and later moves shown.
  const Case cases[] = {
      {RowKind::Standard, 3, 24, 2, 0, 0},     {RowKind::Standard, 5, 25, 4, 0, 0},
      {RowKind::Standard, 9, 27, 8, 0, 0},     {RowKind::Standard, 11, 22, 10, 0, 0},
      {RowKind::Standard, 13, 26, 12, 0, 0},   {RowKind::Standard, 4, 24, 3, 0, 0},
      {RowKind::Standard, 6, 30, 5, 0, 0},     {RowKind::Standard, 10, 30, 9, 0, 0},
      {RowKind::Standard, 24, 48, 23, 0, 0},   {RowKind::Standard, 27, 27, 26, 0, 0},
      {RowKind::ScoreBreak, 4, 24, 2, 1, 0},   {RowKind::ScoreBreak, 6, 30, 4, 1, 2},
      {RowKind::ScoreBreak, 8, 32, 6, 2, 3},   {RowKind::ScoreBreak, 10, 30, 8, 4, 3},
      {RowKind::ScoreBreak, 12, 36, 10, 4, 5}, {RowKind::ScoreBreak, 25, 50, 12, 6, 5},
      {RowKind::ScoreBreak, 26, 26, 12, 6, 5},
  };
  for (const Case& c : cases) {
    const MovementChoices choices = Clicked(c.kind, c.teams);
    EXPECT_EQ(choices.boards, c.boards) << c.teams;
    EXPECT_EQ(choices.rounds, c.rounds) << c.teams;
    EXPECT_EQ(choices.low_board, 1);
    EXPECT_EQ(choices.initial_move, c.initial) << c.teams;
    EXPECT_EQ(choices.later_move, c.later) << c.teams;
    EXPECT_EQ(choices.scorebreak_shown, c.kind == RowKind::ScoreBreak);
  }

  MovementRow library;
  library.kind = 12;
  library.boards = 30;
  library.rounds = 5;
  MovementChoices choices = Clicked(RowKind::Standard, 6);
  choices.boards_down = true;
  // The library row's kind, boards and rounds replace the generated defaults, and the third
  // argument becomes selected_row. Boards-down is cleared and its controls are disabled.
  ItemClick(choices, library, 3);
  EXPECT_EQ(choices.kind, 12);
  EXPECT_EQ(choices.selected_row, 3);
  EXPECT_EQ(choices.boards, 30);
  EXPECT_EQ(choices.rounds, 5);
  EXPECT_FALSE(choices.boards_down || choices.boards_down_enabled || choices.reverse_enabled);
}

TEST(Movement, ScoreBreakRoundsComeFromTheMoves) {
  MovementChoices choices = Clicked(RowKind::ScoreBreak, 40);
  // In this trace a first move of 5 with no later move gives 6 rounds, all before the break.
  choices.initial_move = 5;
  choices.later_move = 0;
  EXPECT_EQ(SetScoreBreakRounds(choices), "");
  EXPECT_EQ(choices.initial_rounds, 6);
  EXPECT_EQ(choices.later_rounds, 0);
  EXPECT_EQ(choices.rounds, 6);

  choices.initial_move = 17;
  choices.later_move = 14;
  // Moves of 17 then 14 would need more than 30 rounds, so rounds is reset to 0 along with the
  // error.
  EXPECT_EQ(SetScoreBreakRounds(choices), "Error: No of Rounds > 30");
  EXPECT_EQ(choices.rounds, 0);
}

TEST(Movement, CreateMoveCardsRefusals) {
  struct Case {
    const char* name;
    RowKind kind;
    int teams;
    std::function<void(MovementChoices&)> change;
    std::string message;
  };
  // Each case starts from a clicked row's defaults and changes one thing, so each refusal comes
  // from that one change.
  const Case cases[] = {
      {"no boards", RowKind::Standard, 7, [](MovementChoices& c) { c.boards = 0; },
       "Please Specify Teams/Boards/Rounds"},
      {"30 boards for 7 teams", RowKind::Standard, 7, [](MovementChoices& c) { c.boards = 30; },
       "Boards must be multiple of Teams"},
      {"odd rounds", RowKind::Standard, 7, [](MovementChoices& c) { c.rounds = 5; },
       "Number of Rounds must be an even number"},
      {"stagger EW down 2, 4 rounds", RowKind::Standard, 8,
       [](MovementChoices& c) {
         c.ew_down_two = true;
         c.rounds = 4;
       },
       "Incompatible Number of Rounds"},
      {"stagger 5 rounds", RowKind::Standard, 8, [](MovementChoices& c) { c.rounds = 5; },
       "Incompatible Number of Rounds"},
      {"rounds not below teams", RowKind::ScoreBreak, 5,
       [](MovementChoices& c) {
         c.initial_move = 3;
         c.later_move = 2;
         SetScoreBreakRounds(c);
       },
       "Number of Rounds must be less than Number of Teams"},
      {"more than 30 rounds", RowKind::Standard, 40, [](MovementChoices& c) { c.boards = 40; },
       "Number of Rounds must not be more than 30"},
      {"Up 2 then Up 4", RowKind::ScoreBreak, 12,
       [](MovementChoices& c) {
         c.initial_move = 2;
         c.later_move = 4;
         SetScoreBreakRounds(c);
       },
       "Moves before/after break must be Odd/Even combination"},
      {"boards 40 from board 30", RowKind::Standard, 8,
       [](MovementChoices& c) {
         c.boards = 40;
         c.low_board = 30;
       },
       "Lowest Board + Board too large"},
  };
  for (const Case& c : cases) {
    MovementChoices choices = Clicked(c.kind, c.teams);
    c.change(choices);
    Movement movement;
    EXPECT_EQ(CreateMoveCards(choices, movement), c.message) << c.name;
  }

  // 3 rounds = 8 / 2 - 1 is accepted for a stagger with EW down two, unlike 4 or 5 rounds.
  MovementChoices choices = Clicked(RowKind::Standard, 8);
  choices.ew_down_two = true;
  choices.rounds = 3;
  Movement movement;
  EXPECT_EQ(CreateMoveCards(choices, movement), "");
  choices = Clicked(RowKind::ScoreBreak, 12);
  choices.initial_move = 2;
  choices.later_move = 0;
  SetScoreBreakRounds(choices);
  // Up 2 with no later move is accepted, while Up 2 then Up 4 is refused above.
  EXPECT_EQ(CreateMoveCards(choices, movement), "") << "no later rounds, no parity rule";
}

TEST(Movement, OptionsShiftTheStart) {
  MovementChoices choices = Clicked(RowKind::Standard, 7);
  choices.boards_down = true;
  // Boards down moves table 1's first set from 1 to 2.
  EXPECT_EQ(Create(choices).cards.MoveCard(3, 1, 1), 2);

  choices = Clicked(RowKind::Standard, 7);
  choices.reverse = true;
  const Movement reversed = Create(choices);
  EXPECT_EQ(reversed.cards.MoveCard(2, 1, 1), 6);  // East-West up 2
  ExpectFullTeamsPlay(reversed);

  choices = Clicked(RowKind::Standard, 8);
  choices.ew_down_two = true;
  const Movement stagger = Create(choices);
  EXPECT_EQ(stagger.cards.MoveCard(2, 1, 1), 3);
  // In round 4, after the break, table 1 plays EW 2 on set 5.
  EXPECT_EQ(stagger.cards.MoveCard(2, 4, 1), 2);  // down 1 after the break
  EXPECT_EQ(stagger.cards.MoveCard(3, 4, 1), 5);
  ExpectFullTeamsPlay(stagger);
}

// Every generated movement, every board count: the result lines are the cards'
// meetings, nobody meets itself, and nobody plays a board twice the same way round.
TEST(Movement, EveryGeneratedMovementGivesSoundResultLines) {
  int checked = 0;
  auto check = [&](const MovementChoices& choices, const std::string& name) {
    Movement movement;
    const std::string message = CreateMoveCards(choices, movement);
    ASSERT_EQ(message, "") << name;
    ResultTemplate lines;
    ASSERT_EQ(SetScoreArray(movement, lines), "") << name;
    // The sets each North-South team played against each East-West team, as bits.
    std::vector<uint64_t> met(static_cast<std::size_t>((movement.teams + 1) * (movement.teams + 1)),
                              0);
    auto meeting = [&](int ns, int ew) -> uint64_t& {
      return met[static_cast<std::size_t>(ns * (movement.teams + 1) + ew)];
    };
    for (int round = 1; round <= movement.rounds; ++round) {
      for (int table = 1; table <= movement.teams; ++table) {
        const MoveCards& cards = movement.cards;
        meeting(cards.MoveCard(1, round, table), cards.MoveCard(2, round, table)) |=
            uint64_t{1} << (cards.MoveCard(3, round, table) - 1);
      }
    }
    int total = 0;
    for (int board = 1; board <= movement.boards; ++board) {
      uint64_t ns_seen = 0;
      uint64_t ew_seen = 0;
      // Boards run 1..boards within the movement, so board 9 with four-board sets is set 3.
      const int set = (board - 1) / movement.set_size + 1;
      for (int k = 1; k <= lines.count(board); ++k) {
        const ResultLine& line = lines.lines.Result(board, k);
        ASSERT_TRUE(line.NSTeam >= 1 && line.NSTeam <= movement.teams) << name;
        ASSERT_TRUE(line.EWTeam >= 1 && line.EWTeam <= movement.teams) << name;
        ASSERT_NE(line.NSTeam, line.EWTeam) << name << " board " << board;
        ASSERT_TRUE(meeting(line.NSTeam, line.EWTeam) >> (set - 1) & 1)
            << name << " board " << board;
        // Team numbers are used as bit positions, so a team playing a board twice in the same seat
        // is caught.
        const uint64_t ns_bit = uint64_t{1} << line.NSTeam;
        const uint64_t ew_bit = uint64_t{1} << line.EWTeam;
        ASSERT_FALSE(ns_seen & ns_bit) << name << " board " << board;
        ASSERT_FALSE(ew_seen & ew_bit) << name << " board " << board;
        ns_seen |= ns_bit;
        ew_seen |= ew_bit;
      }
      total += lines.count(board);
    }
    // Each table plays every board of its set in every round, so there are rounds × teams ×
    // set_size lines. For 7 teams with 4-board sets and 6 rounds, that is 168.
    ASSERT_EQ(total, movement.rounds * movement.teams * movement.set_size) << name;
    ASSERT_EQ(CheckTeamsPlay(movement, false), "") << name;
    ++checked;
  };

  for (int teams = 3; teams <= kMaxTeams; ++teams) {
    for (int boards = teams; boards <= kMaxBoards; boards += teams) {
      for (int options = 0; options < 4; ++options) {
        const bool boards_down = options & 1;
        const bool reverse = options & 2;
        const std::string base = std::to_string(teams) + " teams " + std::to_string(boards) +
                                 " boards, options " + std::to_string(options);
        if (teams < 32) {
          // Odd team counts get only teams - 1 rounds. Even counts also try the half, EW down two,
          // and half minus one, matching the stagger rules tested above.
          std::vector<std::pair<bool, int>> variants;  // EW down 2, rounds
          if (teams % 2 == 1) {
            variants = {{false, teams - 1}};
          } else {
            variants = {{false, teams - 1}, {false, teams / 2}, {true, teams - 1}};
            if (teams >= 4) variants.push_back({true, teams / 2 - 1});
          }
          for (const auto& [ew_down_two, rounds] : variants) {
            if (rounds > kMaxRounds) continue;
            MovementChoices choices = Clicked(RowKind::Standard, teams);
            choices.boards = boards;
            choices.rounds = rounds;
            choices.boards_down = boards_down;
            choices.reverse = reverse;
            choices.ew_down_two = ew_down_two;
            check(choices, base + " standard " + std::to_string(rounds) + " rounds");
          }
        }
        for (int initial = 1; initial <= kMaxScoreBreakMove; ++initial) {
          for (int later = 0; later <= kMaxScoreBreakMove; ++later) {
            MovementChoices choices = Clicked(RowKind::ScoreBreak, teams);
            choices.initial_move = initial;
            choices.later_move = later;
            // Combinations that the refusal rules above would reject are skipped: errors from
            // SetScoreBreakRounds, rounds not below the team count, and two moves of the same
            // parity.
            if (!SetScoreBreakRounds(choices).empty() || choices.rounds >= teams) continue;
            if (later != 0 && (initial + later) % 2 == 0) continue;
            choices.boards = boards;
            choices.boards_down = boards_down;
            choices.reverse = reverse;
            check(choices, base + " ScoreBreak Up " + std::to_string(initial) + ", Up " +
                               std::to_string(later));
          }
        }
      }
    }
  }
  // Guards against the loops running too few combinations to mean anything.
  EXPECT_GT(checked, 1000);
}

TEST(Movement, ConfirmationText) {
  MovementChoices choices = Clicked(RowKind::ScoreBreak, 8);
  choices.low_board = 3;
  choices.reverse = true;
  Movement movement = Create(choices);
  // 8 teams on 32 boards starting at board 3 end at board 34.
  EXPECT_EQ(MovementConfirmText(choices, movement),
            "Please confirm the Movement:\n\n"
            "- 8 Tables \n"
            "- 6 x 4-board Rounds \n"
            "- Boards 3 to 34 in play\n"
            "- Reverse Moves, EW Up 2 tables\n"
            "- Up 2, play 2 rounds\n"
            "- Up 3, play 4 rounds\n\n"
            "WARNING: All previous results will be deleted!");

  choices = Clicked(RowKind::Standard, 8);
  choices.boards_down = true;
  choices.ew_down_two = true;
  choices.rounds = 3;
  movement = Create(choices);
  EXPECT_EQ(MovementConfirmText(choices, movement),
            "Please confirm the Movement:\n\n- 8 Tables \n- 3 x 4-board Rounds \n"
            "- Boards 1 to 32 in play\n- Boards down 1 table at start\n"
            "- EW down 2 tables at start\n\nWARNING: All previous results will be deleted!");
}

class MovementOkTest : public ::testing::Test {
 protected:
  MovementOkTest() {
    program.paths.movements_file = test.folder.path() / "TSMovements.txt";
    program.paths.user_movements_file = test.folder.path() / "TSUserMovements.txt";
    // The earlier movement fills the far ends of the tables (team 40, round 30, board 50), so
    // these tests can prove that those entries were cleared.
    n = *CreateEvent(program);
    // Results of an earlier movement, all to be discarded.
    EventRecord& event = program.store.Events(n);
    event.Teams = 40;
    event.Rounds = 30;
    event.Movement(40, 30, 1) = 9;
    event.ScoresEntered(5) = 3;
    program.store.Boards(n).Result(50, 50) = ResultLine{3, 4, 420, {}};
    program.store.Contracts(n).Contract(5, 1).ContractCode = 7;
    program.store.BackupEvent(n);
    rows = ListMovements(program.paths, program.settings, 8, ListOption::Standard);
  }

  testing::TestProgram test;
  Program& program = test.program;
  int n = 0;
  std::vector<MovementRow> rows;
};

TEST_F(MovementOkTest, YesWritesTheMovementAndClearsEveryResult) {
  MovementChoices choices;
  choices.teams = 8;
  ItemClick(choices, rows[1], 2);  // ScoreBreak
  choices.low_board = 2;
  test.dialogs.QueueAnswer(Answer::Yes);
  // rows[1] is the ScoreBreak row for 8 teams, and Yes confirms the save.
  ASSERT_EQ(MovementOk(program, n, choices, rows), MovementOutcome::Saved);

  // The event is reloaded from storage, so the checks see what was written rather than the copy in
  // memory.
  program.store.ForgetLoadedEvents();
  program.store.LoadEvent(n);
  const EventRecord& event = program.store.Events(n);
  EXPECT_EQ(event.EventKind, kKindScoreBreak);
  EXPECT_EQ(event.MovementIndex, 2);
  EXPECT_EQ(event.InitialMoveChoice, 1);     // "Up 2"
  EXPECT_EQ(event.AfterBreakMoveChoice, 3);  // "Up 3"
  EXPECT_EQ(event.Teams, 8);
  EXPECT_EQ(event.LowBoard, 2);
  // 32 boards from board 2 end at 2 + 32 - 1 = 33, and board 1 is no longer in play.
  EXPECT_EQ(event.HighBoard, 33);
  EXPECT_EQ(event.Rounds, 6);
  EXPECT_EQ(event.BoardsPerRound, 4);
  EXPECT_EQ(event.Movement(1, 1, 1), 1);
  EXPECT_EQ(event.Movement(1, 1, 2), 7);  // East-West up 2
  EXPECT_EQ(event.Movement(40, 30, 1), 0);
  EXPECT_EQ(event.ResultsPerBoard(1), 0);
  EXPECT_EQ(event.ResultsPerBoard(2), 6);  // each board once at each of 6 rounds
  EXPECT_EQ(event.ScoresEntered(5), 0);
  const BoardsRecord& boards = program.store.Boards(n);
  EXPECT_EQ(boards.Result(50, 50), (ResultLine{0, 0, kScoreNotEntered, {}}));
  EXPECT_EQ(boards.Result(2, 1).NSTeam, 1);
  EXPECT_EQ(program.store.Contracts(n).Contract(5, 1).ContractCode, 0);
  EXPECT_EQ(EventMovement(event).cards.MoveCard(2, 1, 1), 7);
}

TEST_F(MovementOkTest, RefusalOrNoLeavesTheEventAlone) {
  const EventRecord before = program.store.Events(n);
  MovementChoices choices;
  choices.teams = 8;
  ItemClick(choices, rows[0], 1);
  choices.boards = 30;
  // 30 boards for 8 teams is refused before any question is asked. The message goes to a dialog.
  EXPECT_EQ(MovementOk(program, n, choices, rows), MovementOutcome::Refused);
  EXPECT_EQ(test.dialogs.LastShown(), "Boards must be multiple of Teams");

  choices.boards = 32;
  test.dialogs.QueueAnswer(Answer::No);
  // Answering No cancels the save: the record in memory is unchanged, and the stored record still
  // has no movement.
  EXPECT_EQ(MovementOk(program, n, choices, rows), MovementOutcome::Cancelled);
  EXPECT_EQ(program.store.Events(n), before);
  EXPECT_EQ(program.store.ReadEventRecord(n).EventKind, kKindNoMovement);
}

}  // namespace
}  // namespace pontaro
