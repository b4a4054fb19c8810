#pragma once

#include <string>
#include <vector>

namespace pontaro {

// The ranges of the Details screen's lists and check boxes.
inline constexpr int kMaxScoringSessions = 10;  // check boxes for scoring across sections
inline constexpr int kMaxBoardsPerMatch = 60;
inline constexpr int kFirstYear = 2003;
inline constexpr int kLastYear = 2060;

// The country shown when none is stored or the stored one is not in the list.
inline constexpr const char* kDefaultCountry = "England";

// One entry of the "Method" or "VP Scale" list.
struct CodedEntry {
  int code;
  const char* text;
};

// The "Method" list in its order, each with its stored code.
const std::vector<CodedEntry>& ScoringMethodList();
// The "VP Scale" list in its order, each with its stored code.
const std::vector<CodedEntry>& VPScaleList();
// The countries of the "Country (NBO)" list, sorted.
const std::vector<std::string>& CountryList();

}  // namespace pontaro
