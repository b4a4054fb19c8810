#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pontaro {

// One team as the next Swiss round's draw sees it.
struct SwissTeam {
  int number = 0;
  double vps = 0;
  std::vector<double> tie_breaks;  // after the VPs, higher first, compared in order
  std::map<int, int> met;          // opponent's number -> the last round they met
  int byes = 0;
  int homes = 0;
  int aways = 0;
  std::optional<bool> last_home;  // unset before the team's first match
  int withdrawn_after = 0;        // the round after which it withdrew; 0 = still playing
};

// One match of a drawn round; the teams' places are in the standing the draw used.
struct SwissMatch {
  int table = 0;
  int home = 0;
  int away = 0;
  int home_place = 0;
  int away_place = 0;
  double home_vps = 0;
  double away_vps = 0;
  std::string why;

  bool operator==(const SwissMatch&) const = default;
};

struct SwissDraw {
  std::vector<SwissMatch> matches;  // by table, the top match at table 1
  int bye = 0;                      // the team with the bye; 0 = none
  int bye_place = 0;
  std::string bye_why;
  std::vector<std::string> notes;  // withdrawn teams, rematches left, the cost
  long long cost = 0;              // sum of squared distances in the standing
  long long top_down_cost = 0;     // the same for 1st v 2nd, 3rd v 4th, ... and the bye last
  int rematches = 0;
  std::vector<std::string> Explanation() const;

  bool operator==(const SwissDraw&) const = default;
};

// "1st", "2nd", "3rd", "11th", "22nd".
std::string Ordinal(int place);

}  // namespace pontaro
