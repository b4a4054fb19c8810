#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "reports/match_report_options.h"
#include "reports/totals.h"
#include "setup/movement.h"
#include "support/test_support.h"

namespace pontaro::testing {

// Events held in memory only, with matches typed in as two tables of one board.
class TotalsFixture : public ::testing::Test {
 protected:
  EventStore& store() { return test_.program.store; }
  Program& program() { return test_.program; }
  // The current event as stored, scored by its own method.
  ScoringScope Scope() { return ScopeOf(store(), store().CurrentEvent()); }
  // Every section, team and board of the current event.
  MatchReportScope WholeEvent() {
    MatchReportScope scope;
    scope.scoring = Scope();
    return scope;
  }

  EventRecord& Section(int n, int teams, int session = 1) {
    EventRecord& event = store().Events(n);
    event.SlotNumber = static_cast<int16_t>(n);
    event.Components(1) = static_cast<uint8_t>(n);
    event.ComponentCount = 1;
    event.Sessions = 1;
    event.Session = static_cast<int16_t>(session);
    event.Teams = static_cast<int16_t>(teams);
    return event;
  }

  // Board b of section n: a sits North-South at one table scoring `score`, b at the
  // other scoring `other`; a single board's margin for a is score - other.
  void Match(int n, int board, int a, int b, int score, int other = 0) {
    EventRecord& event = store().Events(n);
    int& line = lines_[n][board];
    ResultLine& first = store().Boards(n).Result(board, ++line);
    first = {static_cast<int16_t>(a), static_cast<int16_t>(b), static_cast<int16_t>(score), {}};
    ResultLine& second = store().Boards(n).Result(board, ++line);
    second = {static_cast<int16_t>(b), static_cast<int16_t>(a), static_cast<int16_t>(other), {}};
    event.ResultsPerBoard(board) = static_cast<int16_t>(line);
    event.HighBoard = std::max<int16_t>(event.HighBoard, static_cast<int16_t>(board));
  }

  // Boards first..first+count-1 of section n between a and b; the first board
  // carries the margin, the rest are passed out at both tables.
  void MatchOver(int n, int first, int count, int a, int b, int score, int other = 0) {
    Match(n, first, a, b, score, other);
    for (int board = first + 1; board < first + count; ++board) Match(n, board, a, b, 0, 0);
  }

  // Event 10 over sections (session, teams); made current, links set to keep the
  // same positions between sessions.
  EventRecord& MultiSession(const std::vector<std::pair<int, int>>& sections) {
    EventRecord& control = Section(10, 0);
    control.EventKind = kKindMultiSession;
    control.Session = 0;
    int count = 0;
    int sessions = 0;
    int teams = 0;
    for (const auto& [session, section_teams] : sections) {
      ++count;
      Section(count, section_teams, session);
      control.Components(count) = static_cast<uint8_t>(count);
      sessions = std::max(sessions, session);
      if (session == 1) teams += section_teams;
    }
    control.ComponentCount = static_cast<uint8_t>(count);
    control.Sessions = static_cast<uint8_t>(sessions);
    control.Teams = static_cast<int16_t>(teams);
    store().SetCurrentEvent(10);
    return control;
  }

  // Section n plays the generated standard movement of `teams` teams and `boards` boards.
  EventRecord& Played(int n, int teams, int boards, int session = 1) {
    MovementChoices choices;
    choices.teams = teams;
    MovementRow row;
    row.row_kind = RowKind::Standard;
    row.tables = teams;
    ItemClick(choices, row, 1);
    choices.boards = boards;
    Movement movement;
    EXPECT_EQ(CreateMoveCards(choices, movement), "");
    ResultTemplate lines;
    EXPECT_EQ(SetScoreArray(movement, lines), "");
    EventRecord& event = Section(n, teams, session);
    WriteMovement(choices, movement, lines, event, store().Boards(n), store().Contracts(n));
    event.Session = static_cast<int16_t>(session);
    return event;
  }

  // Keeps every team at its position from session s to s + 1 (one section each).
  void SamePositions(int first_section_of_s, int teams) {
    EventRecord& first = store().Events(first_section_of_s);
    first.Links[1] = {1, 1, static_cast<uint8_t>(teams), 1, 1, static_cast<uint8_t>(teams)};
    first.LinksSet = kTrue;
  }

  TestProgram test_;
  std::map<int, std::map<int, int>> lines_;
};

}  // namespace pontaro::testing
