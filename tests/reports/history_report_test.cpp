// The history reports: where each pair sat round by round, how each team ranked
// session by session, and "Find Player".
#include "reports/history_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "names/combined_names.h"
#include "names/name_lookup.h"
#include "reports/move_history.h"
#include "reports/rank_history.h"
#include "reports/report_numbers.h"
#include "reports/round_pairs.h"
#include "reports/two_session_fixture.h"

namespace pontaro {
namespace {

// Splits on CRLF; any text after the last CRLF is dropped, so only whole lines are compared.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// The next search starts one past the previous hit, so overlapping matches are counted too.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

class MoveHistory : public testing::TotalsFixture {
 protected:
  // Builds the combined names and round tables for the current event and prints one team's move
  // history as text.
  std::string Text(int team) {
    NameLookup lookup(program());
    const CombinedNames names = CombineNames(store(), store().CurrentEvent(), lookup);
    const RoundTables rounds = SetArrayPair(store(), store().CurrentEvent());
    std::ostringstream out;
    ReportWriter writer(out, ReportLayout::Text);
    const EventRecord& event = store().Events(store().CurrentEvent());
    PrintHistoryMove(event, rounds, names, writer, team, event.Teams);
    return out.str();
  }
};

// Four teams, three rounds; table 2 has no boards in round 2, so its two pairs sit out.
TEST_F(MoveHistory, ARoundSatOutShowsBlanksUnderItsNumber) {
  EventRecord& section = Played(1, 4, 12);
  section.SectionName = "A";
  store().SetCurrentEvent(1);
  const int ns_team = section.Movement(2, 2, 1);
  // Zeroing this entry leaves table 2 with no boards in round 2, so the pairs sitting there have
  // nothing under R2.
  section.Movement(2, 2, 3) = 0;

  const std::vector<std::string> lines = Lines(Text(ns_team));
  const auto row = [&](const std::string& heading) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.rfind(heading, 0) == 0;
    });
    return found == lines.end() ? std::string() : *found;
  };
  // Row labels take the first 18 characters, then each round gets 6, so R1 to R3 fill 18 more.
  EXPECT_EQ(row("    Round  ").substr(18), "    R1    R2    R3");
  for (const char* blank_row : {"    NS v Team", "    Table", "    Set"}) {
    SCOPED_TRACE(blank_row);
    const std::string line = row(blank_row);
    // The line is 18 label characters plus three 6-character rounds; R2, characters 24 to 29, must
    // be blank while R1 and R3 are filled.
    ASSERT_EQ(line.size(), 18u + 18u);
    EXPECT_NE(line.substr(18, 6), std::string(6, ' '));
    EXPECT_EQ(line.substr(24, 6), std::string(6, ' '));
    EXPECT_NE(line.substr(30, 6), std::string(6, ' '));
  }
  // The team line holds TEAM, the number left-aligned in 3 columns, then 25 blanks.
  EXPECT_EQ(lines[2],
            "    TEAM " + LeftIn(std::to_string(ns_team), 3) + "  " + std::string(23, ' '));
  EXPECT_EQ(lines[3], "    A Section");
}

// Later sessions are placed through the links: without them they have no rounds.
TEST_F(MoveHistory, UnlinkedSessionsShowOnlyTheFirstSessionsRounds) {
  MultiSession({{1, 4}, {2, 4}});
  Played(1, 4, 12);
  Played(2, 4, 12, 2);
  const auto rounds_of_session = [&](const std::string& text, int s) {
    const std::vector<std::string> lines = Lines(text);
    auto at = std::find(lines.begin(), lines.end(), "Session " + std::to_string(s));
    at = std::find_if(at, lines.end(),
                      [](const std::string& line) { return line.rfind("    Round", 0) == 0; });
    // Gives "none" when the session has no Round line, and the text after its 18-character label
    // otherwise, which is empty when no rounds are listed.
    return at == lines.end() ? std::string("none") : at->substr(18);
  };
  const std::string unlinked = Text(1);
  EXPECT_EQ(rounds_of_session(unlinked, 1), "    R1    R2    R3");
  EXPECT_EQ(rounds_of_session(unlinked, 2), "");
  // The whole report too: ranks, moves, adjustments and the links' warning.
  const std::filesystem::path file = test_.folder.path() / "TeamHistory.txt";
  // The full report must also leave session 2 without rounds and warn that the links are
  // incomplete.
  ReportHistory(program(), Scope(), file, ReportLayout::Text);
  const std::string report = testing::ReadFileBytes(file);
  EXPECT_EQ(rounds_of_session(report, 2), "");
  EXPECT_NE(report.find("Warning: Multisession Event is NOT fully linked"), std::string::npos);

  // Once the sessions are linked, session 2 gets its three rounds.
  SamePositions(1, 4);
  EXPECT_EQ(rounds_of_session(Text(1), 2), "    R1    R2    R3");
}

class RankHistoryReport : public testing::TwoSessionEvent {
 protected:
  std::string Text(int team) {
    NameLookup lookup(program());
    const CombinedNames names = CombineNames(store(), store().CurrentEvent(), lookup);
    const RankHistory history = GetRankHistory(program(), Scope());
    std::ostringstream out;
    ReportWriter writer(out, ReportLayout::Text);
    PrintHistoryRank(program(), history, names, lookup, writer, team);
    return out.str();
  }
};

// Session ranks from the figures worked out in the fixture.
TEST_F(RankHistoryReport, RanksEachSessionAndOverall) {
  // Team 3 of event 2 is team 7 overall, so these fill the CATY and STRL columns of team 7's row.
  store().Events(2).TeamCategory(3) = "BC";
  store().Events(2).TeamStratLevel(3) = "B";
  const std::vector<std::string> lines = Lines(Text(7));
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], "RANK HISTORY");
  EXPECT_EQ(lines[2], "TEAM NAME" + std::string(19, ' ') + "NBO-No    S1   S2   RANK CATY STRL");
  // Team 7: fifth in session 1 (team 8's carry-forward counts in every ranking), second
  // in session 2, first overall.
  EXPECT_EQ(lines[4], "    7" + LeftIn("Birches ", 30) + "    5    2     1" + "  BC  " + " B   ");
  // The team's first player follows on its own line, with the number column left blank.
  EXPECT_EQ(lines[5], "     " + LeftIn("Player 7a", 22) + " " + LeftIn(" ", 10));
}

TEST_F(RankHistoryReport, MissingTeamLeavesItsSeparatorAndAnUnnamedTeamShowsItsFirstPlayer) {
  // Team 3 of session 1 is marked missing, and team 1 of session 2, team 5 overall, loses its
  // name, so its row falls back to Player 5a.
  store().Events(1).TeamMissing(3) = 99;
  store().Events(2).TeamNames(1) = "";
  // Team 0 gives every team's rank history, as the checks on teams 3, 4 and 5 show.
  const std::string text = Text(0);
  EXPECT_EQ(text.find("Ashes"), std::string::npos);
  EXPECT_EQ(text.find("Player 3a"), std::string::npos);
  // Team 2's players, its separator, team 3's separator, then team 4.
  EXPECT_NE(text.find("\r\n\r\n\r\n    4Pines"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n    5" + LeftIn("Player 5a ", 30)), std::string::npos) << text;
}

// Team 4 is position 2 of section B in session 2, where it got its adjustment of 3.
TEST_F(RankHistoryReport, ReportHoldsRanksMovesAdjustmentsAndLinksInThatOrder) {
  const std::filesystem::path file = test_.folder.path() / "TeamHistory.txt";
  ReportHistory(program(), Scope(), file, ReportLayout::Text);
  const std::string text = testing::ReadFileBytes(file);
  const std::size_t ranks = text.find("RANK HISTORY\r\n");
  // The empty line before MOVE HISTORY and before ADJUSTMENTS is part of each search, so every
  // block must start after a blank line.
  const std::size_t moves = text.find("\r\n\r\nMOVE HISTORY\r\n");
  const std::size_t adjustments = text.find("\r\n\r\nADJUSTMENTS\r\n");
  const std::size_t links = text.find("MULTISESSION LINKS");
  EXPECT_LT(ranks, moves);
  EXPECT_LT(moves, adjustments);
  EXPECT_LT(adjustments, links);
  // This check is needed because a missing links heading gives npos, which would still pass the
  // ordering checks above.
  EXPECT_NE(links, std::string::npos) << text;
  // Team 4's adjustment row: position 2, session 2, section B, adjustment 3, named by its first
  // player.
  EXPECT_NE(text.find("\r\n   2          2  B           3       Player 4a"), std::string::npos)
      << text;
}

class FindPlayerTest : public testing::TwoSessionEvent {
 protected:
  void SetUp() override {
    TwoSessionEvent::SetUp();
    // FindPlayer writes Player.txt into the reports folder, here the test's temporary folder.
    program().paths.reports_folder = test_.folder.path();
  }
};

TEST_F(FindPlayerTest, WritesEveryMatchingTeamInTeamOrder) {
  store().Events(2).PlayerNames(3, 3) = "Al Smithson";  // team 7
  store().Events(1).PlayerNames(1, 3) = "Jo SMITH";     // team 1
  // Matching ignores case and accepts part of a name: "smith" finds both Jo SMITH and Al Smithson.
  const std::optional<std::filesystem::path> file = FindPlayer(program(), Scope(), "smith");
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(*file, test_.folder.path() / "Player.txt");
  const std::string text = testing::ReadFileBytes(*file);
  // Each team: its move history over both sessions, then its rank history.
  EXPECT_EQ(Count(text, "MOVE HISTORY"), 4u);
  EXPECT_EQ(Count(text, "RANK HISTORY"), 2u);
  const std::size_t team_1 = text.find("    TEAM 1    OAKS");
  const std::size_t rank_1 = text.find("    1Oaks");
  const std::size_t team_7 = text.find("    TEAM 7    BIRCHES");
  const std::size_t rank_7 = text.find("    7Birches");
  EXPECT_LT(team_1, rank_1);
  EXPECT_LT(rank_1, team_7);
  EXPECT_LT(team_7, rank_7);
  // Checked last because a missing team 7 rank gives npos, which would still pass the ordering
  // checks.
  EXPECT_NE(rank_7, std::string::npos);
  EXPECT_EQ(text.find("Elms"), std::string::npos);
  // A successful search shows no dialog.
  EXPECT_TRUE(test_.dialogs.Shown().empty());
}

TEST_F(FindPlayerTest, SaysWhyWhenThereIsNothingToFind) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {{"  ", "Pls specify part of/full Player Name"},
               {"Nobody", "No match with any player name"}};
  // Blank text and an unmatched name each show exactly one message, and neither run writes a file.
  for (const auto& c : cases) {
    test_.dialogs.ClearShown();
    EXPECT_FALSE(FindPlayer(program(), Scope(), c.text).has_value());
    EXPECT_EQ(test_.dialogs.Shown(), std::vector<std::string>{c.message});
  }
  EXPECT_FALSE(std::filesystem::exists(test_.folder.path() / "Player.txt"));
}

}  // namespace
}  // namespace pontaro
