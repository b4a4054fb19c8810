/*
 * Builds the texts shown for the current event: the window title, the report header and the
 * scoring-method caption inside both. LoadNewEvent reads event n through the store and only then
 * builds the headers, since SetEventHeaders reads the record held in memory.
 */
#include "base/current_event.h"

#include "base/scoring_methods.h"
#include "base/text.h"

namespace pontaro {

std::string MethodCaption(int method, bool convert_to_vps, int vp_scale) {
  using enum ScoringMethod;
  std::string caption;
  // Methods that share a caption fall through to one case, so both Pachabo codes read "Pachabo".
  switch (static_cast<ScoringMethod>(method)) {
    case Imps:
      caption = "Imp";
      break;
    case PointABoard:
      caption = "Point-A-Board";
      break;
    case Aggregate:
    case Teamof8Add:
      caption = "Aggregate";
      break;
    case Teamof8ImpAdd:
      caption = "Teamof8 ImpAdd";
      break;
    case Teamof8XImps:
      caption = "Teamof8 XImp";
      break;
    case Teamof8AddImps:
    case Teamof8AddModifiedImps:
      caption = "Teamof8 AddImp";
      break;
    case Lederer:
      caption = "Lederer";
      break;
    case Pachabo:
    case PachaboPre2015:
      caption = "Pachabo";
      break;
    default:
      // An unknown code returns at once, so it never receives a VP-scale suffix.
      return "???";
  }
  if (IsImpMethod(static_cast<ScoringMethod>(method)) && convert_to_vps) {
    const std::string suffix = PropertiesOf(static_cast<VPScale>(vp_scale)).suffix;
    caption += suffix.empty() ? "???" : suffix;
  }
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
  // A multi-session event shows no session number; a multi-section one shows its session; any
  // other kind shows its section and session, such as " Section Red Session 2".
  if (event.EventKind == kKindMultiSession) {
    kind = " MultiSession";
  } else if (event.EventKind == kKindMultiSection) {
    kind = " MultiSection Session " + std::to_string(event.Session);
  } else {
    kind = " Section " + Trim(event.SectionName) + " Session " + std::to_string(event.Session);
  }
  const std::string method =
      " " + MethodCaption(event.ScoringMethod, event.NoVPConversion == 0, event.VPScale);
  // The window title puts "Event n" and three spaces in front of the same text as the report
  // header.
  program.window_title = "Event " + std::to_string(n) + "   " + details + kind + method;
  program.report_header = details + kind + method;
}

}  // namespace pontaro
