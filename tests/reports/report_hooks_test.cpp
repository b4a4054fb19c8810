/*
 * Checks that DispatchReport, run with the standard report hooks, writes each chosen report into
 * the reports folder in the requested form and returns where it went. The fixture puts a known
 * header and a temporary reports folder into the program. Each test then builds events through the
 * TotalsFixture helpers, makes one event current and dispatches a menu choice with a print target
 * and a button. The checks cover the movement cards of two sections with a break between them, the
 * VP scale CSV file and its refusals, and the scrolling HTML page for every report kind.
 */
#include "reports/report_hooks.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "output/pagination.h"
#include "output/print_file_scroll.h"
#include "reports/totals_fixture.h"
#include "scoring/board_scoring.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;

// Splits on CRLF only. For "a\r\nb" it yields "a" and then "b": once no CRLF is left, substr takes
// the rest and `at` jumps to the end. A trailing CRLF adds no empty last line, and empty text
// gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// One round of two boards at two tables, teams 1 and 2 swapping seats; the second
// table plays board set `set`.
void OneRoundTwoTables(EventRecord& section, int set) {
  section.Rounds = 1;
  section.BoardsPerRound = 2;
  section.LowBoard = 1;
  // The card row "  1   1   2  1~ 2" shows that the three slots of a table's round hold the
  // North-South team, the East-West team and the board set.
  section.Movement(1, 1, 1) = 1;
  section.Movement(1, 1, 2) = 2;
  section.Movement(1, 1, 3) = 1;
  section.Movement(2, 1, 1) = 2;
  section.Movement(2, 1, 2) = 1;
  // With two boards per round from board 1, set 1 is boards 1-2 and set 2 is boards 3-4.
  section.Movement(2, 1, 3) = static_cast<uint8_t>(set);
}

class ReportHooksRun : public testing::TotalsFixture {
 protected:
  void SetUp() override {
    // The header becomes the first line of each text report, and most scroll cases look for it on
    // the page.
    program().report_header = "Pontaro Club Teams Night";
    // Reports go to the test's own folder, so expected file paths can be built from it.
    program().paths.reports_folder = test_.folder.path();
  }

  // Only the menu and the print target are set, so every report option keeps its default.
  ReportOutcome Run(ReportMenu menu, PrintTo print_to, ReportButton button) {
    ReportRun run;
    run.menu = menu;
    run.print_to = print_to;
    return DispatchReport(program(), run, button, StandardReportHooks());
  }
};

// Two sections of two teams, one round: in A teams 1 and 2 swap seats over boards 1-2 at
// the two tables; in B the second table plays boards 3-4.
TEST_F(ReportHooksRun, MovementPrintsEachSectionsCardsWithABreakBetween) {
  // Events 1 and 2 become sections A and B. Only B's second table plays set 2, so only B needs
  // boards up to 4.
  for (int n = 1; n <= 2; ++n) {
    EventRecord& section = Section(n, 2);
    section.SectionName = n == 1 ? "A" : "B";
    OneRoundTwoTables(section, n);
    section.HighBoard = 4;
  }
  // Event 10 is a multi-section control whose components are events 1 and 2. Making it current
  // makes the movement cover both sections, and the file name carries 10.
  EventRecord& control = Section(10, 4);
  control.EventKind = kKindMultiSection;
  control.Components(1) = 1;
  control.Components(2) = 2;
  control.ComponentCount = 2;
  store().SetCurrentEvent(10);

  const ReportOutcome outcome = Run(ReportMenu::Movement, PrintTo::Notepad, ReportButton::Print);
  ASSERT_TRUE(outcome.written) << test_.dialogs.LastShown();
  EXPECT_EQ(outcome.file, test_.folder.path() / "MoveCards10.txt");
  const std::vector<std::string> lines = Lines(ReadFileBytes(outcome.file));
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[0], "Pontaro Club Teams Night");
  EXPECT_EQ(lines[1], "Session 1 Section A");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3].substr(0, 7), "Table 1");
  EXPECT_NE(lines[3].find("Table 2"), std::string::npos);
  EXPECT_EQ(lines[4].substr(0, 17), " Rd  NS  EW   Set");
  EXPECT_EQ(lines[5].substr(0, 17), "  1   1   2  1~ 2");
  // Section B's title follows the forced break line. Exactly one break is expected for two
  // sections, checked at the end of the test.
  const auto brk = std::find(lines.begin(), lines.end(), ForcedBreakLine());
  ASSERT_NE(brk, lines.end());
  ASSERT_GE(lines.end() - brk, 6);
  EXPECT_EQ(brk[1], "Session 1 Section B");
  EXPECT_EQ(brk[4].substr(0, 17), " Rd  NS  EW   Set");
  // The tables sit side by side on one row, so table 2's column (team 2 North-South against team
  // 1, boards 3~4) is searched for anywhere in the row.
  EXPECT_NE(brk[5].find("  1   2   1  3~ 4"), std::string::npos);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), ForcedBreakLine()), 1);
}

TEST_F(ReportHooksRun, VPScaleWritesTheEventsScaleOrOnlyTheReason) {
  EventRecord& event = Section(1, 4);
  // IMPs scoring with a scale set and 24-board matches is the case in which a scale is written.
  event.ScoringMethod = MethodCode(ScoringMethod::Imps);
  event.VPScale = 1;
  event.VPBoardsPerMatch = 24;
  store().SetCurrentEvent(1);

  const ReportOutcome outcome = Run(ReportMenu::VPScale, PrintTo::CsvFile, ReportButton::Display);
  ASSERT_TRUE(outcome.written) << test_.dialogs.LastShown();
  EXPECT_EQ(outcome.file, test_.folder.path() / "VPScale1.csv");
  const std::vector<std::string> lines = Lines(ReadFileBytes(outcome.file));
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Victory Point Scale");
  EXPECT_EQ(lines[1], "VPScale : TAV");
  EXPECT_EQ(lines[3], "Matches of 24 Boards");
  EXPECT_EQ(lines[4], "Victory Points,Imp Difference");

  const struct {
    ScoringMethod method;
    int scale;
    const char* message;
  } refusals[] = {
      {ScoringMethod::Aggregate, 1,
       "VP Scales not applicable to Point a Board / Pachabo AQ / Aggregate?"},
      {ScoringMethod::Imps, 0, "No VP Scale Set"},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.message);
    // Shown() then holds only this run's dialogs, so exactly the one refusal message must appear.
    test_.dialogs.ClearShown();
    event.ScoringMethod = MethodCode(r.method);
    event.VPScale = static_cast<uint8_t>(r.scale);
    // The earlier scale's file is not shown in place of the refused one.
    const ReportOutcome refused = Run(ReportMenu::VPScale, PrintTo::CsvFile, ReportButton::Display);
    EXPECT_EQ(test_.dialogs.Shown(), std::vector<std::string>{r.message});
    EXPECT_FALSE(refused.written);
    // The file written by the first, accepted run no longer exists after a refused run.
    EXPECT_FALSE(fs::exists(outcome.file));
  }
}

// Teams 1 and 2 meet over boards 1-2 at the two tables of a one-round movement.
TEST_F(ReportHooksRun, ScrollReportShowsEveryReportAsTheScrollingPage) {
  EventRecord& event = Section(1, 2);
  event.SectionName = "A";
  event.EventName = "Spring Teams";
  event.ScoringMethod = MethodCode(ScoringMethod::Imps);
  event.VPScale = 1;
  event.VPBoardsPerMatch = 2;
  OneRoundTwoTables(event, 1);
  // Two board results between teams 1 and 2 give the match-based reports something to print.
  Match(1, 1, 1, 2, 420, -170);
  Match(1, 2, 1, 2, 140, 50);
  store().SetCurrentEvent(1);

  // A run with only the menu set, so each report uses its default options.
  auto run_of = [](ReportMenu menu) {
    ReportRun run;
    run.menu = menu;
    return run;
  };
  ReportRun scoreboard = run_of(ReportMenu::MatchScores);
  // With only total IMPs ticked, match scores is expected to carry the event name in capitals
  // rather than the header.
  scoreboard.match_scores.total_imps_only = true;
  const struct {
    const char* what;
    ReportRun run;
    const char* shown;  // a text of the report the page must carry
  } cases[] = {
      {"ranks", run_of(ReportMenu::Ranks), "Pontaro Club Teams Night"},
      {"match scores", run_of(ReportMenu::MatchScores), "Pontaro Club Teams Night"},
      {"total IMPs", scoreboard, "SPRING TEAMS"},
      {"score cards", run_of(ReportMenu::ScoreCards), "Pontaro Club Teams Night"},
      {"travellers", run_of(ReportMenu::Travellers), "Pontaro Club Teams Night"},
      {"cross table", run_of(ReportMenu::CrossTable), "Pontaro Club Teams Night"},
      {"movement", run_of(ReportMenu::Movement), "Session 1 Section A"},
      {"club print", run_of(ReportMenu::ClubPrint), "Pontaro Club Teams Night"},
      {"VP scale", run_of(ReportMenu::VPScale), "Victory Point Scale"},
  };
  // Every case uses the Scroll button. The outcome must be an .htm page that starts with the
  // scroll script, starts scrolling on load and ends with "</html>" and CRLF. Its extracted
  // content must hold the report's text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ReportOutcome outcome =
        DispatchReport(program(), c.run, ReportButton::Scroll, StandardReportHooks());
    ASSERT_TRUE(outcome.written) << test_.dialogs.LastShown();
    EXPECT_EQ(outcome.output, ReportOutput::Scroll);
    EXPECT_EQ(outcome.file.extension(), ".htm");
    const std::string page = ReadFileBytes(outcome.file);
    EXPECT_TRUE(page.starts_with("<SCRIPT Language=\"JavaScript\">")) << page;
    EXPECT_NE(page.find("<BODY onLoad=\"beginscroll()\">"), std::string::npos);
    EXPECT_TRUE(page.ends_with("</html>\r\n"));
    const ScrollContent content = ScrollPageContent(page);
    EXPECT_GT(content.line_length, 1);
    EXPECT_TRUE(content.html.starts_with("<pre><b><font color=\"black\">")) << content.html;
    EXPECT_NE(content.html.find(c.shown), std::string::npos) << content.html;
    // The same bytes must also sit in ScrollFile.htm in the reports folder.
    EXPECT_EQ(ReadFileBytes(test_.folder.path() / "ScrollFile.htm"), page);
  }
}

}  // namespace
}  // namespace pontaro
