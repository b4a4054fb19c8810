/*
 * Ties the reports screen's option check boxes to the flags of a ReportRun. ReportOptionBoxes
 * lists each box with its caption, its report and whether it is remembered. kFlags maps the same
 * names to functions returning the address of the matching flag, so OptionFlag and OptionValue
 * reach flags by name. OptionsShown gathers the boxes and extra fields a menu choice shows, and
 * Load/SaveRememberedOptions move the remembered boxes and the Butler drops position between the
 * settings and a run. LastBoardOf finds where board lists end.
 */
#include "reports/report_options.h"

#include <algorithm>

#include "base/text.h"
#include "events/event_create.h"

namespace pontaro {
namespace {

// The settings names under which each remembered box is kept, with the box name as the key.
constexpr const char* kApp = "TS";
constexpr const char* kResults = "Results";
// Shared by the box list and MasterpointsCaption, so the scaled caption starts with the box's own
// text.
constexpr const char* kMasterpointsCaption = "Ranks + Masterpoints";

// Captureless lambdas convert to this plain function pointer, so the table can be a constant
// array.
struct Flag {
  const char* name;
  bool* (*flag)(ReportRun&);
};

// Kept beside the boxes so a new box cannot be shown without a flag to set.
const Flag kFlags[] = {
    {"chkRKExcludeAdjusts", [](ReportRun& r) { return &r.ranks.exclude_adjusts; }},
    {"chkRKImpQuotient", [](ReportRun& r) { return &r.ranks.imp_quotient; }},
    {"chkRKCurrentMatch", [](ReportRun& r) { return &r.ranks.current_match; }},
    {"chkRKNBONumbers", [](ReportRun& r) { return &r.ranks.nbo_numbers; }},
    {"chkRKRoundMatchScores", [](ReportRun& r) { return &r.ranks.round_match_scores; }},
    {"chkRKTeamMatchScores", [](ReportRun& r) { return &r.ranks.team_match_scores; }},
    {"chkRKMasterpoints", [](ReportRun& r) { return &r.ranks.masterpoints; }},
    {"chkRKPrizes", [](ReportRun& r) { return &r.ranks.prizes; }},
    {"chkRKSessionTotals", [](ReportRun& r) { return &r.ranks.session_totals; }},
    {"chkRKStratAwards", [](ReportRun& r) { return &r.ranks.stratified_awards; }},
    {"chkRKTeamNames", [](ReportRun& r) { return &r.ranks.team_names_only; }},
    {"chkRKWinDraws", [](ReportRun& r) { return &r.ranks.wins_draws; }},
    {"chkMSExpanded", [](ReportRun& r) { return &r.match_scores.expanded; }},
    {"chkMSTotalImps", [](ReportRun& r) { return &r.match_scores.total_imps_only; }},
    {"chkSCExcludeAdjusts", [](ReportRun& r) { return &r.score_cards.exclude_adjusts; }},
    {"chkSCCondensed", [](ReportRun& r) { return &r.score_cards.condensed; }},
    {"chkSCExpanded", [](ReportRun& r) { return &r.score_cards.expanded; }},
    {"chkSCPartnerNames", [](ReportRun& r) { return &r.score_cards.partner_names; }},
    {"chkTRExpanded", [](ReportRun& r) { return &r.travellers.contract_info; }},
    {"chkTRGroupSections", [](ReportRun& r) { return &r.travellers.group_sections; }},
    {"chkTRHandRecords", [](ReportRun& r) { return &r.travellers.hand_records; }},
    {"chkTRPlayOrder", [](ReportRun& r) { return &r.travellers.play_order; }},
    {"chkTRSuitOrder", [](ReportRun& r) { return &r.travellers.suit_order; }},
    {"chkCTMasterpoints", [](ReportRun& r) { return &r.cross_table.masterpoints; }},
    {"chkCTTeamOrder", [](ReportRun& r) { return &r.cross_table.team_order; }},
    {"chkSLInitialTeams", [](ReportRun& r) { return &r.initial_teams_list; }},
    {"chkCPCrossTable", [](ReportRun& r) { return &r.club_print.cross_table; }},
    {"chkCPMatchScores", [](ReportRun& r) { return &r.club_print.match_scores; }},
    {"chkCPScorecards", [](ReportRun& r) { return &r.club_print.score_cards; }},
    {"chkCPTravellers", [](ReportRun& r) { return &r.club_print.travellers; }},
};

// Adds to shown rather than replacing it: names go into a set, so repeats collapse, and the field
// flags are only set true, letting OptionsShown call it for several reports and keep the union.
void ShowReportBoxes(ReportMenu report, ShownOptions& shown) {
  for (const ReportOptionBox& box : ReportOptionBoxes()) {
    if (box.report == report) shown.boxes.insert(box.name);
  }
  switch (report) {
    case ReportMenu::Ranks:
      shown.note = true;
      break;
    case ReportMenu::MatchScores:
      shown.team = true;
      break;
    case ReportMenu::ScoreCards:
      shown.team = true;
      shown.boards = true;
      break;
    case ReportMenu::Travellers:
      shown.boards = true;
      break;
    default:
      break;
  }
}

}  // namespace

const std::vector<ReportOptionBox>& ReportOptionBoxes() {
  // Built once, on the first call, and kept for the program's life; the fourth field marks a box
  // as remembered.
  static const std::vector<ReportOptionBox> boxes = {
      {"chkRKExcludeAdjusts", "Ranks / Exclude Adjusts", ReportMenu::Ranks},
      {"chkRKImpQuotient", "Ranks + Imp Quotient", ReportMenu::Ranks},
      {"chkRKCurrentMatch", "Ranks + Current Match", ReportMenu::Ranks},
      {"chkRKNBONumbers", "Ranks + NBO Numbers", ReportMenu::Ranks, true},
      {"chkRKRoundMatchScores", "Ranks + Match Scores by Round (applies to Barometer Scoring)",
       ReportMenu::Ranks, true},
      {"chkRKTeamMatchScores", "Ranks + Match Scores by Team", ReportMenu::Ranks, true},
      {"chkRKMasterpoints", kMasterpointsCaption, ReportMenu::Ranks, true},
      {"chkRKPrizes", "Ranks + Prizes/Qualifiers", ReportMenu::Ranks},
      {"chkRKSessionTotals", "Ranks + Session Totals", ReportMenu::Ranks},
      {"chkRKStratAwards", "Ranks + Stratified Awards", ReportMenu::Ranks},
      {"chkRKTeamNames", "Ranks / TeamNames Only", ReportMenu::Ranks, true},
      {"chkRKWinDraws", "Ranks + Wins/Draws", ReportMenu::Ranks},
      {"chkMSExpanded", "Match Scores Expanded", ReportMenu::MatchScores},
      {"chkMSTotalImps", "Total IMPs only", ReportMenu::MatchScores},
      {"chkSCExcludeAdjusts", "Scorecards / Exclude Adjusts", ReportMenu::ScoreCards},
      {"chkSCCondensed", "Scorecards / Condensed", ReportMenu::ScoreCards},
      {"chkSCExpanded", "Scorecards / Expanded", ReportMenu::ScoreCards},
      {"chkSCPartnerNames", "Scorecards + Partner Names", ReportMenu::ScoreCards},
      {"chkTRExpanded", "Travellers + Contract Info", ReportMenu::Travellers, true},
      {"chkTRGroupSections", "Travellers / Group Sections", ReportMenu::Travellers},
      {"chkTRHandRecords", "Travellers + Hand Records", ReportMenu::Travellers, true},
      {"chkTRPlayOrder", "Travellers / Play Order ", ReportMenu::Travellers, true},
      {"chkTRSuitOrder", "Travellers / Suit-Declarer Order", ReportMenu::Travellers, true},
      {"chkCTMasterpoints", "CrossTable + Masterpoints", ReportMenu::CrossTable},
      {"chkCTTeamOrder", "CrossTable / Team Number Order", ReportMenu::CrossTable},
      {"chkSLInitialTeams", "StartLineUp / Initial Teams List", ReportMenu::StartLineUp},
      {"chkCPCrossTable", "Club Print + CrossTable", ReportMenu::ClubPrint, true},
      {"chkCPMatchScores", "Club Print + Match Scores", ReportMenu::ClubPrint, true},
      {"chkCPScorecards", "Club Print + ScoreCards", ReportMenu::ClubPrint, true},
      {"chkCPTravellers", "Club Print + Travellers", ReportMenu::ClubPrint, true},
  };
  return boxes;
}

// Linear search by name; the pointer points into run, so it is usable only while run lives.
bool* OptionFlag(ReportRun& run, const std::string& name) {
  for (const Flag& flag : kFlags) {
    if (name == flag.name) return flag.flag(run);
  }
  return nullptr;
}

bool OptionValue(const ReportRun& run, const std::string& name) {
  // OptionFlag needs a mutable run, so the flag is read through a copy; an unknown name reads as
  // false.
  ReportRun copy = run;
  const bool* flag = OptionFlag(copy, name);
  return flag != nullptr && *flag;
}

ShownOptions OptionsShown(ReportMenu menu, const ClubPrintOptions& club_print, bool multi_session,
                          bool stratified) {
  ShownOptions shown;
  if (menu == ReportMenu::ClubPrint) {
    ShowReportBoxes(ReportMenu::ClubPrint, shown);
    // Through the ranks and score-card boxes, a club print always shows the note, team and board
    // fields too.
    ShowReportBoxes(ReportMenu::Ranks, shown);
    ShowReportBoxes(ReportMenu::ScoreCards, shown);
    if (club_print.cross_table) ShowReportBoxes(ReportMenu::CrossTable, shown);
    if (club_print.match_scores) ShowReportBoxes(ReportMenu::MatchScores, shown);
    if (club_print.travellers) ShowReportBoxes(ReportMenu::Travellers, shown);
  } else {
    ShowReportBoxes(menu, shown);
  }
  // Applied after every menu, and erasing an absent name does nothing. For example, Ranks for a
  // one-session, unstratified event shows ten of its twelve boxes.
  if (!multi_session) shown.boxes.erase("chkRKSessionTotals");
  if (!stratified) shown.boxes.erase("chkRKStratAwards");
  return shown;
}

std::string MasterpointsCaption(const EventRecord& event) {
  // For example, scale " X " on a stratified event that is not blue-pointed gives "Ranks +
  // Masterpoints(X-St)", with no space before the bracket.
  std::string caption = std::string(kMasterpointsCaption) + "(" + Trim(event.MPScale);
  if (event.Stratified != 0) caption += "-St";
  if (event.BluePointed != 0) caption += "-Blue";
  return caption + ")";
}

std::string ToSessionAfterFrom(const std::string& from, const std::string& to) {
  // Plain string comparison: from "3" with to "2" gives "3", and equal texts keep to.
  return to < from ? from : to;
}

void LoadRememberedOptions(SettingsStore& settings, ReportRun& run) {
  for (const ReportOptionBox& box : ReportOptionBoxes()) {
    if (!box.remembered) continue;
    // With nothing stored, the club print's score-cards box is on and every other remembered box
    // is off. A stored value is on only when it is a number above 0, because an empty optional
    // compares below 0. Each remembered name needs a kFlags entry, since OptionFlag's result is
    // written through unchecked.
    const std::string fallback = std::string(box.name) == "chkCPScorecards" ? "1" : "0";
    *OptionFlag(run, box.name) = ToInt(settings.Get(kApp, kResults, box.name, fallback)) > 0;
  }
  // A drops position that is not a number, is negative, or is not below kButlerDropsChoices falls
  // back to 0.
  const int drops = ToInt(ReadSetting(settings, kButlerDropsDefault)).value_or(0);
  run.butler_drops = drops >= 0 && drops < kButlerDropsChoices ? drops : 0;
}

void SaveRememberedOptions(SettingsStore& settings, const ReportRun& run) {
  for (const ReportOptionBox& box : ReportOptionBoxes()) {
    if (box.remembered) {
      // Writes "1" or "0", which LoadRememberedOptions reads back as above 0 or not.
      settings.Set(kApp, kResults, box.name, OptionValue(run, box.name) ? "1" : "0");
    }
  }
  WriteSetting(settings, kButlerDropsDefault, std::to_string(run.butler_drops));
}

int LastBoardOf(EventStore& store, int event) {
  const EventRecord& record = store.Events(event);
  int last = record.HighBoard;
  if (record.IsControlEvent()) {
    // A control event takes the highest last board of its components, skipping a component that is
    // the event itself.
    for (int i = 1; i <= record.ComponentCount; ++i) {
      const int component = record.Components(i);
      // Each component's result is already bounded, so one with no board set gives kMaxBoards. For
      // example, components ending at 24 and unset give the event kMaxBoards.
      if (component != event) last = std::max(last, LastBoardOf(store, component));
    }
  }
  // A zero, negative or too large last board becomes kMaxBoards, so board lists never end below 1.
  return last >= 1 && last <= kMaxBoards ? last : kMaxBoards;
}

}  // namespace pontaro
