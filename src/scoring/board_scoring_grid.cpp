/*
 * Builds and reads the sparse ScoresPerBoard table. The constructor sizes one head slot per
 * (position, board, NS team) row. SetScoresPerBoard counts, reserves and then fills the entries
 * from each section's result lines. ContractsPerBoard uses an entry's stored line number to fetch
 * and format the contract played at that line.
 */
#include "scoring/board_scoring_grid.h"

#include <algorithm>

#include "base/text.h"
#include "scoring/contract_codes.h"

namespace pontaro {

ScoresPerBoard::ScoresPerBoard(int teams, int first_board, int last_board, int positions)
    : teams_(teams), first_board_(first_board), last_board_(last_board), positions_(positions) {
  // An empty range, where last is below first, gives zero boards and so no rows; for example,
  // teams 10, boards 1..3 and 2 positions give 11 × 3 × 2 = 66 heads.
  const long boards = std::max(0, last_board - first_board + 1);
  heads_.assign(static_cast<std::size_t>(teams + 1) * static_cast<std::size_t>(boards) *
                    static_cast<std::size_t>(std::max(positions, 0)),
                -1);
}

void ScoresPerBoard::Reserve(std::size_t lines) {
  entries_.reserve(lines);
}

int ScoresPerBoard::Line(int ew, int ns, int board, int position) const {
  const Entry* entry = Find(Row(ew, ns, board, position), ew);
  return entry == nullptr ? 0 : entry->line;
}

ScoresPerBoard SetScoresPerBoard(const ScoringSections& sections, int board) {
  int first = board;
  int last = board;
  for (int p = 1; p <= sections.Count(); ++p) {
    // Only board 0 widens the range, with last becoming the highest HighBoard of any section.
    if (board == 0) last = std::max<int>(last, sections.Section(p).HighBoard);
  }
  if (board == 0) first = 1;
  // Clamping keeps the range within the table's limits; a negative board leaves last at 0, below
  // first at 1, so nothing is filled.
  first = std::clamp(first, 1, kMaxBoards);
  last = std::clamp(last, 0, kMaxBoards);

  // Counting the lines first lets Reserve size entries_ once; each line adds at most one entry, so
  // filling never reallocates.
  std::size_t lines = 0;
  for (int p = 1; p <= sections.Count(); ++p) {
    for (int b = first; b <= last; ++b) lines += static_cast<std::size_t>(sections.Lines(p, b));
  }

  // Room for every team number a section can hold, not only up to Teams: the cells'
  // numbers can run past Teams while a movement is being set up.
  ScoresPerBoard scores(kMaxTeams, first, last, sections.Count());
  scores.Reserve(lines);
  for (int p = 1; p <= sections.Count(); ++p) {
    const bool across = sections.Section(p).AcrossSectionsScoring != 0;
    for (int b = first; b <= last; ++b) {
      // When all boards are filled, each section stops at its own HighBoard even though the range
      // runs to the highest one.
      if (board == 0 && b > sections.Section(p).HighBoard) break;
      const int count = sections.Lines(p, b);
      for (int k = 1; k <= count; ++k) {
        const ResultLine& cell = sections.Results(p).Result(b, k);
        if (cell.NSTeam == cell.EWTeam && !across) continue;
        // Set takes (ew, ns); when the same teams repeat on a board, the later line overwrites the
        // earlier entry.
        scores.Set(cell.EWTeam, cell.NSTeam, b, p, cell.Score, k);
      }
    }
  }
  return scores;
}

std::string ContractsPerBoard(EventStore& store, const ScoringSections& sections,
                              const ScoresPerBoard& scores, int ew, int ns, int board,
                              int position) {
  const int line = scores.Line(ew, ns, board, position);
  if (line == 0) return "";
  const ContractLine& contract = store.Contracts(sections.Event(position)).Contract(board, line);
  const auto& contracts = ContractCodes();
  const auto& results = ResultCodes();
  std::string played;
  // Codes beyond the tables are left out. For example, contract "4S" with result "=" by 'N' is
  // padded to five blanks then "4S=", and "N     4S= " is returned.
  if (contract.ContractCode < contracts.size()) played = Trim(contracts[contract.ContractCode]);
  if (contract.ResultCode < results.size()) played += results[contract.ResultCode];
  if (played.size() < 8) played.insert(0, 8 - played.size(), ' ');
  // A declarer of 0 prints as a blank, which keeps the width at 10 characters.
  const char declarer = contract.Declarer == 0 ? ' ' : contract.Declarer;
  return std::string(1, declarer) + played + " ";
}

}  // namespace pontaro
