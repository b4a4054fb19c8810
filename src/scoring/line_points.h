#pragma once

namespace pontaro {

// Board points of a side that were not scored.
inline constexpr float kNoPoints = 29999.0f;

// The points of the two sides of one table line of a board.
struct LinePoints {
  float ns = kNoPoints;
  float ew = kNoPoints;

  bool Scored() const { return ns != kNoPoints && ew != kNoPoints; }
  bool operator==(const LinePoints&) const = default;
};

// What a stored table result is, for the scoring methods.
inline bool IsMissing(int score) {
  return score == 1;
}
inline bool IsReal(int score) {
  return score != 1 && score < 7601;
}
inline bool IsSplit(int score) {
  return score >= 8001 && score <= 8005;
}
inline bool IsAssigned(int score) {
  return score >= 10000;
}
// Missing or assigned: a team-of-8 result that cannot be compared.
inline bool IsBad(int score) {
  return IsMissing(score) || IsAssigned(score);
}

// The North-South and East-West percentages of an assigned result.
inline int AssignedNS(int score) {
  return (score - 10000) / 100;
}
inline int AssignedEW(int score) {
  return score % 100;
}

}  // namespace pontaro
