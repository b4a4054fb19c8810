/*
 * Edits an event's prize table and assigns prize marks to ranked competitors. The grid functions
 * convert between the table and typed rows, and SetPrizeTable checks every row before clearing the
 * table, so a refused grid changes nothing. SetPrizes reads the table in several passes: an
 * overall places row, then up to three qualifier rows whose rank bands follow one another, then
 * category rows that give places among the remaining ranks to competitors whose category contains
 * the letter. Marks are returned per competitor in input order.
 */
#include "setup/prizes.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/text.h"

namespace pontaro {
namespace {

constexpr int kBackspace = 8;
constexpr int kDelete = 127;

bool IsQualifier(const std::string& kind) {
  return kind == "1" || kind == "2" || kind == "3";
}

}  // namespace

std::vector<PrizeGridRow> PrizeGridFromEvent(const EventRecord& event) {
  std::vector<PrizeGridRow> grid(kPrizeGridRows);
  for (int i = 1; i <= kMaxPrizes; ++i) {
    const Prize& prize = event.Prizes(i);
    if (Trim(prize.Kind).empty()) break;
    grid[static_cast<std::size_t>(i - 1)] = {prize.Kind, std::to_string(prize.Value)};
  }
  return grid;
}

void TypeIntoPrizeCell(std::string& cell, int key_code) {
  if (key_code == kBackspace) {
    if (!cell.empty()) cell.pop_back();
  } else if (key_code == kDelete) {
    cell.clear();
  } else if (key_code >= 30 && key_code <= 136) {
    cell += static_cast<char>(key_code);
  }
}

bool SetPrizeTable(UserDialogs& dialogs, EventRecord& event,
                   const std::vector<PrizeGridRow>& grid) {
  std::vector<std::pair<std::string, int>> rows;
  for (std::size_t i = 0; i < grid.size() && i < static_cast<std::size_t>(kMaxPrizes); ++i) {
    const std::string category = Trim(grid[i].category);
    if (category.empty()) break;
    const std::string line = std::to_string(i + 1);
    const std::optional<int> number = ToInt(grid[i].number);
    if (!number) {
      dialogs.Message("NonNumeric Number of Prizes on line " + line);
      return false;
    }
    if (*number <= 0 || *number > kMaxPrizePlaces) {
      dialogs.Message("Invalid Number of Prizes on line " + line);
      return false;
    }
    rows.emplace_back(category, *number);
  }
  // Reached only after every row has passed, so a refused grid leaves the table as it was.
  event.Prizes.Fill(Prize{});
  int at = 0;
  // Overall places first: the ranking reports mark them before any other prize.
  for (const bool places : {true, false}) {
    // The P test ignores case, but the category is stored as typed: rows A 3 and P 5 are stored as
    // P 5 then A 3, and a number of 300 is stored as 255.
    for (const auto& [category, number] : rows) {
      if ((ToUpper(category) == "P") != places) continue;
      // No event has more than 255 places to give.
      event.Prizes(++at) = Prize{category, static_cast<uint8_t>(std::min(number, 255))};
    }
  }
  return true;
}

std::optional<std::vector<std::string>> SetPrizes(UserDialogs& dialogs,
                                                  const Array1<Prize, kMaxPrizes>& prizes,
                                                  const std::vector<PrizeCompetitor>& competitors) {
  std::vector<std::string> marks(competitors.size());
  int last_rank = 0;
  for (const PrizeCompetitor& c : competitors) last_rank = std::max(last_rank, c.rank);

  const auto mark_ranks = [&](int above, int up_to, const std::string& mark) {
    for (std::size_t i = 0; i < competitors.size(); ++i) {
      if (competitors[i].rank > above && competitors[i].rank <= up_to) marks[i] = mark;
    }
  };

  int start = 0;
  for (const Prize& prize : prizes) {
    // Only the first P row counts: it marks ranks 1 to Value, and later category prizes start
    // after it.
    if (ToUpper(Trim(prize.Kind)) == "P") {
      mark_ranks(0, prize.Value, "P");
      start = prize.Value;
      break;
    }
  }

  std::array<int, 4> count{};
  std::array<int, 4> value{};
  for (const Prize& prize : prizes) {
    if (!IsQualifier(prize.Kind)) continue;
    // count and value are indexed by qualifier number 1 to 3; slot 0 stays unused.
    const int q = prize.Kind[0] - '0';
    if (++count[static_cast<std::size_t>(q)] > 1) {
      dialogs.Message("Q" + prize.Kind + " defined more than once");
      return std::nullopt;
    }
    value[static_cast<std::size_t>(q)] = prize.Value;
  }
  // Q2 needs Q1, and Q3 needs both Q1 and Q2.
  if ((count[2] != 0 && count[1] == 0) || (count[3] != 0 && (count[1] == 0 || count[2] == 0))) {
    dialogs.Message("Full qualifiers for Q1,Q2,Q3 undefined");
    return std::nullopt;
  }
  // Bands are cumulative from rank 1: Q1 4, Q2 3 and Q3 2 give ranks 1-4, 5-7 and 8-9, replacing
  // any P mark there.
  const std::array<int, 4> limit = {0, value[1], value[1] + value[2],
                                    value[1] + value[2] + value[3]};
  for (const Prize& prize : prizes) {
    if (!IsQualifier(prize.Kind)) continue;
    const auto q = static_cast<std::size_t>(prize.Kind[0] - '0');
    mark_ranks(limit[q - 1], limit[q], prize.Kind);
    // start ends at the band of the last qualifier row in table order.
    start = limit[q];
  }

  for (const Prize& prize : prizes) {
    const std::string kind = ToUpper(Trim(prize.Kind));
    if (kind.empty() || kind == "P" || IsQualifier(kind)) continue;
    int places = prize.Value;
    // Places are checked only between ranks, so every eligible competitor tied at a rank is marked
    // even if that goes past Value; unranked competitors (rank 0) are never reached.
    for (int position = start + 1; position <= last_rank && places > 0; ++position) {
      for (std::size_t i = 0; i < competitors.size(); ++i) {
        if (competitors[i].rank != position || !marks[i].empty()) continue;
        // This is a containment test: kind "L" matches both category "L" and category "LS".
        if (ToUpper(competitors[i].category).find(kind) == std::string::npos) continue;
        marks[i] = kind;
        --places;
      }
    }
  }
  return marks;
}

}  // namespace pontaro
