#include <gtest/gtest.h>

#include <string>

#include "reports/cross_table_report.h"
#include "reports/totals_fixture.h"

namespace pontaro {
namespace {

using testing::ReadFileBytes;

// Two sections of two teams under event 3. Across the sections, team 1 (A1) meets
// team 3 (B1) and team 2 (A2) meets team 4 (B2): A1 wins by 8 IMPs, A2 loses by 3.
class CrossTableAcrossSections : public testing::TotalsFixture {
 protected:
  void SetUp() override {
    EventRecord& control = Section(3, 4);
    control.EventKind = kKindMultiSection;
    control.Components(1) = 1;
    control.Components(2) = 2;
    control.ComponentCount = 2;
    for (int n = 1; n <= 3; ++n) {
      EventRecord& event = n == 3 ? control : Section(n, 2);
      event.ScoringMethod = MethodCode(ScoringMethod::Imps);
      event.NoVPConversion = kTrue;
    }
    store().Events(1).SectionName = "A";
    store().Events(2).SectionName = "B";
    Line(1, 1, 420);
    Line(1, 2, -50);
    Line(2, 1, 100);
    Line(2, 2, 50);
    store().SetCurrentEvent(3);
  }

  // Team `team` of section n sits North-South against its namesake in the other section.
  void Line(int n, int team, int score) {
    EventRecord& event = store().Events(n);
    const int line = ++event.ResultsPerBoard(1);
    store().Boards(n).Result(1, line) = {
        static_cast<int16_t>(team), static_cast<int16_t>(team), static_cast<int16_t>(score), {}};
    event.HighBoard = 1;
  }

  void Across(bool on) {
    store().Events(1).AcrossSectionsScoring = on ? kTrue : kFalse;
    store().Events(2).AcrossSectionsScoring = on ? kTrue : kFalse;
  }

  std::string CrossTable(int section = 0) {
    CrossTableRequest request;
    request.scope = Scope();
    request.file = test_.folder.path() / "cross.out";
    request.section = section;
    request.team_order = true;
    ReportCrossTable(program(), request);
    return ReadFileBytes(request.file);
  }

  static int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
  }
};

TEST_F(CrossTableAcrossSections, OnePairTableCoversBothSectionsTeams) {
  Across(true);
  const std::string text = CrossTable();
  EXPECT_EQ(Count(text, "Cross Table\r\n"), 1) << text;
  EXPECT_NE(text.find("IMPs ACROSS SECTIONS Cross Table\r\nRank Team          1       2       3"
                      "       4"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" 1             -       -       8       -"), std::string::npos) << text;
  EXPECT_NE(text.find("  2  4             -       3       -       -"), std::string::npos) << text;

  // Choosing either section of the pair: the first prints the shared table, the second none.
  EXPECT_EQ(Count(CrossTable(1), "IMPs ACROSS SECTIONS Cross Table"), 1);
  EXPECT_EQ(Count(CrossTable(2), "Cross Table\r\n"), 0);

  Across(false);
  const std::string apart = CrossTable();
  EXPECT_EQ(Count(apart, "IMPs Cross Table\r\nRank Team          1       2    Adj"), 1) << apart;
  EXPECT_EQ(Count(apart, "IMPs Cross Table\r\nRank Team          3       4    Adj"), 1) << apart;
  EXPECT_EQ(apart.find("ACROSS"), std::string::npos);
}

}  // namespace
}  // namespace pontaro
