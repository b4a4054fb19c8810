// properties N run as a real process: the teams' properties set and listed, and what an
// adjustment, a carry-forward and a missing mark do to the totals and the reports.
#include <gtest/gtest.h>

#include <fstream>

#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

// Runs properties, totals, report and combine as separate processes and checks their output and
// what is saved. Report runs one report kind for event 1 and reads the file whose path the command
// prints, after Trimmed strips the trailing newlines. The tests cover how typed values are rounded
// or refused, how an adjustment and a carry-forward move totals and ranks, where a missing team is
// shown, strat levels taken from the player database, and which properties a later session of a
// combined event accepts.
class PropertiesCommand : public testing::CliFixture {
 protected:
  fs::path home_path() const { return folder_.path() / "home"; }

  std::string Report(const std::string& kind) {
    const testing::ProcessOutcome outcome = Run({"report", "1", kind});
    EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
    // Binary mode keeps the reports' CR LF line ends.
    std::ifstream in(Trimmed(outcome.out), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Removes every trailing newline, not just one.
  static std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }
};

TEST_F(PropertiesCommand, SetsATeamAsTypedAndRefusesWhatTheScreenRefuses) {
  CreateOneBoardImpEvent();
  const testing::ProcessOutcome set =
      Run({"properties", "1", "--team", "3", "--adjust", "1.005", "--carry", "-0.125", "--category",
           "jun", "--strat", "c", "--exempt", "--missing"});
  EXPECT_EQ(set.exit_code, 0) << set.err;
  // Echo order: team, adjust 1.005 rounded to 1.01, carry -0.125 rounded to -0.13, missing 1,
  // category as typed, strat c as C, exempt 1.
  EXPECT_EQ(set.out, "3\t1.01\t-0.13\t1\tjun\tC\t1\n");

  const std::pair<const char*, const char*> refused[] = {{"40000", "40000 is an Invalid Adjust\n"},
                                                         {"abc", "abc is a Non-Numeric Entry\n"}};
  // Each refused value exits 1 with a message quoting the text as typed.
  for (const auto& [typed, message] : refused) {
    const testing::ProcessOutcome outcome =
        Run({"properties", "1", "--team", "3", "--adjust", typed, "--present"});
    EXPECT_EQ(outcome.exit_code, 1) << typed;
    EXPECT_EQ(outcome.err, message);
  }
  // The refused runs left team 3 as first set; the other teams show defaults, zeros, an empty
  // category and strat A.
  EXPECT_EQ(Run({"properties", "1", "--list"}).out,
            "1\t0\t0\t0\t\tA\t0\n"
            "2\t0\t0\t0\t\tA\t0\n"
            "3\t1.01\t-0.13\t1\tjun\tC\t1\n"
            "4\t0\t0\t0\t\tA\t0\n");
  // An empty --adjust sets it to 0 and the flags clear missing and exempt, while carry, category
  // and strat stay.
  EXPECT_EQ(
      Run({"properties", "1", "--team", "3", "--adjust", "", "--present", "--not-exempt"}).out,
      "3\t0\t-0.13\t0\tjun\tC\t0\n");
  // E is not an accepted strat level, a usage error.
  EXPECT_EQ(Run({"properties", "1", "--team", "3", "--strat", "E"}).exit_code, 2);
}

// The adjustment goes into the total; the carry-forward only into the figure the teams
// are ranked by, shown beside the total.
TEST_F(PropertiesCommand, AdjustmentAndCarryForwardMoveTotalsAndRanks) {
  CreateOneBoardImpEvent();
  ASSERT_EQ(Run({"properties", "1", "--team", "3", "--adjust", "1.005"}).exit_code, 0);
  ASSERT_EQ(Run({"properties", "1", "--team", "4", "--carry", "20"}).exit_code, 0);
  // The first four lines go by position: team 4 heads them on its carry of 20 although its own
  // figures are 0, and team 3's total shows the 1.01 adjustment while its IMPs stay 0.
  EXPECT_EQ(Run({"totals", "1"}).out,
            "1\t4\t0\t0\t1\t0\t1\t0\n"
            "2\t1\t12\t12\t1\t1\t0\t0\n"
            "3\t3\t0\t1.01\t1\t0\t1\t0\n"
            "4\t2\t-12\t-12\t1\t0\t0\t0\n"
            "1\t2\t1\t12\t12\n"
            "2\t1\t1\t-12\t-12\n"
            "3\t4\t1\t0\t0\n"
            "4\t3\t1\t0\t0\n");
  // The ranks report has Adj and C/F columns: team 4, Kites, ranks first on its carry of 20 and
  // team 3, Wrens, third on 1.01.
  const std::string ranks = Report("ranks");
  EXPECT_NE(ranks.find("   Adj   IMPs    C/F   IMPs"), std::string::npos) << ranks;
  EXPECT_NE(ranks.find("   1    4 Kites"), std::string::npos) << ranks;
  EXPECT_NE(ranks.find("0     20     20   1\r\n"), std::string::npos) << ranks;
  EXPECT_NE(ranks.find("   3    3 Wrens"), std::string::npos) << ranks;
  EXPECT_NE(ranks.find("1.01   1.01          1.01   1\r\n"), std::string::npos) << ranks;

  // A deficit is not carried.
  ASSERT_EQ(Run({"properties", "1", "--team", "4", "--carry", "-5"}).exit_code, 0);
  // With a carry of -5 team 4 no longer leads; team 1 heads the totals on 12, as with no carry.
  EXPECT_TRUE(Run({"totals", "1"}).out.starts_with("1\t1\t12\t12\t")) << Run({"totals", "1"}).out;
}

// A missing team is not printed in the ranks; the cross table keeps every team of the
// section and shows it last, although its adjustment puts it on top.
TEST_F(PropertiesCommand, AMissingTeamLeavesTheRanksAndGoesLastInTheCrossTable) {
  CreateOneBoardImpEvent();
  // Team 2, Owls, gets the largest adjustment and is marked missing.
  ASSERT_EQ(Run({"properties", "1", "--team", "2", "--adjust", "30", "--missing"}).exit_code, 0);
  const std::string ranks = Report("ranks");
  EXPECT_NE(ranks.find("Larks"), std::string::npos) << ranks;
  EXPECT_EQ(ranks.find("Owls"), std::string::npos) << ranks;
  const std::string cross = Report("crosstable");
  EXPECT_NE(cross.find("  4  Owls   "), std::string::npos) << cross;
  // Owls still comes after Kites in the cross table.
  EXPECT_GT(cross.find("Owls   "), cross.find("Kites   ")) << cross;

  // Marked present again, it returns to the ranks, first on its adjustment.
  ASSERT_EQ(Run({"properties", "1", "--team", "2", "--present"}).exit_code, 0);
  EXPECT_NE(Report("ranks").find("   1    2 Owls"), std::string::npos);
}

TEST_F(PropertiesCommand, DefaultStratsComeFromThePlayerDatabase) {
  CreateOneBoardImpEvent();
  std::vector<std::string> names = {"names", "1", "--team", "1"};
  // Four members numbered 701 to 704, all strat D, each entered by number into a slot of team 1.
  for (int p = 1; p <= 4; ++p) {
    const std::string number = "70" + std::to_string(p);
    ASSERT_EQ(Run({"members", "add", "--first", "Dee", "--surname", "Player" + std::to_string(p),
                   "--nbo", number, "--strat", "D"})
                  .exit_code,
              0);
    names.push_back("--player");
    names.push_back(std::to_string(p) + "=" + number);
  }
  ASSERT_EQ(Run(names).exit_code, 0);
  // A category set by hand before the defaults are applied.
  ASSERT_EQ(Run({"properties", "1", "--team", "1", "--category", "SEN"}).exit_code, 0);

  // Without --yes the command asks first and exits 3.
  EXPECT_EQ(Run({"properties", "1", "--default-strats"}).exit_code, 3);
  EXPECT_EQ(Run({"properties", "1", "--default-strats", "--yes"}).out,
            "Strat Levels have been set\n");
  // Team 1 takes strat D from its players, and its category SEN is kept.
  EXPECT_TRUE(Run({"properties", "1", "--list"}).out.starts_with("1\t0\t0\t0\tSEN\tD\t0\n"));
  // With --copy-to-category the category becomes BCD, while the other teams keep their defaults.
  ASSERT_EQ(Run({"properties", "1", "--default-strats", "--copy-to-category", "--yes"}).exit_code,
            0);
  EXPECT_EQ(Run({"properties", "1", "--list"}).out,
            "1\t0\t0\t0\tBCD\tD\t0\n"
            "2\t0\t0\t0\t\tA\t0\n"
            "3\t0\t0\t0\t\tA\t0\n"
            "4\t0\t0\t0\t\tA\t0\n");
}

// A later session of a combined event has only the adjustment and the missing mark; the
// first session's properties stay as they were.
TEST_F(PropertiesCommand, ALaterSessionHasOnlyAdjustAndMissing) {
  // Events 1 and 2 are sessions 1 and 2 of the same event.
  for (const char* session : {"1", "2"}) {
    ASSERT_EQ(Run({"event", "create", "--club", "Hilltop BC", "--name", "Teams", "--date",
                   "05/03/2016", "--session", session, "--section", "Red"})
                  .exit_code,
              0);
  }
  {
    // Each session gets two teams through the store and BackupEvent, and the block closes the
    // store before combine runs.
    EventStore store({home_path() / "TSEvents.dat", home_path() / "TSBoards.dat",
                      home_path() / "TSContracts.dat"});
    for (const int n : {1, 2}) {
      store.LoadEvent(n);
      store.Events(n).Teams = 2;
      store.BackupEvent(n);
    }
  }
  // The combined event gets number 3.
  ASSERT_EQ(Run({"combine", "sessions", "1", "2", "--yes"}).out, "3\n");
  // Carry and strat set on the combined event land on the first session.
  ASSERT_EQ(Run({"properties", "3", "--team", "1", "--carry", "5", "--strat", "b"}).exit_code, 0);

  // A later session leaves carry, category, strat and exempt empty, having none of them.
  EXPECT_EQ(
      Run({"properties", "3", "--team", "1", "--session", "2", "--adjust", "1.5", "--missing"}).out,
      "1\t1.5\t\t1\t\t\t\n");
  // --carry for a later session is a usage error.
  EXPECT_EQ(Run({"properties", "3", "--team", "1", "--session", "2", "--carry", "1"}).exit_code, 2);
  EXPECT_EQ(Run({"properties", "3", "--list", "--session", "2"}).out,
            "1\t1.5\t\t1\t\t\t\n"
            "2\t0\t\t0\t\t\t\n");
  // Without --session the first session's values are untouched by the session 2 edits.
  EXPECT_EQ(Run({"properties", "3", "--list"}).out,
            "1\t0\t5\t0\t\tB\t0\n"
            "2\t0\t0\t0\t\tA\t0\n");
}

}  // namespace
}  // namespace pontaro
