/*
 * Holds the code tables of the member screens (grade names, email choices, national organisations)
 * and loads and saves the stratification and handicap settings under "KVR" "Members".
 * LoadMemberSettings takes the strat defaults from the stored organisation's table row and then
 * overlays whatever is stored. SaveMemberSettings writes every value back, both option buttons
 * included, so a load after a save gives the same values. StratFromRank, StratFromGrade and
 * HandicapFromGrade turn a rank position or grade code into a strat letter or handicap using the
 * loaded thresholds.
 */
#include "members/member_codes.h"

#include <algorithm>

#include "base/settings_table.h"
#include "base/text.h"

namespace pontaro {

namespace {

// Indexed by grade code. Entry 0 is the empty name for no grade, so GradeBand and GradeCode can
// share this one table.
const std::array<const char*, kMaxGrade + 1> kGradeNames = {
    "",     "Ace-S", "Ace-H", "Ace-D", "Ace-C", "King", "Queen", "Jack", "Ten",
    "Nine", "Eight", "Seven", "Six",   "Five",  "Four", "Three", "Two"};

constexpr const char* kApp = "KVR";
constexpr const char* kSection = "Members";
constexpr std::array<const char*, 3> kStratKeys = {"StratB", "StratC", "StratD"};
constexpr std::array<const char*, 3> kGradeBandKeys = {"GradeBandB", "GradeBandC", "GradeBandD"};
constexpr StoredSetting kNboSetting{kApp, kSection, "NBO", "TAV"};

// The check boxes, stored as "1"/"0"; their defaults are those of MemberSettings.
struct CheckBox {
  const char* key;
  // A pointer to member lets a single loop load and save every check box.
  bool MemberSettings::*member;
};
constexpr CheckBox kCheckBoxes[] = {
    {"chkSetHandicaps", &MemberSettings::handicaps_by_grade},
    {"chkExcNonMembers", &MemberSettings::exclude_non_members},
    {"chkReportOnly", &MemberSettings::report_only},
};

int IntSetting(SettingsStore& settings, const char* key, int fallback) {
  // A missing key reads as the fallback because the fallback is also passed as the default text; a
  // stored value that is not an integer also reads as the fallback.
  return ToInt(settings.Get(kApp, kSection, key, std::to_string(fallback))).value_or(fallback);
}

bool BoolSetting(SettingsStore& settings, const char* key, bool fallback) {
  const std::string text = Trim(settings.Get(kApp, kSection, key, ""));
  // A blank or missing value keeps the fallback; ToBool decides any other text.
  return text.empty() ? fallback : ToBool(text);
}

}  // namespace

std::string GradeBand(int code) {
  if (code < 1 || code > kMaxGrade) return {};
  return kGradeNames[static_cast<std::size_t>(code)];
}

int GradeCode(const std::string& name) {
  // The loop starts at 1 so the empty name of code 0 is never matched; an empty name falls through
  // and gives 0.
  for (int code = 1; code <= kMaxGrade; ++code) {
    if (name == kGradeNames[static_cast<std::size_t>(code)]) return code;
  }
  return 0;
}

const std::vector<std::string>& GradeListNames() {
  // Index 0 is "--" and the rest follow code order, so a list position equals the grade code.
  static const std::vector<std::string> kList = {"--",    "AceS", "AceH", "AceD",  "AceC",  "King",
                                                 "Queen", "Jack", "Ten",  "Nine",  "Eight", "Seven",
                                                 "Six",   "Five", "Four", "Three", "Two"};
  return kList;
}

const std::vector<std::string>& EmailResultsNames() {
  static const std::vector<std::string> kList = {"Only if Player", "Never", "Always"};
  return kList;
}

std::string EmailResultsReportName(int choice) {
  switch (choice) {
    case 0:
      return "If Played";
    case 1:
      return "None";
    case 2:
      return "All";
    default:
      return {};
  }
}

const std::vector<NboEntry>& NboTable() {
  static const std::vector<NboEntry> kTable = {
      {"TAV", "Tavian Bridge Union", {48, 31, 13}},
      {"WBU", "Welsh Bridge Union", {48, 31, 13}},
      {"SBU", "Scottish Bridge Union", {0, 0, 0}},
      {"ACBL", "American Contract Bridge League", {0, 0, 0}},
      {"CBF", "Cyprus Bridge Federation", {0, 0, 0}},
      {"FSB", "Federation Swiss Bridge", {0, 0, 0}},
      {"FVB", "Federation Venezuela Bridge", {0, 0, 0}},
      {"PBF", "Portugese Bridge Federation", {0, 0, 0}},
      {"SAF", "South Africa Bridge Federation", {0, 0, 0}},
      {"ABF", "Australian Bridge Federation", {0, 0, 0}},
      {"CBAI", "Contract Bridge Assoc of Ireland", {0, 0, 0}},
  };
  return kTable;
}

int NboPosition(const std::string& code) {
  const auto& table = NboTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (code == table[i].code) return static_cast<int>(i);
  }
  return -1;
}

std::string StoredNbo(SettingsStore& settings) {
  return ReadSetting(settings, kNboSetting);
}

MemberSettings LoadMemberSettings(SettingsStore& settings, int rank_count) {
  MemberSettings values;
  values.nbo = StoredNbo(settings);
  const int position = NboPosition(values.nbo);
  // An unknown stored organisation (position -1) takes row 0's defaults.
  const std::array<int, 3> defaults =
      NboTable()[static_cast<std::size_t>(position < 0 ? 0 : position)].strat_defaults;
  for (std::size_t i = 0; i < 3; ++i) {
    const int stored = IntSetting(settings, kStratKeys[i], defaults[i]);
    // Example: with rank_count 40, a stored 48 reads as 0, and so does the default 48 when nothing
    // is stored. The grade-band thresholds on the next line are not range-checked.
    values.strat[i] = stored < 0 || stored >= rank_count ? 0 : stored;
    values.grade_band[i] = IntSetting(settings, kGradeBandKeys[i], values.grade_band[i]);
  }
  // The two option buttons are stored apart; "optRank" decides when present.
  values.strat_by_rank =
      BoolSetting(settings, "optRank", !BoolSetting(settings, "optGradeBand", false));
  for (const CheckBox& box : kCheckBoxes) {
    values.*box.member = BoolSetting(settings, box.key, values.*box.member);
  }
  return values;
}

void SaveMemberSettings(SettingsStore& settings, const MemberSettings& values) {
  WriteSetting(settings, kNboSetting, values.nbo);
  for (std::size_t i = 0; i < 3; ++i) {
    settings.Set(kApp, kSection, kStratKeys[i], std::to_string(values.strat[i]));
    settings.Set(kApp, kSection, kGradeBandKeys[i], std::to_string(values.grade_band[i]));
  }
  settings.Set(kApp, kSection, "optRank", values.strat_by_rank ? "True" : "False");
  settings.Set(kApp, kSection, "optGradeBand", values.strat_by_rank ? "False" : "True");
  for (const CheckBox& box : kCheckBoxes) {
    settings.Set(kApp, kSection, box.key, values.*box.member ? "1" : "0");
  }
}

std::string StratFromRank(int rank_position, const MemberSettings& values) {
  // Tested from D upwards, so the lowest threshold wins. With strat {48, 31, 13}, position 10
  // gives "D", 20 gives "C", 40 gives "B" and 50 gives "A".
  if (rank_position < values.strat[2]) return "D";
  if (rank_position < values.strat[1]) return "C";
  if (rank_position < values.strat[0]) return "B";
  return "A";
}

std::string StratFromGrade(int grade_code, const MemberSettings& values) {
  // g counts from 0 at "Ace-S". With grade_band {4, 7, 10}, code 12 ("Six", g 11) gives "D" and
  // code 6 ("Queen", g 5) gives "B".
  const int g = grade_code - 1;
  if (g > values.grade_band[2]) return "D";
  if (g > values.grade_band[1]) return "C";
  if (g > values.grade_band[0]) return "B";
  return "A";
}

float HandicapFromGrade(int grade_code) {
  // Example: code 12 ("Six") gives +2. Codes 0 to 3 all give -6, the same value as code 4.
  return grade_code > 3 ? static_cast<float>(grade_code - 10) : -6.0f;
}

}  // namespace pontaro
