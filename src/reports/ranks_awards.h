#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "masterpoints/mp_field.h"
#include "output/report_writer.h"
#include "reports/ranking.h"
#include "reports/totals.h"

namespace pontaro {

// The field the awards are computed from: the totals and the ranking the results
// reports show; the strat levels are ranked again from the same totals.
MPField MasterpointField(const Totals& totals, const Ranking& ranking);

// The master-point columns of a ranks table: each shown only when some printed team
// receives that award.
struct AwardColumns {
  MPAwards awards;
  std::string green_heading = "   GPs";
  std::string local_letter = "L";  // "B" in a blue-pointed event
  bool green = false;
  bool local = false;
  std::array<bool, kStratLevels> green_level{};
  std::array<bool, kStratLevels> local_level{};
  bool strat_ranks = false;  // the ranks within levels B, C and D

  void StratHeadings(ReportWriter& writer) const;
  void StratCells(ReportWriter& writer, int t) const;
  void Headings(ReportWriter& writer) const;
  void Cells(ReportWriter& writer, int t) const;
};

// The awards of the ranked teams ([t] printed); nullopt, after the warning, when the
// event has no scale.
std::optional<AwardColumns> RanksAwardColumns(UserDialogs& dialogs, const EventRecord& event,
                                              const Totals& totals, const Ranking& ranking,
                                              const std::vector<bool>& printed,
                                              bool stratified_awards);

}  // namespace pontaro
