/*
 * Formats the cells shared by the match reports: padded and uppercased text, numbers with at most
 * two decimals, stored board scores shown for one side or as a traveller cell, the scoring method
 * line and trimmed team names.
 */
#include "reports/match_report_cells.h"

#include <cmath>
#include <cstdio>

#include "base/scoring_methods.h"
#include "base/text.h"
#include "scoring/board_scoring.h"
#include "scoring/line_points.h"

namespace pontaro {

// Text as wide as the width or wider is returned whole, never cut; LeftAlign does the same.
std::string RightAlign(std::string_view text, int width) {
  const auto size = static_cast<int>(text.size());
  if (size >= width) return std::string(text);
  return std::string(static_cast<std::size_t>(width - size), ' ') + std::string(text);
}

std::string LeftAlign(std::string_view text, int width) {
  std::string out(text);
  if (static_cast<int>(out.size()) < width) out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Only ASCII letters change.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string NumberText(double value) {
  const double rounded = std::round(value * 100.0) / 100.0;
  if (rounded == std::floor(rounded)) return std::to_string(static_cast<long long>(rounded));
  std::string text = Fixed2(rounded);
  while (text.back() == '0') text.pop_back();
  return text;
}

std::string Fixed2(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text = buffer;
  // Small negatives print as -0.00 through printf; they are shown as 0.00.
  if (text == "-0.00") text = "0.00";
  return text;
}

std::string PrintScore(int score, bool ew_side) {
  if (IsMissing(score)) return std::string(6, ' ');
  if (IsSplit(score)) return "  Artf";
  // Assigned scores show the side's own part first: NS/EW for NS and EW/NS for EW.
  if (IsAssigned(score)) {
    const int ns = AssignedNS(score);
    const int ew = AssignedEW(score);
    return RightAlign(std::to_string(ew_side ? ew : ns) + "/" + std::to_string(ew_side ? ns : ew),
                      6);
  }
  // Fouled boards keep their stored value; only plain scores turn round for EW.
  const bool plain = std::abs(score) <= 7600;
  // For example, 420 prints as -420 on the EW side.
  return RightAlign(std::to_string(ew_side && plain ? -score : score), 6);
}

// Builds an eleven-character traveller cell, with plus scores in the left six columns and minus
// scores as positive numbers in the right six: 620 prints on the left and -100 as 100 on the
// right.
std::string PrintTScore(int score) {
  const std::string half(5, ' ');
  if (IsMissing(score)) return std::string(11, ' ');
  if (score == 0) return "    Pass   ";
  if (IsSplit(score)) return "    Art    ";
  if (IsAssigned(score)) {
    return "    " + std::to_string(AssignedNS(score)) + "/" + std::to_string(AssignedEW(score)) +
           "  ";
  }
  // Values from -19999 to -12400 print on the left as score + 20000 with F, so -18000 gives 2000F;
  // values below -20000 print on the right as -(score + 20000) with F.
  if (score > -20000 && score <= -12400) {
    return RightAlign(std::to_string(score + 20000) + "F", 6) + half;
  }
  if (score < -20000) return half + RightAlign(std::to_string(-(score + 20000)) + "F", 6);
  if (score > 0) return RightAlign(std::to_string(score), 6) + half;
  return half + RightAlign(std::to_string(-score), 6);
}

std::string MatchMethodName(ScoringMethod method) {
  switch (method) {
    case ScoringMethod::Imps:
      return "Imps";
    case ScoringMethod::PointABoard:
      return "Point a Board";
    case ScoringMethod::Aggregate:
      return "Aggregate";
    case ScoringMethod::Teamof8ImpAdd:
      return "Team of 8 Imps";
    case ScoringMethod::Teamof8XImps:
      return "Team of 8 CrossImps";
    case ScoringMethod::Teamof8AddImps:
    case ScoringMethod::Teamof8Add:
      return "Team of 8 Agg";
    case ScoringMethod::Teamof8AddModifiedImps:
      return "Team of 8 AggM";
    case ScoringMethod::Lederer:
      return "Lederer";
    case ScoringMethod::Pachabo:
    case ScoringMethod::PachaboPre2015:
      return "Pachabo";
    // Methods not listed give an empty name, which leaves "Scoring: " without a method in
    // ScoringLine.
    default:
      return "";
  }
}

namespace {

std::string VPScaleText(int scale) {
  static const char* const kNames[] = {"",
                                       "->VPs(TAV)",
                                       "->VPs(SBU)",
                                       "->VPs(WBF)",
                                       "->VPs(IRL)",
                                       "->VPs(ACBL20)",
                                       "->VPs(ACBL30)",
                                       "->VPs(WBFC)",
                                       "->VPs(WBFD)",
                                       "->VPs(PSL)"};
  // Only scale numbers 1 to 9 pick a suffix; any other number gives none.
  return scale >= 1 && scale <= 9 ? kNames[scale] : "";
}

}  // namespace

// Example: IMPs with no VP conversion over 8-board matches give "Scoring: Imps. VP Scale 8 Board
// Matches."
std::string ScoringLine(const ScoringScope& scope, bool across_sections, int boards_per_match) {
  const ScoringMethod method = scope.method;
  std::string line = "Scoring: " + MatchMethodName(method);
  if (across_sections) line += " across Sections ";
  if (scope.ConvertsImpsToVPs()) line += VPScaleText(scope.Event().VPScale);
  return line + ". VP Scale " + std::to_string(boards_per_match) + " Board Matches.";
}

std::string TeamNameOf(const EventRecord& section, int team) {
  // Team numbers outside 1 to kMaxTeams give an empty name instead of indexing TeamNames.
  if (team < 1 || team > kMaxTeams) return "";
  return Trim(section.TeamNames(team));
}

}  // namespace pontaro
