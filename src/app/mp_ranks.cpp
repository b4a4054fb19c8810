/*
 * Fills codes.mp_ranks with each organisation's rank titles, where a title's index is its rank
 * position, counting from 0. The TAV and SBU lists are built by helpers that insert starred grades
 * after some base titles; the other lists are written out in full. WBU gets a copy of TAV's
 * finished list, so TAV must be built first.
 */
#include "app/mp_ranks.h"

#include <string>
#include <vector>

namespace pontaro {
namespace {

using Titles = std::vector<std::string>;

// Adds "1* Master" .. "5* Master" and the like.
void AddStars(Titles& titles, int first, int last, const std::string& title) {
  // The range is inclusive: first 1 and last 5 with "Master" add five titles, "1* Master" through
  // "5* Master".
  for (int stars = first; stars <= last; ++stars) {
    titles.push_back(std::to_string(stars) + "* " + title);
  }
}

Titles TavTitles() {
  // These eight take positions 0 to 7, so "1* Master" lands at 8 and "5* Master" at 12.
  Titles t = {"Unranked",        "Local Master",  "Club Master", "Area Master",
              "District Master", "County Master", "Master",      "Advanced Master"};
  AddStars(t, 1, 5, "Master");
  t.push_back("Tournament Master");
  AddStars(t, 1, 4, "Tournament Master");
  // Four starred grades are followed by one "5+*" grade, which caps the series; the Premier Tourn
  // and Regional series follow the same pattern.
  t.push_back("5+* Tournament Master");
  t.push_back("Premier Master");
  AddStars(t, 1, 5, "Premier Master");
  t.push_back("Premier Tourn Master");
  AddStars(t, 1, 4, "Premier Tourn Master");
  t.push_back("5+* Premier Tourn Master");
  t.push_back("Regional Master");
  AddStars(t, 1, 4, "Regional Master");
  t.push_back("5+* Regional Master");
  t.push_back("Premier Regional Master");
  AddStars(t, 1, 4, "Premier Regional Master");
  t.push_back("5+* Premier Regional Master");
  // The six highest titles have no starred grades and close the list.
  for (const char* title : {"National Master", "Premier National Master", "Life Master",
                            "Premier Life Master", "Grand Master", "Premier Grand Master"}) {
    t.push_back(title);
  }
  return t;
}

Titles SbuTitles() {
  // Positions 0 to 5; the starred Masters take 6 to 10, "Senior Master" 11, its stars 12 to 16,
  // and the last five titles 17 to 21, so 22 titles in all.
  Titles t = {"Unranked", "Novice", "Club Master", "Local Master", "District Master", "Master"};
  AddStars(t, 1, 5, "Master");
  t.push_back("Senior Master");
  AddStars(t, 1, 5, "Senior Master");
  for (const char* title : {"Scottish Master", "National Master", "Life Master",
                            "Senior Life Master", "Grand Master"}) {
    t.push_back(title);
  }
  return t;
}

}  // namespace

void InitialiseMPRanks(CodeTables& codes) {
  auto& ranks = codes.mp_ranks;
  ranks["TAV"] = TavTitles();
  // The copy is taken from the TAV list built on the line above; without that list, operator[]
  // would create an empty one, and WBU would get no titles.
  ranks["WBU"] = ranks["TAV"];
  // Lists written out in full keep their order as rank order, with position 0 the lowest listed.
  ranks["ABF"] = {"Graduate",     "Club",        "Local",        "* Local",     "** Local",
                  "Regional",     "* Regional",  "State",        "* State",     "National",
                  "* National",   "** National", "Life",         "Bronze Life", "Silver Life",
                  "Gold Life",    "Grand",       "Silver Grand", "Gold Grand",  "Emerald Grand",
                  "Diamond Grand"};
  ranks["ACBL"] = {"Rookie",
                   "Junior Master",
                   "Club Master",
                   "Sectional Master",
                   "Regional Master",
                   "NABC Master",
                   "Life Master",
                   "Bronze Life Master",
                   "Silver Life Master",
                   "Gold Life Master",
                   "Diamond Life Master",
                   "Emerald Life Master",
                   "Platinum Life Master",
                   "Grand Life Master"};
  // The misspelt "Intermdiate" is the title as the list has always held it.
  ranks["CBAI"] = {"Novice 'N2'",      "Novice 'N1'",       "Intermediate 'B2'",
                   "Intermdiate 'B1'", "Intermediate 'A2'", "Intermediate 'A1'",
                   "Area Master",      "Regional Master",   "National Master",
                   "Life Master",      "Grand Master"};
  ranks["CBF"] = {"Unranked",          "Club Master",     "Town Master",
                  "District Master",   "Master",          "Advanced Master",
                  "1* Master",         "2* Master",       "3* Master",
                  "Tournament Master", "Regional Master", "Premier Regional Master",
                  "National Master",   "Life Master",     "Grand Master"};
  ranks["FSB"] = {"Unranked", "Expert Regional", "Expert National", "Maitre National"};
  ranks["FVB"] = {"Unranked", "A", "B", "C", "Superior", "Maestro", "Gran Maestro"};
  ranks["PBF"] = {"Unranked", "3C", "3D", "3H", "3S", "2C", "2D",
                  "2H",       "2S", "1C", "1D", "1H", "1S"};
  ranks["SAF"] = {"Unranked",         "Club Master",          "Local Master",
                  "Master",           "Regional Master",      "National Master",
                  "Life Master",      "National Life Master", "Premier Life Master",
                  "Gold Life Master", "Grandmaster"};
  // SBU's list comes from the helper, like TAV's, because of its starred grades.
  ranks["SBU"] = SbuTitles();
}

}  // namespace pontaro
