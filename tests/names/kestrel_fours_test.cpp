// Team names carried from the winners and losers of earlier matches.
#include <gtest/gtest.h>

#include "names/kestrel_fours.h"
#include "names/names_fixture.h"
#include "scoring/board_scoring.h"

namespace pontaro {
namespace {

// Checks carrying match results into a names grid as team names. The fixture builds event 2 as two
// IMP matches, each on its own board with one result line per direction. MatchResultSlots reads
// these into a list of winners or of losers, and ApplySlots copies the filled slots onto grid
// teams by number. ShowsKestrelFours and KestrelFours decide whether the import is offered and
// start it.
class KestrelFoursTest : public testing::NamesTest {
 protected:
  // Event 2 of four teams: Lions beat Tigers by 12 IMPs, Wolves beat Bears by 11.
  void Matches(EventStore& store) {
    EventRecord& event = store.Events(2);
    event.SlotNumber = 2;
    event.Components(1) = 2;
    event.ComponentCount = 1;
    event.Sessions = 1;
    event.Teams = 4;
    event.ScoringMethod = MethodCode(ScoringMethod::Imps);
    event.HighBoard = 2;
    const char* names[] = {"Lions", "Tigers", "Bears", "Wolves"};
    for (int t = 1; t <= 4; ++t) event.TeamNames(t) = names[t - 1];
    const int lines[][4] = {{1, 1, 2, 620}, {1, 2, 1, -100}, {2, 3, 4, -100}, {2, 4, 3, 420}};
    for (const auto& l : lines) {
      // The count is raised before use, so result lines are numbered from 1 and each board's count
      // ends equal to its number of lines.
      const int line = ++event.ResultsPerBoard(l[0]);
      ResultLine& result = store.Boards(2).Result(l[0], line);
      result.NSTeam = static_cast<int16_t>(l[1]);
      result.EWTeam = static_cast<int16_t>(l[2]);
      result.Score = static_cast<int16_t>(l[3]);
    }
  }
};

TEST_F(KestrelFoursTest, WinnersThenLosersFillTheFirstSlotOfEachMatch) {
  EventStore& store = program().store;
  Matches(store);
  std::vector<std::string> slots;
  MatchResultSlots(store, 2, true, slots);
  // Slot 0 is unused. Each match's winner goes to the match's first slot, 1 and 3, and the second
  // slots stay empty.
  EXPECT_EQ(slots, (std::vector<std::string>{"", "Lions", "", "Wolves", ""}));

  NamesGrid grid;
  grid.teams.resize(6);
  grid.Team(2).name = "Kept";
  // An empty slot leaves the grid's existing name, so team 2 keeps its own.
  ApplySlots(slots, grid);
  EXPECT_EQ(grid.Team(1).name, "Lions");
  EXPECT_EQ(grid.Team(2).name, "Kept");
  EXPECT_EQ(grid.Team(3).name, "Wolves");

  MatchResultSlots(store, 2, false, slots);
  EXPECT_EQ(slots, (std::vector<std::string>{"", "Tigers", "", "Bears", ""}));
}

TEST_F(KestrelFoursTest, OfferedOnlyToTheNamedScorerAndStoppedByZero) {
  event().Scorer = "Kay Smith";
  EXPECT_FALSE(ShowsKestrelFours(program().settings, event()));
  // The setting matches the event's scorer regardless of case.
  program().settings.Set("TS", "KestrelFours", "Scorer", "kay smith");
  EXPECT_TRUE(ShowsKestrelFours(program().settings, event()));

  NamesGrid grid;
  grid.teams.resize(2);
  // Typing 0 as the event number ends the import, which then returns false.
  dialogs().QueueText("0");
  EXPECT_FALSE(KestrelFours(program(), grid));
  EXPECT_EQ(dialogs().LastShown(), "Import Winning Team from event number:");
}

}  // namespace
}  // namespace pontaro
