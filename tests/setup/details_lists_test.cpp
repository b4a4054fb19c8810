/*
 * Checks that the scoring method and VP scale pick lists keep their codes in display order rather
 * than numeric order, and that the country list holds 132 names in sorted order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "setup/details_lists.h"

namespace pontaro {
namespace {

TEST(DetailsLists, CodeOrdersAndCountries) {
  std::vector<int> methods;
  for (const CodedEntry& entry : ScoringMethodList()) methods.push_back(entry.code);
  EXPECT_EQ(methods, (std::vector<int>{0, 1, 2, 9, 10, 3, 4, 5, 6, 7, 8}));
  std::vector<int> scales;
  for (const CodedEntry& entry : VPScaleList()) scales.push_back(entry.code);
  EXPECT_EQ(scales, (std::vector<int>{0, 8, 7, 2, 4, 5, 6, 1, 3, 9, 10}));

  const std::vector<std::string>& countries = CountryList();
  EXPECT_EQ(countries.size(), 132u);
  EXPECT_TRUE(std::is_sorted(countries.begin(), countries.end()));
}

}  // namespace
}  // namespace pontaro
