// The names grid: storing entries, duplicates, CSV import, mirror sections and the
// combined lists for reports.
#include <gtest/gtest.h>

#include "names/combined_names.h"
#include "names/names_fixture.h"
#include "names/names_grid.h"

namespace pontaro {
namespace {

// Adds to the shared names fixture a helper that writes an import file; the fixture's event gives
// a grid of six teams with four player cells each, as the first two tests assert.
class NamesGridTest : public testing::NamesTest {
 protected:
  // A CSV file of n pairs "Firstk,Surnamek", one pair a line.
  std::string CsvOfPairs(int n) {
    std::string text;
    for (int k = 1; k <= n; ++k) {
      // Each line ends in CR LF, so for n = 2 the text is
      // "First1,Surname1\r\nFirst2,Surname2\r\n"; the import test expects cells such as "First1
      // Surname1" with no carriage return left in them.
      text += "First" + std::to_string(k) + ",Surname" + std::to_string(k) + "\r\n";
    }
    const auto path = program().paths.program_folder / "in" / "names.csv";
    // The in subfolder is made first so that the write has a folder to land in.
    std::filesystem::create_directories(path.parent_path());
    testing::WriteFileBytes(path, text);
    return path.string();
  }
};

TEST_F(NamesGridTest, AStoredNumberShowsAsTheNameAndStaysANumber) {
  // Player 1 is stored as a number and player 2 in lower case; the grid shows them through the
  // lookup as "Ann Able" and "Bob Baker", but storing keeps whichever form was not edited.
  event().PlayerNames(1, 1) = "12345";
  event().PlayerNames(1, 2) = "bob baker";
  event().PlayerNames(1, 3) = "Old Name";
  NameLookup lookup(program());
  NamesGrid grid = FillNamesGrid(lookup, event());
  ASSERT_EQ(grid.teams.size(), 6u);
  EXPECT_EQ(grid.Team(1).cells[0], "Ann Able");
  EXPECT_EQ(grid.Team(1).cells[1], "Bob Baker");

  // The padding checks that storing trims team names and cells: "  Ablers " is stored as "Ablers"
  // and " New Name " as "New Name".
  grid.Team(1).name = "  Ablers ";
  grid.Team(1).cells[2] = " New Name ";
  EnterPlayer(lookup, grid, 2, 4, "555");     // national number: stored as the number
  EnterPlayer(lookup, grid, 2, 3, "ann MC");  // a name: stored as shown
  // StoreNames writes the grid back into the event that the checks below read.
  StoreNames(lookup, grid, event());

  EXPECT_EQ(event().TeamNames(1), "Ablers");
  EXPECT_EQ(event().PlayerNames(1, 1), "12345");
  EXPECT_EQ(event().PlayerNames(1, 2), "bob baker");  // unedited: kept as stored
  EXPECT_EQ(event().PlayerNames(1, 3), "New Name");
  EXPECT_EQ(event().PlayerNames(2, 4), "555");
  // A typed name gets a capital at the start of each word and lower case after it, so "ann MC"
  // becomes "Ann Mc".
  EXPECT_EQ(event().PlayerNames(2, 3), "Ann Mc");
}

TEST_F(NamesGridTest, MaxPlayersSetsRowsAndKeepsEntries) {
  event().PlayerNames(3, 6) = "12345";
  NameLookup lookup(program());
  NamesGrid grid = FillNamesGrid(lookup, event());
  // Rows follow the player limit: 4 players fit one row per team, 6 take two and 12 take three, as
  // the checks below show.
  EXPECT_EQ(grid.max_players, 4);
  EXPECT_EQ(grid.RowsPerTeam(), 1);
  grid.Team(3).cells[0] = "Cy Cole";

  // SetMaxPlayers writes the limit into the event and rebuilds the grid, keeping the unsaved "Cy
  // Cole"; player 6 of team 3, stored as "12345", now falls inside the grid and shows as "Ann
  // Able" in cells[5].
  grid = SetMaxPlayers(lookup, grid, event(), 6);
  EXPECT_EQ(event().MaxPlayers, 6);
  EXPECT_EQ(grid.RowsPerTeam(), 2);
  EXPECT_EQ(grid.Team(3).cells[0], "Cy Cole");
  EXPECT_EQ(grid.Team(3).cells[5], "Ann Able");
  EXPECT_EQ(SetMaxPlayers(lookup, grid, event(), 12).RowsPerTeam(), 3);
  // A limit above 12 is capped: asking for 40 gives 12.
  EXPECT_EQ(SetMaxPlayers(lookup, grid, event(), 40).max_players, 12);
}

TEST_F(NamesGridTest, WarnsOfTheFirstDuplicatedName) {
  NameLookup lookup(program());
  NamesGrid grid = FillNamesGrid(lookup, event());
  EXPECT_FALSE(DuplicateName(grid, dialogs()));  // empty cells never clash
  EXPECT_TRUE(dialogs().Shown().empty());

  // Two clashes are planted; matching ignores case and leading spaces, so "john smith" and " John
  // Smith" clash, as do "Ann Able" and "ann able".
  grid.Team(1).cells[3] = "john smith";
  grid.Team(2).cells[1] = " John Smith";
  grid.Team(3).cells[0] = "Ann Able";
  grid.Team(4).cells[0] = "ann able";
  // Cancel makes DuplicateName report the clash as true; Ok lets it pass as false. Each call shows
  // one warning, for the first clash found.
  dialogs().QueueAnswer(Answer::Cancel);
  EXPECT_TRUE(DuplicateName(grid, dialogs()));
  dialogs().QueueAnswer(Answer::Ok);
  EXPECT_FALSE(DuplicateName(grid, dialogs()));
  // The name is shown in capitals and the team named is team 2, which holds the later copy; the
  // clash in teams 3 and 4 is never reported.
  const std::string warning = "Warning: The name JOHN SMITH (Team 2) has been duplicated ?";
  EXPECT_EQ(dialogs().Shown(), std::vector<std::string>({warning, warning}));
}

TEST_F(NamesGridTest, ImportFillsTheGridAndReportsTheOverflow) {
  NameLookup lookup(program());
  NamesGrid grid = FillNamesGrid(lookup, event());
  // Thirty pairs for a grid of 6 teams × 4 cells = 24, so six names do not fit.
  const std::string file = CsvOfPairs(30);
  // The answer accepts the opening explanation, and the queued text becomes the path the file
  // dialog returns.
  dialogs().QueueAnswer(Answer::Ok);
  dialogs().QueueText(file);
  EXPECT_EQ(ImportNames(program(), grid), 24);

  EXPECT_EQ(grid.Team(1).cells[0], "First1 Surname1");
  // Names fill each team's cells before moving on: name 24 lands in team (24 − 1) / 4 + 1 = 6,
  // cell (24 − 1) % 4 = 3.
  EXPECT_EQ(grid.Team(2).cells[0], "First5 Surname5");
  EXPECT_EQ(grid.Team(6).cells[3], "First24 Surname24");
  // In order: the explanation, the file dialog's filter, the overflow warning with the full count
  // of 30, then the count imported.
  EXPECT_EQ(dialogs().Shown(),
            std::vector<std::string>(
                {"Import Player Names from a CSV (comma separated values) file.\n\n"
                 "The file should contain 'First Name, Surname' entries separated by newlines or "
                 "commas.",
                 "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*",
                 "Too many Names (30) supplied in csv file?", "24 names have been imported"}));
  // The chosen file's folder is saved under TS/Names/InitDir for the next import.
  EXPECT_EQ(program().settings.Get("TS", "Names", "InitDir"),
            std::filesystem::path(file).parent_path().string());
}

TEST_F(NamesGridTest, ImportReadsQuotedFieldsAcrossLinesAndStopsQuietly) {
  NameLookup lookup(program());
  NamesGrid grid = FillNamesGrid(lookup, event());
  const auto path = program().paths.program_folder / "mixed.csv";
  // A quoted field keeps its comma ("Able, Jr"), the blank line is skipped, a space after a comma
  // is dropped and a pair may span a line end, so Cy pairs with Cole; the last name, Di, has no
  // surname and stands alone.
  testing::WriteFileBytes(path, "\"Ann\",\"Able, Jr\"\n\nBob, Baker,Cy,\nCole\nDi");
  dialogs().QueueAnswer(Answer::Ok);
  dialogs().QueueText(path.string());
  EXPECT_EQ(ImportNames(program(), grid), 4);
  EXPECT_EQ(grid.Team(1).cells[0], "Ann Able, Jr");
  EXPECT_EQ(grid.Team(1).cells[1], "Bob Baker");
  EXPECT_EQ(grid.Team(1).cells[2], "Cy Cole");
  EXPECT_EQ(grid.Team(1).cells[3], "Di");
  EXPECT_EQ(dialogs().LastShown(), "4 names have been imported");

  // Cancelled at the question or at the file dialog: nothing changes, nothing shown.
  dialogs().ClearShown();
  dialogs().QueueAnswer(Answer::Cancel);
  // Cancel at the opening question returns -1 before any file dialog.
  EXPECT_EQ(ImportNames(program(), grid), -1);
  dialogs().QueueAnswer(Answer::Ok);
  dialogs().QueueText("");
  // An empty path from the file dialog also returns -1 with no count message: the three texts
  // shown are the explanation twice and the filter once.
  EXPECT_EQ(ImportNames(program(), grid), -1);
  EXPECT_EQ(dialogs().Shown().size(), 3u);

  // A file that cannot be read reports the error and still the count.
  dialogs().ClearShown();
  dialogs().QueueAnswer(Answer::Ok);
  dialogs().QueueText((program().paths.program_folder / "gone.csv").string());
  // An unreadable file returns 0, not -1: the error text names ImportNames_Click and the count
  // message still follows.
  EXPECT_EQ(ImportNames(program(), grid), 0);
  ASSERT_EQ(dialogs().Shown().size(), 4u);
  EXPECT_NE(dialogs().Shown()[2].find("ImportNames_Click"), std::string::npos);
  EXPECT_EQ(dialogs().Shown()[3], "0 names have been imported");
}

TEST_F(NamesGridTest, TeamNamesFromFirstPlayersAndClearing) {
  NameLookup lookup(program());
  NamesGrid grid = FillNamesGrid(lookup, event());
  grid.Team(2).cells[0] = "Ann Able";
  grid.Team(2).cells[1] = "Bob Baker";
  dialogs().QueueAnswer(Answer::No);
  EXPECT_FALSE(SetTeamNames(grid, dialogs()));
  EXPECT_EQ(grid.Team(2).name, "");
  dialogs().QueueAnswer(Answer::Yes);
  EXPECT_TRUE(SetTeamNames(grid, dialogs()));
  // Yes names team 2 after its first player's cell, "Ann Able", not the second.
  EXPECT_EQ(grid.Team(2).name, "Ann Able");

  dialogs().QueueAnswer(Answer::Yes);
  // Clearing wipes team names as well as player cells; its confirmation question is the last text
  // shown.
  EXPECT_TRUE(ClearNames(grid, dialogs()));
  EXPECT_EQ(grid.Team(2).name, "");
  EXPECT_EQ(grid.Team(2).cells[1], "");
  EXPECT_EQ(dialogs().Shown().back(), "Pls confirm you want to clear all the Displayed Names?");
}

// Event 10 combines sections 11 and 12 (two teams each); with sessions, 12 is session 2.
class CombinedEventTest : public testing::NamesTest {
 protected:
  // Event 10 becomes a multi-section control naming 11 and 12 as its parts, each with two teams in
  // session 1, and is then made the current event.
  CombinedEventTest() {
    EventStore& store = program().store;
    EventRecord& control = store.Events(10);
    control.SlotNumber = 10;
    control.EventKind = kKindMultiSection;
    control.ComponentCount = 2;
    control.Components(1) = 11;
    control.Components(2) = 12;
    for (const int n : {11, 12}) {
      store.Events(n).SlotNumber = static_cast<int16_t>(n);
      store.Events(n).Teams = 2;
      store.Events(n).Session = 1;
    }
    store.SetCurrentEvent(10);
  }
  // Returns a reference into the store, so edits through it change what CombineNames and
  // StoreSectionNames read.
  EventRecord& section(int n) { return program().store.Events(n); }
};

TEST_F(CombinedEventTest, CombinesSectionsForReports) {
  section(11).TeamNames(2) = "Bees  ";
  section(12).TeamNames(1) = "Cats";
  // The stored entry holds a NUL byte and a trailing space; the combined entry is the cleaned
  // "12345" and its name comes from the lookup.
  section(12).PlayerNames(1, 1) = std::string("123", 3) + '\0' + "45 ";
  section(12).PlayerNames(1, 12) = "jim hara";
  NameLookup lookup(program());
  const CombinedNames names = CombineNames(program().store, 10, lookup);
  // Teams are numbered straight through the sections: section 11 gives teams 1 and 2, and section
  // 12's team 1 becomes team 3, four in all.
  ASSERT_EQ(names.Count(), 4);
  EXPECT_EQ(names.Team(2).name, "Bees");
  EXPECT_EQ(names.Team(3).name, "Cats");
  EXPECT_EQ(names.Team(3).players[0].entry, "12345");
  EXPECT_EQ(names.Team(3).players[0].name, "Ann Able");
  // Player 12 is kept too, in players[11]; entry keeps the stored text while name is capitalised.
  EXPECT_EQ(names.Team(3).players[11].entry, "jim hara");
  EXPECT_EQ(names.Team(3).players[11].name, "Jim Hara");

  // A multi-session event reports the names of session 1 only.
  section(10).EventKind = kKindMultiSession;
  section(12).Session = 2;
  // With section 12 moved to session 2, only section 11's two teams remain.
  EXPECT_EQ(CombineNames(program().store, 10, lookup).Count(), 2);
}

TEST_F(CombinedEventTest, TeamOfEightCopiesTheFirstSectionToItsMirror) {
  section(10).TeamOf8 = kTrue;
  section(12).PlayerNames(2, 12) = "Old";
  NameLookup lookup(program());
  NamesGrid grid = FillNamesGrid(lookup, section(11));
  grid.Team(1).name = "Aces";
  grid.Team(2).cells[0] = "Ann Able";
  section(11).PlayerNames(2, 12) = "Reserve";  // beyond the grid: copied as stored

  // Storing the mirror itself copies nothing back.
  NamesGrid mirror = FillNamesGrid(lookup, section(12));
  mirror.Team(1).name = "Mirror";
  StoreSectionNames(program(), lookup, mirror, 12);
  EXPECT_EQ(section(11).TeamNames(1), "");

  // With team-of-8 on, storing section 11 copies its team names, the grid's cells and its stored
  // entries beyond the grid into section 12, overwriting "Old".
  StoreSectionNames(program(), lookup, grid, 11);
  EXPECT_EQ(section(12).TeamNames(1), "Aces");
  EXPECT_EQ(section(12).PlayerNames(2, 1), "Ann Able");
  EXPECT_EQ(section(12).PlayerNames(2, 12), "Reserve");

  // Without team-of-8 scoring the sections stay apart.
  section(10).TeamOf8 = kFalse;
  grid.Team(1).name = "Kings";
  // With the flag off, "Kings" reaches section 11 only.
  StoreSectionNames(program(), lookup, grid, 11);
  EXPECT_EQ(section(12).TeamNames(1), "Aces");
}

}  // namespace
}  // namespace pontaro
