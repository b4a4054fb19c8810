/*
 * Converts an IMP margin to victory points on each supported scale, and converts a pair of
 * aggregates to VPs by their quotient. Threshold tables are built once per board count through
 * Cached and kept behind a mutex for the life of the program. The step VPIndex finds is placed
 * around a centre by AroundCentre, or on a 15-centred scale with the winner capped at 25 by
 * TwentyFivePoint. ImpsToVPs picks the converter from the event's method and scale codes and runs
 * it under ErrorTrap, so a ProgramError from an empty table leaves the scale's centre value.
 */
#include "scoring/vp_convert.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "base/scoring_methods.h"
#include "platform/error_trap.h"
#include "scoring/rounding.h"
#include "scoring/vp_thresholds.h"
#include "scoring/wbf_scales.h"

namespace pontaro {
namespace {

// A scale depends on the board count alone, and totals convert every match with the
// same count: each table is built on first use and kept for the life of the program.
template <typename Table, Table (*Build)(int)>
const Table& Cached(int boards) {
  // Each template instantiation has its own mutex and map, so each builder caches separately.
  static std::mutex mutex;
  static std::map<int, Table> tables;
  const std::lock_guard lock(mutex);
  const auto found = tables.find(boards);
  if (found != tables.end()) return found->second;
  // The build runs under the lock. The returned reference stays valid after unlocking because map
  // insertions never move existing elements.
  return tables.emplace(boards, Build(boards)).first->second;
}

template <Thresholds (*Build)(int)>
const Thresholds& CachedScale(int boards) {
  return Cached<Thresholds, Build>(boards);
}

// The WBF continuous scale as the VPs of winner and loser for each whole margin.
struct WBFContinuousVPs {
  std::vector<float> winner;
  std::vector<float> loser;
  int last = 0;
};

WBFContinuousVPs BuildWBFContinuousVPs(int boards) {
  const WBFContinuousTable table = WBFContinuousScale(boards);
  WBFContinuousVPs vps;
  vps.last = table.last;
  for (const int hundredths : table.hundredths) {
    const float r = static_cast<float>(hundredths);
    vps.winner.push_back(RoundAway(r / 100.0f, 2));
    vps.loser.push_back(RoundAway(20.0f - r / 100.0f, 2));
  }
  return vps;
}

const Thresholds& Checked(const Thresholds& thresholds) {
  // An empty threshold list throws here so that ImpsToVPs's trap reports it.
  if (thresholds.empty()) throw ProgramError(kErrorSubscript, "Subscript out of range");
  return thresholds;
}

// centre + i for the winner, centre - i for the loser.
float AroundCentre(const Thresholds& thresholds, float margin, int centre, int steps) {
  const int i = VPIndex(Checked(thresholds), margin, steps);
  // With a centre of 10 and step 3, a winning margin gets 13 and a losing one 7.
  return static_cast<float>(margin >= 0 ? centre + i : centre - i);
}

float TwentyFivePoint(const Thresholds& thresholds, float margin) {
  const int i = VPIndex(Checked(thresholds), margin, 15);
  // The winner's 15 + i stops at 25, e.g. step 12 still gives 25; the loser gets 15 - i.
  return static_cast<float>(margin >= 0 ? std::min(25, 15 + i) : 15 - i);
}

}  // namespace

float ImpsToTAVVPs(float margin, int boards) {
  return AroundCentre(CachedScale<SetTAVScale>(boards), margin, 10, 10);
}
float ImpsToSBUVPs(float margin, int boards) {
  return AroundCentre(CachedScale<SetSBUScale>(boards), margin, 10, 10);
}
float ImpsToWBFVPs(float margin, int boards) {
  return TwentyFivePoint(CachedScale<SetWBFScale>(boards), margin);
}
float ImpsToIRLVPs(float margin, int boards) {
  return TwentyFivePoint(CachedScale<SetIRLScale>(boards), margin);
}
float ImpsToACBL20VPs(float margin, int boards) {
  return AroundCentre(CachedScale<SetACBL20Scale>(boards), margin, 10, 10);
}
float ImpsToACBL30VPs(float margin, int boards) {
  return AroundCentre(CachedScale<SetACBL30Scale>(boards), margin, 15, 15);
}

float ImpsToWBFCVPs(float margin, int boards) {
  const auto& table = Cached<WBFContinuousVPs, BuildWBFContinuousVPs>(boards);
  if (table.winner.empty()) throw ProgramError(kErrorSubscript, "Subscript out of range");
  // Margins beyond the table's last entry go straight to 20 or 0. Inside it, the magnitude is
  // rounded to a whole IMP (nearbyint, ties to even in the default mode), so -7.4 reads index 7 of
  // the loser's column.
  if (margin > static_cast<float>(table.last)) return 20.0f;
  if (margin < -static_cast<float>(table.last)) return 0.0f;
  const auto index = static_cast<std::size_t>(std::nearbyint(std::fabs(margin)));
  return margin >= 0 ? table.winner[index] : table.loser[index];
}

float ImpsToWBFDVPs(float margin, int boards) {
  return AroundCentre(CachedScale<WBFDiscreteScale>(boards), margin, 10, 10);
}

float ImpsToPSLVPs(float margin, int boards) {
  // Board counts outside 1 to 12 give 0 before any table is built. Step 3 gives the winner (3 + 5)
  // / 2 = 4 and the loser 1.
  if (boards < 1 || boards > 12) return 0.0f;
  const float winner = (VPIndex(CachedScale<SetPSLScale>(boards), margin, 5) + 5) / 2.0f;
  return margin >= 0 ? winner : 5.0f - winner;
}

float XImpsToTAVVPs(float margin, int boards) {
  return AroundCentre(CachedScale<SetXImpsScale>(boards), margin, 10, 10);
}
float XImpsToWBFDVPs(float margin, int boards) {
  return AroundCentre(CachedScale<SetXImpsDScale>(boards), margin, 10, 10);
}

float ImpsToPachVPs(float margin, int boards) {
  // The set is the board count capped at 5, and each step is half a point. With 4 boards and step
  // 3, the winner gets 5.5 and the loser 8 - 5.5 = 2.5.
  const int set = std::min(boards, 5);
  const float winner =
      set + 0.5f * VPIndex(Checked(CachedScale<SetPachScale>(boards)), margin, 2 * set);
  return margin >= 0 ? winner : 2.0f * set - winner;
}

float ImpsToLedererVPs(float margin, int boards) {
  // The loser gets the rest of 30.
  const float winner = 15.0f + VPIndex(Checked(CachedScale<SetLedererScale>(boards)), margin, 15);
  return margin >= 0 ? winner : 30.0f - winner;
}

float AggQToVPs(float aggregate, float opponent_aggregate, int boards) {
  struct Step {
    float quotient;
    float value;
  };
  // By min(boards, 7): the larger aggregate's value for the first quotient reached,
  // then the value when none is.
  static const std::vector<Step> kSteps[8] = {
      {},
      {{5, 1}, {3, 1.5f}, {0, 2}},
      {{8, 1.5f}, {5, 2}, {3, 2.5f}, {0, 3}},
      {{12, 2}, {8, 2.5f}, {5, 3}, {3, 3.5f}, {0, 4}},
      {{17, 2.5f}, {12, 3}, {8, 3.5f}, {5, 4}, {3, 4.5f}, {0, 5}},
      {{23, 3}, {17, 3.5f}, {12, 4}, {8, 4.5f}, {5, 5}, {3, 5.5f}, {0, 6}},
      {{30, 3.5f}, {23, 4}, {17, 4.5f}, {12, 5}, {8, 5.5f}, {6, 6}, {3, 6.5f}, {0, 7}},
      {{38, 4}, {30, 4.5f}, {23, 5}, {17, 5.5f}, {12, 6}, {8, 6.5f}, {6, 7}, {3, 7.5f}, {0, 8}},
  };
  // Counts above 7 use the 7 row, and counts of 0 or less use the empty row, where the larger
  // aggregate gets 0. Equal aggregates get a quotient of 10000, which passes every first
  // threshold. Example with 3 boards, 60 against 40: the quotient 100/20 = 5 first reaches {5, 3},
  // so 60 gets 3 and 40 gets 4 - 3 = 1.
  const int d = std::clamp(boards, 0, 7);
  const float quotient =
      aggregate == opponent_aggregate
          ? 10000.0f
          : (aggregate + opponent_aggregate) / std::fabs(aggregate - opponent_aggregate);
  float larger = 0.0f;
  for (const Step& step : kSteps[d]) {
    if (quotient >= step.quotient) {
      larger = step.value;
      break;
    }
  }
  // Equal aggregates take this first branch, so each side gets the top row's value.
  return aggregate >= opponent_aggregate ? larger : static_cast<float>(d + 1) - larger;
}

std::optional<float> ImpsToVPs(UserDialogs& dialogs, int method, int scale, float margin,
                               int boards) {
  using Converter = float (*)(float, int);
  struct Choice {
    const char* name;
    Converter convert;
    float centre;
  };
  Choice choice{nullptr, nullptr, 0.0f};
  using enum ScoringMethod;
  using enum VPScale;
  // Codes are cast straight to the enums. XImps, Pachabo and Lederer choose by method; XImps only
  // tells WBFDiscrete apart from every other scale code.
  const auto scoring = static_cast<ScoringMethod>(method);
  const auto vp_scale = static_cast<VPScale>(scale);
  if (scoring == PachaboPre2015) return std::nullopt;
  if (scoring == Teamof8XImps) {
    choice = vp_scale == WBFDiscrete ? Choice{"XImpsToWBFDVPs", XImpsToWBFDVPs, 10}
                                     : Choice{"XImpsToTAVVPs", XImpsToTAVVPs, 10};
  } else if (scoring == Pachabo) {
    // Pachabo's centre is boards clamped to 0..5, the same set ImpsToPachVPs uses for any count of
    // 0 or more.
    choice = {"ImpsToPachVPs", ImpsToPachVPs, static_cast<float>(std::clamp(boards, 0, 5))};
  } else if (scoring == Lederer) {
    choice = {"ImpsToLedererVPs", ImpsToLedererVPs, 15};
  } else {
    switch (vp_scale) {
      case TAV:
        choice = {"ImpsToTAVVPs", ImpsToTAVVPs, 10};
        break;
      case SBU:
        choice = {"ImpsToSBUVPs", ImpsToSBUVPs, 10};
        break;
      case WBF:
        choice = {"ImpsToWBFVPs", ImpsToWBFVPs, 15};
        break;
      case IRL:
        choice = {"ImpsToIRLVPs", ImpsToIRLVPs, 15};
        break;
      case ACBL20:
        choice = {"ImpsToACBL20VPs", ImpsToACBL20VPs, 10};
        break;
      case ACBL30:
        choice = {"ImpsToACBL30VPs", ImpsToACBL30VPs, 15};
        break;
      case WBFContinuous:
        choice = {"ImpsToWBFCVPs", ImpsToWBFCVPs, 10};
        break;
      case WBFDiscrete:
        choice = {"ImpsToWBFDVPs", ImpsToWBFDVPs, 10};
        break;
      case PSL:
        choice = {"ImpsToPSLVPs", ImpsToPSLVPs, 2.5f};
        break;
      default:
        return std::nullopt;
    }
  }
  // vps is preset to the centre so that a conversion stopped by the trap returns the centre.
  float vps = choice.centre;
  ErrorTrap(dialogs, ErrorSite{choice.name, OwnerKind::Module, "modVPScales"},
            [&] { vps = choice.convert(margin, boards); });
  return vps;
}

}  // namespace pontaro
