/*
 * Builds the VP-scale grid for a method, scale code and board count. Refusal first turns away
 * combinations with no drawable scale. Then, under ErrorTrap, the headings are filled and the rows
 * come either from the WBF continuous table, one per IMP margin, or from a StepScale, one per VP
 * step with its IMP band. ChooseScale pairs each scale's thresholds with its step count and the
 * winner's VPs per step. VPScaleText pads the first column so the two columns line up as text.
 */
#include "scoring/vp_scale_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "base/scoring_methods.h"
#include "platform/error_trap.h"
#include "scoring/rounding.h"
#include "scoring/vp_thresholds.h"
#include "scoring/wbf_scales.h"

namespace pontaro {
namespace {

// This is the site named when the trapped drawing fails.
const ErrorSite kDisplaySite{"DisplayVPScalesTM", OwnerKind::Module, "modVPScales"};

// VPs as the grid shows them: whole numbers bare, halves with one decimal.
std::string Number(float value) {
  char text[32];
  // 12 prints as "12"; 12.5 goes through %g, which keeps up to six significant digits, and prints
  // as "12.5".
  if (value == std::trunc(value)) {
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  } else {
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  }
  return text;
}

std::string ScaleLabel(ScoringMethod method, VPScale scale) {
  using enum ScoringMethod;
  // The method overrides the scale for these three.
  if (method == Teamof8XImps) return "XIMP";
  if (method == Pachabo) return "Pachabo Imps";
  if (method == Lederer) return "Lederer";
  static const char* const kLabels[] = {"TAV",    "SBU",   "WBF",   "IRL", "ACBL20",
                                        "ACBL30", "WBF-C", "WBF-D", "PSL", "WRK"};
  const int code = static_cast<int>(scale);
  // Codes 1 to 10 index the labels; any other code throws, and DisplayVPScalesTM's trap reports
  // it.
  if (code < 1 || code > 10) throw ProgramError(kErrorSubscript, "Subscript out of range");
  return kLabels[code - 1];
}

std::string MethodLabel(ScoringMethod method) {
  using enum ScoringMethod;
  switch (method) {
    case Imps:
    case Pachabo:
    case Lederer:
      return "Imps";
    case Teamof8ImpAdd:
      return "Teamof8 ImpAdd";
    case Teamof8XImps:
      return "Teamof8 XImps";
    case Teamof8AddImps:
      return "Teamof8 AddImp";
    case Teamof8AddModifiedImps:
      return "Teamof8 AddMImp";
    default:
      return "???";
  }
}

// One scale drawn by steps: its thresholds, the number of steps and the winner's
// VPs at step i out of a total shared with the loser.
struct StepScale {
  Thresholds thresholds;
  int steps = 0;
  std::function<float(int)> winner;
  float total = 0;
  bool twenty_five = false;  // winner capped at 25
};

StepScale ChooseScale(ScoringMethod method, VPScale scale, int boards) {
  using enum ScoringMethod;
  using enum VPScale;
  // The winner gets centre + i out of twice the centre, so a centre of 10 runs from 10 - 10 up to
  // 20 - 0.
  const auto around = [](Thresholds t, int centre, int steps) {
    return StepScale{std::move(t), steps, [centre](int i) { return float(centre + i); },
                     2.0f * centre};
  };
  if (method == Teamof8XImps)
    return around(scale == WBFDiscrete ? SetXImpsDScale(boards) : SetXImpsScale(boards), 10, 10);
  if (method == Pachabo) {
    // With 4 boards this gives 8 half-point steps, from 4 - 4 up to 8 - 0.
    const int set = std::min(boards, 5);
    return StepScale{SetPachScale(boards), 2 * set, [set](int i) { return set + 0.5f * i; },
                     2.0f * set};
  }
  if (method == Lederer) return around(SetLedererScale(boards), 15, 15);
  switch (scale) {
    case TAV:
      return around(SetTAVScale(boards), 10, 10);
    case SBU:
      return around(SetSBUScale(boards), 10, 10);
    case WBF:
    case IRL: {
      StepScale s = around(scale == WBF ? SetWBFScale(boards) : SetIRLScale(boards), 15, 15);
      // Winner values above 25 are shown as 25.
      s.twenty_five = true;
      return s;
    }
    case ACBL20:
      return around(SetACBL20Scale(boards), 10, 10);
    case ACBL30:
      return around(SetACBL30Scale(boards), 15, 15);
    case WBFDiscrete:
      return around(WBFDiscreteScale(boards), 10, 10);
    case PSL:
      // PSL gives 5 steps, from 2.5 - 2.5 up to 5 - 0.
      return StepScale{SetPSLScale(boards), 5, [](int i) { return (i + 5) / 2.0f; }, 5.0f};
    case WRL:
      // The centre and step count switch from 10 to 15 above 13 boards.
      return boards <= 13 ? around(SetWRLScale(boards), 10, 10)
                          : around(SetWRLScale(boards), 15, 15);
    default:
      throw ProgramError(kErrorSubscript, "Subscript out of range");
  }
}

void FillSteps(VPScaleGrid& grid, const StepScale& scale) {
  // Rows 0 to steps-1 read t[i] as their upper bound, and the last row reads t[steps-1], so at
  // least steps thresholds are needed.
  if (scale.thresholds.size() < static_cast<std::size_t>(scale.steps) || scale.steps < 1) {
    throw ProgramError(kErrorSubscript, "Subscript out of range");
  }
  const Thresholds& t = scale.thresholds;
  for (int i = 0; i <= scale.steps; ++i) {
    const float winner = scale.winner(i);
    const std::string loser = Number(scale.total - winner);
    const std::string vps =
        scale.twenty_five && winner > 25 ? "25 - " + loser : Number(winner) + " - " + loser;
    // Each band runs from one past the previous threshold to the current one: thresholds 2, 6 give
    // rows "0 - 2" and "3 - 6", and the last row is open-ended as "N + ".
    const int low = i == 0 ? 0 : t[i - 1] + 1;
    const std::string imps = i == scale.steps ? std::to_string(low) + " + "
                                              : std::to_string(low) + " - " + std::to_string(t[i]);
    grid.rows.push_back({vps, imps});
  }
}

void FillContinuous(VPScaleGrid& grid, int boards) {
  const WBFContinuousTable table = WBFContinuousScale(boards);
  if (table.hundredths.empty()) throw ProgramError(kErrorSubscript, "Subscript out of range");
  // There is one row per whole margin from 0 to last, with "+" on the last. Only the winner's VPs
  // are shown, right-aligned in 8 characters to 2 decimals.
  for (int i = 0; i <= table.last; ++i) {
    char vps[32];
    std::snprintf(vps, sizeof vps, "%8.2f",
                  static_cast<double>(RoundAway(table.hundredths[i] / 100.0f, 2)));
    grid.rows.push_back({vps, i == table.last ? "+" + std::to_string(i) : std::to_string(i)});
  }
}

// The reason the scale cannot be drawn, or empty.
std::string Refusal(ScoringMethod method, VPScale scale, int boards) {
  using enum ScoringMethod;
  using enum VPScale;
  // The first matching reason is the one shown, so a missing board count is reported only once the
  // method and scale pass.
  if (method == PointABoard || method == Aggregate || method == Teamof8Add ||
      method == PachaboPre2015) {
    return "VP Scales not applicable to Point a Board / Pachabo AQ / Aggregate?";
  }
  if (method == Teamof8XImps && scale != TAV && scale != WBFDiscrete)
    return "XImp Scale needs TAV or WBFD scale";
  if (method == Pachabo && (boards < 2 || boards > 5))
    return "Boardset out of Pachabo range (2-5)!";
  if (method == Lederer && (boards < 9 || boards > 10))
    return "Boardset out of Lederer range (9-10)!";
  if (method != Pachabo && method != Lederer && scale == NotApplicable) return "No VP Scale Set";
  if (boards <= 0) return "Pls specify Number of Boards per Match";
  return {};
}

}  // namespace

std::optional<VPScaleGrid> DisplayVPScalesTM(UserDialogs& dialogs, int method_code, int scale_code,
                                             int boards) {
  using enum ScoringMethod;
  using enum VPScale;
  const auto method = static_cast<ScoringMethod>(method_code);
  const auto scale = static_cast<VPScale>(scale_code);
  const std::string refusal = Refusal(method, scale, boards);
  // A refusal is shown as a message and no grid is built.
  if (!refusal.empty()) {
    dialogs.Message(refusal);
    return std::nullopt;
  }
  VPScaleGrid grid;
  const bool drawn = ErrorTrap(dialogs, kDisplaySite, [&] {
    grid.title = "Victory Point Scale";
    grid.headings = {"VPScale : " + ScaleLabel(method, scale), "Scoring: " + MethodLabel(method),
                     "Matches of " + std::to_string(boards) + " Boards"};
    grid.columns = {"Victory Points", "Imp Difference"};
    // Pachabo, XImps and Lederer draw steps even under the continuous code, because ChooseScale
    // handles those methods before reading the scale.
    if (method != Pachabo && method != Teamof8XImps && method != Lederer &&
        scale == WBFContinuous) {
      FillContinuous(grid, boards);
    } else {
      FillSteps(grid, ChooseScale(method, scale, boards));
    }
  });
  // After a trapped failure, the partly filled grid is dropped.
  if (!drawn) return std::nullopt;
  return grid;
}

std::vector<std::string> VPScaleText(const VPScaleGrid& grid) {
  std::vector<std::string> lines = {grid.title};
  lines.insert(lines.end(), grid.headings.begin(), grid.headings.end());
  // The width is the widest left cell, heading included, and the right column starts two spaces
  // past it. With width 14, "20 - 0" is followed by 10 spaces.
  std::size_t width = grid.columns[0].size();
  for (const auto& row : grid.rows) width = std::max(width, row[0].size());
  const auto line = [width](const std::string& left, const std::string& right) {
    return left + std::string(width + 2 - left.size(), ' ') + right;
  };
  lines.push_back(line(grid.columns[0], grid.columns[1]));
  for (const auto& row : grid.rows) lines.push_back(line(row[0], row[1]));
  return lines;
}

}  // namespace pontaro
