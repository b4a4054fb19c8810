#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/program.h"
#include "output/report_file.h"
#include "output/report_writer.h"
#include "reports/pairs_totals.h"
#include "reports/ranking.h"
#include "reports/report_run.h"
#include "reports/totals.h"

namespace pontaro {

// What ReportRanks is asked for.
struct RanksRequest {
  ScoringScope scope;  // the event ranked and the method it is scored by
  std::filesystem::path file;
  ReportLayout layout = ReportLayout::Text;
  bool header = true;
  int section = 0;  // position in the event's section list; 0 = all
  int low_session = 1;
  int high_session = 1;
  RanksOptions options;
  // The parts of a club print that follow the ranks, linked from its head.
  bool match_scores = false;
  bool travellers = false;
  bool cross_table = false;
  bool score_cards = false;
  std::string filter;  // category filter
  std::string note;
  bool club_print = false;
  bool htm_refresh = false;
  bool line_print = false;
  // The opponent each team now plays (overall numbers, [t]); empty when unknown.
  std::vector<int> current_opponent;
};

// Writes the ranks report of the scope's event to request.file.
void ReportRanks(Program& program, const RanksRequest& request);

// One ranks table from the totals already computed for the range.
struct RanksTable {
  ScoringScope scope;  // the event (or section ranked on its own) and its method
  bool header = true;
  int low_session = 1;
  int high_session = 1;
  int section = 0;
  RanksOptions options;
  std::string filter;
  std::string note;
  std::vector<int> current_opponent;
};
void PrintRanks(Program& program, ReportWriter& writer, Totals totals, const RanksTable& table);
// The teams ([t]) a ranks table prints: not missing, in the chosen section and category.
// Teams outside the section are given a total that ranks them below the rest.
std::vector<bool> PrintedTeams(EventStore& store, const RanksTable& table, Totals& totals);
// The players' ranks table of a pairs view ("Butler Pairs", "Ximp Pairs"): players with
// boards, ranked on their score per board.
void PrintPairsRanks(Program& program, ReportWriter& writer, const PairsTotals& totals,
                     const RanksTable& table);

// The score width of match-result columns: 6 for WBF continuous VPs and Aggregate, 5 for
// the point methods, else 4.
int ScoreWidth(const ScoringScope& scope);
// A match result or total as shown: two decimals with WBF continuous VPs.
std::string ResultText(const ScoringScope& scope, double value);

}  // namespace pontaro
