#include "base/current_event.h"

#include <algorithm>

#include "base/text.h"

namespace pontaro {
namespace {

std::string VPSuffix(int vp_scale) {
  switch (vp_scale) {
    case 1:
      return "->VPs(TAV)";
    case 2:
      return "->VPs(SBU)";
    case 3:
      return "->VPs(WBF)";
    case 4:
      return "->VPs(IRL)";
    case 5:
      return "->VPs(ACBL20)";
    case 6:
      return "->VPs(ACBL30)";
    case 7:
      return "->VPs(WBF-C)";
    case 8:
      return "->VPs(WBF-D)";
    case 9:
      return "->VPs(PSL)";
    default:
      return "???";
  }
}

}  // namespace

std::string MethodCaption(int method, bool convert_to_vps, int vp_scale) {
  std::string caption;
  switch (method) {
    case 0:
      caption = "Imp";
      break;
    case 1:
      caption = "Point-A-Board";
      break;
    case 3:
    case 8:
      caption = "Aggregate";
      break;
    case 4:
      caption = "Teamof8 ImpAdd";
      break;
    case 5:
      caption = "Teamof8 XImp";
      break;
    case 6:
    case 7:
      caption = "Teamof8 AddImp";
      break;
    case 10:
      caption = "Lederer";
      break;
    case 2:
    case 9:
      caption = "Pachabo";
      break;
    default:
      return "???";
  }
  // Only the IMP methods convert to victory points.
  const bool imps = method == 0 || (method >= 4 && method <= 7);
  if (imps && convert_to_vps) caption += VPSuffix(vp_scale);
  return caption;
}

void LoadNewEvent(Program& program, int n) {
  program.store.LoadEvent(n);
  SetEventHeaders(program, n);
}

void SetEventHeaders(Program& program, int n) {
  const EventRecord& event = program.store.Events(n);
  const std::string details =
      Trim(event.ClubName) + " " + Trim(event.EventName) + " " + event.EventDate;
  std::string kind;
  if (event.EventKind == kKindMultiSession) {
    kind = " MultiSession";
  } else if (event.EventKind == kKindMultiSection) {
    kind = " MultiSection Session " + std::to_string(event.Session);
  } else {
    kind = " Section " + Trim(event.SectionName) + " Session " + std::to_string(event.Session);
  }
  const std::string method =
      " " + MethodCaption(event.ScoringMethod, event.NoVPConversion == 0, event.VPScale);
  program.window_title = "Event " + std::to_string(n) + "   " + details + kind + method;
  program.report_header = details + kind + method;
}

void SetSession(Program& program, int s) {
  EventStore& store = program.store;
  EventRecord& event = store.Events(store.CurrentEvent());
  if (event.EventKind != kKindMultiSession) return;
  event.Components.Fill(0);
  int count = 0;
  for (int i = 0; i < store.session_component_count; ++i) {
    const int component = store.session_components[static_cast<std::size_t>(i)];
    if (store.Events(component).Session == s) {
      event.Components(++count) = static_cast<uint8_t>(component);
    }
  }
  event.ComponentCount = static_cast<uint8_t>(count);
}

void RestoreAllSessions(Program& program) {
  EventStore& store = program.store;
  EventRecord& event = store.Events(store.CurrentEvent());
  if (event.EventKind != kKindMultiSession || store.session_component_count == 0) return;
  std::copy(store.session_components.begin(), store.session_components.end(),
            event.Components.begin());
  event.ComponentCount = static_cast<uint8_t>(store.session_component_count);
}

}  // namespace pontaro
