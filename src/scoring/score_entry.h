#pragma once

#include <optional>
#include <string>

#include "base/program.h"
#include "platform/settings_store.h"
#include "scoring/board_scoring.h"
#include "scoring/weighted_scores.h"

namespace pontaro {

// The six typing options, each stored as "0"/"1" under KVR / Scoring.
struct ScoreEntryOptions {
  bool auto_next_board = false;  // "Autoboard"
  bool prompt = false;           // "Prompt": ask before Auto Next Board moves
  bool omit_last_zero = false;   // "NoTrailZeros": a typed 42 means 420
  bool omit_vul_check = false;   // "OmitVulCheck": legal under any vulnerability will do
  bool ns_order = false;         // "NSOrder": the screen lists a board by NS team
  bool us_style = false;         // "USStyle": a trick count is tricks over book
};
ScoreEntryOptions ReadScoreEntryOptions(SettingsStore& settings);
void WriteScoreEntryOptions(SettingsStore& settings, const ScoreEntryOptions& options);

// Where an entry goes: a result line of one board of one section. `section` is the
// event number holding the results (the event itself, or one of its components).
struct ScorePosition {
  int section = 0;
  int board = 0;
  int line = 0;
};

// What the repeat command (R, ".", Enter on an empty line) uses again. Reset to a
// default LastEntry whenever a board is chosen: score "-1" means nothing to repeat.
struct LastEntry {
  std::string score = "-1";
  std::string contract;  // display form, e.g. "4 S xx"
  std::string declarer;
  std::string lead;
  std::string result;
  bool checked = false;  // went through the numeric checks (a number or a contract)
};

// One keystroke in the entry box, translated before it reaches the box.
struct ScoreKey {
  bool enter = false;  // run the entry (ApplyScoreEntry) with `text` as the box text
  std::string text;    // with enter: the box text to use
  char key = 0;        // without enter: the key to type into the box (may be upper-cased)
};
inline constexpr char kEnterKey = '\r';

// Number followed by "-" (negates, then Enter) or "+" (Enter); in an empty box "."
// is R, "*" N, "/" P, Enter on a line without a result (line_score 1) is R, and
// the one-key commands R N P D W S A act at once.
ScoreKey TranslateScoreKey(const std::string& box_text, char key, int line_score);

// What one Enter did; the screen acts on it in this order.
struct ScoreEntryOutcome {
  bool stored = false;    // a result went into both records and the event was saved
  int score = 1;          // the stored score
  bool repeated = false;  // stored by repeating the last entry (R, ".", Enter)
  // Set after the board was rescored (a stored entry, an accepted arrow switch).
  std::optional<BoardScores> board_scores;
  bool teams_swapped = false;                 // A answered Yes: redisplay the board
  std::optional<WeightedRows> weighted_rows;  // S: fill the Weighted Scores box
  int select_board = 0;  // N, P or Auto Next Board: choose this board (0: stay)
  std::string notice;    // Auto Next Board: "All boards in section X scored"
  // Refused (or nothing to show for S): beep, show it, clear the box and keep the row.
  std::string message;
  std::string reason;     // with "Illegal Score": why, e.g. "620 needs NS vulnerable"
  bool next_row = false;  // move to the next row (from the last back to the first)
};

// Enter in the entry box at `at` with `box_text`: commands, assigned percentages,
// numbers and compact contracts; checks, stores, rescores the board and saves the
// event; then the Auto Next Board step. Questions (A, the Auto Next Board prompt)
// go through program.dialogs. `weighted_box` is read by W.
ScoreEntryOutcome ApplyScoreEntry(Program& program, const ScoringScope& scope,
                                  const ScorePosition& at, const std::string& box_text,
                                  const ScoreEntryOptions& options, LastEntry& last,
                                  const WeightedRows& weighted_box = {});

// What an Enter did, in a line for the screen's status: "Stored 620 on line 6",
// "Repeated: 620", "Illegal Score: 620 needs NS vulnerable", a refusal's message.
// `line` is the line as the scorer counts them on the screen. Empty when the Enter
// stored, refused and switched nothing (a command that only moves about).
std::string ScoreEntryStatus(const ScoreEntryOutcome& outcome, int line);

// Rescores the board over the scope's sections, recounts ScoresEntered of the board in
// each of them and of every board of `section`.
BoardScores UpdateBoard(EventStore& store, const ScoringScope& scope, int section, int board);

// Results still missing on a board of a section (ResultsPerBoard - ScoresEntered as
// counted now); the missing-scores list shows it when not 0.
int MissingScores(const EventRecord& section, const BoardsRecord& results, int board);

// "Clear All Scores" after the scorer confirmed: every line of the board loses its
// result, contract and weighted score; the board is rescored and the event saved.
BoardScores ClearBoardScores(EventStore& store, const ScoringScope& scope, int section, int board);

}  // namespace pontaro
