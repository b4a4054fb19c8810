/*
 * Picks the lines of the national list that may be a given player and ranks them. MatchNboMembers
 * splits each line and keeps those sharing the player's surname or national number. It adjusts the
 * fields each organisation lays out differently and scores every candidate with Quality. A stable
 * sort by score then puts the best first.
 */
#include "members/nbo_match.h"

#include <algorithm>

#include "base/file_helpers.h"
#include "base/text.h"

namespace pontaro {

namespace {

std::string Folded(const std::string& text) {
  return ToLower(Trim(text));
}

// Lower is better. Example: "Jonathan" against "Jon": the full names differ, four letters can't be
// compared because "Jon" is shorter, and three letters match, so the score is 6 - 3 = 3. Two empty
// first names count as equal and score 1.
int Quality(const NboCandidate& candidate, const MemberRecord& player) {
  const std::string number = Folded(player.NBONumber);
  if (!number.empty() && Folded(candidate.number) == number) return 0;
  const std::string mine = Folded(player.FirstName);
  const std::string theirs = Folded(candidate.first_name);
  if (mine == theirs) return 1;
  for (std::size_t letters = 4; letters >= 1; --letters) {
    if (mine.size() >= letters && theirs.size() >= letters &&
        mine.compare(0, letters, theirs, 0, letters) == 0) {
      return 6 - static_cast<int>(letters);
    }
  }
  return 6;
}

}  // namespace

std::vector<NboCandidate> MatchNboMembers(const std::vector<std::string>& lines,
                                          const MemberRecord& player, const std::string& nbo) {
  const std::string surname = Folded(player.Surname);
  const std::string number = Folded(player.NBONumber);
  std::vector<NboCandidate> matches;
  for (const std::string& line : lines) {
    const std::vector<std::string> fields = SplitFields(line, 7);
    // Missing trailing fields read as empty, so short lines still give a candidate.
    const auto field = [&](std::size_t i) { return i < fields.size() ? Trim(fields[i]) : ""; };
    NboCandidate candidate{Clean(field(0)), field(1), field(2), field(3), field(4), field(5)};
    const bool same_surname = !surname.empty() && Folded(candidate.surname) == surname;
    const bool same_number = !number.empty() && Folded(candidate.number) == number;
    if (!same_surname && !same_number) continue;
    if (nbo == "SBU") {
      // The Scottish list packs the town and the rank into one field.
      const std::string packed = candidate.place;
      // The place keeps the first three characters and the rank starts at the seventh; a packed
      // field of six characters or fewer gives no rank.
      candidate.place = packed.substr(0, 3);
      candidate.rank_code = packed.size() > 6 ? packed.substr(6) : "";
    } else if (nbo == "WBU" && fields.size() >= 6) {
      // For WBU the sixth field also supplies the place.
      candidate.place = field(5);
    }
    candidate.quality = Quality(candidate, player);
    matches.push_back(std::move(candidate));
  }
  // The sort is stable, so candidates with equal scores stay in list order.
  std::stable_sort(
      matches.begin(), matches.end(),
      [](const NboCandidate& a, const NboCandidate& b) { return a.quality < b.quality; });
  return matches;
}

}  // namespace pontaro
