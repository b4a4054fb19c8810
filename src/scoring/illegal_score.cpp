/*
 * Explains why a North-South score is refused, checking in this order: its size, then Legal for
 * the board, then a search of the InitialiseScores tables for the absolute score. That search
 * lists each side and vulnerability under which the score could occur. The result is empty when
 * Legal accepts the score.
 */
#include "scoring/illegal_score.h"

#include <cstdlib>
#include <vector>

#include "scoring/bridge_score.h"

namespace pontaro {
namespace {

constexpr long kMaxAbsoluteScore = 7600;

std::string Vulnerability(const char* side, bool vulnerable) {
  return std::string(side) + (vulnerable ? " vulnerable" : " not vulnerable");
}

// The vulnerabilities under which the score occurs: making scores go to the side that
// scored, penalties to the side that went down.
std::vector<std::string> WhatItNeeds(long score) {
  const ScoreTables& tables = InitialiseScores();
  // Reached only after the 7600 check, so the absolute value fits an int.
  const int a = static_cast<int>(std::labs(score));
  // A positive score belongs to North-South. For -620, the making tables point to EW and the
  // penalty tables point to NS.
  const char* scorer = score >= 0 ? "NS" : "EW";
  const char* defender = score >= 0 ? "EW" : "NS";
  std::vector<std::string> needs;
  const auto add = [&needs](const std::string& need) {
    for (const std::string& known : needs) {
      if (known == need) return;
    }
    needs.push_back(need);
  };
  // Needs are listed in this order: non-vulnerable making, vulnerable making, non-vulnerable
  // penalty, vulnerable penalty.
  if (tables.non_vul_making.contains(a)) add(Vulnerability(scorer, false));
  if (tables.vul_making.contains(a)) add(Vulnerability(scorer, true));
  if (tables.non_vul_penalties.contains(a)) add(Vulnerability(defender, false));
  if (tables.vul_penalties.contains(a)) add(Vulnerability(defender, true));
  return needs;
}

}  // namespace

std::string IllegalScoreReason(long score, int board, bool any_vul) {
  const std::string text = std::to_string(score);
  if (std::labs(score) > kMaxAbsoluteScore) {
    return text + " is over " + std::to_string(kMaxAbsoluteScore);
  }
  if (Legal(static_cast<int>(score), board, any_vul)) return {};
  const std::vector<std::string> needs = WhatItNeeds(score);
  if (needs.empty()) return text + " is not a bridge score";
  std::string reason = text + " needs " + needs.front();
  // For example, "… needs NS vulnerable or EW not vulnerable".
  for (std::size_t i = 1; i < needs.size(); ++i) reason += " or " + needs[i];
  return reason;
}

}  // namespace pontaro
