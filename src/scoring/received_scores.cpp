/*
 * Counts the results a movement expects against those entered. SetReceivedScores goes session by
 * session through an event and resolves each session's sections. CountReceivedScores then counts
 * every line that ResultsPerBoard gives as expected. It counts as received each line within
 * kMaxLinesPerBoard whose score is not kScoreNotEntered.
 */
#include "scoring/received_scores.h"

#include <vector>

#include "store/boards_record.h"
#include "store/component_list.h"

namespace pontaro {
namespace {

// The sections counted for session s: a multi-session event's components of that
// session, any other event's own component list.
std::vector<int> SectionsOfSession(EventStore& store, int n, int session) {
  const EventRecord& event = store.Events(n);
  // An event that is not multi-session returns the same component list for every session.
  if (event.EventKind == kKindMultiSession) return SessionComponents(store, n, session);
  std::vector<int> sections;
  // Only the first kMaxComponents components are read, and empty ones are skipped.
  for (int i = 1; i <= event.ComponentCount && i <= kMaxComponents; ++i) {
    if (event.Components(i) > 0) sections.push_back(event.Components(i));
  }
  return sections;
}

}  // namespace

ReceivedScores CountReceivedScores(EventStore& store, const std::vector<int>& sections) {
  ReceivedScores counts;
  for (const int section : sections) {
    const EventRecord& record = store.Events(section);
    const BoardsRecord& boards = store.Boards(section);
    for (int board = 1; board <= kMaxBoards; ++board) {
      const int lines = record.ResultsPerBoard(board);
      // Expected adds every line, while received is checked only up to kMaxLinesPerBoard.
      counts.expected += lines;
      for (int line = 1; line <= lines && line <= kMaxLinesPerBoard; ++line) {
        if (boards.Result(board, line).Score != kScoreNotEntered) ++counts.received;
      }
    }
  }
  return counts;
}

ReceivedScores SetReceivedScores(EventStore& store, int current) {
  ReceivedScores counts;
  // Event 0 yields zero counts.
  if (current == 0) return counts;
  const EventRecord& event = store.Events(current);
  for (int session = 1; session <= event.Sessions; ++session) {
    const ReceivedScores part =
        CountReceivedScores(store, SectionsOfSession(store, current, session));
    counts.expected += part.expected;
    counts.received += part.received;
  }
  return counts;
}

}  // namespace pontaro
