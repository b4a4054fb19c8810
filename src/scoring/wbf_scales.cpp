/*
 * Computes the WBF VP scales from one formula in B and T. The continuous table gives VPs in
 * hundredths for each whole IMP margin. The discrete thresholds invert the same formula at 10.5,
 * 11.5 .. 19.5 VPs. Each *Scale function runs the raw step and then its correction.
 */
#include "scoring/wbf_scales.h"

#include <algorithm>
#include <cmath>

#include "scoring/rounding.h"

namespace pontaro {
namespace {

// B = 15 x sqrt(boards) and T = tau^3, both held at single precision as the
// published scale is computed.
float ScaleB(int boards) {
  return 15.0f * std::sqrt(static_cast<float>(boards));
}

float ScaleT() {
  const float tau = static_cast<float>((std::sqrt(5.0) - 1.0) / 2.0);
  return tau * tau * tau;
}

}  // namespace

WBFContinuousTable WBFContinuous(int boards) {
  WBFContinuousTable table;
  if (boards <= 0) return table;
  const double b = ScaleB(boards);
  const double t = ScaleT();
  table.last = static_cast<int>(Ceiling(static_cast<float>(b))) + 1;
  table.hundredths.resize(table.last + 1);
  for (int i = 0; i <= table.last; ++i) {
    // v is 10 at margin 0 and reaches 20 where i equals b; any later entry is capped at 2000.
    const double v = 10.0 + 10.0 * (1.0 - std::pow(t, i / b)) / (1.0 - t);
    table.hundredths[i] = std::min(2000, static_cast<int>(std::nearbyint(100.0 * v)));
  }
  return table;
}

void WBFContinuousCC(WBFContinuousTable& table) {
  auto& w = table.hundredths;
  const int k = table.last;
  if (k < 2 || static_cast<int>(w.size()) <= k) return;
  // Raising w[i] enlarges the step into i, which can break the rule at an earlier index, so the
  // scan restarts at 1.
  for (int i = 1; i <= k - 1;) {
    if (w[i + 1] - w[i] > w[i] - w[i - 1]) {
      ++w[i];
      i = 1;
    } else {
      ++i;
    }
  }
  if (w[k] == 2000 && w[k - 1] == 2000) --table.last;
}

std::vector<int> WBFDiscrete(int boards) {
  std::vector<int> thresholds;
  if (boards <= 0) return thresholds;
  const double b = ScaleB(boards);
  const double t = ScaleT();
  for (int i = 0; i <= 9; ++i) {
    const double v = 10.5 + i;
    // This solves the continuous formula for the margin at which it reaches v; the result is then
    // truncated toward zero.
    const double margin = b * std::log(1.0 - (1.0 - t) * (v / 10.0 - 1.0)) / std::log(t);
    thresholds.push_back(static_cast<int>(std::trunc(margin)));
  }
  return thresholds;
}

void WBFDiscreteCC(std::vector<int>& t) {
  if (t.size() < 10) return;
  for (int i = 0; i <= 8;) {
    const bool wide_enough =
        i == 0 ? t[1] - t[0] >= 2 * t[0] + 1 : t[i + 1] - t[i] >= t[i] - t[i - 1];
    if (wide_enough) {
      ++i;
    } else {
      --t[i];
      i = 0;
    }
  }
}

WBFContinuousTable WBFContinuousScale(int boards) {
  WBFContinuousTable table = WBFContinuous(boards);
  WBFContinuousCC(table);
  return table;
}

std::vector<int> WBFDiscreteScale(int boards) {
  std::vector<int> thresholds = WBFDiscrete(boards);
  WBFDiscreteCC(thresholds);
  return thresholds;
}

}  // namespace pontaro
