#pragma once

#include <vector>

#include "base/program.h"
#include "output/report_writer.h"
#include "reports/match_report_options.h"
#include "scoring/board_scoring_sections.h"
#include "store/boards_record.h"

namespace pontaro {

struct TravellerOptions {
  bool contract_info = false;   // "Travellers + Contract Info"
  bool play_order = false;      // "Travellers / Play Order "
  bool suit_order = false;      // "Travellers / Suit-Declarer Order"
  bool group_sections = false;  // "Travellers / Group Sections"
  bool hand_records = false;    // "Travellers + Hand Records"
  // With hand records: analyse the deals double dummy when no analysis is kept. Screens
  // leave it off and analyse on a worker beforehand, so a report never waits on it.
  bool analyse_deals = false;
};

// Travellers: for each board every table's result and the board points of both sides,
// then the section's assigned and weighted scores. With hand records and their
// double-dummy analysis, each line shows by how much North-South beat par ("Par").
void ReportTravellers(Program& program, ReportWriter& writer, const MatchReportScope& scope,
                      const TravellerOptions& options);

// The club-print anchor and links that open the travellers (HTML only).
void TravellersAnchor(ReportWriter& writer);

// The result lines of one board of the section at `position` in traveller order.
// Strain counts: [strain 0..4][0 = NS, 1 = EW] lines declared, for the "*" mark.
struct TravellerOrder {
  std::vector<int> lines;
  int strain_count[5][2] = {};
  // True when the line's strain was declared from both sides on the board.
  bool BothSides(int strain) const {
    return strain >= 0 && strain < 5 && strain_count[strain][0] > 0 && strain_count[strain][1] > 0;
  }
};
TravellerOrder Order(const ScoringSections& sections, const ContractsRecord& contracts,
                     int position, int board, bool play_order, bool suit_order);

}  // namespace pontaro
