/*
 * Builds one Swiss round as a minimum-cost perfect matching over the current standing. Vertex i is
 * the team placed i+1, plus one phantom bye vertex when the field is odd. The cost lambda is used
 * twice: once by the matcher, and once again to split each chosen pair's cost into rematches and
 * spread. Pairs then become numbered tables with a home team, and ExplainDraw and the closing
 * notes complete the SwissDraw.
 */
#include "swiss/swiss_draw.h"

#include <algorithm>

#include "swiss/swiss_explain.h"
#include "swiss/swiss_matching.h"

namespace pontaro {
namespace {

// Only teams with withdrawn_after equal to 0 take part. stable_sort leaves teams that tie on VPs
// and tie_breaks in their given order.
std::vector<const SwissTeam*> Standing(const std::vector<SwissTeam>& teams) {
  std::vector<const SwissTeam*> standing;
  for (const SwissTeam& t : teams) {
    if (t.withdrawn_after == 0) standing.push_back(&t);
  }
  std::stable_sort(standing.begin(), standing.end(), [](const SwissTeam* a, const SwissTeam* b) {
    if (a->vps != b->vps) return a->vps > b->vps;
    return a->tie_breaks > b->tie_breaks;
  });
  return standing;
}

long long Squared(int distance) {
  return static_cast<long long>(distance) * distance;
}

// Home to the team that was away last; else to the one that has been home less; else
// to the higher placed.
bool HigherPlaysHome(const SwissTeam& higher, const SwissTeam& lower) {
  if (higher.last_home && lower.last_home && *higher.last_home != *lower.last_home) {
    return !*higher.last_home;
  }
  // Compares home-minus-away balances, and a tie goes to the higher team. For example, higher at 2
  // homes and 1 away (+1) against lower at 1 home and 2 aways (−1) gives 1 <= −1, which is false,
  // so lower plays home.
  return higher.homes - higher.aways <= lower.homes - lower.aways;
}

}  // namespace

SwissDraw DrawSwissRound(const std::vector<SwissTeam>& teams) {
  const std::vector<const SwissTeam*> standing = Standing(teams);
  const int playing = static_cast<int>(standing.size());
  // In an odd field the bye is one more vertex, a phantom team one place below the last.
  const int bye_vertex = playing % 2 == 1 ? playing : -1;
  const int vertices = playing + (bye_vertex >= 0 ? 1 : 0);
  int fewest_byes = 0;
  if (playing > 0) {
    fewest_byes = (*std::min_element(standing.begin(), standing.end(), [](auto a, auto b) {
                    return a->byes < b->byes;
                  }))->byes;
  }
  // Rematches first (one outweighs every sum of squared distances), then the squared
  // distances; of draws equally close, the one pairing the higher teams closer.
  const long long n = vertices;
  // For example, 9 teams give 10 vertices and a rematch weight of 1000.
  const long long rematch = n * n * n;
  auto cost = [&](int a, int b) -> std::optional<PairCost> {
    // The second value is the distance times the places from the top. With n = 4, pairing places 1
    // and 2 scores 1 × 4 = 4, while pairing places 3 and 4 scores 1 × 2 = 2.
    const PairCost spread{Squared(b - a), (b - a) * (n - a)};
    if (b == bye_vertex) {
      if (standing[static_cast<std::size_t>(a)]->byes > fewest_byes) return std::nullopt;
      return spread;
    }
    const bool met = standing[static_cast<std::size_t>(a)]->met.count(
                         standing[static_cast<std::size_t>(b)]->number) > 0;
    return PairCost{spread.first + (met ? rematch : 0), spread.second};
  };
  const std::vector<int> mate = MinimumCostPerfectMatching(vertices, cost);

  SwissDraw draw;
  // Pairing 1v2, 3v4 and so on costs 1 per pair, which is vertices / 2. For example, 10 vertices
  // give 5.
  for (int i = 0; i + 1 < vertices; i += 2) draw.top_down_cost += 1;
  for (int a = 0; a < static_cast<int>(mate.size()); ++a) {
    const int b = mate[static_cast<std::size_t>(a)];
    // mate lists each pair from both ends. Keeping only b >= a counts each pair once, with a as
    // the higher placed.
    if (b < a) continue;
    const long long c = cost(a, b)->first;
    // A pair's cost is its squared distance plus rematch times the number of rematches, which is 0
    // or 1. With a weight of 1000, a cost of 1004 adds 4 to cost and 1 to rematches.
    draw.cost += c % rematch;
    draw.rematches += static_cast<int>(c / rematch);
    const SwissTeam& higher = *standing[static_cast<std::size_t>(a)];
    if (b == bye_vertex) {
      draw.bye = higher.number;
      draw.bye_place = a + 1;
      continue;
    }
    const SwissTeam& lower = *standing[static_cast<std::size_t>(b)];
    SwissMatch match;
    // Tables are numbered from 1 in order of the higher team's place.
    match.table = static_cast<int>(draw.matches.size()) + 1;
    const bool higher_home = HigherPlaysHome(higher, lower);
    match.home = higher_home ? higher.number : lower.number;
    match.away = higher_home ? lower.number : higher.number;
    match.home_place = higher_home ? a + 1 : b + 1;
    match.away_place = higher_home ? b + 1 : a + 1;
    match.home_vps = higher_home ? higher.vps : lower.vps;
    match.away_vps = higher_home ? lower.vps : higher.vps;
    draw.matches.push_back(match);
  }
  ExplainDraw(standing, mate, fewest_byes, draw);
  for (const SwissTeam& t : teams) {
    if (t.withdrawn_after > 0) {
      draw.notes.push_back("team " + std::to_string(t.number) + " withdrew after round " +
                           std::to_string(t.withdrawn_after) + ": not drawn");
    }
  }
  if (draw.rematches > 0) {
    draw.notes.push_back(std::to_string(draw.rematches) +
                         (draw.rematches == 1 ? " rematch" : " rematches") +
                         " could not be avoided");
  }
  draw.notes.push_back("cost of the draw " + std::to_string(draw.cost) +
                       ", top-down draw without constraints " + std::to_string(draw.top_down_cost));
  return draw;
}

}  // namespace pontaro
