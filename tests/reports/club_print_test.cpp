// A club print appends several reports to one file; in HTML it must stay one page that a
// browser reads to the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <string>

#include "base/current_event.h"
#include "reports/report_hooks.h"
#include "reports/report_run.h"
#include "reports/totals_fixture.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;

// The unsigned char parameter keeps toupper defined for bytes above 127.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Walks the page's tags; an empty answer means one well-formed page: one HTML and one
// BODY, every TABLE closed, and nothing but blanks after the closing </HTML>.
std::string PageStructureFault(const std::string& page) {
  // Matches only the start of a tag: group 1 is the slash of a closing tag and group 2 the name;
  // attributes and the closing bracket are never read.
  static const std::regex kTag("<(/?)([A-Za-z][A-Za-z0-9]*)");
  std::map<std::string, int> opened;
  std::map<std::string, int> closed;
  int open_tables = 0;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), kTag); it != std::sregex_iterator();
       ++it) {
    const std::smatch& tag = *it;
    const std::string name = Upper(tag[2]);
    const bool closing = tag[1].length() > 0;
    // Once </HTML> has been seen, any further tag is a fault; after </BODY> only a closing HTML
    // tag may follow.
    if (closed["HTML"] > 0) return "<" + tag.str(1) + name + "> after </HTML>";
    if (closing && closed["BODY"] > 0 && name != "HTML") {
      return "</" + name + "> after </BODY>";
    }
    ++(closing ? closed : opened)[name];
    // Tables are counted by depth, so a close before its open shows at once as a negative count.
    if (name == "TABLE") open_tables += closing ? -1 : 1;
    if (open_tables < 0) return "</TABLE> without its table";
  }
  if (opened["HTML"] != 1 || opened["BODY"] != 1) return "not one HTML and one BODY";
  if (closed["HTML"] != 1 || closed["BODY"] != 1) return "HTML or BODY not closed once";
  if (open_tables != 0) return std::to_string(open_tables) + " table(s) left open";
  // Searches an uppercased copy so a lowercase closing tag is found too; only spaces and line ends
  // may follow it.
  const std::size_t end = Upper(page).rfind("</HTML>") + std::string("</HTML>").size();
  if (page.find_first_not_of(" \r\n", end) != std::string::npos) return "text after </HTML>";
  return "";
}

// Two teams meet over two boards.
class ClubPrintPage : public testing::TotalsFixture {
 protected:
  void SetUp() override {
    EventRecord& event = Section(1, 2);
    event.ScoringMethod = MethodCode(ScoringMethod::Imps);
    event.NoVPConversion = kTrue;
    event.EventDate = "07/03/2024";
    store().SetCurrentEvent(1);
    Match(1, 1, 1, 2, 420, -170);
    Match(1, 2, 1, 2, 140, 50);
    // Reports are written into the test's temporary folder, and outcome.file points there.
    program().paths.reports_folder = test_.folder.path();
    SetEventHeaders(program(), 1);
  }
};

TEST_F(ClubPrintPage, EveryChoiceOfPartsIsOneWellFormedPage) {
  const struct {
    const char* what;
    ClubPrintOptions parts;
  } cases[] = {
      {"ranks only", {false, false, false, false}},
      {"cross table", {true, false, false, false}},
      {"every part", {true, true, true, true}},
      {"parts after the ranks, no cross table", {false, true, true, true}},
  };
  for (const auto& c : cases) {
    // Each choice of parts is printed to both file targets, and every file must pass the structure
    // check.
    for (const PrintTo to : {PrintTo::WebTable, PrintTo::ExcelFile}) {
      ReportRun run;
      run.menu = ReportMenu::ClubPrint;
      run.print_to = to;
      run.club_print = c.parts;
      const ReportOutcome outcome =
          DispatchReport(program(), run, ReportButton::Display, StandardReportHooks());
      // When nothing was written, the last dialog shown tells why.
      ASSERT_TRUE(outcome.written) << c.what << ": " << test_.dialogs.LastShown();
      const std::string page = ReadFileBytes(outcome.file);
      EXPECT_EQ(PageStructureFault(page), "") << c.what << "\n" << page;
    }
  }
}

}  // namespace
}  // namespace pontaro
