/*
 * Applies what the scoring units send to the event store. A received result is matched to a result
 * line by section, board and NS/EW team pair, scored as erased, arbitral, percentage or
 * calculated, logged, and counted into the results list the receiving screen shows. Unmatched rows
 * are put to the scorer one at a time. A player-number row is turned into a team and a name slot,
 * written to the event that keeps that team's names, and copied into the board line-ups. Sections
 * are always the current event's receiving components for the session, numbered from 1.
 */
#include "units/unit_process.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "base/text.h"
#include "names/lineups.h"
#include "scoring/bridge_score.h"
#include "scoring/contract_codes.h"
#include "scoring/weighted_scores.h"
#include "setup/links.h"
#include "store/boards_record.h"
#include "store/component_list.h"

namespace pontaro {
namespace {

bool StartsWith(const std::string& text, std::string_view prefix) {
  // A text shorter than the prefix compares unequal, so no range check is needed.
  return text.compare(0, prefix.size(), prefix) == 0;
}

// A board the table will not play: its line is final without a score.
bool NotPlayed(const ReceivedRow& row) {
  // The contract "N P" is compared after trimming, so padded values also count.
  return StartsWith(row.remarks, "NOT PLAYED") || Trim(row.contract) == "N P";
}

// Remarks and contracts that leave the stored result as it was ("L P": played later).
bool LeavesResultAlone(const ReceivedRow& row) {
  return NotPlayed(row) || Trim(row.contract) == "L P";
}

// "60%-40%": NS 60, EW 40 → 10000 + 6000 + 40.
std::optional<int> PercentageScore(const std::string& remarks) {
  // Only the tens digits may vary: characters 1 to 3 must read "0%-" and 5 to 6 "0%". So "65%-35%"
  // is rejected, and anything after the seventh character is ignored.
  if (remarks.size() < 7 || remarks.substr(1, 3) != "0%-" || remarks.substr(5, 2) != "0%") {
    return std::nullopt;
  }
  if (!std::isdigit(static_cast<unsigned char>(remarks[0])) ||
      !std::isdigit(static_cast<unsigned char>(remarks[4]))) {
    return std::nullopt;
  }
  return 10000 + 1000 * (remarks[0] - '0') + 10 * (remarks[4] - '0');
}

// Used whenever a score is stored without a real contract, so no stale contract codes stay on the
// line.
void ClearCodes(ContractLine& contract) {
  contract.ContractCode = 0;
  contract.Declarer = 0;
  contract.LeadCode = 0;
  contract.ResultCode = 0;
}

std::string Pad(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string RightAlign(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Sets are numbered from 1: with LowBoard 1 and BoardsPerRound 3, set 3 starts at board 7.
int FirstBoardOfSet(const EventRecord& section, int set) {
  return section.LowBoard + (set - 1) * section.BoardsPerRound;
}

std::string SectionNameOf(EventStore& store, const std::vector<int>& sections, int section) {
  // The section is 1-based. Out of range it gives an empty name, so the not-matched text can still
  // be built.
  if (section < 1 || section > static_cast<int>(sections.size())) return "";
  return store.Events(sections[section - 1]).SectionName;
}

std::string LogLine(const std::string& section_name, const ReceivedRow& row) {
  return Trim(section_name) + " Table " + std::to_string(row.table) + ", " +
         std::to_string(row.ns_team) + "-" + std::to_string(row.ew_team) + ", " + " Round " +
         std::to_string(row.round) + ", " + " Board " + std::to_string(row.board) + ", " +
         row.contract + row.result + " by " + Pad(row.declarer.substr(0, 2), 2) + Trim(row.remarks);
}

std::string NotMatchedText(const std::string& section_name, const ReceivedRow& row) {
  return "Error: Section " + section_name + " Table " + std::to_string(row.table) + ", " + "NS" +
         std::to_string(row.ns_team) + "-" + "EW" + std::to_string(row.ew_team) + ", " + " Round " +
         std::to_string(row.round) + ", " + " Board " + std::to_string(row.board) + ", " +
         row.contract + row.result + " by " + row.declarer + "Remarks = " + row.remarks;
}

// Calls visit(table, round, board, line) for every stored result the movement expects
// of section event x.
template <class Visit>
void ForEachExpected(EventStore& store, int x, int only_round, const Visit& visit) {
  const EventRecord& section = store.Events(x);
  const BoardsRecord& boards = store.Boards(x);
  // Rounds are capped at kMaxRounds, and every table up to kMaxTeams is scanned. A table with no
  // set or with no pairs is skipped, as is any board outside 1 to kMaxBoards.
  for (int round = 1; round <= section.Rounds && round <= kMaxRounds; ++round) {
    if (only_round != 0 && round != only_round) continue;
    for (int table = 1; table <= kMaxTeams; ++table) {
      const int ns = section.Movement(table, round, 1);
      const int ew = section.Movement(table, round, 2);
      const int set = section.Movement(table, round, 3);
      if (set == 0 || (ns == 0 && ew == 0)) continue;
      const int first = FirstBoardOfSet(section, set);
      for (int board = first; board < first + section.BoardsPerRound; ++board) {
        if (board < 1 || board > kMaxBoards) continue;
        const int lines = std::min<int>(section.ResultsPerBoard(board), kMaxLinesPerBoard);
        for (int line = 1; line <= lines; ++line) {
          const ResultLine& result = boards.Result(board, line);
          // Every line whose pair equals the movement's pair for this table and round is visited,
          // not just the first.
          if (result.NSTeam == ns && result.EWTeam == ew) visit(table, round, board, line);
        }
      }
    }
  }
}

}  // namespace

std::vector<int> ReceivingSections(EventStore& store, int session) {
  const int current = store.CurrentEvent();
  // With no current event there are no sections, and so nothing is received.
  if (current == 0) return {};
  return SessionComponents(store, current, session);
}

ReceivedScores SessionReceivedScores(EventStore& store, const ReceiveState& state) {
  ReceivedScores counts = CountReceivedScores(store, ReceivingSections(store, state.session));
  for (const auto& [x, board, line] : state.not_played) {
    // A line reported not played that is still unscored counts as received.
    if (store.Boards(x).Result(board, line).Score == kScoreNotEntered) ++counts.received;
  }
  return counts;
}

ProcessOutcome ApplyReceivedResults(Program& program, const std::vector<ReceivedRow>& rows,
                                    ReceiveState& state, const UnitLogWriter& log) {
  ProcessOutcome outcome;
  EventStore& store = program.store;
  const std::vector<int> sections = ReceivingSections(store, state.session);
  // Records the completion of every list row before the batch; the end of this function compares
  // against it to set colour_changed.
  const auto complete_before = [&] {
    std::vector<bool> complete;
    for (const ResultsListRow& row : state.results_list) complete.push_back(row.Complete());
    return complete;
  }();

  for (const ReceivedRow& row : rows) {
    bool matched = false;
    // A row out of range on section or board falls straight through to the not-matched handling.
    const bool in_range = row.section >= 1 && row.section <= static_cast<int>(sections.size()) &&
                          row.board >= 1 && row.board <= kMaxBoards;
    if (in_range) {
      const int x = sections[row.section - 1];
      EventRecord& event = store.Events(x);
      BoardsRecord& boards = store.Boards(x);
      ContractsRecord& contracts = store.Contracts(x);
      const int lines = std::min<int>(event.ResultsPerBoard(row.board), kMaxLinesPerBoard);
      int line = 0;
      // Takes the first line with this NS/EW pair; any later line with the same pair is never
      // matched here.
      for (int k = 1; k <= lines; ++k) {
        const ResultLine& result = boards.Result(row.board, k);
        if (result.NSTeam == row.ns_team && result.EWTeam == row.ew_team) {
          line = k;
          break;
        }
      }
      if (line > 0) {
        if (row.ns_team >= 1 && row.ns_team <= kMaxTeams) state.opponent[row.ns_team] = row.ew_team;
        ResultLine& result = boards.Result(row.board, line);
        ContractLine& contract = contracts.Contract(row.board, line);
        // The score before this row lets BMUpdateResultsScreen tell a new result from a replaced
        // one.
        const int previous = result.Score;
        matched = true;
        bool changed = false;
        // Not played is recorded while the score is left as it was. A later row that changes the
        // line removes it again.
        if (NotPlayed(row)) state.not_played.insert({x, row.board, line});
        if (!LeavesResultAlone(row)) {
          changed = true;
          // Checked in order: erased, remarks starting "ARB", a percentage remark, and only then a
          // calculated contract score.
          if (row.erased) {
            result.Score = kScoreNotEntered;
            ClearCodes(contract);
          } else if (StartsWith(row.remarks, "ARB")) {
            result.Score = kScoreArbitral;
            ClearCodes(contract);
          } else if (const auto percent = PercentageScore(row.remarks)) {
            result.Score = static_cast<int16_t>(*percent);
            ClearCodes(contract);
          } else {
            const ScoreOutcome score =
                CalculateScore(row.board, row.contract, row.declarer, row.result);
            // A contract that cannot be scored turns the row into an unmatched one and leaves the
            // line untouched.
            if (score.score == kScoreNotEntered) {
              matched = false;
              changed = false;
            } else {
              result.Score = score.score;
              contract.ContractCode = EncodeContract(row.contract);
              // The declarer is stored as the first character's code, or 0 when the field is
              // empty.
              contract.Declarer = row.declarer.empty() ? 0 : row.declarer[0];
              contract.LeadCode = EncodeLead(row.lead);
              // A passed-out board stores result code 0 whatever the unit sent.
              contract.ResultCode = Trim(row.contract) == "PASS" ? 0 : EncodeResult(row.result);
            }
          }
        }
        if (changed) {
          // A received result replaces any weighted score the line had, and a not
          // played report before it.
          SplitScoreDelete(event, row.board, line);
          state.not_played.erase({x, row.board, line});
          // changed_events lists each event once, in the order it first changed.
          if (std::find(outcome.changed_events.begin(), outcome.changed_events.end(), x) ==
              outcome.changed_events.end()) {
            outcome.changed_events.push_back(x);
          }
        }
        if (matched) {
          // Every matched row updates the screen counts, including rows that leave the result
          // alone; those make BMUpdateResultsScreen change nothing.
          BMUpdateResultsScreen(state, store, row, previous != kScoreNotEntered);
          if (changed) ++outcome.stored;
          if (log) log(LogLine(event.SectionName, row));
        }
      }
    }
    if (!matched) {
      ++outcome.not_matched;
      const std::string text = NotMatchedText(SectionNameOf(store, sections, row.section), row);
      // "Read All Results" offers the row again: the list keeps it once.
      if (std::find(state.not_matched.begin(), state.not_matched.end(), text) ==
          state.not_matched.end()) {
        state.not_matched.push_back(text);
      }
      const Answer answer = program.dialogs.AskOkCancel(text);
      // An unmatched id goes into both lists, so it is marked processed whether or not the save
      // succeeds. On Cancel the loop stops, and the remaining rows appear in neither list, so they
      // are read again later.
      outcome.handled_ids.push_back(row.id);
      outcome.not_matched_ids.push_back(row.id);
      if (answer == Answer::Cancel) {
        outcome.cancelled = true;
        break;
      }
      continue;
    }
    // Matched ids go only into handled_ids, which are marked only after a successful save.
    outcome.handled_ids.push_back(row.id);
  }

  for (std::size_t i = 0; i < state.results_list.size() && i < complete_before.size(); ++i) {
    // colour_changed is set when any list row became complete or stopped being complete.
    if (state.results_list[i].Complete() != complete_before[i]) state.colour_changed = true;
  }
  return outcome;
}

void BMProcessResults(Program& program, const std::vector<ReceivedRow>& rows, ReceiveState& state,
                      const UnitLogWriter& log, ProcessOutcome& outcome) {
  outcome = ApplyReceivedResults(program, rows, state, log);
  // Each changed event is backed up once, after all rows are applied.
  for (const int x : outcome.changed_events) program.store.BackupEvent(x);
}

std::vector<ResultsListRow> BuildResultsList(EventStore& store, int session) {
  std::vector<ResultsListRow> list;
  const std::vector<int> sections = ReceivingSections(store, session);
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const EventRecord& section = store.Events(sections[s]);
    const std::size_t first_row = list.size();
    // One list row per round, in section order then round order. BMUpdateResultsScreen finds a row
    // by adding up the Rounds of the earlier sections.
    for (int round = 1; round <= section.Rounds && round <= kMaxRounds; ++round) {
      ResultsListRow row;
      row.section = static_cast<int>(s) + 1;
      row.round = round;
      list.push_back(row);
    }
    const BoardsRecord& boards = store.Boards(sections[s]);
    ForEachExpected(store, sections[s], 0, [&](int table, int round, int board, int line) {
      ResultsListRow& row = list[first_row + round - 1];
      ++row.expected;
      if (boards.Result(board, line).Score != kScoreNotEntered) {
        ++row.received;
        // per_table grows to the highest table number that has a result, padded with zeros.
        if (static_cast<int>(row.per_table.size()) < table) row.per_table.resize(table, 0);
        ++row.per_table[table - 1];
      }
    });
  }
  return list;
}

void BMUpdateResultsScreen(ReceiveState& state, EventStore& store, const ReceivedRow& row,
                           bool was_scored) {
  const std::vector<int> sections = ReceivingSections(store, state.session);
  if (row.section < 1 || row.section > static_cast<int>(sections.size())) return;
  std::size_t index = 0;
  // For example, with sections of 7 and 5 rounds, section 2 round 3 gives index 7 + 2 = 9.
  for (int s = 1; s < row.section; ++s) index += store.Events(sections[s - 1]).Rounds;
  index += row.round - 1;
  if (row.round < 1 || index >= state.results_list.size() || row.table < 1) return;
  ResultsListRow& entry = state.results_list[index];
  if (static_cast<int>(entry.per_table.size()) < row.table) entry.per_table.resize(row.table, 0);
  int& table_count = entry.per_table[row.table - 1];
  // Erasing a scored line lowers both counts, never below 0, and flags the colour if the row was
  // complete. A new result raises them and flags the colour once the row completes. Replacing an
  // existing score changes nothing.
  if (row.erased && was_scored) {
    if (entry.received == entry.expected) state.colour_changed = true;
    entry.received = std::max(0, entry.received - 1);
    table_count = std::max(0, table_count - 1);
  } else if (!row.erased && !LeavesResultAlone(row) && !was_scored) {
    ++entry.received;
    ++table_count;
    if (entry.received == entry.expected) state.colour_changed = true;
  }
}

std::vector<StatusRow> BMShowScores(EventStore& store, int session, int round, bool missing_only) {
  std::vector<StatusRow> rows;
  for (const int x : ReceivingSections(store, session)) {
    const std::string name = store.Events(x).SectionName;
    const BoardsRecord& boards = store.Boards(x);
    // Round 0 lists every round. The label is the section name followed by the table number
    // right-aligned in three characters.
    ForEachExpected(store, x, round, [&](int table, int r, int board, int line) {
      const ResultLine& result = boards.Result(board, line);
      if (missing_only && result.Score != kScoreNotEntered) return;
      rows.push_back(
          {name + RightAlign(std::to_string(table), 3), r, result.NSTeam, result.EWTeam, board});
    });
  }
  return rows;
}

namespace {

// The squad slot a player keyed in round 1 of session 1 takes: N, S, E, W from base.
int SeatSlot(char direction, int base) {
  // Any direction other than N, S or E takes the West slot.
  switch (direction) {
    case 'N':
      return base;
    case 'S':
      return base + 1;
    case 'E':
      return base + 2;
    default:
      return base + 3;
  }
}

// Later on, the player's own slot when the name is already in the team, else the first
// empty one from first_free; 0 when the team is full.
int NamedSlot(const EventRecord& names, int team, const std::string& name, int first_free) {
  const std::string wanted = Trim(name);
  // All slots are searched for the name first, so a player keyed in again keeps the same slot.
  // Otherwise, with first_free 5 and slots 1 to 4 filled, the result is slot 5.
  for (int slot = 1; slot <= kMaxPlayers; ++slot) {
    if (Trim(names.PlayerNames(team, slot)) == wanted) return slot;
  }
  for (int slot = first_free; slot <= kMaxPlayers; ++slot) {
    if (Trim(names.PlayerNames(team, slot)).empty()) return slot;
  }
  return 0;
}

// Where the names of team `team` of section event `section` are kept: the section event
// and the team's number there.
struct NamesPlace {
  int event = 0;
  int team = 0;
};

// Goes from the team's place in its session to the team of the whole event (through the
// links in a later session), and from there to the section holding its names. A team
// of eight keeps them in the first section of session 1; an unlinked team in its own.
NamesPlace NamesPlaceOf(EventStore& store, const TeamLinks& links,
                        const std::vector<int>& first_session, int section, int team) {
  const EventRecord& control = store.Events(store.CurrentEvent());
  const int position = links.TeamIndex(team, section);
  // In a multi-session event the team's position goes through the link for its section's session;
  // otherwise the position is already the event team.
  const int event_team = control.EventKind == kKindMultiSession
                             ? links.TeamLink(store.Events(section).Session, position)
                             : position;
  // An event team of 0 leaves the names in the team's own section under its own number.
  if (event_team == 0) return {section, team};
  if (control.TeamOf8 != 0 && !first_session.empty()) return {first_session.front(), event_team};
  return {links.TeamSection(event_team), links.TeamInSection(event_team)};
}

}  // namespace

bool BMProcessPlayerNumbers(Program& program, int session, const std::vector<PlayerNumberRow>& rows,
                            const PlayerNumberOptions& options, const UnitLogWriter& log) {
  EventStore& store = program.store;
  if (log) log("Process " + std::to_string(rows.size()) + " Player Numbers");
  const std::vector<int> sections = ReceivingSections(store, session);
  const int current = store.CurrentEvent();
  // Team-of-eight handling needs both the event option and at least two receiving sections.
  const bool team_of_8 = store.Events(current).TeamOf8 != 0 && sections.size() >= 2;
  const std::vector<int> first_session = SessionComponents(store, current, 1);
  const TeamLinks links = SetLinks(store, current);
  bool go_on = true;
  for (const PlayerNumberRow& row : rows) {
    if (row.section < 1 || row.section > static_cast<int>(sections.size())) continue;
    if (row.table < 1 || row.table > kMaxTeams || row.direction.empty()) continue;
    const char direction = row.direction[0];
    const bool ns_side = direction == 'N' || direction == 'S';
    // Round 0 is treated as round 1, and rounds beyond kMaxRounds are capped.
    const int round = row.round == 0 ? 1 : std::min(row.round, kMaxRounds);
    const int x = sections[row.section - 1];
    const EventRecord& section = store.Events(x);
    int team = 0;
    // With home table entry, a round-0 row takes its table number as the team. Otherwise the
    // movement gives the table's NS or EW team for that round.
    if (options.home_table_entry && row.round == 0) {
      team = row.table;
    } else {
      team = section.Movement(row.table, round, ns_side ? 1 : 2);
    }
    if (team < 1 || team > kMaxTeams) continue;
    // Scored across two sections, the East-West pair here is the other half of the
    // partner section's team of that number.
    const int partner = PartnerSection(store, sections, row.section);
    // NS players are named from their own section and EW players from the partner section.
    const NamesPlace place = NamesPlaceOf(store, links, first_session, ns_side ? x : partner, team);
    // A team of eight seats its second section's players from slot 5, and its
    // reserves from slot 9.
    const int base = team_of_8 && row.section % 2 == 0 ? 5 : 1;
    const int first_free = team_of_8 ? 9 : 5;
    EventRecord& names = store.Events(place.event);
    // Seats decide the slot only in round 1 of a first session; later the name decides it.
    const bool first_round = round == 1 && section.Session <= 1;
    const int slot = first_round ? SeatSlot(direction, base)
                                 : NamedSlot(names, place.team, row.name, first_free);
    // When the team is full, OK skips the row and Cancel stops the batch, making the function
    // return false.
    if (slot == 0) {
      const Answer answer = program.dialogs.AskOkCancel(
          Pad(row.name.substr(0, 31), 31) + "cannot be registered." + std::to_string(kMaxPlayers) +
          " players already registered for team " + std::to_string(place.team) + " in " +
          "Section " + section.SectionName);
      if (answer == Answer::Cancel) {
        go_on = false;
        break;
      }
      continue;
    }
    // Names are cut to 31 characters everywhere they are stored.
    names.PlayerNames(place.team, slot) = row.name.substr(0, 31);
    if (team_of_8 && first_session.size() >= 2) {
      store.Events(first_session[1]).PlayerNames(place.team, slot) = row.name.substr(0, 31);
    }
    // For a team of eight, the other section of the pair is passed: sections[1] for section 1 and
    // sections[0] otherwise, with 0 when there is no team of eight.
    SetBoardPlayer(store, x, partner,
                   team_of_8 ? (row.section == 1 ? sections[1] : sections[0]) : 0, team, round,
                   direction, slot);
    if (ns_side) {
      CopyNSLineUp(store, x, team, round);
    } else {
      CopyEWLineUp(store, x, team, round);
    }
  }
  // Names may live in session 1 while a later session is played.
  std::set<int> changed(sections.begin(), sections.end());
  changed.insert(first_session.begin(), first_session.end());
  // Every receiving section and every first-session section is backed up once, whether or not a
  // row touched it.
  for (const int x : changed) store.BackupEvent(x);
  return go_on;
}

}  // namespace pontaro
