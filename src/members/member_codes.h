#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/code_tables.h"
#include "platform/settings_store.h"

namespace pontaro {

// Grade codes 1..16 name "Ace-S" .. "Two"; 0 is none.
inline constexpr int kMaxGrade = 16;

// The name of a grade code: "Ace-S" .. "Two"; empty for 0 and anything else.
std::string GradeBand(int code);
// The code of a grade name; "None" and any other text give 0.
int GradeCode(const std::string& name);
// The details grid's grade list, in code order: "--", "AceS" .. "Two".
const std::vector<std::string>& GradeListNames();

// The EmailResults choices as the details grid lists them ("Only if Player", "Never",
// "Always") and as the printed list shows them ("If Played", "None", "All").
const std::vector<std::string>& EmailResultsNames();
std::string EmailResultsReportName(int choice);

// A national bridge organisation whose members the database can hold.
struct NboEntry {
  const char* code;
  const char* name;
  std::array<int, 3> strat_defaults;  // "StratB", "StratC", "StratD"
};
// The organisations in list order; position 0 is "TAV".
const std::vector<NboEntry>& NboTable();
// The list position of an organisation code; -1 when unknown.
int NboPosition(const std::string& code);

// The stratification and handicap choices under "KVR" "Members".
struct MemberSettings {
  std::string nbo = "TAV";
  // Strat thresholds as rank positions (B, C, D).
  std::array<int, 3> strat{48, 31, 13};
  bool strat_by_rank = true;  // "optRank"; else by grade ("optGradeBand")
  // Grade-band thresholds as positions in "Ace-S" .. "Two" (B, C, D).
  std::array<int, 3> grade_band{4, 7, 10};
  bool handicaps_by_grade = true;    // "chkSetHandicaps"
  bool exclude_non_members = false;  // "chkExcNonMembers"
  bool report_only = true;           // "chkReportOnly"
};

// The organisation's code as stored ("KVR" "Members" "NBO"), "TAV" when none is.
std::string StoredNbo(SettingsStore& settings);

// Reads the settings with their defaults; a strat threshold beyond the end of the
// organisation's rank list (rank_count entries) reads as position 0.
MemberSettings LoadMemberSettings(SettingsStore& settings, int rank_count);
void SaveMemberSettings(SettingsStore& settings, const MemberSettings& values);

// The strat letter of a rank position: below "StratD" "D", below "StratC" "C", below
// "StratB" "B", else "A".
std::string StratFromRank(int rank_position, const MemberSettings& values);
// The strat letter of a grade code: with g = code - 1, above "GradeBandD" "D", above
// "GradeBandC" "C", above "GradeBandB" "B", else "A".
std::string StratFromGrade(int grade_code, const MemberSettings& values);
// Handicap by grade: code - 10 above "Ace-D" (-6 for "Ace-C" to +6 for "Two"), else -6.
float HandicapFromGrade(int grade_code);

}  // namespace pontaro
