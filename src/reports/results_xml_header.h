#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "base/program.h"
#include "reports/results_xml.h"

namespace pontaro {

// What the head of the results file says of the export.
struct XmlExport {
  int n = 0;
  bool whole = false;         // every session, or the results only
  bool results_only = false;  // a session number above the event's sessions
  int session = 0;            // the one session exported, else 0
  std::string board_method;   // empty for a method without one
  std::string match_method;
  bool pairing_available = false;
  int boards_played = 0;  // the most boards played by a team
};

// The board and match methods the results file names for the event's method; both
// empty for the team-of-eight cross-IMP method.
std::pair<std::string, std::string> XmlMethods(const EventRecord& event);

// Declaration, document type, USEBIO with its comment, CLUB and the event's
// description; returns the EVENT element the sessions go into.
pugi::xml_node VQXBegin(pugi::xml_document& document, const Program& program,
                        const EventRecord& event, const ResultsXmlOptions& options,
                        const XmlExport& facts);

// The head of the scorer's summary, up to its blank line after the session count.
std::vector<std::string> SummaryHead(const Program& program, const EventRecord& event,
                                     const XmlExport& facts, const std::filesystem::path& results);

// The event's entry in its country's event-code list; nullptr when it has none.
const EventCodeEntry* EventCodeOf(const Program& program, const EventRecord& event);

}  // namespace pontaro
