#pragma once

#include <cstdint>

#include "store/event_record.h"

namespace pontaro {

// Scoring methods, each valued as its code in EventRecord::ScoringMethod.
enum class ScoringMethod : uint8_t {
  Imps = 0,
  PointABoard = 1,
  Pachabo = 2,
  Aggregate = 3,
  Teamof8ImpAdd = 4,
  Teamof8XImps = 5,
  Teamof8AddImps = 6,
  Teamof8AddModifiedImps = 7,
  Teamof8Add = 8,
  PachaboPre2015 = 9,
  Lederer = 10,
  // Set only while a pairs report or export runs.
  ButlerPairs = 11,
  CrossImpPairs = 12,
};

// VP scales, each valued as its code in EventRecord::VPScale.
enum class VPScale : uint8_t {
  NotApplicable = 0,
  TAV = 1,
  SBU = 2,
  WBF = 3,
  IRL = 4,
  ACBL20 = 5,
  ACBL30 = 6,
  WBFContinuous = 7,
  WBFDiscrete = 8,
  PSL = 9,
  WRL = 10,
};

struct MethodProperties {
  ScoringMethod method;
  const char* caption;  // added to the window title when the details are confirmed
  bool imps;            // scores IMPs, which may be converted to victory points
  bool team_of_8;       // combines the results of two mirror sections
};

struct ScaleProperties {
  VPScale scale;
  const char* suffix;  // after the method caption when IMPs are converted; "" when they cannot be
  float draw;          // the VPs of each side of a drawn match
};

// A method as its stored code.
constexpr uint8_t MethodCode(ScoringMethod method) {
  return static_cast<uint8_t>(method);
}

// The stored codes of an event, read as what they mean.
ScoringMethod MethodOf(const EventRecord& event);
VPScale ScaleOf(const EventRecord& event);

// A code without a row of its own gets a blank row: no caption, no suffix, no properties.
const MethodProperties& PropertiesOf(ScoringMethod method);
const ScaleProperties& PropertiesOf(VPScale scale);

bool IsImpMethod(ScoringMethod method);
bool IsTeamOf8Method(ScoringMethod method);
// The event scores IMPs and converts them to victory points.
bool ConvertsImpsToVPs(const EventRecord& event);

}  // namespace pontaro
