// swiss run as a real process: a 14-team event drawn round by round, every result typed in
// by the command line, and the final totals checked against the matches played.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "support/cli_fixture.h"

namespace pontaro {
namespace {

// Splits text into lines and each line into fields at separator, dropping one leading space from a
// field; getline yields no empty field after a final separator.
std::vector<std::vector<std::string>> Rows(const std::string& text, char separator) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, separator);) {
      fields.push_back(cell.starts_with(' ') ? cell.substr(1) : cell);
    }
    rows.push_back(fields);
  }
  return rows;
}

// The IMPs of a score difference, written out from the scale every club plays.
int Imps(int difference) {
  // A difference earns one IMP for each step it reaches; 620 - (-100) = 720 reaches the first 12
  // steps (up to 600), giving 12 IMPs.
  static const int kSteps[] = {20,   50,   90,   130,  170,  220,  270,  320,
                               370,  430,  500,  600,  750,  900,  1100, 1300,
                               1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
  int imps = 0;
  for (int step : kSteps) imps += std::abs(difference) >= step ? 1 : 0;
  // The sign follows the difference, so Imps(-d) == -Imps(d).
  return difference < 0 ? -imps : imps;
}

struct Match {
  int home;
  int away;
};

class SwissCommand : public testing::CliFixture {
 protected:
  // The "table, home team, away team" lines of a draw.
  std::vector<Match> Drawn(const testing::ProcessOutcome& outcome) {
    EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
    std::vector<Match> matches;
    for (const auto& row : Rows(outcome.out, ',')) {
      // Only rows with exactly three fields are table lines; every other line of the output is
      // ignored.
      if (row.size() == 3) matches.push_back({std::stoi(row[1]), std::stoi(row[2])});
    }
    return matches;
  }
};

TEST_F(SwissCommand, FourteenTeamsSevenRoundsTotalTheMatchesPlayed) {
  constexpr int kTeams = 14;
  constexpr int kRounds = 7;
  constexpr int kBoards = 4;
  ASSERT_EQ(Run({"event", "create", "--club", "Hilltop BC", "--name", "Swiss", "--date",
                 "05/03/2016", "--session", "1", "--section", "Red"})
                .exit_code,
            0);
  ASSERT_EQ(Run({"details", "1", "--method", "0", "--vp-scale", "3", "--convert-vps"}).exit_code,
            0);
  std::vector<Match> round = Drawn(
      Run({"swiss", "1", "--teams", std::to_string(kTeams), "--rounds", std::to_string(kRounds),
           "--boards", std::to_string(kBoards), "--seed", "7", "--yes"}));

  const int kScores[] = {110, 140, 420, 450, 620, 650, -50, -100, -110, -140, -420, -620};
  // A fixed seed for std::mt19937 gives the same sequence of scores on every run, so a failure can
  // be reproduced.
  std::mt19937 random(14);
  std::map<std::pair<int, int>, int> imps;  // (team, opponent) -> IMPs won
  std::set<std::pair<int, int>> met;
  for (int r = 1; r <= kRounds; ++r) {
    SCOPED_TRACE("round " + std::to_string(r));
    // Fourteen teams give seven matches a round. Each team must play once per round (playing), and
    // no pair may meet twice (met, keyed with the lower number first).
    ASSERT_EQ(round.size(), static_cast<std::size_t>(kTeams / 2));
    std::set<int> playing;
    const std::string file = (folder_.path() / ("round" + std::to_string(r) + ".txt")).string();
    std::ofstream entries(file);
    for (std::size_t m = 0; m < round.size(); ++m) {
      const auto [home, away] = round[m];
      EXPECT_TRUE(playing.insert(home).second && playing.insert(away).second);
      EXPECT_TRUE(met.insert({std::min(home, away), std::max(home, away)}).second)
          << home << " met " << away << " again";
      for (int b = 1; b <= kBoards; ++b) {
        // Boards do not repeat between rounds: with four boards a round, round 2 plays boards 5-8.
        const int board = (r - 1) * kBoards + b;
        const int home_ns = kScores[random() % std::size(kScores)];
        const int away_ns = kScores[random() % std::size(kScores)];
        // Line k is table k: the home team sits North-South at the first of its two tables.
        for (const auto& [line, score] : {std::pair{2 * m + 1, home_ns}, {2 * m + 2, away_ns}}) {
          // A negative score is typed as its size followed by "-", so -420 becomes "420-".
          entries << board << ' ' << line << ' ' << std::abs(score) << (score < 0 ? "-" : "")
                  << '\n';
        }
        // The home team wins Imps(home NS score - away NS score). For example, 420 and -100 differ
        // by 520, which is 11 IMPs; the away team is charged the same amount negated.
        imps[{home, away}] += Imps(home_ns - away_ns);
        imps[{away, home}] -= Imps(home_ns - away_ns);
      }
    }
    entries.close();
    // --omit-vul-check keeps random scores from being refused as illegal for the board's
    // vulnerability.
    const testing::ProcessOutcome typed = Run({"score", "1", "--file", file, "--omit-vul-check"});
    ASSERT_EQ(typed.exit_code, 0) << typed.out << typed.err;
    // There is no draw after the last round.
    if (r < kRounds) round = Drawn(Run({"swiss", "1", "--draw-next", "--yes"}));
  }

  const testing::ProcessOutcome totals = Run({"totals", "1"});
  ASSERT_EQ(totals.exit_code, 0) << totals.err;
  std::map<int, double> ranked;
  std::map<int, double> summed;
  std::set<std::pair<int, int>> listed;
  // Rank lines have eight fields (team in field 1, total in field 3). Match lines have five: team,
  // opponent, boards, IMPs, and a last value that is summed into the team's total.
  for (const auto& row : Rows(totals.out, '\t')) {
    if (row.size() == 8) ranked[std::stoi(row[1])] = std::stod(row[3]);
    if (row.size() != 5) continue;
    const int team = std::stoi(row[0]);
    const int opponent = std::stoi(row[1]);
    listed.insert({team, opponent});
    EXPECT_EQ(std::stoi(row[2]), kBoards);
    EXPECT_EQ(std::stod(row[3]), (imps[{team, opponent}])) << team << " v " << opponent;
    summed[team] += std::stod(row[4]);
  }
  // Each (team, opponent) pair, counted in both directions, must appear among the match lines: 7
  // rounds × 14 = 98.
  EXPECT_EQ(listed.size(), imps.size());
  ASSERT_EQ(ranked.size(), static_cast<std::size_t>(kTeams));
  // The ranked total must equal the sum of the team's match values to within 0.01, which allows
  // for rounding in the printed numbers.
  for (const auto& [team, total] : ranked) EXPECT_NEAR(total, summed[team], 0.01) << team;
}

}  // namespace
}  // namespace pontaro
