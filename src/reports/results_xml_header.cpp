/*
 * Builds the opening of a teams results document and the head of the scorer's plain-text summary
 * from one event record plus an XmlExport of facts gathered by the caller. VQXBegin writes the XML
 * declaration, document type, USEBIO root, CLUB and EVENT elements. It picks elements by the 1.1
 * or 1.2 version flag and by the event's country, and returns the EVENT node for the caller to
 * fill with sessions. SummaryHead writes the same kinds of facts as labelled text lines. Both use
 * the same helpers for the description, scale name, session count and event-code lookup, so these
 * facts read the same in both outputs.
 */
#include "reports/results_xml_header.h"

#include <algorithm>

#include "base/scoring_methods.h"
#include "base/text.h"
#include "masterpoints/mp_scale_form.h"
#include "reports/report_numbers.h"
#include "reports/results_xml_layout.h"

namespace pontaro {
namespace {

// The standard's document type for each version.
const char* Doctype(bool version_12) {
  return version_12 ? "USEBIO SYSTEM \"http://www.usebio.org/files/usebio_v1_2.dtd\""
                    : "USEBIO SYSTEM \"http://www.usebio.org/files/usebio_v1_1.dtd\"";
}

// Looks up the position of the trimmed scale's first two characters in the scale list. No match or
// position 0 gives "None". Any other position returns that list entry with its first two
// characters dropped and the rest trimmed.
std::string ScaleName(const EventRecord& event) {
  const std::optional<int> position = MPScalePosition(LeftIn(Trim(event.MPScale), 2));
  if (!position || *position == 0) return "None";
  return Trim(MPScaleList().at(static_cast<std::size_t>(*position)).substr(2));
}

// A blank scale or the literal "No" counts as no masterpoints, which makes MPS_AWARDED_FLAG "N".
bool NoScale(const EventRecord& event) {
  const std::string scale = Trim(event.MPScale);
  return scale.empty() || scale == "No";
}

// Left-pads a trimmed code with zeros to two characters, so "5" becomes "05"; codes of two or more
// characters pass through uncut.
std::string TwoDigits(const std::string& code) {
  const std::string text = Trim(code);
  return text.size() < 2 ? std::string(2 - text.size(), '0') + text : text;
}

// Derived from the boards played when more than one session is exported; a
// multi-session event exported whole counts at least its own sessions.
int SessionCount(const EventRecord& event, const XmlExport& facts) {
  // An export of a single session always reports one session.
  if (!facts.whole) return 1;
  const int sessions = event.EventKind == kKindMultiSession ? event.Sessions : 1;
  const int boards = facts.boards_played;
  // Bands by boards played: up to 35 gives 1, 36 to 71 gives 2, 72 to 99 gives the sessions if at
  // least 4 (else 3), and 100 or more gives the sessions if at least 5 (else 4).
  int count = sessions >= 5 ? sessions : 4;
  if (boards <= 35) {
    count = 1;
  } else if (boards <= 71) {
    count = 2;
  } else if (boards <= 99) {
    count = sessions >= 4 ? sessions : 3;
  }
  // The event's own session count is a floor. For example, 40 boards in a 3-session event gives 2
  // from the bands, raised here to 3.
  return std::max(count, sessions);
}

// Scottish events use their event-code description, or an empty string when there is no entry.
// Others append "Session" and the session number, or "All" for a whole export, to the trimmed
// event name.
std::string Description(const Program& program, const EventRecord& event, const XmlExport& facts) {
  if (Trim(event.Country) == "Scotland") {
    const EventCodeEntry* code = EventCodeOf(program, event);
    return code ? code->description : "";
  }
  return Trim(event.EventName) + " Session " +
         (facts.whole ? std::string("All") : std::to_string(facts.session));
}

// Puts the label through LeftIn with a 19-character width so the values of all summary lines start
// in the same column.
std::string Label(const char* label, const std::string& value) {
  return LeftIn(label, 19) + value;
}

}  // namespace

// Every IMP-based method, including the team-of-eight IMP variants, scores boards as IMPS. The
// match method follows the VP-conversion flag.
std::pair<std::string, std::string> XmlMethods(const EventRecord& event) {
  switch (MethodOf(event)) {
    case ScoringMethod::Imps:
    case ScoringMethod::Teamof8ImpAdd:
    case ScoringMethod::Teamof8AddImps:
    case ScoringMethod::Teamof8AddModifiedImps:
      // With NoVPConversion set, matches stay in IMPs; otherwise they are converted to VPs.
      return {"IMPS", event.NoVPConversion != kFalse ? "IMPS" : "VPS"};
    case ScoringMethod::PointABoard:
      return {"PAB", "PAB"};
    case ScoringMethod::Pachabo:
    case ScoringMethod::PachaboPre2015:
    case ScoringMethod::Lederer:
      return {"HYBRID", "HYBRID"};
    case ScoringMethod::Aggregate:
    case ScoringMethod::Teamof8Add:
      return {"AGGREGATE", "AGGREGATE"};
    default:
      return {};
  }
}

// The charge code is a direct index into the country's list, and any index past its end gives
// nullptr.
const EventCodeEntry* EventCodeOf(const Program& program, const EventRecord& event) {
  const auto list = program.codes.event_codes.find(Trim(event.Country));
  if (list == program.codes.event_codes.end()) return nullptr;
  const std::size_t at = event.ChargeCode;
  return at < list->second.size() ? &list->second[at] : nullptr;
}

pugi::xml_node VQXBegin(pugi::xml_document& document, const Program& program,
                        const EventRecord& event, const ResultsXmlOptions& options,
                        const XmlExport& facts) {
  // Declaration, document type and root are appended in this order, which is the order they are
  // saved in.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "iso-8859-1";
  document.append_child(pugi::node_doctype).set_value(Doctype(options.version_12));
  pugi::xml_node usebio = XMLOpen(document, "USEBIO");
  usebio.append_attribute("Version") = options.version_12 ? "1.2" : "1.1";
  // Records the export number facts.n as a comment inside the root.
  usebio.append_child(pugi::node_comment)
      .set_value(("TS Event " + std::to_string(facts.n)).c_str());

  pugi::xml_node club = XMLOpen(usebio, "CLUB");
  XMLElement(club, "CLUB_NAME", event.ClubName);
  XMLElement(club, "CLUB_ID_NUMBER", event.ClubNumber);

  pugi::xml_node head = XMLOpen(usebio, "EVENT");
  // Version 1.2 names the type TEAMS and adds team size, the board and match methods and label
  // names. Version 1.1 uses TEAMS_OF_FOUR and writes a single SCORING_METHOD further down.
  head.append_attribute("EVENT_TYPE") = options.version_12 ? "TEAMS" : "TEAMS_OF_FOUR";
  if (options.version_12) {
    if (event.TeamOf8 != kFalse) XMLElement(head, "TEAM_SIZE", "8");
    // XMLElement writes nothing for an empty string, so a method without a board or match method
    // simply leaves that element out.
    XMLElement(head, "BOARD_SCORING_METHOD", facts.board_method);
    XMLElement(head, "MATCH_SCORING_METHOD", facts.match_method);
    // LABELS declares the label names; under the same category option, each team gets a Category
    // LABEL.
    if (options.section_label || options.prize_category) {
      pugi::xml_node labels = XMLOpen(head, "LABELS");
      if (options.section_label) XMLElement(labels, "NAME", "Section");
      if (options.prize_category) XMLElement(labels, "NAME", "Category");
    }
  }
  XMLElement(head, "PROGRAM_NAME", kProductName);
  XMLElement(head, "PROGRAM_VERSION", program.version);
  XMLElement(head, "EVENT_DESCRIPTION", Description(program, event, facts));
  XMLElement(head, "DATE", event.EventDate);
  XMLElement(head, "MASTER_POINT_SCALE", ScaleName(event));
  XMLElement(head, "SESSION_COUNT", std::to_string(SessionCount(event, facts)));
  XMLElement(head, "SECTION_COUNT", std::to_string(event.ComponentCount));
  if (!options.version_12) {
    XMLElement(head, "SCORING_METHOD", event.NoVPConversion != kFalse ? "IMPS" : "VPS");
  }
  XMLElement(head, "BOARDS_PLAYED", std::to_string(facts.boards_played));
  XMLElement(head, "TEAM_PAIRING_AVAILABLE", facts.pairing_available ? "Y" : "N");
  // The pairwise method is named only alongside a "Y" pairing flag.
  if (facts.pairing_available) XMLElement(head, "PAIRWISE_SCORING_METHOD", "CROSS_IMPS");
  const std::string country = Trim(event.Country);
  if (country == "England") {
    // English events carry a charge rate: a results-only export always writes "02", otherwise the
    // padded event code. Three other countries send the padded code as an event identifier.
    XMLElement(head, "VQX_CHARGE_RATE", facts.results_only ? "02" : TwoDigits(event.EventCode));
  } else if (country == "Australia" || country == "Cyprus" || country == "Scotland") {
    XMLElement(head, "EVENT_IDENTIFIER", TwoDigits(event.EventCode));
  }
  XMLElement(head, "MPS_AWARDED_FLAG", NoScale(event) ? "N" : "Y");
  pugi::xml_node contact = XMLOpen(head, "CONTACT");
  XMLElement(contact, "FULL_NAME", event.ContactName);
  XMLElement(contact, "TELEPHONE", event.ContactPhone);
  XMLElement(contact, "EMAIL", event.ContactEmail);
  // CONTACT is opened before it is known whether any detail exists. When all three were empty and
  // skipped, the empty container is removed.
  if (contact.first_child().empty()) head.remove_child(contact);
  return head;
}

std::vector<std::string> SummaryHead(const Program& program, const EventRecord& event,
                                     const XmlExport& facts, const std::filesystem::path& results) {
  // The head opens with where the file was written and the upload instruction, then a blank line
  // before the labelled facts.
  std::vector<std::string> lines = {
      "DRF FILE created in ", results.string(),
      "Use 'Go To " + program.nbo + " Club WebSite ' command to do the Upload", ""};
  lines.push_back(Label("CLUB NAME", Trim(event.ClubName)));
  lines.push_back(Label("CLUB NUMBER", Trim(event.ClubNumber)));
  lines.push_back(Label("EVENT NAME", Description(program, event, facts)));
  lines.push_back(Label("EVENT DATE", event.EventDate));
  const std::string country = Trim(event.Country);
  const EventCodeEntry* code = EventCodeOf(program, event);
  if (country == "England") {
    const auto list = program.codes.event_codes.find(country);
    // For a results-only English export, the rate shown is the first entry of the country's list
    // instead of the event's own entry, in line with the fixed rate the XML writes then.
    const EventCodeEntry* rate =
        facts.results_only && list != program.codes.event_codes.end() && !list->second.empty()
            ? &list->second.front()
            : code;
    lines.push_back(Label("DRF RATE", rate ? rate->description : ""));
  } else if (country == "Australia" || country == "Cyprus") {
    lines.push_back(Label("EVENT IDENTIFIER", code ? code->description : ""));
  } else if (country == "Scotland") {
    // Scottish events show both the padded code and its description, separated by a space.
    lines.push_back(Label("EVENT IDENTIFIER",
                          TwoDigits(event.EventCode) + " " + (code ? code->description : "")));
  }
  lines.push_back(Label("MASTERPOINT SCALE", ScaleName(event)));
  lines.push_back(Label("STRATIFIED", event.Stratified != kFalse ? "Yes" : "No"));
  lines.push_back(Label("SESSION COUNT", std::to_string(SessionCount(event, facts))));
  lines.push_back("");
  return lines;
}

}  // namespace pontaro
