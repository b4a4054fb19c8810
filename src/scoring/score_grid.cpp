/*
 * Builds the text of the results grid and the board lists. ResultRows turns each table line of a
 * board into ten cells: team numbers, the contract decoded through the code tables, the score
 * split over NS+ and NS-, and board points from PointsText. The remaining helpers give the
 * headings for a scoring method, the missing-score count and the number of columns in the board
 * lists.
 */
#include "scoring/score_grid.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "scoring/board_scoring.h"
#include "scoring/contract_codes.h"
#include "scoring/rounding.h"

namespace pontaro {

namespace {

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A code outside the table shows as an empty cell instead of being read out of range.
std::string CodeText(const std::vector<std::string>& table, int code) {
  return code >= 0 && code < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(code)]
                                                            : std::string();
}

// An empty text counts as blank too.
bool Blank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

std::array<std::string, kResultColumns> ResultHeadings(ScoringMethod method) {
  std::string kind = "Imps";
  switch (method) {
    case ScoringMethod::PointABoard:
    case ScoringMethod::Pachabo:
    case ScoringMethod::PachaboPre2015:
    case ScoringMethod::Lederer:
      kind = "Pts";
      break;
    case ScoringMethod::Aggregate:
    case ScoringMethod::Teamof8Add:
      kind = "Agg";
      break;
    case ScoringMethod::Teamof8XImps:
    case ScoringMethod::CrossImpPairs:
      kind = "Xmps";
      break;
    default:
      break;
  }
  return {"NS", "EW", "Contract", "D", "Lead", "NS+", "NS-", "NS " + kind, "EW " + kind, "Score"};
}

std::pair<std::string, std::string> ScoreCells(int score) {
  if (score == kScoreNotEntered) return {};
  if (score == kScorePassedOut) return {"Pass", "Out"};
  // A negative score goes into the NS- column by its size: -420 gives "" and "420".
  if (score < 0) return {"", std::to_string(-score)};
  if (score < 8000) return {std::to_string(score), ""};
  // Scores from 8000 up to 9999 show as an artificial score; 10000 and above are assigned
  // percentages.
  if (score < 10000) return {"Artf", "Score"};
  return {std::to_string(AssignedNS(score)) + "%", std::to_string(AssignedEW(score)) + "%"};
}

std::string PointsText(float points) {
  if (points == kNoPoints) return {};
  char text[32];
  // The value is rounded half away from zero to two places before printing.
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(RoundAway(points, 2)));
  // Shown as a number is written: no trailing zeros, no lone point.
  std::string shown = text;
  // "3.50" becomes "3.5"; "2.00" becomes "2." and then "2"; "-0.00" ends as "-0" and is shown as
  // "0".
  shown.erase(shown.find_last_not_of('0') + 1);
  if (shown.back() == '.') shown.pop_back();
  if (shown == "-0") shown = "0";
  return RightAligned(shown, 5);
}

int BoardListColumns(int low_board, int high_board) {
  // 2 + boards / 2, rounded half to even as the list sizing always has been.
  const int twice = 4 + (high_board - low_board + 1);
  // Boards 1..24 give 28 / 2 = 14 columns; boards 1..25 give 29, so below is 14, which is even and
  // kept; boards 1..27 give 31, so below is 15, which is odd and becomes 16.
  if (twice % 2 == 0) return twice / 2;
  const int below = (twice - 1) / 2;
  return below % 2 == 0 ? below : below + 1;
}

std::string MissingText(int missing) {
  return missing > 0 ? RightAligned(std::to_string(missing), 2) : std::string();
}

std::vector<ResultRow> ResultRows(const EventRecord& section, const BoardsRecord& results,
                                  const ContractsRecord& contracts,
                                  const std::vector<LinePoints>& points, int position, int board,
                                  bool ns_order) {
  const int lines = std::clamp<int>(section.ResultsPerBoard(board), 0, kMaxLinesPerBoard);
  // The mirror section's teams are numbered after the home teams.
  const bool across = section.AcrossSectionsScoring != 0;
  // With across-section scoring, an even position shifts the NS team numbers and an odd one the EW
  // numbers by the section's team count.
  const int ns_offset = across && position % 2 == 0 ? section.Teams : 0;
  const int ew_offset = across && position % 2 == 1 ? section.Teams : 0;
  std::vector<ResultRow> rows;
  for (int line = 1; line <= lines; ++line) {
    const ResultLine& result = results.Result(board, line);
    const ContractLine& contract = contracts.Contract(board, line);
    ResultRow row;
    row.line = line;
    row.ns_team = result.NSTeam;
    auto& cells = row.cells;
    cells[0] = RightAligned(std::to_string(result.NSTeam + ns_offset), 2);
    cells[1] = std::to_string(result.EWTeam + ew_offset);
    const std::string contract_text = CodeText(ContractCodes(), contract.ContractCode);
    // The result code is appended only when the contract shows something, so a line without a
    // contract shows no result.
    if (!Blank(contract_text)) {
      cells[2] = contract_text + CodeText(ResultCodes(), contract.ResultCode);
    }
    if (contract.Declarer != 0) cells[3] = std::string(1, contract.Declarer);
    cells[4] = CodeText(LeadCodes(), contract.LeadCode);
    std::tie(cells[5], cells[6]) = ScoreCells(result.Score);
    // Lines beyond the points given keep empty points cells.
    if (line <= static_cast<int>(points.size())) {
      cells[7] = PointsText(points[static_cast<std::size_t>(line - 1)].ns);
      cells[8] = PointsText(points[static_cast<std::size_t>(line - 1)].ew);
    }
    rows.push_back(std::move(row));
  }
  if (ns_order) {
    // The stable sort keeps play order among lines with the same NS team.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ResultRow& a, const ResultRow& b) { return a.ns_team < b.ns_team; });
  }
  return rows;
}

}  // namespace pontaro
