/*
 * Checks the report option tables. Each option box name must map to its own flag in a ReportRun.
 * Each menu choice must show its own groups of boxes and extra fields. The checks also cover the
 * masterpoints caption, the To Session rule and the save and load of remembered options through an
 * in-memory settings store. Every test builds its own ReportRun or EventRecord, so no state is
 * shared between them.
 */
#include "reports/report_options.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/memory_settings_store.h"

namespace pontaro {
namespace {

// rfind with position 0 tests only for a match at the start, so "chkRKMasterpoints" is kept for
// the prefix "chkRK".
std::set<std::string> Prefixed(const std::set<std::string>& boxes, const std::string& prefix) {
  std::set<std::string> found;
  for (const std::string& box : boxes) {
    if (box.rfind(prefix, 0) == 0) found.insert(box);
  }
  return found;
}

// Taking every box's flag pointer into a set shows whether two boxes share a flag: insert's second
// is false on a repeat. An unknown box name gives nullptr.
TEST(ReportOptions, EveryBoxHasItsOwnFlag) {
  ReportRun run;
  std::set<bool*> flags;
  for (const ReportOptionBox& box : ReportOptionBoxes()) {
    bool* flag = OptionFlag(run, box.name);
    ASSERT_NE(flag, nullptr) << box.name;
    EXPECT_TRUE(flags.insert(flag).second) << box.name << " shares a flag";
  }
  EXPECT_EQ(OptionFlag(run, "chkNoSuchBox"), nullptr);
}

TEST(ReportOptions, EachMenuChoiceShowsItsOwnOptions) {
  // prefixes lists the box groups expected to be non-empty, ranks_boxes is the number of "chkRK"
  // boxes, and team, boards and note are the extra fields expected.
  struct Case {
    ReportMenu menu;
    ClubPrintOptions club_print;
    bool multi_session;
    bool stratified;
    std::set<std::string> prefixes;  // option groups shown
    std::size_t ranks_boxes;
    bool team, boards, note;
  };
  const ClubPrintOptions none{false, false, false, false};
  const ClubPrintOptions all{true, true, true, true};
  const Case cases[] = {
      // Session totals and stratified awards only where they mean something.
      {ReportMenu::Ranks, none, false, false, {"chkRK"}, 10, false, false, true},
      {ReportMenu::Ranks, none, true, true, {"chkRK"}, 12, false, false, true},
      {ReportMenu::MatchScores, none, true, true, {"chkMS"}, 0, true, false, false},
      {ReportMenu::ScoreCards, none, false, false, {"chkSC"}, 0, true, true, false},
      {ReportMenu::Travellers, none, false, false, {"chkTR"}, 0, false, true, false},
      {ReportMenu::CrossTable, none, false, false, {"chkCT"}, 0, false, false, false},
      {ReportMenu::StartLineUp, none, false, false, {"chkSL"}, 0, false, false, false},
      {ReportMenu::Movement, all, true, true, {}, 0, false, false, false},
      {ReportMenu::History, none, false, false, {}, 0, false, false, false},
      {ReportMenu::VPScale, none, false, false, {}, 0, false, false, false},
      // A club print always offers the ranks and score cards, plus each ticked part's.
      {ReportMenu::ClubPrint,
       none,
       false,
       false,
       {"chkCP", "chkRK", "chkSC"},
       10,
       true,
       true,
       true},
      {ReportMenu::ClubPrint,
       all,
       false,
       false,
       {"chkCP", "chkRK", "chkSC", "chkCT", "chkMS", "chkTR"},
       10,
       true,
       true,
       true},
  };
  // Every group is checked in every case, so a group missing from prefixes must have no boxes at
  // all.
  const std::string groups[] = {"chkRK", "chkMS", "chkSC", "chkTR", "chkCT", "chkSL", "chkCP"};
  for (const Case& c : cases) {
    // ReportMenu has no printer, so the trace shows its integer value.
    SCOPED_TRACE(static_cast<int>(c.menu));
    const ShownOptions shown = OptionsShown(c.menu, c.club_print, c.multi_session, c.stratified);
    for (const std::string& group : groups) {
      EXPECT_EQ(!Prefixed(shown.boxes, group).empty(), c.prefixes.count(group) > 0) << group;
    }
    // Ranks shows 10 boxes for a plain single-session event and 12 when the event is both
    // multi-session and stratified.
    EXPECT_EQ(Prefixed(shown.boxes, "chkRK").size(), c.ranks_boxes);
    EXPECT_EQ(shown.team, c.team);
    EXPECT_EQ(shown.boards, c.boards);
    EXPECT_EQ(shown.note, c.note);
  }
  // One ticked part brings only its own options.
  ClubPrintOptions travellers = none;
  // With only travellers ticked, the club print adds the five "chkTR" boxes and none from the
  // cross table or match scores groups.
  travellers.travellers = true;
  const ShownOptions shown = OptionsShown(ReportMenu::ClubPrint, travellers, false, false);
  EXPECT_EQ(Prefixed(shown.boxes, "chkTR").size(), 5u);
  EXPECT_TRUE(Prefixed(shown.boxes, "chkCT").empty());
  EXPECT_TRUE(Prefixed(shown.boxes, "chkMS").empty());
}

// "-St" for stratified and "-Blue" for blue-pointed follow the scale in that order, inside the
// brackets.
TEST(ReportOptions, MasterpointsCaptionCarriesScaleAndKind) {
  struct Case {
    std::string scale;
    int16_t stratified;
    int16_t blue;
    std::string caption;
  };
  const Case cases[] = {
      {"C1", 0, 0, "Ranks + Masterpoints(C1)"},
      {"No", kTrue, 0, "Ranks + Masterpoints(No-St)"},
      {"B4", 0, kTrue, "Ranks + Masterpoints(B4-Blue)"},
      {"C2", kTrue, kTrue, "Ranks + Masterpoints(C2-St-Blue)"},
  };
  for (const Case& c : cases) {
    EventRecord event;
    event.MPScale = c.scale;
    event.Stratified = c.stratified;
    event.BluePointed = c.blue;
    EXPECT_EQ(MasterpointsCaption(event), c.caption);
  }
}

TEST(ReportOptions, ToSessionFollowsFromSessionComparedAsText) {
  // The larger text wins: From "3" over To "1" raises To to "3", while From "2" under To "4" keeps
  // "4".
  EXPECT_EQ(ToSessionAfterFrom("3", "1"), "3");
  EXPECT_EQ(ToSessionAfterFrom("2", "4"), "4");
  EXPECT_EQ(ToSessionAfterFrom("2", "2"), "2");
  // As texts "10" is below "9": the To Session stays.
  EXPECT_EQ(ToSessionAfterFrom("9", "10"), "9");
  // From "10" sorts below To "9" as text, so "9" stays.
  EXPECT_EQ(ToSessionAfterFrom("10", "9"), "9");
}

TEST(ReportOptions, RememberedBoxesAndDropsRoundTripThroughSettings) {
  MemorySettingsStore settings;
  ReportRun fresh;
  fresh.club_print.score_cards = false;
  // Loading sets every remembered field, so score_cards turns back on although it was set false
  // beforehand.
  LoadRememberedOptions(settings, fresh);
  // Nothing stored yet: all off except the club print's score cards.
  EXPECT_TRUE(fresh.club_print.score_cards);
  EXPECT_FALSE(fresh.ranks.masterpoints);
  EXPECT_EQ(fresh.butler_drops, 0);

  ReportRun run;
  run.ranks.masterpoints = true;
  run.ranks.team_names_only = true;
  run.travellers.suit_order = true;
  run.club_print.score_cards = false;
  run.ranks.wins_draws = true;  // kept for the program run only
  run.butler_drops = 3;
  SaveRememberedOptions(settings, run);
  // Boxes are saved under their box names in the "Results" group as "1" or "0". The drops position
  // goes under "Event Details".
  EXPECT_EQ(settings.Get("TS", "Results", "chkRKMasterpoints"), "1");
  EXPECT_EQ(settings.Get("TS", "Results", "chkCPScorecards"), "0");
  EXPECT_EQ(settings.Get("TS", "Event Details", "ButlerDrops"), "3");
  // The fourth argument is returned when the key is absent, which shows wins_draws is never saved.
  EXPECT_EQ(settings.Get("TS", "Results", "chkRKWinDraws", "absent"), "absent");

  ReportRun back;
  LoadRememberedOptions(settings, back);
  EXPECT_TRUE(back.ranks.masterpoints);
  EXPECT_TRUE(back.ranks.team_names_only);
  EXPECT_TRUE(back.travellers.suit_order);
  EXPECT_FALSE(back.club_print.score_cards);
  EXPECT_FALSE(back.ranks.wins_draws);
  EXPECT_EQ(back.butler_drops, 3);

  // A drops position off the list falls back to the first.
  settings.Set("TS", "Event Details", "ButlerDrops", "9");
  LoadRememberedOptions(settings, back);
  EXPECT_EQ(back.butler_drops, 0);
}

}  // namespace
}  // namespace pontaro
