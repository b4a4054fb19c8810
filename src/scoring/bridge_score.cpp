/*
 * Computes duplicate bridge scores from display-form contracts and results, and judges whether a
 * score can occur at all. Vulnerability follows a 16-board cycle. BuildTables runs CalculateScore
 * over every level, strain, doubling and trick count, with North declaring on boards 1 and 2, to
 * collect the possible making and penalty scores. InitialiseScores builds those tables once, after
 * the code tables, and Legal reads them.
 */
#include "scoring/bridge_score.h"

#include <cstdlib>

#include "base/text.h"
#include "scoring/contract_codes.h"

namespace pontaro {
namespace {

constexpr std::array<bool, 16> kNSVulnerable = {false, true, false, true, true, false, true, false,
                                                false, true, false, true, true, false, true, false};
constexpr std::array<bool, 16> kEWVulnerable = {false, false, true,  true, false, true,
                                                true,  false, true,  true, false, false,
                                                true,  false, false, true};

// Doubled penalties by number of undertricks: entry down − 1 holds the total for that many down,
// and a redouble doubles it.
constexpr std::array<int, 13> kDoubledPenalty = {100,  300,  500,  800,  1100, 1400, 1700,
                                                 2000, 2300, 2600, 2900, 3200, 3500};
constexpr std::array<int, 13> kDoubledVulPenalty = {200,  500,  800,  1100, 1400, 1700, 2000,
                                                    2300, 2600, 2900, 3200, 3500, 3800};

// The result as a signed trick count: "=" is 0, otherwise a sign and digits, not zero.
bool ParseResult(const std::string& text, int& tricks) {
  // For example, "-3" gives −3 and "+12" gives 12, while "+0", "-", "+a" and anything longer than
  // four characters fail.
  if (text == "=") {
    tricks = 0;
    return true;
  }
  if (text.size() < 2 || (text[0] != '-' && text[0] != '+')) return false;
  if (text.size() > 4) return false;
  int value = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  if (value == 0) return false;
  tricks = text[0] == '-' ? -value : value;
  return true;
}

// Reads a trimmed field of the contract text; a start at or past the end gives an empty string
// instead of reaching substr.
std::string Part(const std::string& text, std::size_t from, std::size_t count) {
  return from < text.size() ? Trim(text.substr(from, count)) : std::string();
}

ScoreTables BuildTables() {
  ScoreTables tables;
  tables.vul_short_names = {"-",  "NS",  "EW", "All", "NS",  "EW", "All", "-",
                            "EW", "All", "-",  "NS",  "All", "-",  "NS",  "EW"};
  tables.vul_names = {"Love All", "NS Game",  "EW Game", "Game All", "NS Game",  "EW Game",
                      "Game All", "Love All", "EW Game", "Game All", "Love All", "NS Game",
                      "Game All", "Love All", "NS Game", "EW Game"};
  tables.non_vul_making.insert(0);
  tables.vul_making.insert(0);
  // North as declarer: board 1 is Love All, board 2 has North-South vulnerable.
  static const char* const kStrains[] = {"C", "D", "H", "S", "NT"};
  static const char* const kDoublings[] = {"", " x", " xx"};
  for (int level = 1; level <= 7; ++level) {
    for (const char* strain : kStrains) {
      for (const char* doubling : kDoublings) {
        const std::string contract = std::to_string(level) + " " + strain + doubling;
        // Tricks run from all thirteen lost, −(level + 6), to all thirteen taken, 7 − level; for
        // example, level 4 covers −10 to +3.
        for (int tricks = -(level + 6); tricks <= 7 - level; ++tricks) {
          const std::string result = tricks == 0  ? std::string("=")
                                     : tricks > 0 ? "+" + std::to_string(tricks)
                                                  : std::to_string(tricks);
          // abs drops the sign, so making scores and penalties are stored as sizes; which set a
          // score joins depends only on whether the contract made.
          const int plain = std::abs(CalculateScore(1, contract, "N", result).score);
          const int vulnerable = std::abs(CalculateScore(2, contract, "N", result).score);
          if (tricks >= 0) {
            tables.non_vul_making.insert(plain);
            tables.vul_making.insert(vulnerable);
          } else {
            tables.non_vul_penalties.insert(plain);
            tables.vul_penalties.insert(vulnerable);
          }
        }
      }
    }
  }
  return tables;
}

}  // namespace

// Calling the code tables first builds them before the score tables; the function-local static
// then builds the score tables on the first call only.
const ScoreTables& InitialiseScores() {
  ContractCodes();
  ResultCodes();
  LeadCodes();
  static const ScoreTables tables = BuildTables();
  return tables;
}

int BoardPosition(int board) {
  // The double modulo keeps the position in 1..16 even for zero and negative boards: board 0 gives
  // 16 and board 17 gives 1.
  return ((board - 1) % 16 + 16) % 16 + 1;
}
bool NSVulnerable(int board) {
  return kNSVulnerable[BoardPosition(board) - 1];
}
bool EWVulnerable(int board) {
  return kEWVulnerable[BoardPosition(board) - 1];
}
const std::string& VulShortName(int board) {
  return InitialiseScores().vul_short_names[BoardPosition(board) - 1];
}
const std::string& VulName(int board) {
  return InitialiseScores().vul_names[BoardPosition(board) - 1];
}

ScoreOutcome CalculateScore(int board, const std::string& contract, const std::string& declarer,
                            const std::string& result) {
  ScoreOutcome outcome;
  const std::string text = Trim(contract);
  // Anything that neither is PASS nor starts with a level 1..7 returns the outcome unchanged, with
  // its score of 1.
  if (text == "PASS") {
    outcome.score = 0;
    return outcome;
  }
  if (text.empty() || text[0] < '1' || text[0] > '7') return outcome;
  const int level = text[0] - '0';
  // The fields sit at fixed offsets of the display form; in "3 NT x" the level is at 0, the strain
  // at 2 and the doubling at 5.
  std::string strain = Part(text, 2, 2);
  // A lone "N" is no-trumps; its doubling then starts where a suit's would.
  std::string doubling = strain == "NT" ? Part(text, 5, 2) : Part(text, 4, 2);
  if (strain == "N") strain = "NT";
  if (strain != "C" && strain != "D" && strain != "H" && strain != "S" && strain != "NT") {
    return outcome;
  }
  if (doubling != "" && doubling != "x" && doubling != "xx") return outcome;

  int tricks = 0;
  if (!ParseResult(Trim(result), tricks)) return outcome;
  // level + tricks is the number of tricks over book actually taken, so 4 with −10 gives −6 and
  // passes, while −11 fails.
  if (level + tricks > 7 || level + tricks < -6) return outcome;

  const std::string by = Trim(declarer);
  // Any other declarer text fails; "NS" and "EW" count as their side.
  const bool east_west = by == "E" || by == "W" || by == "EW";
  if (!east_west && by != "N" && by != "S" && by != "NS") return outcome;
  const bool vulnerable = east_west ? EWVulnerable(board) : NSVulnerable(board);

  // By this point doubling is "", "x" or "xx", so its length counts the doubles.
  const int doubled = doubling.size();  // 0, 1 or 2
  const bool minor = strain == "C" || strain == "D";
  const int trick_value = minor ? 20 : 30;
  // game_level is the doubled level compared with game; for example, 2 S x gives 4, which is above
  // the 3 a major needs, so the game bonus applies.
  const int game_level = level * (doubled == 0 ? 1 : doubled == 1 ? 2 : 4);
  const int overtrick_value = doubled == 0   ? trick_value
                              : doubled == 1 ? (vulnerable ? 200 : 100)
                                             : (vulnerable ? 400 : 200);
  int score = 0;
  if (tricks >= 0) {
    // Worked example: 4 S with one overtrick, not vulnerable, gives 4 × 30 = 120, plus 30 for the
    // overtrick, plus a 300 game bonus, for 450.
    int trick_score = level * trick_value + (strain == "NT" ? 10 : 0);
    if (doubled == 1) trick_score = trick_score * 2 + 50;
    if (doubled == 2) trick_score = trick_score * 4 + 100;
    const int game_needs = strain == "NT" ? 2 : minor ? 4 : 3;
    // 50 is the part-score bonus; doubled and redoubled makes have already added their 50 or 100
    // in trick_score.
    const int bonus = game_level > game_needs ? (vulnerable ? 500 : 300) : 50;
    int slam = 0;
    if (level == 6) slam = vulnerable ? 750 : 500;
    if (level == 7) slam = vulnerable ? 1500 : 1000;
    score = trick_score + tricks * overtrick_value + bonus + slam;
    // Scores are from North-South's side, so a making East-West contract is negative.
    if (east_west) score = -score;
  } else {
    const int down = -tricks;
    if (doubled == 0) {
      score = down * (vulnerable ? 100 : 50);
    } else {
      // For example, 3 down doubled and vulnerable reads kDoubledVulPenalty[2].
      score = (vulnerable ? kDoubledVulPenalty : kDoubledPenalty)[down - 1];
      if (doubled == 2) score *= 2;
    }
    // A defeated North-South contract scores negative for them.
    if (!east_west) score = -score;
  }
  outcome.score = static_cast<std::int16_t>(score);
  outcome.tricks = static_cast<std::int16_t>(tricks);
  outcome.strain = strain;
  return outcome;
}

bool Legal(int score, int board, bool any_vul) {
  const ScoreTables& tables = InitialiseScores();
  int position = BoardPosition(board);
  // A score for East-West is judged from their side: swap the one-side-vulnerable boards.
  if (score < 0) {
    if (position == 3 || position == 6 || position == 9 || position == 16) {
      position = 2;
    } else if (position == 2 || position == 5 || position == 12 || position == 15) {
      position = 3;
    }
  }
  const int a = std::abs(score);
  // With any_vul the board is ignored, and a size found in any of the four sets is accepted.
  if (any_vul) {
    return tables.non_vul_making.contains(a) || tables.vul_making.contains(a) ||
           tables.non_vul_penalties.contains(a) || tables.vul_penalties.contains(a);
  }
  // Making scores are checked against North-South's vulnerability and penalties against
  // East-West's, because a positive penalty means East-West went down; for example, a
  // non-vulnerable penalty is allowed only on Love All or NS Game.
  const std::string& v = tables.vul_names[position - 1];
  return (tables.non_vul_making.contains(a) && (v == "Love All" || v == "EW Game")) ||
         (tables.non_vul_penalties.contains(a) && (v == "Love All" || v == "NS Game")) ||
         (tables.vul_making.contains(a) && (v == "NS Game" || v == "Game All")) ||
         (tables.vul_penalties.contains(a) && (v == "EW Game" || v == "Game All"));
}

}  // namespace pontaro
