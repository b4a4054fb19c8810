#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "masterpoints/award_curves.h"

namespace pontaro {

// The ranking the awards go by: each team's rank shown and the tie groups.
struct MPRanking {
  std::vector<int> rank_tied;  // [team]
  TieGroups ties;              // [position]: group size at a group's first position

  int RankTied(int t) const {
    return t > 0 && t < static_cast<int>(rank_tied.size()) ? rank_tied[static_cast<std::size_t>(t)]
                                                           : 0;
  }
};

struct MPTeam {
  int wins = 0;
  int draws = 0;
  int boards_played = 0;
  bool missing = false;
  std::string strat_level = "A";
};

// What the awards are computed from: the totals and ranking of the event as its
// results reports show them, handed in by the caller.
struct MPField {
  std::vector<MPTeam> team;  // [t], 1-based
  MPRanking ranking;
  int boards_per_match = 0;
  // The ranking again with the marked teams ([t] true) left out, for the strat levels.
  std::function<MPRanking(const std::vector<bool>& left_out)> rank_without;

  int Teams() const { return static_cast<int>(team.size()) - 1; }
  const MPTeam& Team(int t) const { return team.at(static_cast<std::size_t>(t)); }
};

inline constexpr int kStratLevels = 4;  // A, B, C, D

struct TeamAwards {
  float green = 0;
  int local = 0;
  float gold = 0;  // hundredths
  std::array<float, kStratLevels> green_level{};
  std::array<int, kStratLevels> local_level{};
  std::array<int, kStratLevels> strat_rank{};  // levels B..D; A unused
};

// One entry per team, [t], cleared before each computation.
struct MPAwards {
  std::vector<TeamAwards> team;
  // Whether the national rules that ran were the TAV ones.
  bool tav = false;
  // A check or the scale refused the event (its message shown): no awards.
  bool refused = false;

  TeamAwards& Team(int t) { return team.at(static_cast<std::size_t>(t)); }
  const TeamAwards& Team(int t) const { return team.at(static_cast<std::size_t>(t)); }
};

}  // namespace pontaro
