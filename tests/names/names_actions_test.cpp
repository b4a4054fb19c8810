// The names screen's operations on its working grid: where cells sit and where Enter
// goes, the printed player list, adding visitors and updating one player.
#include <gtest/gtest.h>

#include <algorithm>

#include "members/member_file.h"
#include "names/names_actions.h"
#include "names/names_fixture.h"

namespace pontaro {
namespace {

// Checks the names screen's grid helpers: mapping cells to team seats and back, moving on Enter,
// building the printed player list, and the two database writes, AddVisitors and UpdateCellPlayer.
// TwoTeams fills event 1 and builds the working grid through FillNamesGrid, which keeps each
// player's stored entry beside the name shown. The writes ask their questions through the scripted
// dialogs and pass each player to a PlayerSearch callback, whose returned record changes the grid.
class NamesActionsTest : public testing::NamesTest {
 protected:
  // Two teams; team 1: "Ann Able" (typed as her number), "Zoe Zed" (a visitor) and
  // "Bob Baker" (a known non-member).
  NamesGrid TwoTeams(NameLookup& lookup) {
    event().Teams = 2;
    event().PlayerNames(1, 1) = "12345";
    event().PlayerNames(1, 2) = "Zoe Zed";
    event().PlayerNames(1, 3) = "Bob Baker";
    return FillNamesGrid(lookup, event());
  }

  // Reads a player record by id from the player file, and the record must exist.
  MemberRecord Member(int id) {
    MemberRecord record;
    record.PlayerID = id;
    EXPECT_TRUE(GetMember(program().paths.members_file, record));
    return record;
  }
};

TEST_F(NamesActionsTest, CellsAndEnterFollowTheGridLayout) {
  NamesGrid grid;
  grid.max_players = 8;  // two rows per team
  grid.teams.resize(2);
  // Row 0 and rows past the last team map to team 0. Each team's first row has its name in column
  // 1, and players sit four to a row in columns 2 to 5. For example, row 4 column 3 is team 2's
  // second row and second player column, which is position 4 + 2 = 6.
  const struct {
    int row, column, team, position;
    bool team_name;
  } places[] = {
      {1, 2, 1, 1, false}, {1, 5, 1, 4, false}, {2, 2, 1, 5, false}, {2, 5, 1, 8, false},
      {3, 1, 2, 0, true},  {4, 1, 2, 0, false}, {4, 3, 2, 6, false}, {0, 2, 0, 0, false},
      {5, 2, 0, 0, false}, {1, 0, 1, 0, false},
  };
  for (const auto& p : places) {
    const NamesCellPlace place = PlaceOfCell(grid, p.row, p.column);
    EXPECT_EQ(place.team, p.team) << p.row << "," << p.column;
    EXPECT_EQ(place.position, p.position) << p.row << "," << p.column;
    EXPECT_EQ(place.team_name, p.team_name) << p.row << "," << p.column;
  }
  // RowOfPlayer inverts the mapping: position 0 gives team 2's first row, 3, and position 8 its
  // second row, 4.
  EXPECT_EQ(RowOfPlayer(grid, 2, 0), 3);
  EXPECT_EQ(RowOfPlayer(grid, 2, 8), 4);

  // Enter: the next player column, then the next row's N, wrapping to row 1.
  const struct {
    int row, column, next_row, next_column;
  } moves[] = {{1, 1, 1, 2}, {1, 2, 1, 3}, {1, 5, 2, 2}, {4, 5, 1, 2}, {3, 0, 3, 2}};
  // With 5 as the first argument, column 5 of row 4 wraps to row 1, and column 0 moves straight to
  // column 2.
  for (const auto& m : moves) {
    EXPECT_EQ(NextNamesCell(5, m.row, m.column), std::make_pair(m.next_row, m.next_column))
        << m.row << "," << m.column;
  }
}

TEST_F(NamesActionsTest, PlayerListShowsDatabaseDetailsAndSortsBySurname) {
  program().nbo = "TAV";
  NameLookup lookup(program());
  NamesGrid grid = TwoTeams(lookup);
  // The last argument chooses surname order. Unsorted, rows follow the seats and are labelled by
  // team number and direction N, S, E, W.
  GridModel list = PlayerListGrid(program(), lookup, grid, false);
  ASSERT_EQ(list.Rows(), 2 + 8);  // title, headings, four seats per team
  EXPECT_EQ(list.Text(0, 0), "Player List");
  // The number column's heading takes the NBO's name.
  EXPECT_EQ(list.Text(1, 5), "TAVNo");
  // Database players show their details, a visitor only a name split into first name and surname,
  // and an empty seat nothing.
  const std::vector<std::vector<std::string>> rows = {
      {"1N", "Ann", "Able", "Unranked", "A", "12345", "", "", "0"},
      {"1S", "Zoe", "Zed", "", "", "", "", "", ""},
      {"1E", "Bob", "Baker", "Unranked", "A", "", "", "", "0"},
      {"1W", "", "", "", "", "", "", "", ""},
  };
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 9; ++c) {
      EXPECT_EQ(list.Text(2 + r, c), rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
          << r << "," << c;
    }
  }
  EXPECT_EQ(list.Text(6, 0), "2N");

  // Sorted, the rows with surnames come in surname order. Empty seats are left out of the check.
  GridModel sorted = PlayerListGrid(program(), lookup, grid, true);
  std::vector<std::string> surnames;
  for (int r = 2; r < sorted.Rows(); ++r) {
    if (!sorted.Text(r, 2).empty()) surnames.push_back(sorted.Text(r, 2));
  }
  EXPECT_EQ(surnames, (std::vector<std::string>{"Able", "Baker", "Zed"}));
}

TEST_F(NamesActionsTest, AddVisitorsAddsOnlyPlayersTheDatabaseLacks) {
  NameLookup lookup(program());
  NamesGrid grid = TwoTeams(lookup);
  grid.Team(2).cells[0] = "Yan Yu";
  std::vector<int> searched;
  // The search receives each added player's record number. For record 4 it acts as a user choosing
  // a national entry: it saves a new first name and number and returns the record.
  const PlayerSearch search = [&](int id, bool&) -> std::optional<MemberRecord> {
    searched.push_back(id);
    if (id != 4) return std::nullopt;
    MemberRecord chosen = Member(id);
    chosen.FirstName = "Yannick";
    chosen.NBONumber = "4444";
    SaveMember(program().paths.members_file, chosen);
    return chosen;
  };
  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueAnswer(Answer::Yes);  // search the national list
  EXPECT_TRUE(AddVisitors(program(), lookup, grid, search));
  EXPECT_EQ(dialogs().Shown().front(),
            "Add Visitors (marked in yellow) to Player Database?\n(Visitors entered by TAV number "
            "would have been automatically added)");
  EXPECT_EQ(dialogs().Shown()[1], "Search TAV Database to include TAV number and details?");
  EXPECT_EQ(dialogs().LastShown(), "Update complete");
  // Zoe Zed and Yan Yu become records 3 and 4 and each is searched. Bob Baker is already known and
  // is not added.
  EXPECT_EQ(searched, (std::vector<int>{3, 4}));
  EXPECT_EQ(MemberRecordCount(program().paths.members_file), 4);
  EXPECT_EQ(Member(3).Surname, "Zed");
  // Added visitors are marked as non-members.
  EXPECT_EQ(Member(3).ClubMember, "N");
  // The chosen entry shows by name and is stored by number.
  EXPECT_EQ(grid.Team(2).cells[0], "Yannick Yu");
  EXPECT_EQ(grid.Team(2).stored[0], "4444");
  EXPECT_EQ(ColourOf(lookup, grid.Team(1).cells[1]), NameColour::NonMember);

  // Run again, nothing is left to add; a Cancel on the search question stops at once.
  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueAnswer(Answer::No);
  EXPECT_TRUE(AddVisitors(program(), lookup, grid, search));
  EXPECT_EQ(MemberRecordCount(program().paths.members_file), 4);
  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(AddVisitors(program(), lookup, grid, search));
}

TEST_F(NamesActionsTest, UpdatePlayerNeedsOneNamedPlayer) {
  // Two identical records, 3 and 4, make this name ambiguous.
  Add("Dee", "Dup", "", "", "Y");
  Add("Dee", "Dup", "", "", "Y");
  NameLookup lookup(program());
  NamesGrid grid = TwoTeams(lookup);
  // cells is indexed from 0 while UpdateCellPlayer takes a position from 1, so this cell is
  // position 5.
  grid.Team(1).cells[4] = "dee  dup";
  int searched = 0;
  const PlayerSearch search = [&](int id, bool&) -> std::optional<MemberRecord> {
    searched = id;
    return std::nullopt;
  };
  // Position 4 is an empty seat.
  EXPECT_FALSE(UpdateCellPlayer(program(), lookup, grid, 1, 4, search));
  EXPECT_EQ(dialogs().LastShown(), "Please supply Name");
  EXPECT_FALSE(UpdateCellPlayer(program(), lookup, grid, 1, 5, search));
  EXPECT_EQ(dialogs().LastShown(),
            "You must manually update the name dee  dup in the Player Database as there are "
            "multiple entries!");
  // A known player is searched for as he is; a visitor is added first.
  EXPECT_TRUE(UpdateCellPlayer(program(), lookup, grid, 1, 3, search));
  EXPECT_EQ(searched, 2);
  EXPECT_TRUE(UpdateCellPlayer(program(), lookup, grid, 1, 2, search));
  // Zoe Zed becomes record 5, after the two duplicates, before she is searched.
  EXPECT_EQ(searched, 5);
  EXPECT_EQ(dialogs().LastShown(), "Update complete");
}

TEST_F(NamesActionsTest, UpdatePlayerWithoutTheNationalListSaysSoAndChangesNothing) {
  std::filesystem::remove(program().paths.member_list_download);
  NameLookup lookup(program());
  NamesGrid grid = TwoTeams(lookup);
  // Keeps a copy of team 1 to show the grid is left as it was.
  const TeamNames before = grid.Team(1);
  bool searched = false;
  const PlayerSearch search = [&](int, bool&) -> std::optional<MemberRecord> {
    searched = true;
    return std::nullopt;
  };
  for (const int position : {2, 3}) {  // a visitor, then a known player
    // Without the national list file, each update stops before any search, for a visitor and a
    // known player alike.
    EXPECT_FALSE(UpdateCellPlayer(program(), lookup, grid, 1, position, search));
    EXPECT_EQ(dialogs().LastShown(), "Unable to download latest NBO Numbers List");
  }
  EXPECT_FALSE(searched);
  EXPECT_EQ(MemberRecordCount(program().paths.members_file), 2);
  EXPECT_EQ(grid.Team(1).cells, before.cells);
  EXPECT_EQ(grid.Team(1).stored, before.stored);
}

TEST_F(NamesActionsTest, AddVisitorsWithoutTheNationalListSaysSoOnceAndAddsThem) {
  std::filesystem::remove(program().paths.member_list_download);
  NameLookup lookup(program());
  NamesGrid grid = TwoTeams(lookup);
  grid.Team(2).cells[0] = "Yan Yu";
  int searches = 0;
  const PlayerSearch search = [&](int, bool&) -> std::optional<MemberRecord> {
    ++searches;
    return std::nullopt;
  };
  dialogs().QueueAnswer(Answer::Yes);
  dialogs().QueueAnswer(Answer::Yes);  // search the national list
  EXPECT_TRUE(AddVisitors(program(), lookup, grid, search));
  // The missing list skips every search, but both visitors are still added, taking the count from
  // 2 to 4.
  EXPECT_EQ(searches, 0);
  // The missing-list message is shown once for the whole run, not once per visitor.
  EXPECT_EQ(std::count(dialogs().Shown().begin(), dialogs().Shown().end(),
                       "Unable to download latest NBO Numbers List"),
            1);
  EXPECT_EQ(dialogs().LastShown(), "Update complete");
  EXPECT_EQ(MemberRecordCount(program().paths.members_file), 4);
}

}  // namespace
}  // namespace pontaro
