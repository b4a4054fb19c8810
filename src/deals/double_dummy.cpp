#include "deals/double_dummy.h"

#include <dds/dll.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/error_trap.h"
#include "scoring/bridge_score.h"

namespace pontaro {
namespace {

// The solver keeps its working memory per thread of its own: one caller at a time.
std::mutex& SolverLock() {
  static std::mutex lock;
  return lock;
}

void StartSolver() {
  static std::once_flag started;
  // 0: as many threads as the machine has cores.
  std::call_once(started, [] { SetMaxThreads(0); });
}

[[noreturn]] void SolverFault(int code) {
  char text[80] = {};
  ErrorMessage(code, text);
  throw ProgramError(kErrorInvalidCall, std::string("Double-dummy analysis failed: ") + text);
}

// The solver's cards: one bit per rank (2 to 14) for each seat and suit; nothing when a
// hand is not thirteen cards or a card is dealt twice.
bool ToSolverDeal(const HandRecord& record, int board, ddTableDeal& deal) {
  unsigned dealt[4] = {};
  for (int seat = kNorth; seat <= kWest; ++seat) {
    int cards = 0;
    for (int suit = kSpades; suit <= kClubs; ++suit) {
      unsigned bits = 0;
      for (const char letter : record.deals[static_cast<std::size_t>(board)]
                                           [static_cast<std::size_t>(HoldingIndex(seat, suit))]) {
        const std::size_t at = kRanks.find(letter);
        if (at == std::string_view::npos) continue;  // "-" for a void
        const unsigned bit = 1u << (14 - at);
        if ((dealt[suit] & bit) != 0) return false;
        dealt[suit] |= bit;
        bits |= bit;
        ++cards;
      }
      deal.cards[seat][suit] = bits;
    }
    if (cards != 13) return false;
  }
  return true;
}

// 0 none, 1 both, 2 North-South, 3 East-West, as the solver counts them.
int SolverVulnerability(int board) {
  const bool ns = NSVulnerable(board);
  const bool ew = EWVulnerable(board);
  if (ns && ew) return 1;
  if (ns) return 2;
  return ew ? 3 : 0;
}

BoardAnalysis Analysis(int board, ddTableResults& table) {
  BoardAnalysis analysis;
  // The solver's strains run spades, hearts, diamonds, clubs, no-trumps.
  for (int seat = 0; seat < 4; ++seat) {
    analysis.tricks[static_cast<std::size_t>(seat)][0] = table.resTable[4][seat];
    for (int suit = 0; suit < 4; ++suit) {
      analysis.tricks[static_cast<std::size_t>(seat)][static_cast<std::size_t>(suit + 1)] =
          table.resTable[suit][seat];
    }
  }
  parResultsDealer par{};
  const int dealer = static_cast<int>(std::string_view("NESW").find(DealerOf(board)));
  const int code = DealerPar(&table, &par, dealer, SolverVulnerability(board));
  if (code != RETURN_NO_FAULT) SolverFault(code);
  analysis.par_score = par.score;
  for (int i = 0; i < std::min(par.number, 10); ++i) {
    std::string contract(par.contracts[i], strnlen(par.contracts[i], sizeof par.contracts[i]));
    // The solver writes no-trumps as "N"; the tables call them "NT".
    if (contract.size() > 1 && contract[1] == 'N') contract.insert(2, "T");
    analysis.par_contracts.push_back(contract);
  }
  return analysis;
}

}  // namespace

DoubleDummySet AnalyseDeals(const HandRecord& record) {
  std::vector<int> boards;
  std::vector<ddTableDeal> deals;
  for (int board = 1; board <= kDealBoards; ++board) {
    ddTableDeal deal{};
    if (!record.present[static_cast<std::size_t>(board)] || !ToSolverDeal(record, board, deal)) {
      continue;
    }
    boards.push_back(board);
    deals.push_back(deal);
  }
  StartSolver();
  const std::lock_guard<std::mutex> hold(SolverLock());
  DoubleDummySet set;
  // With every strain asked for, one batch holds at most MAXNOOFTABLES boards.
  for (std::size_t start = 0; start < deals.size(); start += MAXNOOFTABLES) {
    const std::size_t count = std::min<std::size_t>(MAXNOOFTABLES, deals.size() - start);
    auto batch = std::make_unique<ddTableDeals>();
    auto results = std::make_unique<ddTablesRes>();
    auto unused_par = std::make_unique<allParResults>();
    batch->noOfTables = static_cast<int>(count);
    std::copy_n(deals.begin() + static_cast<std::ptrdiff_t>(start), count, batch->deals);
    int all_strains[DDS_STRAINS] = {0, 0, 0, 0, 0};
    const int code = CalcAllTables(batch.get(), -1, all_strains, results.get(), unused_par.get());
    if (code != RETURN_NO_FAULT) SolverFault(code);
    for (std::size_t i = 0; i < count; ++i) {
      set[boards[start + i]] = Analysis(boards[start + i], results->results[i]);
    }
  }
  return set;
}

std::string ParText(const BoardAnalysis& analysis) {
  std::string text = "Par " + std::to_string(analysis.par_score) + ":";
  for (const std::string& contract : analysis.par_contracts) text += " " + contract;
  return text;
}

const BoardAnalysis* AnalysisOf(const DoubleDummySet* set, int board) {
  if (set == nullptr) return nullptr;
  const auto found = set->find(board);
  return found == set->end() ? nullptr : &found->second;
}

}  // namespace pontaro
