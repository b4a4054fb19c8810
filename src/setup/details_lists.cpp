/*
 * Supplies the fixed choices of the Details screen: the scoring methods and VP scales as
 * code-and-text pairs, and the country names. Each list is a function-local static built on the
 * first call and handed out by const reference, so every caller shares the one copy for the rest
 * of the program. Each list is in the order it is shown, which for the two coded lists is not the
 * order of their codes.
 */
#include "setup/details_lists.h"

namespace pontaro {

// Position in this list is not the code: code 9 is fourth and code 3 is sixth. A stored method
// must therefore be matched by searching for its code, never used as an index.
const std::vector<CodedEntry>& ScoringMethodList() {
  static const std::vector<CodedEntry> kList = {
      {0, "Imps"},
      {1, "Point a Board (Board a Match)"},
      {2, "Pachabo (PAB + IMPs)"},
      {9, "Pachabo (PAB + AGGQ) - Pre 2015"},
      {10, "Lederer"},
      {3, "Aggregate"},
      {4, "Team of 8 Imp then Add                (T4 VP Scale for 2 x Boards/Match)"},
      {5, "Team of 8 CrossImp                      (T8 VP Scale for CrossImps) "},
      {6, "Team of 8 Add then Imp                (T4 VP Scale for 2 x Boards/Match)"},
      {7, "Team of 8 Add then Modified Imp   (T4 VP Scale)"},
      {8, "Team of 8 Add"},
  };
  return kList;
}

const std::vector<CodedEntry>& VPScaleList() {
  // Code 0, "Not Applicable", comes first, and the others run 8, 7, 2, 4, 5, 6, 1, 3, 9, 10. As
  // with the methods, a stored scale is found by its code and not by its place.
  static const std::vector<CodedEntry> kList = {
      {0, "Not Applicable"},
      {8, "WBF Discrete"},
      {7, "WBF Continuous"},
      {2, "SBU"},
      {4, "IRL"},
      {5, "ACBL20"},
      {6, "ACBL30"},
      {1, "TAV Pre-1Sep13"},
      {3, "WBF Pre-2013"},
      {9, "PSL (Preston Summer League)"},
      {10, "WRL (Warwick)"},
  };
  return kList;
}

const std::vector<std::string>& CountryList() {
  // The names sit two per source line only to save width; the vector is one flat list in reading
  // order. kDefaultCountry names an entry of it, so falling back to the default always finds a
  // match.
  static const std::vector<std::string> kCountries = {
      "Albania",       "Antigua",
      "Argentina",     "Aruba",
      "Australia",     "Austria",
      "Bahamas",       "Bahrain",
      "Bangladesh",    "Barbados",
      "Belarus",       "Belgium",
      "Bermuda",       "Bolivia",
      "Botswana",      "Brazil",
      "Brunei",        "Bulgaria",
      "Canada",        "Channel Islands",
      "Chile",         "China",
      "Chinese Tapei", "Colombia",
      "Costa Rica",    "Croatia",
      "Cyprus",        "Czech Republic",
      "Denmark",       "Djibouti",
      "Dominica",      "Dubai",
      "Ecuador",       "Egypt",
      "Eire",          "England",
      "Estonia",       "Faroe Islands",
      "Finland",       "France",
      "French Guyana", "French Poly",
      "Germany",       "Greece",
      "Guadelope",     "Guatemala",
      "Haiti",         "Hong Kong",
      "Hungary",       "Iceland",
      "India",         "Indonesia",
      "Ireland",       "Isle of Man",
      "Israel",        "Italy",
      "Ivory Coast",   "Jamaica",
      "Japan",         "Jordan",
      "Kenya",         "Korea",
      "Kuwait",        "Latvia",
      "Lebanon",       "Liechtenstein",
      "Lithuania",     "Luxembourg",
      "Macau",         "Madagascar",
      "Malaysia",      "Malta",
      "Martinique",    "Mauritias",
      "Mexico",        "Monaco",
      "Morocco",       "Nepal",
      "Netherlands",   "New Caledonia",
      "New Zealand",   "Niger",
      "Nigeria",       "Northern Ireland",
      "Norway",        "Not Listed",
      "Nth.Antilles",  "Overseas",
      "Pakistan",      "Palestine",
      "Panama",        "Paraguay",
      "Peru",          "Philippines",
      "Poland",        "Portugal",
      "Qatar",         "Republic of Korea",
      "Reunion",       "Romania",
      "Russia",        "San Marino",
      "Saudi Arabia",  "Scotland",
      "Singapore",     "Slovakia",
      "Slovenia",      "South Africa",
      "South Korea",   "Spain",
      "Sri Lanka",     "Sultanate of Oman",
      "Surinam",       "Sweden",
      "Switzerland",   "Syria",
      "Tanzania",      "Thailand",
      "Trinidad",      "Tunisia",
      "Turkey",        "Ukrainia",
      "Uruguay",       "Usa",
      "Uzbekistan",    "Vanuatu",
      "Venezuela",     "Virgin Island",
      "Wales",         "Yugoslavie",
      "Zambia",        "Zimbabwe",
  };
  return kCountries;
}

}  // namespace pontaro
