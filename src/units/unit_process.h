#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/program.h"
#include "scoring/received_scores.h"
#include "store/event_record.h"

namespace pontaro {

// One ReceivedData row as the units sent it. Remarks are upper-cased when read.
struct ReceivedRow {
  long long id = 0;
  int section = 0;
  int table = 0;
  int round = 0;
  int board = 0;
  int ns_team = 0;
  int ew_team = 0;
  std::string declarer;  // the "NS/EW" field: "N", "E", "S", "W"
  std::string contract;  // "4 S", "3 NT x", "PASS" ...
  std::string result;    // "=", "+1", "-2" ...
  std::string lead;
  std::string remarks;
  bool erased = false;
};

// One taken PlayerNumbers row: number "0" when only the name identifies the player.
struct PlayerNumberRow {
  int section = 0;
  int table = 0;
  std::string direction;  // "N", "S", "E", "W"
  std::string number;
  std::string name;
  int round = 0;
};

// The results list: one row per section and round of the current event.
struct ResultsListRow {
  int section = 0;  // position in the current event's component list
  int round = 0;
  int expected = 0;
  int received = 0;
  std::vector<int> per_table;  // [table - 1]
  bool Complete() const { return expected > 0 && received == expected; }
};

// What the receiving side keeps between batches.
struct ReceiveState {
  int session = 0;  // the session being received; only a multi-session event needs one
  // The EW team of the last received result that matched each NS team ([team]).
  std::array<int, kMaxTeams + 1> opponent{};
  std::vector<ResultsListRow> results_list;
  bool colour_changed = false;
  // The results shown to the scorer as matching no line, each once: they cannot be
  // stored, so the anomalies list keeps them in view.
  std::vector<std::string> not_matched;
  // Result lines ({section event, board, line}) the units last reported not played:
  // final, though they hold no score.
  std::set<std::tuple<int, int, int>> not_played;
};

// What became of a batch.
struct ProcessOutcome {
  int stored = 0;       // results written into the event
  int not_matched = 0;  // shown to the scorer
  bool cancelled = false;
  // Rows dealt with (stored, left as they were, or shown and passed over): the rows
  // to mark processed once the event is saved. Rows after a Cancel are not in it.
  std::vector<long long> handled_ids;
  // The rows shown as matching no line (OK or Cancel): marked even when the save fails,
  // as the scorer has seen them and they cannot be stored.
  std::vector<long long> not_matched_ids;
  std::vector<int> changed_events;  // section events written to, to be saved
};

using UnitLogWriter = std::function<void(const std::string&)>;

// The section events the units play in this session, in component order (unit section 1
// first): for a multi-session event those of the session, for a multi-section event its
// components, else the current event alone.
std::vector<int> ReceivingSections(EventStore& store, int session);

// The results of the session being received: a line counts as received once scored or
// reported not played.
ReceivedScores SessionReceivedScores(EventStore& store, const ReceiveState& state);

// Stores the rows into the in-memory section events (nothing is saved here); a row
// matching no result line, or giving no valid score, is shown with OK/Cancel.
ProcessOutcome ApplyReceivedResults(Program& program, const std::vector<ReceivedRow>& rows,
                                    ReceiveState& state, const UnitLogWriter& log);

// ApplyReceivedResults, then one save of every changed section event. The outcome is
// filled before the save, so a save that throws still leaves what was shown.
void BMProcessResults(Program& program, const std::vector<ReceivedRow>& rows, ReceiveState& state,
                      const UnitLogWriter& log, ProcessOutcome& outcome);

// Rebuilds the results list of the session from the stored results.
std::vector<ResultsListRow> BuildResultsList(EventStore& store, int session);

// The results-list change for one entry: for an erased entry over a scored position
// one less, for a played or adjusted entry over an unscored position one more.
void BMUpdateResultsScreen(ReceiveState& state, EventStore& store, const ReceivedRow& row,
                           bool was_scored);

// The session's status list: "Missing Scores" (missing_only) or "Round Data"; round 0 =
// all.
struct StatusRow {
  std::string table;  // section name and table number right-aligned in 3
  int round = 0;
  int ns_team = 0;
  int ew_team = 0;
  int board = 0;
};
std::vector<StatusRow> BMShowScores(EventStore& store, int session, int round, bool missing_only);

// Applies the session's player numbers to names and line-ups, then saves its section
// events.
// False when the scorer cancelled the batch.
struct PlayerNumberOptions {
  bool home_table_entry = false;
};
bool BMProcessPlayerNumbers(Program& program, int session, const std::vector<PlayerNumberRow>& rows,
                            const PlayerNumberOptions& options, const UnitLogWriter& log);

}  // namespace pontaro
