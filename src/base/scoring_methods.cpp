/*
 * Looks up the fixed properties of each scoring method and VP scale by its stored code. Two
 * constexpr tables are indexed directly by code, a layout the static_asserts prove at compile
 * time; RowOf bounds-checks the index and falls back to a blank row. MethodOf and ScaleOf cast
 * stored bytes to the enums without checking them, so an out-of-range code reaches PropertiesOf
 * and gets the blank row. ConvertsImpsToVPs joins the method's imps flag with the event's
 * NoVPConversion field.
 */
#include "base/scoring_methods.h"

#include <array>
#include <cstddef>

namespace pontaro {
namespace {

using enum ScoringMethod;
using enum VPScale;

// Columns are method, caption, imps and team_of_8. Some captions repeat, as for the two AddImp
// rows and the two Pachabo rows, so a caption does not identify a method.
constexpr std::array kMethods = {
    MethodProperties{Imps, "Imps", true, false},
    MethodProperties{PointABoard, "Point a Board", false, false},
    MethodProperties{Pachabo, "Pachabo", false, false},
    MethodProperties{Aggregate, "Aggregate", false, false},
    MethodProperties{Teamof8ImpAdd, "Team-of-8 ImpAdd", true, true},
    MethodProperties{Teamof8XImps, "Team-of-8 CrossImps", true, true},
    MethodProperties{Teamof8AddImps, "Team-of-8 AddImp", true, true},
    MethodProperties{Teamof8AddModifiedImps, "Team-of-8 AddImp", true, true},
    MethodProperties{Teamof8Add, "Team-of-8 Add", false, true},
    MethodProperties{PachaboPre2015, "Pachabo", false, false},
    MethodProperties{Lederer, "Lederer", false, false},
    MethodProperties{ButlerPairs, "", false, false},
    MethodProperties{CrossImpPairs, "", false, false},
};

constexpr std::array kScales = {
    ScaleProperties{NotApplicable, "", 0.0f},
    ScaleProperties{TAV, "->VPs(TAV)", 10.0f},
    ScaleProperties{SBU, "->VPs(SBU)", 10.0f},
    ScaleProperties{WBF, "->VPs(WBF)", 15.0f},
    ScaleProperties{IRL, "->VPs(IRL)", 15.0f},
    ScaleProperties{ACBL20, "->VPs(ACBL20)", 10.0f},
    ScaleProperties{ACBL30, "->VPs(ACBL30)", 15.0f},
    ScaleProperties{WBFContinuous, "->VPs(WBF-C)", 10.0f},
    ScaleProperties{WBFDiscrete, "->VPs(WBF-D)", 10.0f},
    ScaleProperties{PSL, "->VPs(PSL)", 2.5f},
    // Drawn for the screen and reports only: no match converts with it.
    ScaleProperties{WRL, "", 0.0f},
};

// Rows are in code order, so a code is its row's index.
template <typename Row, std::size_t N>
constexpr bool InCodeOrder(const std::array<Row, N>& rows, auto code_of) {
  // A row inserted or removed out of place fails the build here instead of making every later code
  // read its neighbour's row.
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(code_of(rows[i])) != i) return false;
  }
  return true;
}
static_assert(InCodeOrder(kMethods, [](const MethodProperties& row) { return row.method; }));
static_assert(InCodeOrder(kScales, [](const ScaleProperties& row) { return row.scale; }));

template <typename Row, std::size_t N, typename Code>
const Row& RowOf(const std::array<Row, N>& rows, Code code, const Row& none) {
  // A code past the table gets the caller's blank row instead of a read beyond the array; the
  // uint8_t codes cannot be negative.
  const auto i = static_cast<std::size_t>(code);
  return i < N ? rows[i] : none;
}

}  // namespace

ScoringMethod MethodOf(const EventRecord& event) {
  return static_cast<ScoringMethod>(event.ScoringMethod);
}

VPScale ScaleOf(const EventRecord& event) {
  return static_cast<VPScale>(event.VPScale);
}

const MethodProperties& PropertiesOf(ScoringMethod method) {
  // Static so the returned reference outlives the call; its flags are false, so an unknown method
  // counts as neither IMPs nor team-of-8.
  static constexpr MethodProperties kNone{Imps, "", false, false};
  return RowOf(kMethods, method, kNone);
}

const ScaleProperties& PropertiesOf(VPScale scale) {
  static constexpr ScaleProperties kNone{NotApplicable, "", 0.0f};
  return RowOf(kScales, scale, kNone);
}

bool IsImpMethod(ScoringMethod method) {
  return PropertiesOf(method).imps;
}

bool IsTeamOf8Method(ScoringMethod method) {
  return PropertiesOf(method).team_of_8;
}

bool ConvertsImpsToVPs(const EventRecord& event) {
  // Both must hold: a non-IMP method never converts whatever NoVPConversion holds, and any stored
  // value other than kFalse turns conversion off.
  return IsImpMethod(MethodOf(event)) && event.NoVPConversion == kFalse;
}

}  // namespace pontaro
