/*
 * Tests the ranks, cross-table, club-print, default-page and dispatch reports end to end. Each
 * fixture fills an in-memory event through the TotalsFixture helpers, points the reports folder at
 * the test's temporary folder, and runs one report entry point: ReportRanks, ReportCrossTable,
 * ClubPrint, ReportDefault or DispatchReport. Each test then reads the written file back as raw
 * bytes and either compares it with a checked-in file or searches it for exact substrings,
 * including the "\r\n" line ends. The dispatch and pairs tests also check that a run leaves the
 * event's scoring method at IMPs and its NoVPConversion flag unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "reports/club_print.h"
#include "reports/cross_table_report.h"
#include "reports/ranks_report.h"
#include "reports/report_default.h"
#include "reports/report_run.h"
#include "reports/totals_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;

// Expected files live under the source tree, reached through a build-time macro, so the
// comparisons see byte for byte what was checked in, line ends included.
fs::path Expected(const std::string& name) {
  return fs::path(PONTARO_SOURCE_DIR) / "tests" / "data" / "reports" / name;
}

// Five teams, one board each. Teams 1 and 3 win by 12 IMPs and share first place;
// team 2 has 3 IMPs adjustment, team 4 carries 10 forward, team 5 is missing.
// Categories: 1 "A", 2 "C", 3 "AB", 4 none.
class ResultsReports : public testing::TotalsFixture {
 protected:
  // Every field set here shows up in the checked-in outputs, so changing a name, header, version
  // or date changes the expected files as well.
  void SetUp() override {
    EventRecord& event = Section(1, 5);
    event.SectionName = "A";
    event.ScoringMethod = MethodCode(ScoringMethod::Imps);
    event.NoVPConversion = kTrue;
    event.UseTeamNames = kTrue;
    event.Director = "Dee Rector";
    event.Scorer = "Sam Corer";
    event.EventDate = "07/03/2024";
    const char* names[] = {"North Stars", "Second Wind", "Third Rail", "Fourth Estate",
                           "Fifth Gear"};
    for (int t = 1; t <= 5; ++t) event.TeamNames(t) = names[t - 1];
    const char* players[] = {"Ann Able", "Bob Baker", "Cy Cole", "Di Dane", "Eve East"};
    for (int p = 1; p <= 5; ++p) event.PlayerNames(1, p) = players[p - 1];
    event.PlayerNames(3, 1) = "Ed Evans";
    event.PlayerNames(3, 2) = "Flo Ford";
    event.TeamAdjust(2) = 3;
    event.TeamCarry(4) = 10;
    // Team 5 gets no match below, and this flag is what keeps it out of the ranks instead of it
    // appearing with no boards.
    event.TeamMissing(5) = 1;
    // Categories are stored padded to four characters; the filter test later asks for "ab" in
    // lower case and still matches team 3's "AB  ".
    event.TeamCategory(1) = "A   ";
    event.TeamCategory(2) = "C   ";
    event.TeamCategory(3) = "AB  ";
    store().SetCurrentEvent(1);
    // Both matches score 620 against -100, a 720 swing, which the fixture comment gives as 12 IMPs
    // each for teams 1 and 3.
    Match(1, 1, 1, 2, 620, -100);
    Match(1, 1, 3, 4, 620, -100);
    program().report_header = "Pontaro Club Teams Night";
    program().version = "1.0.0";
    // Dispatch names its files inside this folder, which is what lets the refusal test check that
    // the folder stays empty.
    program().paths.reports_folder = test_.folder.path();
  }

  fs::path Out(const std::string& name) { return test_.folder.path() / name; }

  // Every call writes to the same ranks.out and reads it back straight away, so each test looks
  // only at the result of its latest run; an empty filter means no category filter.
  std::string Ranks(ReportLayout layout, RanksOptions options = {}, std::string filter = "") {
    RanksRequest request;
    request.scope = Scope();
    request.file = Out("ranks.out");
    request.layout = layout;
    request.options = options;
    request.filter = std::move(filter);
    ReportRanks(program(), request);
    return ReadFileBytes(request.file);
  }
};

TEST_F(ResultsReports, RanksTextShowsTiesAdjustmentsCarryForwardAndLeavesMissingTeamOut) {
  EXPECT_EQ(Ranks(ReportLayout::Text), ReadFileBytes(Expected("ranks.txt")));
}

TEST_F(ResultsReports, RanksWebTableWithCategoryFilterAndWinsDraws) {
  RanksOptions options;
  options.wins_draws = true;
  EXPECT_EQ(Ranks(ReportLayout::HtmlTable, options, "ab"),
            ReadFileBytes(Expected("ranks_filter_ab.htm")));
}

TEST_F(ResultsReports, ExcludedAdjustmentsLeaveTheAdjColumnOutAndRankOnTheRest) {
  RanksOptions options;
  options.exclude_adjusts = true;
  const std::string text = Ranks(ReportLayout::Text, options);
  EXPECT_EQ(text.find("   Adj"), std::string::npos);
  // Team 2 now stands on -12 without its 3: below team 4's -12 + 10 still, rank 4.
  EXPECT_NE(text.find("   4    2 C    Second Wind"), std::string::npos);
  // Team 2's row now shows -12 as both its score and its total, then one board, with no adjustment
  // column in between.
  EXPECT_NE(text.find("    -12           -12   1"), std::string::npos);
}

TEST_F(ResultsReports, OptionColumnsAndCsvNames) {
  RanksOptions options;
  options.team_match_scores = true;
  options.imp_quotient = true;
  options.current_match = true;
  options.team_names_only = true;
  const std::string text = Ranks(ReportLayout::Text, options);
  // Opponents in rank order 1, 3, 4, 2: team 1 met only team 2.
  EXPECT_NE(text.find(" Bds CRd Pld  1 T 3 T 4 T 2 T ImpQuotn"), std::string::npos);
  // Team 1's row shows "--" against itself and against the teams it never met, and 12 in the
  // column for team 2, the last column in rank order.
  EXPECT_NE(text.find("=  1    1 A    North Stars                       12            12   1  --"
                      "       --  --  --  12        0\r\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Ann Able"), std::string::npos);  // team names only

  // With team names off, the CSV writes the first four players as one semicolon-joined field and
  // puts the fifth on a continuation row that starts with three empty fields.
  program().store.Events(1).UseTeamNames = kFalse;
  const std::string csv = Ranks(ReportLayout::Csv);
  EXPECT_NE(csv.find("Ann Able;Bob Baker;Cy Cole;Di Dane,"), std::string::npos) << csv;
  // The rest of the players stand in the Names column, after the category's.
  EXPECT_NE(csv.find("Rank,Team,Caty,Names,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\r\n,,,Eve East,"), std::string::npos) << csv;

  // Under the team name the players' row is one field, as the names cell is.
  program().store.Events(1).UseTeamNames = kTrue;
  const std::string named = Ranks(ReportLayout::Csv);
  EXPECT_NE(named.find("\r\n,,,Ann Able;Bob Baker;Cy Cole;Di Dane,"), std::string::npos) << named;
}

// Round 1: 1-2 and 3-4 (both played); round 2: 1-3 and 2-4, which never met. Team 5
// sits out. With both by-team and by-round asked for, the by-team columns win.
TEST_F(ResultsReports, MatchScoresByRoundShowEachRoundsOpponentsResult) {
  // Two rounds of one board each: the movement gives each table its NS team, its EW team and, in
  // the third slot, the round number r.
  EventRecord& event = store().Events(1);
  event.Rounds = 2;
  event.BoardsPerRound = 1;
  event.LowBoard = 1;
  const int seats[2][2][2] = {{{1, 2}, {3, 4}}, {{1, 3}, {2, 4}}};
  for (int r = 1; r <= 2; ++r) {
    for (int table = 1; table <= 2; ++table) {
      event.Movement(table, r, 1) = static_cast<uint8_t>(seats[r - 1][table - 1][0]);
      event.Movement(table, r, 2) = static_cast<uint8_t>(seats[r - 1][table - 1][1]);
      event.Movement(table, r, 3) = static_cast<uint8_t>(r);
    }
  }
  RanksOptions options;
  options.round_match_scores = true;
  options.team_names_only = true;
  const std::string text = Ranks(ReportLayout::Text, options);
  EXPECT_NE(text.find(" Bds  1 R 2 R\r\n"), std::string::npos) << text;
  struct Row {
    const char* team;
    const char* cells;
  };
  const Row rows[] = {{"North Stars", "   1   12  --\r\n"},
                      {"Third Rail", "   1   12  --\r\n"},
                      {"Second Wind", "   1  -12  --\r\n"},
                      {"Fourth Estate", "   1  -12  --\r\n"}};
  for (const Row& row : rows) {
    const std::size_t at = text.find(row.team);
    ASSERT_NE(at, std::string::npos) << row.team;
    // Each team's row is checked by its tail: the last cells.size() characters before the row's
    // "\r\n", that is the board count, the round 1 score, and "--" for round 2, whose pairings
    // have no result.
    EXPECT_EQ(text.substr(text.find("\r\n", at) + 2 - std::string(row.cells).size(),
                          std::string(row.cells).size()),
              row.cells)
        << row.team << "\n"
        << text;
  }

  // Asking for both column kinds keeps only the by-team ones, so no " R " heading should remain.
  options.team_match_scores = true;
  const std::string by_team = Ranks(ReportLayout::Text, options);
  EXPECT_EQ(by_team.find(" R "), std::string::npos);
  EXPECT_NE(by_team.find(" 1 T"), std::string::npos);
}

TEST_F(ResultsReports, MasterpointsWithoutScaleWarnsAndLeavesColumnsOut) {
  store().Events(1).MPScale = "No";  // the scale list's "None"
  RanksOptions options;
  options.masterpoints = true;
  const std::string text = Ranks(ReportLayout::Text, options);
  // Exactly one warning is expected; the report is still written, just without the master-point
  // columns.
  EXPECT_EQ(test_.dialogs.Shown(), std::vector<std::string>{"Warning - No MP Scale specified"});
  EXPECT_EQ(text.find("GPs"), std::string::npos);
}

TEST_F(ResultsReports, CrossTableText) {
  CrossTableRequest request;
  request.scope = Scope();
  request.file = Out("cross.out");
  request.high_session = 1;
  ReportCrossTable(program(), request);
  EXPECT_EQ(ReadFileBytes(request.file), ReadFileBytes(Expected("crosstable.txt")));
}

// Turning VP conversion on with VP scale 7 makes the cross table print the IMP table first and
// then the VP table.
TEST_F(ResultsReports, CrossTableOfVpEventHasImpTableWithoutRanksThenVpTable) {
  store().Events(1).NoVPConversion = kFalse;
  store().Events(1).VPScale = 7;
  CrossTableRequest request;
  request.scope = Scope();
  request.file = Out("cross.out");
  request.team_order = true;
  ReportCrossTable(program(), request);
  const std::string text = ReadFileBytes(request.file);
  // The IMP table's heading row leaves the rank column blank, so spaces stand where the VP table
  // has "Rank".
  const std::size_t imps = text.find(
      "IMPs Cross Table\r\n    "
      " Team    North S Second ");
  const std::size_t vps = text.find("VPs Cross Table\r\nRank Team    North S Second ");
  ASSERT_NE(imps, std::string::npos) << text;
  ASSERT_NE(vps, std::string::npos) << text;
  EXPECT_LT(imps, vps);
  // North Stars ranks first with 18.97 VPs, and dashes fill the cells of matches that were not
  // played.
  EXPECT_NE(text.find("  1  North S       -   18.97       -       -       -            18.97"),
            std::string::npos)
      << text;
}

// Club print writes the ranks and the cross table into one HTML file, each section headed by an
// anchor and followed by a link to the other.
TEST_F(ResultsReports, ClubPrintLinksItsPartsInOneFile) {
  ReportRun run;
  run.menu = ReportMenu::ClubPrint;
  run.club_print.cross_table = true;
  run.club_print.score_cards = false;
  ReportTarget target;
  target.scope = Scope();
  target.file = Out("club.htm");
  target.layout = ReportLayout::HtmlTable;
  ClubPrint(program(), run, target, {});
  const std::string html = ReadFileBytes(target.file);
  EXPECT_NE(html.find("<h2><b><a name=Ranks>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>"
                      "<a href='#CrossTable'>CrossTable</a>&nbsp;&nbsp;&nbsp;&nbsp;<br>\r\n"),
            std::string::npos)
      << html;
  const std::size_t cross =
      html.find("<h2><b><a name=CrossTable>CrossTable</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>");
  ASSERT_NE(cross, std::string::npos);
  // The cross-table section has to come after the ranks rows, so Third Rail, a ranked team name,
  // must be found earlier in the file.
  EXPECT_GT(cross, html.find("Third Rail"));
  // Searching from offset 1 skips the page's own DOCTYPE at the start, so any hit would mean a
  // second page head had been pasted in.
  EXPECT_EQ(html.find("<!DOCTYPE", 1), std::string::npos);  // one page head only
  EXPECT_TRUE(html.ends_with("</BODY></HTML>\r\n"));
}

TEST_F(ResultsReports, DefaultPageIsNamedByEventAndDate) {
  // The default name is "Results", then the event number, then the event date with the month
  // abbreviated and the day and year after it.
  EXPECT_EQ(DefaultResultsName(12, "07/03/2024"), "Results12-Mar-07-2024.htm");
  // ReportDefault uses current event 1 and the fixture's reports folder, and the page it writes
  // holds the Ranks anchor.
  const fs::path file = ReportDefault(program(), ReportRun{});
  EXPECT_EQ(file, test_.folder.path() / "Results1-Mar-07-2024.htm");
  EXPECT_NE(ReadFileBytes(file).find("<a name=Ranks>"), std::string::npos);
}

// The dispatcher's refusals: each shows its message, writes nothing and leaves the
// event's scoring method as it was.
TEST_F(ResultsReports, DispatchRefusalsStopBeforeAnyFile) {
  struct Case {
    const char* message;
    ReportMenu menu;
    bool butler;
    bool ximp;
    bool suit_and_play;
    int from_session;
  };
  const Case cases[] = {
      {"Butler Scoring not applicable to Match Scores or CrossTable", ReportMenu::MatchScores, true,
       false, false, 0},
      {"XImp Pairs Scoring not applicable to Match Scores or CrossTable", ReportMenu::CrossTable,
       false, true, false, 0},
      {"Travellers Suit and Play Order cannot both be set", ReportMenu::Travellers, false, false,
       true, 0},
      {"Session not yet started", ReportMenu::ScoreCards, false, false, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    test_.dialogs.ClearShown();
    ReportRun run;
    run.menu = c.menu;
    run.butler_pairs = c.butler;
    run.ximp_pairs = c.ximp;
    run.imp_scoring = true;
    run.travellers.suit_order = run.travellers.play_order = c.suit_and_play;
    // Session 2 does not exist in this one-session event, which triggers "Session not yet
    // started"; the other cases use session 0.
    run.from_session = c.from_session;
    run.to_session = c.from_session;
    // imp_scoring is set in every case, and after each refusal the stored method must still read
    // IMPs.
    const ReportOutcome outcome = DispatchReport(program(), run, ReportButton::Display);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(test_.dialogs.Shown(), std::vector<std::string>{c.message});
    EXPECT_EQ(MethodOf(store().Events(1)), ScoringMethod::Imps);
    EXPECT_EQ(store().Events(1).NoVPConversion, kTrue);
  }
  // The empty folder shows that none of the four refused runs created any file, not even an empty
  // one.
  EXPECT_TRUE(fs::is_empty(test_.folder.path()));
}

TEST_F(ResultsReports, DispatchNamesTheFileAndChoosesTheChannel) {
  struct Case {
    ReportMenu menu;
    PrintTo print_to;
    ReportButton button;
    const char* file;
    ReportOutput output;
  };
  const Case cases[] = {
      {ReportMenu::Ranks, PrintTo::Notepad, ReportButton::Display, "Ranks1.txt",
       ReportOutput::TextWindow},
      {ReportMenu::Ranks, PrintTo::WebTable, ReportButton::Display, "Ranks1.htm",
       ReportOutput::Browser},
      {ReportMenu::Ranks, PrintTo::ExcelFile, ReportButton::Display, "Ranks1.xls",
       ReportOutput::AssociatedProgram},
      {ReportMenu::CrossTable, PrintTo::CsvFile, ReportButton::Display, "CrossTable1.csv",
       ReportOutput::AssociatedProgram},
      {ReportMenu::CrossTable, PrintTo::WebTable, ReportButton::Print, "CrossTable1.txt",
       ReportOutput::Printer},
      {ReportMenu::ClubPrint, PrintTo::WebTable, ReportButton::Display, "ClubPrint2024-03-07-1.htm",
       ReportOutput::Browser},
  };
  // The Print button writes a .txt file for the printer even when WebTable is chosen, while
  // Display picks the extension and the viewer from print_to.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ReportRun run;
    run.menu = c.menu;
    run.print_to = c.print_to;
    run.club_print.score_cards = false;
    const ReportOutcome outcome = DispatchReport(program(), run, c.button);
    ASSERT_TRUE(outcome.written) << test_.dialogs.LastShown();
    EXPECT_EQ(outcome.file, test_.folder.path() / c.file);
    EXPECT_TRUE(fs::exists(outcome.file));
    EXPECT_EQ(outcome.output, c.output);
  }
  ReportRun run;
  run.menu = ReportMenu::CrossTable;
  // Only the printed cross table is checked for pagination, using default print_to settings.
  EXPECT_TRUE(DispatchReport(program(), run, ReportButton::Print).paginate);
}

// One section of four teams, one board: 1 v 2 score 420 and -50, 3 v 4 score 170 and
// 420. Butler IMPs per player (one board each): team 1 players 1-2 +3, 3-4 +8; team 2
// -3 and -8; team 3 players 1-2 -4, player 3 -3, player 4 not recorded; team 4 +4 and
// +3. Cross-IMPs: 1/1 5.33, 1/3 8.67, 2/1 -5.33, 2/3 -8.67, 3/1 -2, 3/3 -5.33, 4/1 2,
// 4/3 5.33 (partners alike).
class PairsRanksReport : public testing::TotalsFixture {
 protected:
  void SetUp() override {
    EventRecord& event = Section(1, 4);
    event.SectionName = "A";
    event.ScoringMethod = MethodCode(ScoringMethod::Imps);
    const char* names[] = {"Ann Able", "Bob Baker", "Cy Cole", "Di Dane"};
    for (int p = 1; p <= 4; ++p) event.PlayerNames(1, p) = names[p - 1];
    // Team 4 player 1 is the only named player outside team 1, which shows that names are looked
    // up per team.
    event.PlayerNames(4, 1) = "Zed Zane";
    store().SetCurrentEvent(1);
    Match(1, 1, 1, 2, 420, -50);
    Match(1, 1, 3, 4, 170, 420);
    Seats(1, 1, 2, 1, 2);
    Seats(2, 3, 4, 3, 4);
    Seats(3, 1, 2, 1, 2);
    Seats(4, 3, 4, 3, 0);
    program().report_header = "Pontaro Club Pairs Night";
    program().version = "1.0.0";
    program().paths.reports_folder = test_.folder.path();
  }

  // Writes board 1 of section 1 only: squad numbers of the NS pair, then the EW pair.
  void Seats(int line, int ns1, int ns2, int ew1, int ew2) {
    ContractLine& seats = store().Contracts(1).Contract(1, line);
    seats.Player1NS = static_cast<uint8_t>(ns1);
    seats.Player2NS = static_cast<uint8_t>(ns2);
    seats.Player1EW = static_cast<uint8_t>(ew1);
    seats.Player2EW = static_cast<uint8_t>(ew2);
  }

  // The lines of the run's file from the table's first frame line on.
  std::vector<std::string> TableLines(const ReportRun& run, ReportButton button, const char* file) {
    const ReportOutcome outcome = DispatchReport(program(), run, button);
    EXPECT_TRUE(outcome.written) << test_.dialogs.LastShown();
    EXPECT_EQ(outcome.file, test_.folder.path() / file);
    EXPECT_EQ(MethodOf(store().Events(1)), ScoringMethod::Imps);
    const std::string text = ReadFileBytes(outcome.file);
    std::vector<std::string> lines;
    bool in_table = false;
    // The file is split on "\r\n"; when no terminator follows, find returns npos and the loop
    // takes the rest of the text as the last line.
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find("\r\n", at);
      const std::string line = text.substr(at, end - at);
      at = end == std::string::npos ? text.size() : end + 2;
      // Once a line starts with "Rank" or "=====", in_table stays true, so the heading lines above
      // are dropped and every line from the frame onward, footer included, is kept.
      in_table = in_table || line.rfind("Rank", 0) == 0 || line.rfind("=====", 0) == 0;
      if (in_table) lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(PairsRanksReport, ButlerRanksPlayersWithBoardsByAverage) {
  ReportRun run;
  run.butler_pairs = true;
  // The frame is 63 '=' characters, the width of the Butler table's heading row.
  const std::string frame(63, '=');
  const std::vector<std::string> expected = {
      frame,
      "Rank Player                     Names   Total  Boards ButlerPts",
      frame,
      "=  1   1/3 Cy Cole                         8       1      8.00",
      "=  1   1/4 Di Dane                         8       1      8.00",
      "=  3   4/1 Zed Zane                        4       1      4.00",
      "=  3   4/2                                 4       1      4.00",
      "=  5   1/1 Ann Able                        3       1      3.00",
      "=  5   1/2 Bob Baker                       3       1      3.00",
      "=  5   4/3                                 3       1      3.00",
      "=  5   4/4                                 3       1      3.00",
      "=  9   2/1                                -3       1     -3.00",
      "=  9   2/2                                -3       1     -3.00",
      "=  9   3/3                                -3       1     -3.00",
      "= 12   3/1                                -4       1     -4.00",
      "= 12   3/2                                -4       1     -4.00",
      "= 14   2/3                                -8       1     -8.00",
      "= 14   2/4                                -8       1     -8.00",
      frame,
      "(printed 10:30:00 14/12/2026 Pontaro Teams 1.0.0)",
  };
  // Player 3/4 has no boards and is absent; tied players share the rank of the first of their
  // group, so rank 9 is followed by 12.
  EXPECT_EQ(TableLines(run, ReportButton::Display, "ButlerRanks1.txt"), expected);
}

// Cross-IMP averages print to two decimals: 26/3 shows as 8.67 and 16/3 as 5.33.
TEST_F(PairsRanksReport, XimpCsvShowsFractionsAndPerBoardAverage) {
  ReportRun run;
  run.ximp_pairs = true;
  run.print_to = PrintTo::CsvFile;
  const std::vector<std::string> lines = TableLines(run, ReportButton::Display, "XImpRanks1.csv");
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Rank,Player,Names,XImps,Boards,XImps/Bd,");
  EXPECT_EQ(lines[1], "=  1,1/3,Cy Cole,8.67,1,8.67,");
  EXPECT_EQ(lines[2], "=  1,1/4,Di Dane,8.67,1,8.67,");
  EXPECT_EQ(lines[3], "=  3,1/1,Ann Able,5.33,1,5.33,");
  // The EW player 4 of team 3 has no boards and is left out; 15 players remain.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find('/') == 6; }),
            15);
}

// Two sessions of two teams linked to the same positions: each player of team 1 makes
// 6 Butler IMPs in session 1 and 8 in session 2 (one board each), team 2 the opposite.
class PairsRanksTwoSessions : public testing::TotalsFixture {};

TEST_F(PairsRanksTwoSessions, SessionTotalsPrecedeTheTotal) {
  EventRecord& control = MultiSession({{1, 2}, {2, 2}});
  control.ScoringMethod = MethodCode(ScoringMethod::ButlerPairs);
  // SamePositions makes session 2 seat both teams where they sat in session 1, so each player
  // collects both sessions' IMPs.
  SamePositions(1, 2);
  Match(1, 1, 1, 2, 420, -50);
  Match(2, 1, 1, 2, 620, -100);
  for (int n = 1; n <= 2; ++n) {
    for (int line = 1; line <= 2; ++line) {
      ContractLine& seats = store().Contracts(n).Contract(1, line);
      const uint8_t first = line == 1 ? 1 : 3;
      seats.Player1NS = seats.Player1EW = first;
      seats.Player2NS = seats.Player2EW = static_cast<uint8_t>(first + 1);
    }
  }
  RanksRequest request;
  request.scope = Scope();
  request.file = test_.folder.path() / "pairs.out";
  // header is false, so the output has no report heading and the table lines can be searched for
  // directly.
  request.header = false;
  request.low_session = 1;
  request.high_session = 2;
  request.options.session_totals = true;
  ReportRanks(program(), request);
  const std::string text = ReadFileBytes(request.file);

  const std::string heading =
      "Rank Player                     Names  1 Sess  2 Sess   Total  Boards ButlerPts";
  // Players here have no names, so the Names cell prints as 25 spaces.
  const std::string blank_name(25, ' ');
  for (const std::string& line :
       {heading, "=  1   1/1 " + blank_name + "       6       8      14       2      7.00",
        "=  5   2/4 " + blank_name + "      -6      -8     -14       2     -7.00"}) {
    EXPECT_NE(text.find(line + "\r\n"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace pontaro
