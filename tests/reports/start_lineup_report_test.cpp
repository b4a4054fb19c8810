// The start line-up: squads on lines of four, start tables, session ranges and the
// two halves of a team-of-8 event.
#include "reports/start_lineup_report.h"

#include <gtest/gtest.h>

#include <string>

#include "reports/report_numbers.h"
#include "reports/totals_fixture.h"

namespace pontaro {
namespace {

class StartLineUp : public testing::TotalsFixture {
 protected:
  std::string Report(int low, int high, bool initial_list,
                     ReportLayout layout = ReportLayout::Text) {
    LineUpRequest request;
    request.event = store().CurrentEvent();
    request.file = test_.folder.path() / "LineUp.txt";
    request.layout = layout;
    request.low_session = low;
    request.high_session = high;
    request.initial_list = initial_list;
    ReportLineup(program(), request);
    return testing::ReadFileBytes(request.file);
  }

  // Two sessions of two sections of four teams, each section on the standard movement.
  void TwoSessionsOfTwoSections() {
    MultiSession({{1, 4}, {1, 4}, {2, 4}, {2, 4}});
    for (int n = 1; n <= 4; ++n) {
      Played(n, 4, 12, n <= 2 ? 1 : 2).SectionName = n % 2 == 1 ? "A" : "B";
    }
    SamePositions(1, 8);
  }
};

bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Team 2 has nine players: four names a line, the last line padded to four.
TEST_F(StartLineUp, NinePlayersTakeThreeLines) {
  EventRecord& section = Played(1, 4, 12);
  section.SectionName = "A";
  section.TeamNames(1) = "Oaks";
  for (int p = 1; p <= 9; ++p) section.PlayerNames(2, p) = "P" + std::to_string(p);
  store().SetCurrentEvent(1);

  // Team 2 starts North-South at table 2 and East-West at table 1.
  const std::string text = Report(1, 1, false);
  const std::string filler(24, ' ');
  EXPECT_TRUE(Holds(text, "\r\n  2   " + std::string(18, ' ') + "P1,P2,P3,P4\r\n" + filler +
                              "P5,P6,P7,P8\r\n" + LeftIn(filler + "P9", 89) + "NS-" +
                              LeftIn("A2", 12) + "EW-" + LeftIn("A1", 12) + "\r\n"))
      << text;
  EXPECT_TRUE(Holds(text, "\r\nSTART POSITIONS\r\nSESSION 1  A Section\r\n")) << text;

  const std::string csv = Report(1, 1, false, ReportLayout::Csv);
  EXPECT_TRUE(Holds(csv, "\r\n,,P9,,,,NS-A2,EW-A1,\r\n")) << csv;
}

TEST_F(StartLineUp, InitialListOfARangePrintsItsFirstSessionWithoutStartTables) {
  TwoSessionsOfTwoSections();
  const std::string full = Report(1, 2, false);
  EXPECT_TRUE(Holds(full, "SESSION 2  A Section"));
  EXPECT_TRUE(Holds(full, "NS-"));

  const std::string initial = Report(1, 2, true);
  EXPECT_TRUE(Holds(initial, "SESSION 1  A Section"));
  EXPECT_TRUE(Holds(initial, "SESSION 1  B Section"));
  EXPECT_FALSE(Holds(initial, "SESSION 2"));
  EXPECT_FALSE(Holds(initial, "NS-"));
  EXPECT_FALSE(Holds(initial, "EW-"));
  // Section B's teams are numbered on from section A's.
  EXPECT_TRUE(Holds(initial, "\r\n  5  "));
}

// Both halves of a team-of-8 event hold the same four teams.
TEST_F(StartLineUp, TeamOfEightPrintsTheFirstHalfUnderBothNames) {
  TwoSessionsOfTwoSections();
  store().Events(10).TeamOf8 = kTrue;
  const std::string text = Report(1, 2, false);
  EXPECT_TRUE(Holds(text, "SESSION 1  A/B Section"));
  EXPECT_TRUE(Holds(text, "SESSION 2  A/B Section"));
  EXPECT_FALSE(Holds(text, " B Section"));
  for (const char* team : {"\r\n  1  ", "\r\n  4  "}) EXPECT_TRUE(Holds(text, team)) << team;
  EXPECT_FALSE(Holds(text, "\r\n  5  "));
}

}  // namespace
}  // namespace pontaro
