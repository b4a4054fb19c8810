#pragma once

#include <cstdint>
#include <vector>

namespace pontaro {

// The matches a team usually plays in a session: room made at once in a team's row.
inline constexpr std::size_t kRowMatches = 8;

// One ordered pair (team, opponent) that met, as seen by the team.
struct MatchCell {
  float score = 0;        // board points won at the team's North-South tables
  float result = 0;       // VPs, method points or (capped) IMPs
  int boards = 0;         // scored lines at which the team sat North-South
  int32_t aggregate = 0;  // IMPs (Pachabo, Lederer) or points scored (Pachabo pre-2015)
  int split_slot = 0;     // weighted-score code 8001..8005 last seen on this match
  int split_section = 0;  // event number of the section holding that slot
  std::vector<float> session_results;  // [s]; grown when a session writes one

  // A match of a single event keeps no list (one allocation a match saved): its
  // result is session 1's.
  float SessionResult(int s) const {
    if (session_results.empty()) return s == 1 ? result : 0.0f;
    return s >= 0 && s < static_cast<int>(session_results.size())
               ? session_results[static_cast<std::size_t>(s)]
               : 0.0f;
  }
  void SetSessionResult(int s, float value);
};

// The matches of every team, held only for the pairs that were touched: a pair that
// did not meet reads as an empty cell. Rows keep their opponents in ascending order.
class MatchTable {
 public:
  struct Entry {
    int opponent = 0;
    MatchCell cell;
  };

  explicit MatchTable(int teams = 0)
      : rows_(static_cast<std::size_t>(teams) + 1), last_found_(rows_.size(), 0) {}

  int Teams() const { return static_cast<int>(rows_.size()) - 1; }
  // Nullptr when the pair was never touched.
  const MatchCell* Find(int team, int opponent) const;
  // The pair's cell, created empty on first use. A match's lines follow one another
  // board by board: the team's last cell is tried first, here in line.
  MatchCell& Cell(int team, int opponent) {
    const auto row = static_cast<std::size_t>(team);
    if (row < rows_.size()) {
      const std::size_t last = last_found_[row];
      if (last < rows_[row].size() && rows_[row][last].opponent == opponent) {
        return rows_[row][last].cell;
      }
    }
    return FindOrAddCell(team, opponent);
  }
  const std::vector<Entry>& Row(int team) const { return rows_.at(static_cast<std::size_t>(team)); }
  std::vector<Entry>& Row(int team) { return rows_.at(static_cast<std::size_t>(team)); }

  int Boards(int team, int opponent) const;
  float Score(int team, int opponent) const;
  float Result(int team, int opponent) const;

 private:
  MatchCell& FindOrAddCell(int team, int opponent);

  std::vector<std::vector<Entry>> rows_;
  // [team]: where Cell last found or made an entry of the row; checked before use.
  std::vector<std::size_t> last_found_;
};

}  // namespace pontaro
