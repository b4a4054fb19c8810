#pragma once

#include <optional>
#include <vector>

#include "scoring/score_entry.h"

namespace pontaro {

// What one entry changed, kept so it can be put back: the records of the event and of
// all its sections (rescoring a board touches them) and the repeat memory, as they
// were before the entry.
struct EntryUndo {
  struct Records {
    int number = 0;
    EventRecord event;
    BoardsRecord boards;
    ContractsRecord contracts;
  };
  ScoringScope scope;
  ScorePosition at;
  LastEntry last;
  std::vector<Records> records;
};

// ApplyScoreEntry, keeping in `undo` what it changed when it changed the records (a
// stored result, an arrow switch); an entry that changed nothing leaves `undo` alone.
ScoreEntryOutcome ApplyUndoableScoreEntry(Program& program, const ScoringScope& scope,
                                          const ScorePosition& at, const std::string& box_text,
                                          const ScoreEntryOptions& options, LastEntry& last,
                                          const WeightedRows& weighted_box,
                                          std::optional<EntryUndo>& undo);

// Puts the records and the repeat memory back as they were before the entry and saves
// the event, so the files are again byte for byte what they were. Returns the board's
// scores to show.
BoardScores UndoScoreEntry(EventStore& store, const EntryUndo& undo, LastEntry& last);

}  // namespace pontaro
