#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "masterpoints/mp_field.h"
#include "names/combined_names.h"
#include "reports/pairs_totals.h"
#include "reports/ranking.h"
#include "reports/results_xml.h"
#include "reports/totals.h"

namespace pontaro {

// What the teams of the results file are read from, the same for every block.
struct XmlTeamsSource {
  const EventRecord& event;
  const ResultsXmlOptions& options;
  const CombinedNames& names;
  NameLookup& lookup;
  bool pairing_available = false;  // every result names its four players
};

// The standing one PARTICIPANTS block shows: totals, places and partnerships of its
// sessions; awards only in the first block, prizes when asked for.
struct XmlStanding {
  const Totals& totals;
  const Ranking& ranking;
  const PairsTotals& pairs;
  std::optional<MPAwards> awards;
  std::vector<std::string> prizes;  // [t - 1]; empty when not included
};

// The plain-text lines for the scorer, one per player.
struct XmlSummary {
  std::vector<std::string> lines;
  int unmatched = 0;  // players without a numeric national number
};

// PARTICIPANTS under session: a TEAM for every team not marked missing. With a summary
// its players' lines are added to it.
void WriteParticipants(pugi::xml_node session, const XmlTeamsSource& source,
                       const XmlStanding& standing, XmlSummary* summary);

}  // namespace pontaro
