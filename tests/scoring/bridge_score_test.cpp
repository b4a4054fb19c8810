/*
 * Checks the contract scorer, the vulnerability helpers, the legality check and the compact
 * contract decoder against independent expectations. LawScore rebuilds every score from the rules
 * trick by trick. The first test feeds each contract, doubling, declarer and result on boards 1 to
 * 4 through CalculateScore and compares the two. It also collects the absolute scores into making
 * and penalty sets, which must equal the tables from InitialiseScores. Later tests pin worked
 * examples, the score 1 that invalid input returns, the 16-board vulnerability cycle, Legal, and
 * the decoder's output fed back into the scorer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "scoring/bridge_score.h"
#include "scoring/contract_entry.h"

namespace pontaro {
namespace {

// The laws of duplicate scoring, written out trick by trick and independently of the
// program's own arithmetic: the declaring side's score for `made` tricks over the
// contract (negative = down).
int LawScore(int level, int strain, int doubled, bool vulnerable, int made) {
  // The 1, 2 or 4 multiplier applies only to trick points. Overtricks and penalties use their own
  // doubled rates below.
  const int multiplier = doubled == 0 ? 1 : doubled == 1 ? 2 : 4;
  if (made >= 0) {
    int contract_points = 0;
    for (int trick = 1; trick <= level; ++trick) {
      // Strain indices follow kStrains: 0-1 are minors at 20, 2-3 are majors at 30, and 4 is NT at
      // 40 for the first trick and 30 after. For example, 3NT is 40 + 30 + 30 = 100.
      if (strain < 2) {
        contract_points += 20;
      } else if (strain < 4) {
        contract_points += 30;
      } else {
        contract_points += trick == 1 ? 40 : 30;
      }
    }
    contract_points *= multiplier;
    int total = contract_points;
    // The game bonus applies once doubled trick points reach 100, otherwise the part-score 50
    // does. For example, 2H doubled is 60 × 2 = 120, giving 120 + 300 + 50 = 470 non-vulnerable.
    total += contract_points >= 100 ? (vulnerable ? 500 : 300) : 50;
    if (doubled == 1) total += 50;   // insult
    if (doubled == 2) total += 100;  // insult for a redouble
    for (int over = 1; over <= made; ++over) {
      if (doubled == 0) total += strain < 2 ? 20 : 30;
      if (doubled == 1) total += vulnerable ? 200 : 100;
      if (doubled == 2) total += vulnerable ? 400 : 200;
    }
    if (level == 6) total += vulnerable ? 750 : 500;
    if (level == 7) total += vulnerable ? 1500 : 1000;
    return total;
  }
  int penalty = 0;
  // Doubled non-vulnerable undertricks cost 100, 200, 200, then 300 each, and a redouble twice
  // that. For example, 7NTxx down 13 is (100 + 200 + 200 + 10 × 300) × 2 = 7000.
  for (int under = 1; under <= -made; ++under) {
    if (doubled == 0) {
      penalty += vulnerable ? 100 : 50;
    } else {
      int step = 0;
      if (vulnerable) {
        step = under == 1 ? 200 : 300;
      } else {
        step = under == 1 ? 100 : under <= 3 ? 200 : 300;
      }
      penalty += step * (doubled == 2 ? 2 : 1);
    }
  }
  return -penalty;
}

// A negative count already carries its minus sign, so only overtricks get a "+".
std::string ResultText(int made) {
  if (made == 0) return "=";
  return made > 0 ? "+" + std::to_string(made) : std::to_string(made);
}

TEST(BridgeScore, EveryContractAgreesWithTheLawsAndBuildsTheLegalSets) {
  static const char* const kStrains[] = {"C", "D", "H", "S", "NT"};
  static const char* const kDoublings[] = {"", " x", " xx"};
  std::set<int> making[2];
  std::set<int> penalties[2];
  // Board 1 Love All, 2 NS vulnerable, 3 EW vulnerable, 4 Game All.
  for (int board = 1; board <= 4; ++board) {
    for (const char* declarer : {"N", "S", "NS", "E", "W", "EW"}) {
      // Only the first letter decides the side, so "NS" and "EW" score like a single seat.
      const bool east_west = declarer[0] == 'E' || declarer[0] == 'W';
      const bool vulnerable = east_west ? (board == 3 || board == 4) : (board == 2 || board == 4);
      for (int level = 1; level <= 7; ++level) {
        for (int strain = 0; strain < 5; ++strain) {
          for (int doubled = 0; doubled < 3; ++doubled) {
            const std::string contract =
                std::to_string(level) + " " + kStrains[strain] + kDoublings[doubled];
            // -(level + 6) means no tricks at all, and 7 - level means all thirteen.
            for (int made = -(level + 6); made <= 7 - level; ++made) {
              const ScoreOutcome outcome =
                  CalculateScore(board, contract, declarer, ResultText(made));
              const int law = LawScore(level, strain, doubled, vulnerable, made);
              // CalculateScore is always from NS's side, so an EW declarer's score is negated.
              ASSERT_EQ(outcome.score, east_west ? -law : law)
                  << contract << " " << ResultText(made) << " by " << declarer << " board "
                  << board;
              EXPECT_EQ(outcome.tricks, made);
              EXPECT_EQ(outcome.strain, kStrains[strain]);
              (made >= 0 ? making : penalties)[vulnerable].insert(std::abs(law));
            }
          }
        }
      }
    }
  }
  // Zero is added to both making sets because the expected tables include it, and no made contract
  // in the loop scores 0.
  making[0].insert(0);
  making[1].insert(0);
  const ScoreTables& tables = InitialiseScores();
  EXPECT_EQ(tables.non_vul_making, making[0]);
  EXPECT_EQ(tables.vul_making, making[1]);
  EXPECT_EQ(tables.non_vul_penalties, penalties[0]);
  EXPECT_EQ(tables.vul_penalties, penalties[1]);
  EXPECT_EQ(tables.non_vul_making.size(), 118u);
  EXPECT_EQ(tables.vul_making.size(), 148u);
  EXPECT_EQ(tables.non_vul_penalties.size(), 34u);
  EXPECT_EQ(tables.vul_penalties.size(), 33u);
  EXPECT_EQ(*tables.non_vul_making.rbegin(), 2280);
  EXPECT_EQ(*tables.vul_making.rbegin(), 3160);
  EXPECT_EQ(*tables.non_vul_penalties.rbegin(), 7000);
  EXPECT_EQ(*tables.vul_penalties.rbegin(), 7600);
}

TEST(BridgeScore, Examples) {
  const struct {
    int board;
    const char* contract;
    const char* declarer;
    const char* result;
    int score;
  } cases[] = {
      {1, "1 NT", "N", "=", 90},
      {1, "3 NT", "N", "=", 400},
      {2, "3 NT", "N", "=", 600},
      {3, "4 S", "E", "+1", -650},
      {1, "2 H x", "S", "=", 470},
      {1, "1 C xx", "N", "=", 230},
      {1, "1 H xx", "N", "=", 520},
      {2, "7 NT xx", "W", "-13", 7000},  // EW not vulnerable
      {4, "7 NT xx", "W", "-13", 7600},
      {1, "6 C", "N", "=", 920},
      {2, "6 C", "N", "=", 1370},
      {2, "7 C", "S", "=", 2140},
      {17, "3 NT", "N", "=", 400},
      {20, "3 NT", "N", "=", 600},
      {20, "3 NT", "E", "=", -600},
      {1, "PASS", "", "", 0},
      {1, "  PASS ", "N", "=", 0},
      {1, "3 N", "N", "=", 400},
      {1, "3 N x", "N", "=", 550},
      {1, " 4 S ", " N ", " = ", 420},
      // Invalid results, declarers and contracts leave the no-result value.
      {1, "4 S", "N", "+0", 1},
      {1, "4 S", "N", "-0", 1},
      {1, "4 S", "N", "1", 1},
      {1, "4 S", "N", "+4", 1},
      {1, "1 C", "N", "-8", 1},
      {1, "4 S", "X", "=", 1},
      {1, "4 S", "", "=", 1},
      {1, "4 S", "NE", "=", 1},
      {1, "8 S", "N", "=", 1},
      {1, "0 S", "N", "=", 1},
      {1, "4 s", "N", "=", 1},
      {1, "4 S X", "N", "=", 1},

      {1, "", "N", "=", 1},
      {1, "Pass", "N", "=", 1},
      {1, "4 S", "N", "+1x", 1},
      {1, "4S", "N", "=", 1},
  };
  // Every invalid entry returns score 1, not 0, so it stays distinct from a passed-out board,
  // which scores 0.
  for (const auto& c : cases) {
    EXPECT_EQ(CalculateScore(c.board, c.contract, c.declarer, c.result).score, c.score)
        << c.contract << " " << c.result << " by '" << c.declarer << "' board " << c.board;
  }
  // The tricks field is signed, so two down reads -2.
  const ScoreOutcome down = CalculateScore(1, "3 NT x", "E", "-2");
  EXPECT_EQ(down.tricks, -2);
  EXPECT_EQ(down.strain, "NT");
}

TEST(BridgeScore, VulnerabilityRepeatsEverySixteenBoards) {
  // Board 17 repeats board 1 and board 20 repeats board 4.
  EXPECT_EQ(VulName(1), "Love All");
  EXPECT_EQ(VulName(17), "Love All");
  EXPECT_EQ(VulName(20), "Game All");
  EXPECT_EQ(VulShortName(20), "All");
  EXPECT_EQ(VulShortName(64), "EW");
  for (int board = 1; board <= 64; ++board) {
    const std::string& name = VulName(board);
    EXPECT_EQ(NSVulnerable(board), name == "NS Game" || name == "Game All") << board;
    EXPECT_EQ(EWVulnerable(board), name == "EW Game" || name == "Game All") << board;
    const std::string& short_name = VulShortName(board);
    // The short name is "-", "All", or the first two letters of the long name.
    EXPECT_EQ(short_name, name == "Love All"   ? "-"
                          : name == "Game All" ? "All"
                                               : name.substr(0, 2))
        << board;
  }
}

TEST(BridgeScore, Legal) {
  const struct {
    int score;
    int board;
    bool any_vul;
    bool legal;
  } cases[] = {
      {-620, 3, false, true},   // EW vulnerable game, judged from EW's side
      {-620, 2, false, false},  // EW not vulnerable there
      {620, 1, false, false},   {620, 1, true, true},   {620, 2, false, true},
      {420, 2, false, false},   {420, 3, false, true},  {-420, 2, false, true},
      {100, 2, false, true},  // EW down one undoubled vulnerable? no: NS vul -> NS penalty
      {200, 1, false, true},    {7600, 4, false, true}, {7600, 1, false, false},
      {7000, 1, false, true},   {30, 1, true, false},   {110, 1, false, true},
      {-300, 1, false, true},   {7601, 4, true, false}, {-2220, 16, false, true},
      {-2220, 2, false, false}, {-1, 1, true, false},
  };
  for (const auto& c : cases) {
    // The score is judged from NS's side, so a negative score is EW's gain. With any_vul set, a
    // score is accepted if it is possible at either vulnerability, which is why 620 passes on Love
    // All board 1.
    EXPECT_EQ(Legal(c.score, c.board, c.any_vul), c.legal)
        << c.score << " board " << c.board << (c.any_vul ? " any" : "");
  }
  // A zero score passes on every board.
  for (int board = 1; board <= 32; ++board) EXPECT_TRUE(Legal(0, board, false)) << board;
}

TEST(ContractEntry, DecodesCompactEntries) {
  const struct {
    const char* typed;
    bool us_style;
    const char* contract;
    const char* declarer;
    const char* result;
    const char* lead;
  } cases[] = {
      {"4S=N", false, "4 S", "N", "=", ""},
      {"3NTX-2E", false, "3 NT x", "E", "-2", ""},
      {"4H10SHK", false, "4 H", "S", "=", "HK"},
      {"6CXX+1W", false, "6 C xx", "W", "+1", ""},
      {"2D9N", false, "2 D", "N", "+1", ""},
      {"4SN", false, "4 S", "N", "=", ""},
      {"3n-2e", false, "3 NT", "E", "-2", ""},
      {"3 N T * * = S  H 10", false, "3 NT xx", "S", "=", "H10"},
      {"1C-10NSA", false, "1 C", "N", "-10", "SA"},
      {"4S8W", false, "4 S", "W", "-2", ""},
      {"1N13E", false, "1 NT", "E", "+6", ""},
      {"4S=NC2", false, "4 S", "N", "=", "C2"},
      {"4SNHK", false, "4 S", "N", "=", "HK"},
      {"4S5N", true, "4 S", "N", "+1", ""},
      {"4S4NSA", true, "4 S", "N", "=", "SA"},
      {"4S3NSA", true, "4 S", "N", "?", ""},
      {"4S10N", true, "4 S", "N", "+6", ""},
      {"", false, " ", "", "=", ""},
  };
  for (const auto& c : cases) {
    // In the default style a bare number is total tricks taken: 9 in 2D is +1 because 8 are
    // needed. With us_style the number is compared with the level: 5 in 4S is +1, 3 gives "?", and
    // 10 gives +6. "*" marks doubling, and text after the declarer is the lead.
    const DecodedContract decoded = DecodeContract(c.typed, c.us_style);
    EXPECT_EQ(decoded.contract, c.contract) << c.typed;
    EXPECT_EQ(decoded.declarer, c.declarer) << c.typed;
    EXPECT_EQ(decoded.result, c.result) << c.typed;
    EXPECT_EQ(decoded.lead, c.lead) << c.typed;
  }
  // What the decoder gives is what the scorer reads.
  const DecodedContract decoded = DecodeContract("3NTX-2E", false);
  // 3NTx two down non-vulnerable by E costs 100 + 200 = 300, which NS gains.
  EXPECT_EQ(CalculateScore(1, decoded.contract, decoded.declarer, decoded.result).score, 300);
  const DecodedContract below_book = DecodeContract("4S3N", true);
  // The "?" result from the decoder scores as invalid input.
  EXPECT_EQ(CalculateScore(1, below_book.contract, below_book.declarer, below_book.result).score,
            1);
}

}  // namespace
}  // namespace pontaro
