/*
 * Computes rank and match awards for three national bodies from the event record, its table count
 * and the tie groups of the ranking, each into a fresh RankAwards. Australia builds a green curve
 * from a factor picked by the event code, and Ireland a straight local ladder from the club
 * factor. Cyprus takes a local table by event size, and a green list, multiplier and per-win award
 * picked by the charge code. Curves go through AdjustForTies before they are returned; Cyprus's
 * green list does so only when its entry names tie places.
 */
#include "masterpoints/nbo_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "scoring/rounding.h"

namespace pontaro {
namespace {

// Compares the code's first two characters; any code not listed gets 2.5, the largest factor.
float AustralianFactor(const std::string& event_code) {
  const std::string scale = event_code.substr(0, 2);
  if (scale == "0F") return 0.5f;
  if (scale == "0E") return 1;
  if (scale == "0D") return 1.5f;
  if (scale == "0C" || scale == "B5") return 2;
  return 2.5f;
}

// Local awards by place for 4..32 tables.
const std::vector<int>& CyprusLocal(int tables) {
  // Row 0 is for 4 tables and row 28 for 32; fewer than 4 tables take the 4-table row.
  static const std::array<std::vector<int>, 29> kByTables{{
      {12, 8},
      {15, 10},
      {18, 12},
      {21, 14, 10},
      {24, 16, 11},
      {27, 18, 12},
      {30, 20, 14, 10},
      {33, 22, 15, 10},
      {36, 24, 16, 11},
      {39, 26, 18, 12, 8},
      {42, 28, 19, 13, 9},
      {45, 30, 20, 14, 10},
      {48, 32, 22, 15, 10, 7},
      {51, 34, 23, 16, 11, 8},
      {54, 36, 24, 16, 11, 8},
      {57, 38, 26, 18, 12, 8, 6},
      {60, 40, 27, 18, 12, 8, 6},
      {63, 42, 28, 19, 13, 9, 6},
      {66, 44, 30, 20, 14, 10, 7, 5},
      {69, 46, 31, 21, 14, 10, 7, 5},
      {72, 48, 32, 22, 15, 10, 7, 5},
      {75, 50, 33, 23, 15, 10, 8, 5},
      {78, 52, 35, 24, 16, 11, 8, 6, 4},
      {81, 54, 37, 25, 17, 11, 8, 6, 4},
      {84, 56, 38, 26, 18, 12, 8, 6, 4, 4},
      {87, 58, 39, 26, 18, 12, 8, 6, 4, 4},
      {90, 60, 40, 27, 18, 12, 8, 6, 4, 4},
      {93, 62, 41, 28, 19, 13, 9, 6, 4, 4},
      {96, 64, 43, 29, 20, 14, 10, 7, 5, 4, 4},
  }};
  // Larger events take the largest table's awards.
  return kByTables[static_cast<std::size_t>(std::clamp(tables, 4, 32) - 4)];
}

// green lists awards from place 1 on, multiplier scales the local ladder, green_tie_places is how
// far the green ties reach (0 for none), and local_per_win adds a local award of 4 per match won.
struct CyprusEntry {
  std::vector<float> green;
  int multiplier = 1;
  int green_tie_places = 3;
  bool local_per_win = false;
};

// Keyed by the event's charge code; codes without an entry give no green awards and leave the
// local ladder unscaled.
CyprusEntry CyprusEntryOf(int position) {
  switch (position) {
    case 1:
      return {{8, 4, 2}, 3, 3, false};
    case 3:
      return {{6, 2, 1}, 3, 3, true};
    case 4:
      return {{8, 4, 2}, 3, 0, false};
    case 5:
    case 6:
      return {{8, 4, 2}, 3, 3, true};
    case 7:
      return {{8, 4, 2}, 3, 7, true};
    case 8:
      return {{20, 10, 6, 4, 3, 2, 1}, 3, 3, false};
    case 9:
      return {{16, 8, 4}, 3, 3, true};
    case 10:
      return {{6, 2, 1}, 2, 3, false};
    case 11:
      return {{4, 2, 1}, 2, 3, true};
    case 12:
      return {{4, 2, 1}, 2, 3, false};
    default:  // 0, 2 and anything unknown
      return {{}, 1, 0, false};
  }
}

}  // namespace

RankAwards SetMPsABF(const EventRecord& event, int tables, const TieGroups& ties) {
  const float a = AustralianFactor(event.EventCode);
  const float n = static_cast<float>(tables);
  // Above 15 tables the top approaches the factor as tables grow; up to 15 tables it is 4% of the
  // factor per table, so 10 tables at factor 1 give 0.4. Places go to a third of the tables,
  // rounded up, so 10 tables give 4.
  const float top = tables > 15 ? a * (1 - std::exp(-n / 16)) : 0.04f * a * n;
  const int places = (tables + 2) / 3;
  RankAwards awards;
  for (int i = 1; i <= places; ++i) {
    if (i == 1) {
      awards.green.Set(i, top);
    } else if (i == 2) {
      awards.green.Set(i, RoundAway(0.7f * top, 2));
    } else {
      // From place 3 on, the award is the top divided by one less than the place, so a top of 0.4
      // gives 0.2 at place 3.
      awards.green.Set(i, RoundAway(top / static_cast<float>(i - 1), 2));
    }
  }
  AdjustForTies(awards.green, places, 0.01f, 0.01f, ties, true);
  return awards;
}

RankAwards SetMPsSABF(const EventRecord& event, int tables, const TieGroups& ties) {
  // A club factor outside 4 to 6 counts as 5.
  const int factor = event.ClubFactor >= 4 && event.ClubFactor <= 6 ? event.ClubFactor : 5;
  // The top is the factor times one less than the number of tables, and the ladder falls evenly
  // over half the tables: factor 5 and 9 tables give a top of 40 over 4.5 places before RoundUpTo.
  const float top = RoundAway(static_cast<float>(factor * (tables - 1)), 0);
  const int places = static_cast<int>(RoundUpTo(static_cast<float>(tables) / 2, 1));
  // When places is 0 the decrement is 0, so there is no division by zero.
  const float decrement = places > 0 ? RoundDownTo(top / static_cast<float>(places), 1) : 0;
  RankAwards awards;
  for (int i = 1; i <= places; ++i) {
    awards.local.Set(i, top - static_cast<float>(i - 1) * decrement);
  }
  AdjustForTies(awards.local, tables, 1, 1, ties);
  return awards;
}

RankAwards SetMPsCBF(const EventRecord& event, int tables, const TieGroups& ties) {
  const std::vector<int>& local = CyprusLocal(tables);
  const CyprusEntry entry = CyprusEntryOf(event.ChargeCode);
  RankAwards awards;
  for (std::size_t i = 0; i < local.size(); ++i) {
    awards.local.Set(static_cast<int>(i) + 1, static_cast<float>(local[i]));
  }
  // The local table is tie-adjusted before the multiplier is applied, so AdjustForTies sees the
  // table's own values.
  AdjustForTies(awards.local, static_cast<int>(local.size()), 4, 1, ties);
  for (std::size_t i = 0; i < entry.green.size(); ++i) {
    awards.green.Set(static_cast<int>(i) + 1, entry.green[i]);
  }
  // Entries with no tie places keep their green list as it was set.
  if (entry.green_tie_places > 0) AdjustForTies(awards.green, entry.green_tie_places, 1, 1, ties);
  // The ranks beyond 15 take nothing; the tables never reach that far.
  for (int place = 1; place <= static_cast<int>(local.size()); ++place) {
    awards.local.Set(place, static_cast<float>(entry.multiplier) * awards.local.At(place));
  }
  if (entry.local_per_win) awards.local_per_win = 4;
  return awards;
}

}  // namespace pontaro
