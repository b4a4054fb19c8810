/*
 * Wraps ApplyScoreEntry so one entry can be taken back. Before the entry it copies the event's
 * records, and those of every component when it is a control event, together with the repeat
 * memory. The copy is kept only when the entry stored a result or switched teams. UndoScoreEntry
 * writes the copies back, saves the event and rescores the board.
 */
#include "scoring/score_entry_undo.h"

#include "store/component_list.h"

namespace pontaro {
namespace {

// The event itself comes first, then each component of a control event.
std::vector<int> EventAndSections(EventStore& store, int n) {
  std::vector<int> numbers{n};
  if (store.Events(n).IsControlEvent()) {
    for (const int section : ComponentList(store, n)) numbers.push_back(section);
  }
  return numbers;
}

EntryUndo KeepForUndo(EventStore& store, const ScoringScope& scope, const ScorePosition& at,
                      const LastEntry& last) {
  EntryUndo undo{scope, at, last, {}};
  for (const int number : EventAndSections(store, scope.event)) {
    undo.records.push_back(
        {number, store.Events(number), store.Boards(number), store.Contracts(number)});
  }
  return undo;
}

}  // namespace

ScoreEntryOutcome ApplyUndoableScoreEntry(Program& program, const ScoringScope& scope,
                                          const ScorePosition& at, const std::string& box_text,
                                          const ScoreEntryOptions& options, LastEntry& last,
                                          const WeightedRows& weighted_box,
                                          std::optional<EntryUndo>& undo) {
  // The copy is taken before the entry runs, since afterwards the records already hold the change.
  EntryUndo before = KeepForUndo(program.store, scope, at, last);
  ScoreEntryOutcome outcome =
      ApplyScoreEntry(program, scope, at, box_text, options, last, weighted_box);
  // Refused entries and commands leave any earlier undo in place.
  if (outcome.stored || outcome.teams_swapped) undo = std::move(before);
  return outcome;
}

BoardScores UndoScoreEntry(EventStore& store, const EntryUndo& undo, LastEntry& last) {
  for (const EntryUndo::Records& kept : undo.records) {
    // Whole records are restored, so scores, contracts, weighted scores and counts all return
    // together.
    store.Events(kept.number) = kept.event;
    store.Boards(kept.number) = kept.boards;
    store.Contracts(kept.number) = kept.contracts;
  }
  last = undo.last;
  store.BackupEvent(undo.scope.event);
  // Rescoring what was saved gives what was shown before; only memory sees it.
  return UpdateBoard(store, undo.scope, undo.at.section, undo.at.board);
}

}  // namespace pontaro
