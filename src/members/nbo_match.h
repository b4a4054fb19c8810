#pragma once

#include <string>
#include <vector>

#include "members/member_record.h"

namespace pontaro {

// One line of the national member list offered for a player on the "Update Player
// Details" screen. County and rank are as the list gives them; turning them into
// names is the screen's part.
struct NboCandidate {
  std::string number;  // cleaned
  std::string first_name;
  std::string surname;
  std::string county;
  std::string place;  // "PostCode/Town"
  std::string rank_code;
  int quality = 6;  // 0 number, 1 first name, 2..5 its first 4..1 letters, 6 surname only
};

// The lines of the national list (nbo's format) that may be the player: same surname
// or same national number (trimmed, any case), best match first.
std::vector<NboCandidate> MatchNboMembers(const std::vector<std::string>& lines,
                                          const MemberRecord& player, const std::string& nbo);

}  // namespace pontaro
