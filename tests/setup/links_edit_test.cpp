/*
 * Tests the line movement editor for multi-session events: saving a session's link rows, keeping
 * the same positions, carrying team and player names between sessions, and the links report. The
 * fixture builds control event 10 over sections given as session, teams and name, and loads every
 * record so the control event can be saved whole. OnDisk rereads a record from the events file to
 * show what was saved. Dialog answers are queued before the call that asks.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "base/text.h"
#include "output/report_writer.h"
#include "reports/totals_fixture.h"
#include "setup/links.h"
#include "setup/links_edit.h"
#include "setup/links_report.h"

namespace pontaro {
namespace {

class LinksEdit : public testing::TotalsFixture {
 protected:
  // Reports go to a folder under the test's temporary folder, where the list of left-out teams is
  // written.
  LinksEdit() { program().paths.reports_folder = test_.folder.path() / "Reports"; }

  // Control event 10 over (session, teams, name) sections 1, 2, ...; every record
  // loaded so the control event can be written whole.
  void Event(std::initializer_list<std::tuple<int, int, const char*>> sections) {
    std::vector<std::pair<int, int>> shape;
    for (const auto& [session, teams, name] : sections) shape.emplace_back(session, teams);
    MultiSession(shape);
    int n = 0;
    // Sections are numbered in the order given, so the first tuple names event 1.
    for (const auto& section : sections) store().Events(++n).SectionName = std::get<2>(section);
    for (int e : {1, 2, 3, 4, 10}) {
      store().Boards(e);
      store().Contracts(e);
    }
  }
  EventRecord OnDisk(int n) { return store().ReadEventRecord(n); }
  ScriptedDialogs& dialogs() { return test_.dialogs; }
};

TEST_F(LinksEdit, SavingValidatesListsTheLeftOutTeamsAndAsks) {
  // 10 teams in session 1, 9 in session 2: team 10 has nowhere to go.
  const std::vector<LinkEntry> short_by_one = {{1, 1, 9, 1, 1, 9}};
  // Case 1 sends team 10 to position 9, which row 1 already uses. Case 2 maps 10 teams onto 9
  // positions. The last two leave team 10 out, so saving needs confirmation.
  const struct {
    std::vector<LinkEntry> rows;
    std::vector<Answer> answers;
    bool saved;
    std::string shown;
  } cases[] = {
      {{{1, 1, 9, 1, 1, 9}, {1, 10, 10, 1, 9, 9}},
       {},
       false,
       "Error: Line 2 Duplicated To Link for Team 10"},
      {{{1, 1, 10, 1, 1, 9}}, {}, false, "Line 1: Links have Different Range"},
      {short_by_one,
       {Answer::No},
       false,
       "Save this Linkage (Number of Teams different in each Session)?"},
      {short_by_one, {Answer::Yes}, true, "Session 1 to 2 Line Movement saved"},
  };
  for (const auto& c : cases) {
    // The event is rebuilt for each case so one case's save cannot carry into the next.
    Event({{1, 10, "Red"}, {2, 9, "Blue"}});
    dialogs().ClearShown();
    for (const Answer answer : c.answers) dialogs().QueueAnswer(answer);
    EXPECT_EQ(SaveLineMovement(program(), store().CurrentEvent(), 1, c.rows), c.saved) << c.shown;
    EXPECT_EQ(dialogs().LastShown(), c.shown);
    // LinksSet is marked, in memory and on disk, only when the save goes ahead.
    EXPECT_EQ(store().Events(1).LinksSet, c.saved ? kTrue : 0);
    EXPECT_EQ(OnDisk(1).LinksSet, c.saved ? kTrue : 0) << c.shown;
    EXPECT_EQ(store().Events(1).Links[1], c.rows[0]);  // kept as entered even when refused
  }
  // The left-out teams are written to TempLinks with CRLF line ends and opened through the shell;
  // this check sees the last case's file.
  EXPECT_EQ(testing::ReadFileBytes(program().paths.reports_folder / "TempLinks"),
            "Session 1 Red 10 has no 'Move To' link\r\n");
  EXPECT_EQ(test_.shell.shown_files.back(), program().paths.reports_folder / "TempLinks");
  // StoredLinks returns the rows the accepted case saved for session 1.
  EXPECT_EQ(StoredLinks(store(), store().CurrentEvent(), 1), short_by_one);
}

TEST_F(LinksEdit, KeepingPositionsThenReturningCopiesTheNames) {
  Event({{1, 2, "A"}, {1, 3, "B"}, {2, 2, "C"}, {2, 3, "D"}});
  store().Events(2).TeamNames(3) = "Hill";
  store().Events(2).PlayerNames(3, 12) = "Ann Lee";

  // Declining KeepSameLinePositions sets nothing, so the event is not linked and returning asks
  // first; No keeps the user on the screen.
  dialogs().QueueAnswer(Answer::No);
  EXPECT_FALSE(KeepSameLinePositions(program(), store().CurrentEvent()));
  EXPECT_FALSE(Linked(store(), store().CurrentEvent()));
  dialogs().QueueAnswer(Answer::No);
  EXPECT_FALSE(ReturnFromLinks(program(), store().CurrentEvent()));  // incomplete: the user stays
  EXPECT_EQ(dialogs().LastShown(),
            "Line Movements incomplete (NB You must use the Save Movement button to store "
            "them). Do you still wish to return?");

  dialogs().QueueAnswer(Answer::Yes);
  // Accepting maps each session 1 section onto the section in the same place in session 2,
  // position for position: 1 to 2 in the first, 1 to 3 in the second. Row 3 stays empty and the
  // team links are the identity over 5 teams.
  EXPECT_TRUE(KeepSameLinePositions(program(), store().CurrentEvent()));
  EXPECT_EQ(store().Events(1).Links[1], (LinkEntry{1, 1, 2, 1, 1, 2}));
  EXPECT_EQ(store().Events(1).Links[2], (LinkEntry{2, 1, 3, 2, 1, 3}));
  EXPECT_EQ(store().Events(1).Links[3], LinkEntry{});
  const TeamLinks links = SetLinks(store(), store().CurrentEvent());
  for (int t = 1; t <= 5; ++t) EXPECT_EQ(links.TeamLink(2, t), t);

  // With every session linked, returning asks nothing: it saves the control event and copies
  // session 1 names to the matching places, so section B's team 3 reappears in section D.
  EXPECT_TRUE(ReturnFromLinks(program(), store().CurrentEvent()));
  EXPECT_EQ(dialogs().LastShown(),
            "All Line Movements set and Session 1 names copied to later Sessions");
  const EventRecord control = OnDisk(10);
  EXPECT_EQ(control.LinksSet, kTrue);
  const EventRecord d = OnDisk(4);
  EXPECT_EQ(d.TeamNames(3), "Hill");
  EXPECT_EQ(d.PlayerNames(3, 12), "Ann Lee");
  EXPECT_EQ(OnDisk(1).LinksSet, kTrue);
}

TEST_F(LinksEdit, NamesFollowTheTeamsAndUnfilledPlacesKeepThePreviousSession) {
  Event({{1, 3, "A"}, {2, 3, "A"}, {3, 3, "A"}});
  const char* names[] = {"", "North", "South", "East"};
  for (int t = 1; t <= 3; ++t) store().Events(1).TeamNames(t) = names[t];
  // Session 1 to 2 turns 1, 2, 3 into positions 3, 1, 2; session 2 to 3 swaps the
  // first two and leaves position 3 unfilled.
  store().Events(1).Links[1] = {1, 1, 1, 1, 3, 3};
  store().Events(1).Links[2] = {1, 2, 3, 1, 1, 2};
  store().Events(2).Links[1] = {1, 1, 1, 1, 2, 2};
  store().Events(2).Links[2] = {1, 2, 2, 1, 1, 1};
  // Trace: session 2 positions 1, 2 and 3 hold teams 2, 3 and 1, giving South, East, North.
  // Session 3 moves position 2 to 1 and 1 to 2, giving East and South; position 3 is unfilled and
  // keeps session 2's North.
  SetMultiSessionNames(store(), store().CurrentEvent());
  const std::string second[] = {"South", "East", "North"};
  const std::string third[] = {"East", "South", "North"};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Trim(store().Events(2).TeamNames(k)), second[k - 1]);
    EXPECT_EQ(Trim(store().Events(3).TeamNames(k)), third[k - 1]);
  }
}

TEST_F(LinksEdit, ReportShowsTheLinksAndEveryTeamsPositions) {
  Event({{1, 2, "Red"}, {2, 2, "Blue"}});
  store().Events(1).Links[1] = {1, 1, 1, 1, 2, 2};
  store().Events(1).Links[2] = {1, 2, 2, 1, 1, 1};
  std::ostringstream unlinked;
  ReportWriter first(unlinked, ReportLayout::Text);
  // Before LinksSet is marked, the report carries a warning that the event is not fully linked.
  DisplayLinks(store(), store().CurrentEvent(), first);
  EXPECT_NE(unlinked.str().find("Warning: Multisession Event is NOT fully linked"),
            std::string::npos);

  store().Events(1).LinksSet = kTrue;
  std::ostringstream text;
  ReportWriter writer(text, ReportLayout::Text);
  DisplayLinks(store(), store().CurrentEvent(), writer);
  // Once linked, the text layout prints the heading, one line per link row naming both sections
  // and their ranges, then each team's number in both sessions, with CRLF line ends.
  EXPECT_EQ(text.str(),
            "\r\n"
            "MULTISESSION LINKS\r\n"
            "MultiSession Event is fully linked\r\n"
            "\r\n"
            "\r\n"
            "Session 1 to 2\r\n"
            "Section Red 1\x96"
            "1 move to Section Blue 2\x96"
            "2\r\n"
            "Section Red 2\x96"
            "2 move to Section Blue 1\x96"
            "1\r\n"
            "Competitor No in Session 2\r\n"
            "  Sess1  Sess2\r\n"
            "      1      2\r\n"
            "      2      1\r\n");

  // A single section made current is not a multi-session event and produces no report text.
  Section(5, 4);
  store().SetCurrentEvent(5);
  std::ostringstream none;
  ReportWriter single(none, ReportLayout::Text);
  DisplayLinks(store(), store().CurrentEvent(), single);
  EXPECT_EQ(none.str(), "");
}

}  // namespace
}  // namespace pontaro
