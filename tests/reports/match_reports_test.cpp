/*
 * Checks the team match reports by building small events in the fixture, setting the current
 * event, and calling a report function with a ReportWriter over a string stream. Each test then
 * searches the text or HTML for exact lines. The tests cover score cells, match scores,
 * travellers, score cards, assigned scores, the team-of-eight methods, the aggregate-quotient
 * method and the three-team scoreboard. Output lines end in "\r\n", and many expectations depend
 * on those endings and on column padding. One fixture compares whole reports byte for byte with
 * files kept in the source tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "../scoring/scoring_fixture.h"
#include "output/pagination.h"
#include "reports/assigned_scores_report.h"
#include "reports/match_report_cells.h"
#include "reports/match_scores_report.h"
#include "reports/score_cards_report.h"
#include "reports/travellers_report.h"
#include "scoring/contract_codes.h"
#include "totals_fixture.h"

namespace pontaro::testing {
namespace {

// Special stored values print beside ordinary ones: 1 prints blank, 0 prints Pass, 8002 prints as
// artificial, and 16040 prints 60/40, reversed for East-West. Ordinary scores flip sign for
// East-West. The traveller puts a plus score in its left column and a minus score, unsigned, in
// its right, as -100 shows.
TEST(MatchReportCells, ScoreRenderings) {
  struct Case {
    int stored;
    const char* ns;
    const char* ew;
    const char* traveller;
  };
  const Case cases[] = {
      {1, "      ", "      ", "           "},      {0, "     0", "     0", "    Pass   "},
      {420, "   420", "  -420", "   420     "},    {-100, "  -100", "   100", "        100"},
      {8002, "  Artf", "  Artf", "    Art    "},   {16040, " 60/40", " 40/60", "    60/40  "},
      {-19580, "-19580", "-19580", "  420F     "}, {-20420, "-20420", "-20420", "       420F"},
  };
  // Both fouled values print unchanged in either score column, but the traveller shows 420F on the
  // left for -19580 and on the right for -20420.
  for (const Case& c : cases) {
    EXPECT_EQ(PrintScore(c.stored, false), c.ns) << c.stored;
    EXPECT_EQ(PrintScore(c.stored, true), c.ew) << c.stored;
    EXPECT_EQ(PrintTScore(c.stored), c.traveller) << c.stored;
  }
}

class MatchReportsTest : public TotalsFixture {
 protected:
  // Two teams, IMPs kept as IMPs: board 1 team 1 +10 IMPs (420 v 0 is not possible in
  // a pass-out, so 420 against 170), board 2 one table missing, board 3 assigned 60/40.
  void SetUp() override {
    EventRecord& event = Section(1, 2);
    event.NoVPConversion = 1;
    event.TeamNames(1) = "Oaks";
    event.TeamNames(2) = "Elms";
    store().SetCurrentEvent(1);
    Match(1, 1, 1, 2, 420, -170);
    // A stored 1 at the other table prints blank, so board 2 has one table only.
    Match(1, 2, 1, 2, 140, 1);
    // An assigned split at one table, with the other table blank, gives board 3 no comparison.
    Match(1, 3, 1, 2, Assigned(60, 40), 1);
  }

  // Renders match scores for the fixture's scoring scope into a string and passes expanded through
  // unchanged.
  std::string Run(ReportLayout layout, bool expanded = false) {
    std::ostringstream out;
    ReportWriter writer(out, layout);
    MatchReportScope scope;
    scope.scoring = Scope();
    ReportMatchScores(program(), writer, scope, expanded);
    return out.str();
  }
};

TEST_F(MatchReportsTest, MatchScoresShowBothTablesAndTheNet) {
  const std::string text = Run(ReportLayout::Text);
  // The heading prints the team names in upper case.
  EXPECT_NE(text.find("Team 1 v 2  OAKS v ELMS"), std::string::npos) << text;
  // 420 at one table, +170 for the team at the other: 590 net, 11 IMPs.
  EXPECT_NE(text.find(" 1     420     170     590  11"), std::string::npos) << text;
  // The losing side's net and IMPs stay apart.
  EXPECT_NE(text.find(" 1    -170    -420    -590 -11"), std::string::npos) << text;
  // A missing table shows the team's own score only, no net and no IMPs.
  EXPECT_NE(text.find(" 2     140" + std::string(25, ' ') + "\r\n"), std::string::npos) << text;
  // An assigned board ends its row with the same padding and no net or IMPs.
  EXPECT_NE(text.find(" 3   60/40" + std::string(25, ' ') + "\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Team 2 v 1  ELMS v OAKS"), std::string::npos) << text;
  // Seen from team 2, the split is reversed to 40/60.
  EXPECT_NE(text.find(" 3           40/60"), std::string::npos) << text;
  // Only board 1 scores IMPs, so the total is 11 won and none lost.
  EXPECT_NE(text.find(" Total Imps = 11 (11-0)"), std::string::npos) << text;
  EXPECT_NE(text.find("Scoring: Imps. VP Scale"), std::string::npos) << text;
}

TEST_F(MatchReportsTest, HtmlFrameOutsideAndAnchorInsideAClubPrint) {
  const std::string html = Run(ReportLayout::HtmlTable);
  // rfind from position 0 tests that the page starts with the doctype.
  EXPECT_EQ(html.rfind("<!DOCTYPE", 0), 0u);
  EXPECT_NE(html.find("<TITLE>Match Scores</TITLE>"), std::string::npos);
  EXPECT_TRUE(html.ends_with("</BODY></HTML>\r\n"));

  std::ostringstream out;
  ReportWriter writer(out, ReportLayout::HtmlTable);
  MatchReportScope scope;
  scope.scoring = Scope();
  // In a club print the report is one part of a larger page: it opens with an anchor heading and
  // leaves the closing body and html tags to the page around it.
  scope.club_print = true;
  ReportMatchScores(program(), writer, scope, false);
  const std::string club = out.str();
  EXPECT_EQ(
      club.rfind("<h2><b><a name=MatchScores>MatchScores</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>", 0),
      0u);
  EXPECT_EQ(club.find("</BODY></HTML>"), std::string::npos);
}

TEST_F(MatchReportsTest, HtmlTitleRowsTakeTheTableTitleColour) {
  ReportStyle style;
  // The table colour becomes the background of each title row in both the match scores and the
  // travellers.
  style.table_colour = "#C0C0FF";
  std::ostringstream scores;
  ReportWriter scores_writer(scores, ReportLayout::HtmlTable, style);
  ReportMatchScores(program(), scores_writer, WholeEvent(), false);
  EXPECT_NE(scores.str().find("<TR BGCOLOR=\"#C0C0FF\"><TH ALIGN=LEFT COLSPAN=5>Team 1 v 2"),
            std::string::npos)
      << scores.str();
  std::ostringstream travellers;
  ReportWriter travellers_writer(travellers, ReportLayout::HtmlTable, style);
  ReportTravellers(program(), travellers_writer, WholeEvent(), {});
  EXPECT_NE(travellers.str().find("<TR BGCOLOR=\"#C0C0FF\"><TH COLSPAN=9>Board 1&nbsp;"),
            std::string::npos)
      << travellers.str();

  std::ostringstream board;
  ReportWriter board_writer(board, ReportLayout::HtmlTable);
  // The IMP scoreboard is preformatted text: the team name must lie after the PRE opening and
  // before the PRE close that precedes the page end.
  ReportIMPScoreboard(program(), board_writer, WholeEvent());
  const std::string html = board.str();
  const std::size_t pre = html.find("<PRE>\r\n");
  ASSERT_NE(pre, std::string::npos) << html;
  EXPECT_LT(pre, html.find("OAKS"));
  EXPECT_LT(html.find("OAKS"), html.find("</PRE>\r\n</BODY></HTML>"));
}

TEST_F(MatchReportsTest, ScoreCardSummaryNamesTheMethodsTotal) {
  const struct {
    ScoringMethod method;
    const char* summary;  // team 1's North-South card
    bool datum_row;
  } cases[] = {
      {ScoringMethod::Imps, "NS: 11 Team Section Rank = ", false},
      {ScoringMethod::PointABoard, "NS:  Total Point-a-Board = ", false},
      {ScoringMethod::Aggregate, "NS:  Total Aggregate = ", false},
      {ScoringMethod::ButlerPairs, "NS:  Total Pair Butler = ", true},
  };
  for (const auto& c : cases) {
    // Each case sets the method on the shared event afresh, and only team 1's cards are printed.
    store().Events(1).ScoringMethod = MethodCode(c.method);
    std::ostringstream out;
    ReportWriter writer(out, ReportLayout::Text);
    MatchReportScope scope;
    scope.scoring = Scope();
    scope.team = 1;
    ReportScoreCards(program(), writer, scope, {});
    const std::string text = out.str();
    EXPECT_NE(text.find(c.summary), std::string::npos) << int{MethodCode(c.method)} << "\n" << text;
    // Only butler pairs prints a datum row, found at the start of a line.
    EXPECT_EQ(text.find("\r\nNDatum") != std::string::npos, c.datum_row)
        << int{MethodCode(c.method)};
    if (c.method == ScoringMethod::ButlerPairs) {
      EXPECT_NE(text.find(" Butler Average = "), std::string::npos) << text;
    }
  }
}

TEST_F(MatchReportsTest, TravellersListEveryTableByNsTeam) {
  std::ostringstream out;
  ReportWriter writer(out, ReportLayout::Text);
  ReportTravellers(program(), writer, WholeEvent(), {});
  const std::string text = out.str();
  // Boards 1 and 2 are set side by side under one heading line.
  EXPECT_NE(text.find(" BOARD 1" + std::string(25, ' ') + "      BOARD 2"), std::string::npos)
      << text;
  // Each table is listed under its NS team. Team 1 NS made 420, and team 2 NS went minus 170,
  // which shows in the right column; each table is 11 IMPs one way.
  EXPECT_NE(text.find("  1   2   420       11.00 -11.00"), std::string::npos) << text;
  EXPECT_NE(text.find("  2   1        170 -11.00  11.00"), std::string::npos) << text;
  EXPECT_NE(text.find("  1   2    60/40\r\n"), std::string::npos) << text;
  // A report this short contains no page-break candidate line.
  EXPECT_EQ(text.find(BreakCandidateLine()), std::string::npos) << text;
}

// Event 2, with three teams, plays board 1 at three tables that all score 420, so only contract
// and declarer decide the order.
TEST_F(MatchReportsTest, SuitDeclarerOrderAndBothSidesMark) {
  EventRecord& event = Section(2, 3);
  store().SetCurrentEvent(2);
  struct Row {
    int ns, ew;
    const char* contract;
    char declarer;
  };
  const Row rows[] = {{1, 2, "3NT", 'N'}, {2, 3, "4H", 'S'}, {3, 1, "4H", 'E'}};
  for (int k = 1; k <= 3; ++k) {
    const Row& row = rows[k - 1];
    store().Boards(2).Result(1, k) = {
        static_cast<int16_t>(row.ns), static_cast<int16_t>(row.ew), 420, {}};
    ContractLine& line = store().Contracts(2).Contract(1, k);
    line.ContractCode = EncodeContract(row.contract);
    line.Declarer = row.declarer;
  }
  event.ResultsPerBoard(1) = 3;
  event.HighBoard = 1;
  const ScoringSections sections(store(), store().CurrentEvent());
  const TravellerOrder suit = Order(sections, store().Contracts(2), 1, 1, false, true);
  EXPECT_EQ(suit.lines, (std::vector<int>{2, 3, 1}));
  EXPECT_TRUE(suit.BothSides(2));   // hearts from both sides
  EXPECT_FALSE(suit.BothSides(4));  // no-trumps from NS only
  // With the flag clear, the lines stay in table order.
  const TravellerOrder by_team = Order(sections, store().Contracts(2), 1, 1, false, false);
  EXPECT_EQ(by_team.lines, (std::vector<int>{1, 2, 3}));
}

using MultiSessionMatchReports = TotalsFixture;

TEST_F(MultiSessionMatchReports, ChosenTeamFollowsItsSeatInEachSession) {
  // The event's team 1 sits at position 1 in session 1 and position 2 in session 2.
  MultiSession({{1, 2}, {2, 2}});
  EventRecord& first = store().Events(1);
  first.Links[1] = {1, 1, 1, 1, 2, 2};
  first.Links[2] = {1, 2, 2, 1, 1, 1};
  first.LinksSet = kTrue;
  Match(1, 1, 1, 2, 420, -170);
  Match(2, 1, 1, 2, 100, 0);
  std::ostringstream out;
  ReportWriter writer(out, ReportLayout::Text);
  MatchReportScope scope;
  scope.scoring = Scope();
  // The scope spans both sessions and picks team 1 alone.
  scope.low_session = 1;
  scope.high_session = 2;
  scope.team = 1;
  ReportMatchScores(program(), writer, scope, false);
  const std::string text = out.str();
  EXPECT_NE(text.find("Session 1 Section"), std::string::npos) << text;
  EXPECT_NE(text.find("Team 1 v 2"), std::string::npos) << text;
  // In session 2, team 1 sits at position 2, so its match there is headed Team 2 v 1 and never
  // Team 1 v 2.
  EXPECT_EQ(text.find("Team 1 v 2", text.find("Session 2 Section")), std::string::npos) << text;
  EXPECT_NE(text.find("Team 2 v 1", text.find("Session 2 Section")), std::string::npos) << text;
}

// Two named teams over four boards of section A, IMPs kept as IMPs: board 1 a swing,
// board 2 flat, board 3 an assigned 60/40 at one table, board 4 a weighted score (half
// 420, half -100) at the other table. The expected files were worked out by hand.
class MatchReportFiles : public TotalsFixture {
 protected:
  void SetUp() override {
    EventRecord& event = Section(1, 2);
    event.SectionName = "A";
    event.NoVPConversion = 1;
    event.TeamNames(1) = "Oaks";
    event.TeamNames(2) = "Elms";
    store().SetCurrentEvent(1);
    Match(1, 1, 1, 2, 420, -170);
    Match(1, 2, 1, 2, 620, 620);
    Match(1, 3, 1, 2, Assigned(60, 40), 140);
    Match(1, 4, 1, 2, -420, 8001);
    event = SectionWithSplit(1, {{50, 420, "Both"}, {50, -100, "Both"}}, event);
    event.WeightedScores(1).Board = 4;
    event.WeightedScores(1).Line = 2;
    // Header line printed at the top of the report files.
    program().report_header = "Pontaro Club Teams Night";
  }

  // Expected files live in the source tree, whose path the build supplies as PONTARO_SOURCE_DIR.
  static std::string Expected(const std::string& name) {
    return ReadFileBytes(std::filesystem::path(PONTARO_SOURCE_DIR) / "tests" / "data" / "reports" /
                         "match" / name);
  }

  // Runs any callable that writes through a ReportWriter and returns the bytes, so each case picks
  // its own report.
  template <typename Report>
  static std::string Write(ReportLayout layout, Report report) {
    std::ostringstream out;
    ReportWriter writer(out, layout);
    report(writer);
    return out.str();
  }
};

TEST_F(MatchReportFiles, MatchScoresTravellersAndScoreCardsAsWorkedOutByHand) {
  const struct {
    const char* file;
    ReportLayout layout;
    int report;  // 0 match scores, 1 travellers, 2 score cards
  } cases[] = {
      {"match_scores.txt", ReportLayout::Text, 0}, {"match_scores.htm", ReportLayout::HtmlTable, 0},
      {"travellers.txt", ReportLayout::Text, 1},   {"travellers.htm", ReportLayout::HtmlTable, 1},
      {"score_cards.txt", ReportLayout::Text, 2},
  };
  for (const auto& c : cases) {
    const std::string actual = Write(c.layout, [&](ReportWriter& writer) {
      if (c.report == 0) ReportMatchScores(program(), writer, WholeEvent(), false);
      if (c.report == 1) ReportTravellers(program(), writer, WholeEvent(), {});
      if (c.report == 2) ReportScoreCards(program(), writer, WholeEvent(), {});
    });
    // The comparison is byte for byte, so padding and line endings must match the stored file
    // exactly.
    EXPECT_EQ(actual, Expected(c.file)) << c.file;
  }
}

// Team 1 over the four boards of MatchReportFiles: Ann and Bob play board 1 NS (4S=
// by N, heart lead; 4S by E at the other table, so spades were declared from both
// sides), Ann and Eve board 2; boards 3 and 4 carry no player numbers. Team 1 has an
// adjustment of -3.
TEST_F(MatchReportFiles, ScoreCardLayouts) {
  EventRecord& event = store().Events(1);
  // The -3 adjustment appears beside the IMPs in every layout except exclude adjusts.
  event.TeamAdjust(1) = -3;
  event.EventDate = "14/12/2026";
  event.EventName = "Teams Night";
  event.PlayerNames(1, 1) = "Ann";
  event.PlayerNames(1, 2) = "Bob";
  event.PlayerNames(1, 5) = "Eve";
  ContractLine& first = store().Contracts(1).Contract(1, 1);
  first = {2, 1, 0, 0, EncodeContract("4S"), 'N', EncodeLead("H5"), EncodeResult("="), {}};
  ContractLine& other = store().Contracts(1).Contract(1, 2);
  other.ContractCode = EncodeContract("4S");
  other.Declarer = 'E';
  // Board 2 NS records players 5 and 1, a second partnership for the partner-names layout.
  store().Contracts(1).Contract(2, 1).Player1NS = 5;
  store().Contracts(1).Contract(2, 1).Player2NS = 1;

  // Each case switches on at most one option, and 0 leaves all of them off.
  const auto with = [](int which) {
    ScoreCardOptions options;
    options.expanded = which == 1;
    options.condensed = which == 2;
    options.partner_names = which == 3;
    options.exclude_adjusts = which == 4;
    return options;
  };
  // Team 1's IMPs run 11, 0, 3 and -11 over the four boards. The expanded /ROUND column is the
  // running total 11, 11, 14, 3, and the summary total is 3. Under partner names, the board 1 pair
  // gets 11 and the board 2 pair 0. NS gets -8, from the two boards without player numbers (3 -
  // 11).
  const struct {
    int options;  // 0 compact, 1 expanded, 2 condensed, 3 partner names, 4 exclude adjusts
    std::vector<std::string> present;
    std::vector<std::string> absent;
  } cases[] = {
      {0, {"NS: Adj = -3 3 Team Section Rank = 1", "Score    420   620 60/40  -420"}, {}},
      {1,
       {"BD VUL  DIR  CONTRACT  BY LEAD SCORE   IMPs /ROUND    OPPs\r\n",
        " 1 -    NS   4S=*       N H5     420     11     11       2\r\n",
        " 3 EW   NS                     60/40      3     14       2\r\n",
        " 4 All  EW                       Art    -11      3       2\r\n"},
       {"Board "}},
      {2,
       {"TEAM 1 NS Oaks" + std::string(30, ' ') + "     TEAM 1 EW Oaks\r\n",
        "14/12/2026 Teams Night",
        " 1    2    420     11" + std::string(23, ' ') + "      1    2    170     11\r\n",
        "Adjust -3", "IMPs 3", "Section Rank 1"},
       {"====", "Board "}},
      {3,
       {"Score    420    --    --    --\r\n", "Ann-Bob: Adj = -3 11 Team Section Rank = 1",
        "Ann-Eve: Adj = -3 0 Team Section Rank = 1", "NS: Adj = -3 -8 Team Section Rank = 1",
        "EW: Adj = -3 3 Team Section Rank = 1"},
       {}},
      {4, {"NS: 3 Team Section Rank = 1", "EW: 3 Team Section Rank = 1"}, {"Adj"}},
  };
  for (const auto& c : cases) {
    MatchReportScope scope;
    scope.scoring = Scope();
    scope.team = 1;
    const std::string text = Write(ReportLayout::Text, [&](ReportWriter& writer) {
      ReportScoreCards(program(), writer, scope, with(c.options));
    });
    for (const std::string& line : c.present) {
      EXPECT_NE(text.find(line), std::string::npos) << c.options << ": " << line << "\n" << text;
    }
    // Each listed line must appear and each absent one must not; a failure names the option
    // number.
    for (const std::string& line : c.absent) {
      EXPECT_EQ(text.find(line), std::string::npos) << c.options << ": " << line << "\n" << text;
    }
  }
}

// A team-of-8 match over two mirror sections. Board 1: section A 420 and -420 (team 1
// NS first), section B -50 and -100; board 2 an assigned 60/40 at team 1's table B.
class TeamOfEightMatchScores : public TotalsFixture {
 protected:
  void SetUp() override {
    // Event 3 joins sections 1 and 2 as one team-of-eight match. Each section then gets its own
    // name, A or B, and its own results.
    EventRecord& event = Section(3, 4);
    event.EventKind = kKindMultiSection;
    event.Components(1) = 1;
    event.Components(2) = 2;
    event.ComponentCount = 2;
    event.TeamOf8 = kTrue;
    event.NoVPConversion = 1;
    Section(1, 2).SectionName = "A";
    Section(2, 2).SectionName = "B";
    Match(1, 1, 1, 2, 420, -420);
    Match(2, 1, 1, 2, -50, -100);
    Match(1, 2, 1, 2, 100, 100);
    Match(2, 2, 1, 2, Assigned(60, 40), -100);
    // Set last, after the sections it draws on are filled.
    store().SetCurrentEvent(3);
  }
};

TEST_F(TeamOfEightMatchScores, BothTablesOfEachSideAndTheMethodsParts) {
  const struct {
    ScoringMethod method;
    const char* scoring;
    const char* heading;
    const char* board1;
    const char* total;
  } cases[] = {
      {ScoringMethod::Teamof8ImpAdd, "Scoring: Team of 8 Imps.",
       "Bd   NSA   NSB   EWA   EWB ImpA ImpB Imps", " 1   420   -50   420   100   13    2   15",
       "TOTAL 18(18-0)"},
      {ScoringMethod::Teamof8XImps, "Scoring: Team of 8 CrossImps.",
       "Bd   NSA   NSB   EWA   EWB ImpAA ImpAB ImpBA ImpBB Imps",
       " 1   420   -50   420   100    13    11     9     2   35", "TOTAL 46(46-0)"},
      {ScoringMethod::Teamof8AddImps, "Scoring: Team of 8 Agg.",
       "Bd   NSA   NSB   EWA   EWB Total Imps", " 1   420   -50   420   100   890   13",
       "TOTAL 18(18-0)"},
      {ScoringMethod::Teamof8Add, "Scoring: Team of 8 Agg.", "Bd   NSA   NSB   EWA   EWB Total\r\n",
       " 1   420   -50   420   100   890\r\n", "TOTAL 1120(1120-0)"},
  };
  // Board 1 for team 1 is NS 420 and -50 in A and B, and EW 420 and 100. Adding within each
  // section gives 840 and 50, which is 13 and 2 IMPs. Crossing gives 840, 520, 370 and 50, which
  // is 13, 11, 9 and 2, 35 in all. The aggregate 890 is 13 IMPs.
  for (const auto& c : cases) {
    store().Events(3).ScoringMethod = MethodCode(c.method);
    std::ostringstream out;
    ReportWriter writer(out, ReportLayout::Text);
    MatchReportScope scope;
    scope.scoring = Scope();
    scope.team = 1;
    ReportMatchScores(program(), writer, scope, false);
    const std::string text = out.str();
    EXPECT_NE(text.find(c.scoring), std::string::npos) << int{MethodCode(c.method)} << "\n" << text;
    EXPECT_NE(text.find(c.heading), std::string::npos) << int{MethodCode(c.method)} << "\n" << text;
    EXPECT_NE(text.find(c.board1), std::string::npos) << int{MethodCode(c.method)} << "\n" << text;
    EXPECT_NE(text.find(c.total), std::string::npos) << int{MethodCode(c.method)} << "\n" << text;
    // The assigned score replaces the parts with the board's adjusted result.
    EXPECT_NE(text.find(" 2   100 60/40  -100   100"), std::string::npos) << text;
    EXPECT_NE(text.find(" (AdjNS = "), std::string::npos) << int{MethodCode(c.method)} << "\n"
                                                          << text;
    EXPECT_NE(text.find("Section A/B"), std::string::npos) << text;
    // The parts heading is not repeated after the total.
    EXPECT_EQ(text.find("NSA", text.find("TOTAL")), std::string::npos) << text;
    // No VP line appears while conversion is off.
    EXPECT_EQ(text.find("VPs ="), std::string::npos) << text;
  }

  // Converted to VPs, a match shown in full adds both teams' VPs; a part of it does not.
  store().Events(3).ScoringMethod = MethodCode(ScoringMethod::Teamof8ImpAdd);
  store().Events(3).NoVPConversion = 0;
  store().Events(3).VPScale = 3;
  // High board 2 covers the whole match and shows VPs; high board 1 covers only part of it and
  // shows none.
  for (const int high_board : {2, 1}) {
    std::ostringstream out;
    ReportWriter writer(out, ReportLayout::Text);
    MatchReportScope scope;
    scope.scoring = Scope();
    scope.team = 1;
    scope.high_board = high_board;
    ReportMatchScores(program(), writer, scope, false);
    EXPECT_EQ(
        out.str().find("TOTAL 18(18-0)" + std::string(11, ' ') + "  VPs = ") != std::string::npos,
        high_board == 2)
        << out.str();
  }
}

TEST(AssignedScores, OneLinePerSlotInRange) {
  EventRecord section = SectionWithSplit(2, {{60, 420, "Both"}, {40, -100, "NS  "}});
  section.WeightedScores(2).Board = 3;
  section.WeightedScores(2).Line = 1;
  BoardsRecord results;
  results.Result(3, 1) = {4, 7, 8002, {}};
  std::ostringstream out;
  ReportWriter writer(out, ReportLayout::Text);
  PrintAssignedScores(writer, section, results, 1, 3);
  EXPECT_EQ(out.str(),
            "Assigned Scores: \r\n\r\n\r\nBoard 34  NS7  EW  60% Score = 420 to Both  40% "
            "Score = -100 to NS  \r\n");
  std::ostringstream none;
  ReportWriter other(none, ReportLayout::Text);
  PrintAssignedScores(other, section, results, 4, 9);
  EXPECT_EQ(none.str(), "");
}

// Pre-2015 Pachabo: board points plus VPs from the quotient of the two aggregates.
class PachaboMatchScores : public TotalsFixture {
 protected:
  // Each run in an event slot of its own, so the matches do not pile up.
  std::string Run(int slot, const std::vector<std::pair<int, int>>& boards) {
    // Each call takes a fresh slot and current event, so earlier cases' boards are not added in.
    EventRecord& event = Section(slot, 2);
    event.ScoringMethod = MethodCode(ScoringMethod::PachaboPre2015);
    store().SetCurrentEvent(slot);
    int board = 0;
    // Boards are numbered from 1 in list order.
    for (const auto& [score, other] : boards) Match(slot, ++board, 1, 2, score, other);
    std::ostringstream out;
    ReportWriter writer(out, ReportLayout::Text);
    ReportMatchScores(program(), writer, WholeEvent(), false);
    return out.str();
  }
};

TEST_F(PachaboMatchScores, SecondTotalRowShowsAggregatesSwingAndQuotient) {
  // In the first case, team 1 gains 420 and 170 on board 1, and team 2 gains 100 and 100 on board
  // 2, so the aggregates are 590 and 200. Their sum, 790, over their difference, 390, is about
  // 2.03, shown as 2.0, and as -2.0 from team 2's side.
  const struct {
    std::vector<std::pair<int, int>> boards;  // team 1's NS score, team 2's NS score
    std::vector<std::string> present;
    std::vector<std::string> absent;
  } cases[] = {
      {{{420, -170}, {-100, 100}},
       {" Total Points = 2 - 2 AQVPs = 3 - 0  VPs = 5 - 2\r\n",
        "Agg 590/200 Swing 790/390 AggQ = 2.0\r\n",
        " Total Points = 2 - 2 AQVPs = 0 - 3  VPs = 2 - 5",
        "Agg 200/590 Swing 790/390 AggQ = -2.0\r\n"},
       {}},
      // Quotient 3: 2.5 and 0.5 VPs, each rounded to a whole number.
      {{{400, 0}, {0, 200}},
       {" AQVPs = 3 - 1  VPs = 5 - 3", "Agg 400/200 Swing 600/200 AggQ = 3.0\r\n"},
       {}},
      // A fouled board counts its plus score; level aggregates have no quotient.
      {{{-19580, 0}, {0, 420}}, {" AQVPs = 2 - 2", "Agg 420/420 Swing 840/0\r\n"}, {"AggQ"}},
  };
  // Incremented before each run, so the cases use slots 1 to 3.
  int slot = 0;
  for (const auto& c : cases) {
    const std::string text = Run(++slot, c.boards);
    for (const std::string& line : c.present) {
      EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    for (const std::string& line : c.absent) {
      EXPECT_EQ(text.find(line), std::string::npos) << line << "\n" << text;
    }
  }
}

// Three-team matches: each team's boards, net IMPs and won, drawn and lost matches.
TEST_F(TotalsFixture, TriangleScoreboardListsGroupsOfThree) {
  // Four teams form groups of three: teams 1 to 3 in group 1, and team 4 alone in group 2.
  EventRecord& event = Section(1, 4);
  event.NoVPConversion = 1;
  event.EventName = "Spring Triangles";
  event.TeamNames(1) = "Oaks";
  event.TeamNames(4) = "Yews";
  store().SetCurrentEvent(1);
  Match(1, 1, 1, 2, 420, -170);  // team 1 +11
  Match(1, 2, 1, 3, 100, 100);   // flat
  Match(1, 3, 2, 3, -100, 50);   // team 3 +4
  // Team 2 loses both its matches, -11 and -4, for -15, while team 3 draws with team 1 and beats
  // team 2. Unnamed teams print a blank name. Team 0 lists every group, and team 4 lists only its
  // own.
  const struct {
    int team;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  } cases[] = {
      {0,
       {"[ID]  Group 1                  (bds)  (IMPs) W D L\r\n",
        "[1]  OAKS                          2      11 1 1 0\r\n",
        "[2]                                2     -15 0 0 2\r\n",
        "[3]                                2       4 1 1 0\r\n", "[ID]  Group 2",
        "[4]  YEWS                          0       0 0 0 0\r\n"},
       {"===", " - "}},
      {4, {"[4]  YEWS"}, {"Group 1", "[1]"}},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    ReportWriter writer(out, ReportLayout::Text);
    MatchReportScope scope;
    scope.scoring = Scope();
    scope.team = c.team;
    ReportIMPScoreboard(program(), writer, scope);
    const std::string text = out.str();
    for (const std::string& line : c.present) {
      EXPECT_NE(text.find(line), std::string::npos) << c.team << ": " << line << "\n" << text;
    }
    for (const std::string& line : c.absent) {
      EXPECT_EQ(text.find(line), std::string::npos) << c.team << ": " << line << "\n" << text;
    }
  }
}

}  // namespace
}  // namespace pontaro::testing
