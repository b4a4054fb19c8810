// Names are data: whatever a club types for its event, teams and players, no HTML page
// may turn it into markup or script.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "base/current_event.h"
#include "output/grid_export.h"
#include "output/print_file_scroll.h"
#include "reports/report_hooks.h"
#include "reports/report_run.h"
#include "reports/totals_fixture.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;

// Each name aims at a different context: an element opened by a bare '<', a double quote that
// would close an attribute before a script element, a single quote that would start an event
// attribute, and an entity that shows as a single '&' unless escaped again.
constexpr const char* kSvg = "<svg onload=alert(1)>";
constexpr const char* kScript = "\"><script>alert(2)</script>";
constexpr const char* kQuote = "' onmouseover='x";
constexpr const char* kEntity = "&amp;";

// The search ignores case, so upper-case markup such as "<SVG" still counts. Both strings arrive
// by value, so lowering them leaves the caller's copies alone. Each char passes through unsigned
// char because std::tolower on a negative value is undefined.
bool Contains(std::string page, std::string text) {
  auto lower = [](std::string& s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  };
  lower(page);
  lower(text);
  return page.find(text) != std::string::npos;
}

// No name turns into an element or an attribute; each shows as escaped text.
void ExpectNamesAsText(const std::string& page, const std::vector<std::string>& escaped,
                       const std::string& what) {
  // The probes are the raw openings of the hostile names; "<script>alert" is used instead of
  // "<script" so a page's own script element does not trip the check.
  for (const char* markup : {"<svg", "<script>alert", "onmouseover='"}) {
    EXPECT_FALSE(Contains(page, markup)) << what << ": " << markup << "\n" << page;
  }
  // Each escaped form must also appear, so a report that simply dropped a name would fail.
  for (const std::string& text : escaped) {
    EXPECT_TRUE(Contains(page, text)) << what << ": " << text << "\n" << page;
  }
}

// Two teams of hostile names meet over two boards; every name field of the event is hostile.
class HostileNames : public testing::TotalsFixture {
 protected:
  // Every header field and name slot of event 1 gets one of the four strings, so any report
  // printing a name carries a hostile value.
  void SetUp() override {
    EventRecord& event = Section(1, 2);
    event.ScoringMethod = MethodCode(ScoringMethod::Imps);
    event.NoVPConversion = kTrue;
    // With team names on, the ranks print team names instead of players.
    event.UseTeamNames = kTrue;
    event.EventDate = "07/03/2024";
    event.ClubName = kSvg;
    event.EventName = kScript;
    event.SectionName = kEntity;
    event.Director = kQuote;
    event.TeamNames(1) = kSvg;
    event.TeamNames(2) = kQuote;
    const char* players[] = {kScript, kEntity, kQuote, kSvg};
    for (int t = 1; t <= 2; ++t) {
      for (int p = 1; p <= 4; ++p) event.PlayerNames(t, p) = players[p - 1];
    }
    store().SetCurrentEvent(1);
    Match(1, 1, 1, 2, 420, -170);
    Match(1, 2, 1, 2, 140, 50);
    for (int board = 1; board <= 2; ++board) {
      for (int line = 1; line <= 2; ++line) {
        // Each contract line records players 1 and 2 on both sides, so reports printing partner
        // names show the script and entity strings held in seats 1 and 2.
        ContractLine& contract = store().Contracts(1).Contract(board, line);
        contract.Player1NS = contract.Player1EW = 1;
        contract.Player2NS = contract.Player2EW = 2;
      }
    }
    // Reports go to the test's folder so Dispatch can read each file back.
    program().paths.reports_folder = test_.folder.path();
    // Called last so the event headers are built from the hostile names set above.
    SetEventHeaders(program(), 1);
  }

  // Runs one report through the standard hooks and returns the written file's bytes; if nothing
  // was written, the failure message shows the last dialog.
  std::string Dispatch(ReportRun run, ReportButton button) {
    const ReportOutcome outcome = DispatchReport(program(), run, button, StandardReportHooks());
    EXPECT_TRUE(outcome.written) << test_.dialogs.LastShown();
    return ReadFileBytes(outcome.file);
  }
};

TEST_F(HostileNames, EveryHtmlReportShowsNamesAsText) {
  // '<' and '>' become &lt; and &gt;, a double quote becomes &quot;, a single quote &#39;, and the
  // '&' of "&amp;" is escaped again to "&amp;amp;".
  const std::string svg = "&lt;svg onload=alert(1)&gt;";
  const std::string script = "&quot;&gt;&lt;script&gt;alert(2)&lt;/script&gt;";
  const std::string quote = "&#39; onmouseover=&#39;";
  const std::string entity = "&amp;amp;";
  ReportRun club;
  club.menu = ReportMenu::ClubPrint;
  club.club_print = {true, true, true, true};
  club.score_cards.partner_names = true;
  ReportRun condensed;
  condensed.menu = ReportMenu::ScoreCards;
  condensed.score_cards = {false, true, false, true};
  ReportRun expanded = condensed;
  expanded.score_cards = {false, false, true, true};
  ReportRun scoreboard;
  scoreboard.menu = ReportMenu::MatchScores;
  scoreboard.match_scores.total_imps_only = true;
  ReportRun names_only;
  names_only.ranks.team_names_only = true;
  ReportRun butler;
  butler.butler_pairs = true;
  auto menu = [](ReportMenu m) {
    ReportRun run;
    run.menu = m;
    return run;
  };
  // Each row lists only the escaped forms that report prints; the cross table is expected to show
  // just the start of the escaped team name.
  const struct {
    const char* what;
    ReportRun run;
    std::vector<std::string> escaped;
    bool team_names = true;  // without them the ranks list the players
  } cases[] = {
      {"ranks", menu(ReportMenu::Ranks), {svg, script, quote, entity}},
      {"ranks, team names only", names_only, {svg, script, quote}},
      {"ranks by players", menu(ReportMenu::Ranks), {svg, script, quote, entity}, false},
      {"butler pairs ranks", butler, {svg, script, quote, entity}},
      {"club print", club, {svg, script, quote, entity}},
      {"cross table", menu(ReportMenu::CrossTable), {"&lt;svg onload=ale", script, quote, entity}},
      {"match scores", menu(ReportMenu::MatchScores), {svg, script, quote, entity}},
      {"IMP scoreboard", scoreboard, {svg, script, quote}},
      {"travellers", menu(ReportMenu::Travellers), {svg, script, entity}},
      {"score cards", menu(ReportMenu::ScoreCards), {svg, script, quote, entity}},
      {"condensed score cards", condensed, {svg, script, quote, entity}},
      {"expanded score cards", expanded, {svg, script, quote, entity}},
      {"movement", menu(ReportMenu::Movement), {svg, script, entity}},
  };
  for (const auto& c : cases) {
    // Reset on each pass because an earlier case may have switched it off.
    store().Events(1).UseTeamNames = c.team_names ? kTrue : kFalse;
    // Every case is checked in both the web table and the spreadsheet output.
    for (const PrintTo to : {PrintTo::WebTable, PrintTo::ExcelFile}) {
      ReportRun run = c.run;
      run.print_to = to;
      ExpectNamesAsText(Dispatch(run, ReportButton::Display), c.escaped, c.what);
    }
  }
}

TEST_F(HostileNames, ScrollPagesKeepNamesInsideTheScriptString) {
  for (const ReportMenu menu :
       {ReportMenu::Ranks, ReportMenu::ClubPrint, ReportMenu::CrossTable, ReportMenu::Movement}) {
    ReportRun run;
    run.menu = menu;
    // The scroll button writes a page whose report sits inside a script string.
    const std::string page = Dispatch(run, ReportButton::Scroll);
    const std::string what = "scroll page of menu " + std::to_string(static_cast<int>(menu));
    ExpectNamesAsText(page, {"&lt;svg onload=alert(1)&gt;"}, what);
    // The report is one script string: read back, it runs to the page's own closing tags.
    const std::string html = ScrollPageContent(page).html;
    EXPECT_TRUE(html.ends_with("</font></b></pre>")) << what << "\n" << page;
    EXPECT_TRUE(Contains(html, "&lt;svg onload=alert(1)&gt;")) << what << "\n" << html;
  }
}

TEST_F(HostileNames, GridWindowPagesShowNamesAsText) {
  // Rows carry hostile text in each column, and one bold cell, so the bold path is escaped as
  // well.
  GridModel grid = MakeGrid(2);
  grid.AddRow({kSvg, kSvg}, true);
  grid.AddRow({"Team", "Player"});
  grid.AddRow({kQuote, kScript});
  grid.AddRow({kEntity, kSvg}).cells[0].bold = true;
  const std::vector<std::string> escaped = {"&lt;svg onload=alert(1)&gt;",
                                            "&quot;&gt;&lt;script&gt;alert(2)&lt;/script&gt;",
                                            "&#39; onmouseover=&#39;x", "&amp;amp;"};
  // One grid is rendered three ways: as a web table, with the second flag set (checked as a
  // marquee), and as spreadsheet text.
  ExpectNamesAsText(FlexHtmText(grid, false, {}), escaped, "web table");
  ExpectNamesAsText(FlexHtmText(grid, true, {}), escaped, "marquee");
  ExpectNamesAsText(FlexExcelText(grid, {}), escaped, "spreadsheet");
}

}  // namespace
}  // namespace pontaro
