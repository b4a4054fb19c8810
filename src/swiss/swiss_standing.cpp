/*
 * Formats places as English ordinals and gathers a draw's reasons in the order reports show them.
 */
#include "swiss/swiss_standing.h"

namespace pontaro {

std::string Ordinal(int place) {
  const int tens = place % 100;
  const char* suffix = "th";
  // The values 11, 12 and 13 in the last two digits always take "th": 112 gives 112th, and 122
  // gives 122nd.
  if (tens < 11 || tens > 13) {
    switch (place % 10) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
  }
  return std::to_string(place) + suffix;
}

std::vector<std::string> SwissDraw::Explanation() const {
  std::vector<std::string> lines;
  for (const SwissMatch& m : matches) lines.push_back(m.why);
  // bye_why is added only when there is a bye.
  if (bye != 0) lines.push_back(bye_why);
  lines.insert(lines.end(), notes.begin(), notes.end());
  return lines;
}

}  // namespace pontaro
