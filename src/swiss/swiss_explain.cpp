/*
 * Writes the reason beside each match and beside the bye of a made draw, by comparing it with the
 * top-down pairing where 0-based place i meets place i^1 (0 v 1, 2 v 3). Explainer keeps
 * references to standing and mate, so both must outlive it. Index standing.size() stands for the
 * bye in mate.
 */
#include "swiss/swiss_explain.h"

#include <algorithm>

namespace pontaro {
namespace {

class Explainer {
 public:
  Explainer(const std::vector<const SwissTeam*>& standing, const std::vector<int>& mate)
      : standing_(standing), mate_(mate), bye_(static_cast<int>(standing.size())) {}

  // A pair the top-down draw would also make gets just its pairing. Otherwise the first of a and b
  // that had already met its natural partner names that rematch and both resulting pairings. With
  // no such rematch, a's pairing is set beside its natural partner's pairing.
  std::string WhyMatch(int a, int b) const {
    if (Natural(a) == b) return Pairing(a);
    for (int x : {a, b}) {
      const int c = Natural(x);
      // A natural partner at the bye index is the bye slot, not a team, so it cannot have been
      // met.
      if (c == bye_) continue;
      const auto met = Team(x).met.find(Team(c).number);
      if (met == Team(x).met.end()) continue;
      const int high = std::min(x, c);
      const int low = std::max(x, c);
      return Ordinal(high + 1) + " had met " + Ordinal(low + 1) + " in round " +
             std::to_string(met->second) + ": " + Pairing(high) + ", " + Pairing(low);
    }
    return Pairing(a) + ", as " + Pairing(Natural(a));
  }

  // Any team below the bye's that could have had it.
  bool LowerCouldHaveBye(int bye_team, int fewest_byes) const {
    for (int i = bye_team + 1; i < bye_; ++i) {
      if (Team(i).byes == fewest_byes) return true;
    }
    return false;
  }

 private:
  const SwissTeam& Team(int i) const { return *standing_[static_cast<std::size_t>(i)]; }
  // Flips the lowest bit: 0 and 1, 2 and 3, 4 and 5 are partners.
  int Natural(int i) const { return i ^ 1; }
  std::string Pairing(int i) const {
    const int opponent = mate_[static_cast<std::size_t>(i)];
    if (opponent == bye_) return Ordinal(i + 1) + " has the bye";
    return Ordinal(std::min(i, opponent) + 1) + " v " + Ordinal(std::max(i, opponent) + 1);
  }

  const std::vector<const SwissTeam*>& standing_;
  const std::vector<int>& mate_;
  const int bye_;
};

}  // namespace

void ExplainDraw(const std::vector<const SwissTeam*>& standing, const std::vector<int>& mate,
                 int fewest_byes, SwissDraw& draw) {
  const Explainer explainer(standing, mate);
  for (SwissMatch& match : draw.matches) {
    // Match places are 1-based, while standing and mate are 0-based.
    const int a = std::min(match.home_place, match.away_place) - 1;
    const int b = std::max(match.home_place, match.away_place) - 1;
    match.why = explainer.WhyMatch(a, b);
  }
  if (draw.bye == 0) return;
  const std::string without = fewest_byes == 0 ? "without a bye" : "with the fewest byes";
  // If some lower team had as few byes, the bye did not go to the lowest such team, and the reason
  // says so.
  draw.bye_why = explainer.LowerCouldHaveBye(draw.bye_place - 1, fewest_byes)
                     ? "bye: a lower team " + without + " would have met a team again"
                     : "bye: lowest team " + without;
}

}  // namespace pontaro
