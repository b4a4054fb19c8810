/*
 * Turns master-point rank positions into titles and codes for a national body string. TAV and WBU
 * share a 49-position code table from TavCode, while other bodies use the position itself as the
 * code, within 0..499. MasterPointLevel makes a title from a position, first from fixed title
 * changes and then from CodeTables::mp_ranks. MPCode and MPLIndex convert between positions and
 * codes. MPLevel turns a TAV code into a title and hands listed codes to MasterPointLevel.
 */
#include "members/mp_rank_codes.h"

#include <array>
#include <map>

#include "base/text.h"

namespace pontaro {
namespace {

bool Tav(const std::string& nbo) {
  return nbo == "TAV" || nbo == "WBU";
}

constexpr int kTavPositions = 49;

// The TAV/WBU rank code of each list position 0..48; 0 for any other.
int TavCode(int position) {
  // The codes fall strictly as the position rises, so each code has one position, which the
  // reverse search in MPLIndex relies on. Examples: position 10 gives 12007 - 10 = 11997, position
  // 20 gives 9399, and position 45 gives kLow[2] = 3000.
  static constexpr std::array<int, 8> kTop{18000, 17500, 17000, 16500, 16000, 15000, 14000, 13000};
  if (position < 0 || position >= kTavPositions) return 0;
  if (position <= 7) return kTop[static_cast<std::size_t>(position)];
  if (position <= 12) return 12007 - position;
  if (position == 13) return 11000;
  if (position <= 17) return 10013 - position;
  if (position == 18) return 9995;
  if (position == 19) return 9500;
  if (position <= 23) return 9419 - position;
  if (position == 24) return 9395;
  if (position == 25) return 9300;
  if (position <= 29) return 9225 - position;
  if (position == 30) return 9195;
  if (position == 31) return 9000;
  if (position <= 35) return 8031 - position;
  if (position == 36) return 7995;
  if (position == 37) return 7000;
  if (position <= 41) return 6037 - position;
  if (position == 42) return 5995;
  static constexpr std::array<int, 6> kLow{5000, 4000, 3000, 2000, 1000, 500};
  // Only positions 43..48 reach here, giving indexes 0..5.
  return kLow[static_cast<std::size_t>(position - 43)];
}

// Titles that differ from the rank list's, by position.
const std::map<int, std::string>& TitleChanges(const std::string& nbo) {
  static const std::map<int, std::string> kNone;
  static const std::map<std::string, std::map<int, std::string>> kChanges = {
      {"TAV",
       {{18, "5*+ Tournament Master"},
        {24, "5*+ Premier Master"},
        {25, "Premier Tournament Master"},
        {26, "1* Premier Tournament Master"},
        {27, "2* Premier Tournament Master"},
        {28, "3* Premier Tournament Master"},
        {29, "4* Premier Tournament Master"},
        {30, "5*+ Premier Tournament Master"},
        {36, "5*+ Regional Master"},
        {42, "5*+ Premier Regional Master"}}},
      {"CBAI", {{3, "Intermediate 'B1'"}, {7, "Regional Life Master"}}},
      {"CBF", {{0, "Unranked"}, {1, "Club"}, {9, "Tornament Master"}}},
      {"FVB", {{6, ""}}},
      {"SAF", {{10, "GrandMaster"}}},
  };
  // WBU takes TAV's title changes; nbo is not mapped for the mp_ranks lookup in MasterPointLevel.
  const auto found = kChanges.find(nbo == "WBU" ? "TAV" : nbo);
  return found != kChanges.end() ? found->second : kNone;
}

}  // namespace

std::string MasterPointLevel(const CodeTables& codes, const std::string& nbo, int position) {
  if (nbo == "FSB") return {};
  const std::map<int, std::string>& changes = TitleChanges(nbo);
  if (const auto changed = changes.find(position); changed != changes.end()) {
    return changed->second;
  }
  const auto list = codes.mp_ranks.find(nbo);
  if (list != codes.mp_ranks.end() && position >= 0 &&
      position < static_cast<int>(list->second.size())) {
    return list->second[static_cast<std::size_t>(position)];
  }
  // A position with no title change and no list entry is "Unranked" for TAV, WBU, CBF and SBU, and
  // empty for any other body.
  return Tav(nbo) || nbo == "CBF" || nbo == "SBU" ? "Unranked" : "";
}

std::string MPCode(const std::string& nbo, int position) {
  if (Tav(nbo)) return std::to_string(TavCode(position));
  // For other bodies the code is the position itself; a position outside 0..499 gives an empty
  // string.
  return position >= 0 && position < 500 ? std::to_string(position) : std::string();
}

int MPLIndex(const std::string& nbo, const std::string& code) {
  // A code that does not parse gives position 0.
  const std::optional<int> value = ToInt(Trim(code));
  if (!value) return 0;
  if (!Tav(nbo)) return *value >= 0 && *value < 500 ? *value : 0;
  for (int p = 0; p < kTavPositions; ++p) {
    if (TavCode(p) == *value) return p;
  }
  // The "5+" star ranks cover a band of codes below the listed ones.
  struct Band {
    int low, high, position;
  };
  static constexpr std::array<Band, 5> kBands{
      {{9901, 9995, 18}, {9301, 9395, 24}, {9101, 9195, 30}, {7901, 7995, 36}, {5901, 5995, 42}}};
  // Codes between listed ones that fall in a band map to its position. Example: 9950 lies in
  // 9901..9995 and gives 18.
  for (const Band& band : kBands) {
    if (*value >= band.low && *value <= band.high) return band.position;
  }
  return 0;
}

std::string MPLevel(const CodeTables& codes, const std::string& nbo, const std::string& code) {
  const std::optional<int> value = ToInt(Trim(code));
  if (!Tav(nbo) || !value) return {};
  // These two codes get fixed titles before the star bands are tried.
  if (*value == 7000) return "Premier Regional";
  if (*value == 9300) return "Premier Tournament Master";
  struct Stars {
    int low, high, base;
    const char* title;
  };
  static constexpr std::array<Stars, 6> kStars{{{11995, 11999, 12000, " * Master"},
                                                {9901, 9999, 10000, " * Tournament Master"},
                                                {9301, 9399, 9400, " * Premier Master"},
                                                {9100, 9199, 9200, " * Premier Tournament Master"},
                                                {7901, 7999, 8000, " * Regional Master"},
                                                {5901, 5999, 6000, " * Premier Regional Master"}}};
  for (const Stars& stars : kStars) {
    if (*value >= stars.low && *value <= stars.high) {
      // Example: 11997 gives 12000 - 11997 = 3, so "3 * Master". Because the bands come first,
      // 9995 yields "5 * Tournament Master" here and never reaches the title change for position
      // 18.
      return std::to_string(stars.base - *value) + stars.title;
    }
  }
  // The remaining listed codes, such as 18000 at position 0, take their title from
  // MasterPointLevel.
  for (int p = 0; p < kTavPositions; ++p) {
    if (TavCode(p) == *value) return MasterPointLevel(codes, nbo, p);
  }
  return {};
}

}  // namespace pontaro
