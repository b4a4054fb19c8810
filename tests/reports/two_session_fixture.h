#pragma once

// A club teams evening played as two sessions of two sections, worked out by hand.
#include "reports/totals_fixture.h"
#include "setup/links.h"

namespace pontaro::testing {

// Eight teams: session 1 sections A (events 1, teams 1-4) and B (event 2, teams 5-8);
// session 2 sections A (event 3) and B (event 4). IMP scoring, two boards a match:
// board 1 carries the swing, board 2 is passed out at both tables.
//
// Movement after session 1: A 1-2 stay at A 1-2, A 3-4 go to B 1-2, B 1-2 go to
// A 3-4, B 3-4 stay at B 3-4. So in session 2
//   A: position 1 = team 1, 2 = team 2, 3 = team 5, 4 = team 6
//   B: position 1 = team 3, 2 = team 4, 3 = team 7, 4 = team 8
//
// Session 1 (NS score at each table; margin = own table - other table)
//   1 v 2:  -50 / 420  -> -470: team 1 -10, team 2 +10
//   3 v 4:  140 / -100 -> +240: team 3 +6,  team 4 -6
//   5 v 6:  450 / 380  -> +70:  team 5 +2,  team 6 -2
//   7 v 8:  100 / 100  -> 0:    drawn
// Session 2
//   1 v 5 (A 1 v 3):  620 / -100 -> +720: team 1 +12, team 5 -12
//   2 v 6 (A 2 v 4): -100 / 140  -> -240: team 2 -6,  team 6 +6
//   3 v 7 (B 1 v 3):  -50 / 420  -> -470: team 3 -10, team 7 +10
//   4 v 8 (B 2 v 4):  170 / 140  -> +30:  team 4 +1,  team 8 -1
// Properties: team 4 gets +3 in session 2 (B position 2); team 8 carries 3 forward
// from session 1 (B team 4).
//
// team  s1   s2  total  +adj  W D  figure  IMPs won/lost  quotient
//   1  -10  +12     2     2   1 0     2        12/10        1.2
//   2  +10   -6     4     4   1 0     4        10/6         1.67
//   3   +6  -10    -4    -4   1 0    -4         6/10        0.6
//   4   -6   +1    -5    -2   1 0    -2         1/6         0.17
//   5   +2  -12   -10   -10   1 0   -10         2/12        0.17
//   6   -2   +6     4     4   1 0     4         6/2         3
//   7    0  +10    10    10   1 1    10        10/0         0
//   8    0   -1    -1    -1   0 1     2 (+3)    0/1         0
//
// Ranking: 7 alone first. 2 and 6 are level on 4 with one win each, so they stand in
// team order 2, 6 until their own match (6 won it) swaps them: "=2" 6, "=2" 2.
// 1 and 8 are level on 2: 1 has a win, 8 only a draw, so 1 goes first; they never met.
// Then 4 (-2), 3 (-4), 5 (-10).
class TwoSessionEvent : public TotalsFixture {
 protected:
  void SetUp() override {
    EventRecord& control = MultiSession({{1, 4}, {1, 4}, {2, 4}, {2, 4}});
    control.ScoringMethod = MethodCode(ScoringMethod::Imps);
    control.NoVPConversion = kTrue;
    control.UseTeamNames = kTrue;

    EventRecord& a1 = store().Events(1);
    a1.Links[1] = {1, 1, 2, 1, 1, 2};
    a1.Links[2] = {1, 3, 4, 2, 1, 2};
    a1.Links[3] = {2, 1, 2, 1, 3, 4};
    a1.Links[4] = {2, 3, 4, 2, 3, 4};
    a1.LinksSet = kTrue;

    for (int n = 1; n <= 4; ++n) store().Events(n).SectionName = n % 2 == 1 ? "A" : "B";
    const char* const names[] = {"Oaks", "Elms", "Ashes",   "Pines",
                                 "Firs", "Yews", "Birches", "Larches"};
    for (int t = 1; t <= 8; ++t) {
      EventRecord& section = store().Events(t <= 4 ? 1 : 2);
      const int l = (t - 1) % 4 + 1;
      section.TeamNames(l) = names[t - 1];
      section.PlayerNames(l, 1) = "Player " + std::to_string(t) + "a";
      section.PlayerNames(l, 2) = std::to_string(7000 + t);  // a membership number
    }

    MatchOver(1, 1, 2, 1, 2, -50, 420);
    MatchOver(1, 1, 2, 3, 4, 140, -100);
    MatchOver(2, 1, 2, 1, 2, 450, 380);
    MatchOver(2, 1, 2, 3, 4, 100, 100);
    MatchOver(3, 1, 2, 1, 3, 620, -100);
    MatchOver(3, 1, 2, 2, 4, -100, 140);
    MatchOver(4, 1, 2, 1, 3, -50, 420);
    MatchOver(4, 1, 2, 2, 4, 170, 140);

    store().Events(4).TeamAdjust(2) = 3;
    store().Events(2).TeamCarry(4) = 3;
    SetMultiSessionNames(store(), store().CurrentEvent());
  }
};

}  // namespace pontaro::testing
