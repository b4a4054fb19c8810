#include "scoring/score_entry_undo.h"

namespace pontaro {
namespace {

std::vector<int> EventAndSections(EventStore& store) {
  const int n = store.CurrentEvent();
  std::vector<int> numbers{n};
  const EventRecord& event = store.Events(n);
  if (event.IsControlEvent()) {
    for (int i = 1; i <= event.ComponentCount; ++i) numbers.push_back(event.Components(i));
  }
  return numbers;
}

EntryUndo KeepForUndo(EventStore& store, const ScorePosition& at, const LastEntry& last) {
  EntryUndo undo{at, last, {}};
  for (const int number : EventAndSections(store)) {
    undo.records.push_back(
        {number, store.Events(number), store.Boards(number), store.Contracts(number)});
  }
  return undo;
}

}  // namespace

ScoreEntryOutcome ApplyUndoableScoreEntry(Program& program, const ScorePosition& at,
                                          const std::string& box_text,
                                          const ScoreEntryOptions& options, LastEntry& last,
                                          const WeightedRows& weighted_box,
                                          std::optional<EntryUndo>& undo) {
  EntryUndo before = KeepForUndo(program.store, at, last);
  ScoreEntryOutcome outcome = ApplyScoreEntry(program, at, box_text, options, last, weighted_box);
  if (outcome.stored || outcome.teams_swapped) undo = std::move(before);
  return outcome;
}

BoardScores UndoScoreEntry(EventStore& store, const EntryUndo& undo, LastEntry& last) {
  for (const EntryUndo::Records& kept : undo.records) {
    store.Events(kept.number) = kept.event;
    store.Boards(kept.number) = kept.boards;
    store.Contracts(kept.number) = kept.contracts;
  }
  last = undo.last;
  SaveEvent(store);
  // Rescoring what was saved gives what was shown before; only memory sees it.
  return UpdateBoard(store, undo.at.section, undo.at.board);
}

}  // namespace pontaro
