#include <gtest/gtest.h>

#include "scoring/received_scores.h"

namespace pontaro {
namespace {

// A section whose board b expects lines[b - 1] results, of which the first
// entered[b - 1] are in (the rest still hold the no-result value 1).
void SetSection(EventStore& store, int n, int session, std::vector<int> lines,
                std::vector<int> entered) {
  EventRecord& event = store.Events(n);
  event.Session = static_cast<int16_t>(session);
  for (std::size_t b = 0; b < lines.size(); ++b) {
    const int board = static_cast<int>(b) + 1;
    event.ResultsPerBoard(board) = static_cast<int16_t>(lines[b]);
    for (int line = 1; line <= lines[b]; ++line) {
      const bool in = line <= entered[b];
      store.Boards(n).Result(board, line).Score = in ? (line % 2 == 0 ? 0 : 420) : 1;
    }
  }
}

TEST(ReceivedScores, CountsEverySectionOfTheEvent) {
  EventStore store;
  EXPECT_EQ(SetReceivedScores(store, 0).expected, 0);  // no event

  // A single section: passed-out boards (0) count as received.
  SetSection(store, 1, 1, {3, 2, 0, 4}, {3, 1, 0, 2});
  store.Events(1).Components(1) = 1;
  store.Events(1).ComponentCount = 1;
  store.Events(1).Sessions = 1;
  store.Boards(1).Result(64, 1).Score = 420;  // beyond ResultsPerBoard: not counted
  ReceivedScores counts = SetReceivedScores(store, 1);
  EXPECT_EQ(counts.expected, 9);
  EXPECT_EQ(counts.received, 6);

  // A multi-session event counts each session's sections once.
  SetSection(store, 6, 1, {2}, {2});
  SetSection(store, 7, 2, {2, 2}, {1, 0});
  SetSection(store, 8, 2, {1}, {1});
  EventRecord& control = store.Events(5);
  control.EventKind = kKindMultiSession;
  control.Sessions = 2;
  control.Components(1) = 6;
  control.Components(2) = 7;
  control.Components(3) = 8;
  control.ComponentCount = 3;
  counts = SetReceivedScores(store, 5);
  EXPECT_EQ(counts.expected, 7);
  EXPECT_EQ(counts.received, 4);
}

}  // namespace
}  // namespace pontaro
