// Ranks and cross tables of the two-session evening, section by section.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/text.h"
#include "reports/cross_table_report.h"
#include "reports/ranks_report.h"
#include "reports/two_session_fixture.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;
using testing::TwoSessionEvent;

using Tables = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Each table of a text report under its session and section line, with what `row` reads
// from the lines that follow it (nothing when it returns an empty text).
template <typename Row>
Tables TablesOf(const std::string& report, Row row) {
  Tables tables;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("Session ")) {
      tables.push_back({Trim(line), {}});
    } else if (!tables.empty()) {
      for (const std::string& cell : row(line)) tables.back().second.push_back(cell);
    }
  }
  return tables;
}

// The team numbers of a ranks table, in rank order.
std::vector<std::string> RankedTeam(const std::string& line) {
  if (line.size() < 9 || !std::isdigit(static_cast<unsigned char>(line[3]))) return {};
  return {Trim(line.substr(4, 5))};
}

// The team labels heading a cross table's columns.
std::vector<std::string> ColumnLabels(const std::string& line) {
  if (!line.starts_with("Rank Team")) return {};
  std::istringstream words(line.substr(9));
  std::vector<std::string> labels;
  for (std::string word; words >> word && word != "Adj";) labels.push_back(word);
  return labels;
}

// Each section of each session ranks its own teams (numbered within the section) on
// that section's results; a range of one session lists that session's sections only.
TEST_F(TwoSessionEvent, InSectionRankingListsEachSectionOfTheRangeOnItsOwn) {
  store().Events(10).InSectionRanking = kTrue;
  const Tables both = {{"Session 1 Section A", {"2", "3", "4", "1"}},
                       {"Session 1 Section B", {"4", "1", "3", "2"}},
                       {"Session 2 Section A", {"1", "4", "2", "3"}},
                       {"Session 2 Section B", {"3", "2", "4", "1"}}};
  const Tables second(both.begin() + 2, both.end());
  const struct {
    int low, high;
    const Tables& tables;
  } cases[] = {{1, 2, both}, {2, 2, second}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.low);
    RanksRequest request;
    request.scope = Scope();
    request.file = test_.folder.path() / "Ranks10.txt";
    request.low_session = c.low;
    request.high_session = c.high;
    ReportRanks(program(), request);
    EXPECT_EQ(TablesOf(ReadFileBytes(request.file), RankedTeam), c.tables);
    // The combined event stays current with its whole session list.
    EXPECT_EQ(store().CurrentEvent(), 10);
    EXPECT_EQ(store().Events(10).ComponentCount, 4);
  }
}

// Printed session by session, each section of a session gets its own table of the
// teams its links seated there; one match across all sessions gets one table for each
// section of session 1.
TEST_F(TwoSessionEvent, CrossTableHasATablePerSection) {
  const Tables by_session = {{"Session 1 Section A", {"Oaks", "Elms", "Ashes", "Pines"}},
                             {"Session 1 Section B", {"Firs", "Yews", "Birches", "Larches"}},
                             {"Session 2 Section A", {"Oaks", "Elms", "Firs", "Yews"}},
                             {"Session 2 Section B", {"Ashes", "Pines", "Birches", "Larches"}}};
  const Tables one_match = {
      {"Session All,   Section 1 in each Session", {"Oaks", "Elms", "Ashes", "Pines"}},
      {"Session All,   Section 2 in each Session", {"Firs", "Yews", "Birches", "Larches"}}};
  const struct {
    int low;
    bool single_match;
    const Tables& tables;
  } cases[] = {{1, false, by_session}, {0, false, by_session}, {0, true, one_match}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.low) + (c.single_match ? " single match" : ""));
    store().Events(10).SingleMatch = c.single_match ? kTrue : kFalse;
    CrossTableRequest request;
    request.scope = Scope();
    request.file = test_.folder.path() / "CrossTable10.txt";
    request.low_session = c.low;
    request.high_session = 2;
    request.team_order = true;
    ReportCrossTable(program(), request);
    EXPECT_EQ(TablesOf(ReadFileBytes(request.file), ColumnLabels), c.tables);
    EXPECT_EQ(store().Events(10).ComponentCount, 4);  // the full list is back
  }
}

}  // namespace
}  // namespace pontaro
