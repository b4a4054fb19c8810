/*
 * Turns assigned (percentage) results into line points: each assigned result adds factor ×
 * (percent − 50) / 10 to a side, and the other table's result counts for the opposite side. The
 * sum is halved when both results count, and AdjImps rounds AdjAgg's values.
 */
#include "scoring/adjusted_scores.h"

#include "scoring/whole_points.h"

namespace pontaro {

LinePoints AdjAgg(float factor, int own, int other) {
  float ns = 0;
  float ew = 0;
  if (IsAssigned(own)) {
    ns = factor * static_cast<float>(AssignedNS(own) - 50) / 10;
    ew = factor * static_cast<float>(AssignedEW(own) - 50) / 10;
  }
  if (IsAssigned(other)) {
    // At the other table this line's North-South team sat East-West.
    ns += factor * static_cast<float>(AssignedEW(other) - 50) / 10;
    ew += factor * static_cast<float>(AssignedNS(other) - 50) / 10;
  }
  // For example, with factor 3, own NS 60 and other EW 70, ns is 3 + 6 = 9, which is halved to
  // 4.5.
  if (IsAssigned(own) && IsAssigned(other)) {
    ns /= 2;
    ew /= 2;
  }
  return {ns, ew};
}

LinePoints AdjImps(float factor, int own, int other) {
  const LinePoints points = AdjAgg(factor, own, other);
  return {RoundWhole(points.ns), RoundWhole(points.ew)};
}

}  // namespace pontaro
