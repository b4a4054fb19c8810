/*
 * Maps a three-letter county code to its county name by a linear search of a fixed table.
 */
#include "members/county_names.h"

#include <string_view>
#include <utility>

#include "base/text.h"

namespace pontaro {

std::string CountyName(const std::string& code) {
  static constexpr std::pair<std::string_view, std::string_view> kCounties[] = {
      {"AVN", "Avon"},
      {"BED", "Bedfordshire"},
      {"BRB", "Berks & Bucks"},
      {"CAH", "Cambridge & Hunts"},
      {"CHG", "Guernsey"},
      {"CHJ", "Jersey"},
      {"CRN", "Cornwall"},
      {"CUM", "Cumbria"},
      {"DER", "Derbyshire"},
      {"DEV", "Devon"},
      {"DIO", "Direct Overseas"},
      {"DIU", "Direct UK"},
      {"DOR", "Dorset"},
      {"ESX", "Essex"},
      {"GLO", "Gloucestershire"},
      {"HIW", "Hants & I.O.W."},
      {"HIX", "Isle of Wight"},
      {"HRT", "Herts"},
      {"HRF", "Herefordshire"},
      {"IOM", "Isle of Man"},
      {"KEN", "Kent"},
      {"LEI", "Leicestershire"},
      {"LAN", "Lancashire"},
      {"LIN", "Lincolnshire"},
      {"LON", "London"},
      {"MAN", "Manchester"},
      {"MER", "Merseyside/Cheshire"},
      {"MID", "Middlesex"},
      {"NFK", "Norfolk"},
      {"NHM", "Northants"},
      {"NOE", "North East"},
      {"NOT", "Notts"},
      {"OXF", "Oxford"},
      {"SOM", "Somerset"},
      {"STA", "Staffs & Shropshire"},
      {"SUF", "Suffolk"},
      {"SUR", "Surrey"},
      {"SUS", "Sussex"},
      {"WAR", "Warwickshire"},
      {"WES", "Westmoreland"},
      {"WIL", "Wiltshire"},
      {"WOR", "Worcester"},
      {"YOR", "Yorkshire"},
  };
  // The code is trimmed for the look-up, but an unmatched code comes back untrimmed: "KEN " gives
  // "Kent" while "ZZZ " stays "ZZZ ".
  const std::string trimmed = Trim(code);
  // The match is case-sensitive, so "ken" is not found.
  for (const auto& [county_code, name] : kCounties) {
    if (county_code == trimmed) return std::string(name);
  }
  return code;
}

}  // namespace pontaro
