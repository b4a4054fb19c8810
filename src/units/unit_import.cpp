/*
 * Imports a scoring-unit database into the current event. BMReadDatabase reads four tables over
 * one connection, closes it and checks every listed number against its FieldRange before writing
 * anything. It then rebuilds the movement from RoundData, one result line per board and pair from
 * ReceivedData, and player names from PlayerNumbers. ImportUnitDatabase creates a new event first
 * and runs the read under ErrorTrap, so a thrown failure and a refused file end with the same
 * message.
 */
#include "units/unit_import.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "base/dates.h"
#include "base/text.h"
#include "events/event_create.h"
#include "names/name_lookup.h"
#include "platform/error_trap.h"
#include "scoring/bridge_score.h"
#include "scoring/contract_codes.h"
#include "store/boards_record.h"
#include "units/unit_setup.h"

namespace pontaro {
namespace {

std::string WithoutBlanks(std::string text) {
  // Removes every space: "3 NT" becomes "3NT".
  std::erase(text, ' ');
  return text;
}

bool LeftUnplayed(const UnitRow& row) {
  const std::string contract = Trim(row.Text("Contract"));
  // A remark starting "NOT PLAYED" in any case, or contract "N P" or "L P", marks the board
  // unplayed, and the caller skips such rows entirely.
  return ToUpper(row.Text("Remarks")).starts_with("NOT PLAYED") || contract == "N P" ||
         contract == "L P";
}

// "60%-40%": NS 60 and EW 40 as 10000 + 6040. An arbitral "ARB" is 50% each, as when the
// same row is read live, so an imported database keeps the director's ruling. Other remarks
// leave no score (1).
int RemarkScore(const std::string& remarks) {
  if (ToUpper(remarks).starts_with("ARB")) return kScoreArbitral;
  // The third character must be '%': "55%-45%" gives digits "5545" and so 15545, while "55%" alone
  // gives 10055. Digits that do not parse give kScoreNotEntered.
  if (remarks.size() < 3 || remarks[2] != '%') return kScoreNotEntered;
  const std::string digits =
      remarks.substr(0, 2) + (remarks.size() > 4 ? remarks.substr(4, 2) : "");
  const std::optional<int> value = ToInt(digits);
  return value ? 10000 + *value : kScoreNotEntered;
}

// The result line of the board with these teams, appended when there is none yet.
int LineFor(EventRecord& event, BoardsRecord& boards, int board, int ns, int ew) {
  const int lines = event.ResultsPerBoard(board);
  for (int k = 1; k <= lines; ++k) {
    const ResultLine& line = boards.Result(board, k);
    if (line.NSTeam == ns && line.EWTeam == ew) return k;
  }
  // A full board returns 0 and the caller skips the row; otherwise the board's line count grows by
  // one.
  if (lines >= kMaxLinesPerBoard) return 0;
  event.ResultsPerBoard(board) = static_cast<int16_t>(lines + 1);
  return lines + 1;
}

// The values a number read from the unit database may take. Team, table and round numbers
// end up in bytes of the event (the movement, the round count); board numbers must be one
// of the event's boards, so that the board set and boards per round drawn from them fit too.
struct FieldRange {
  std::string_view field;
  int low;
  int high;
};
constexpr int kByteHigh = 255;
// Only the fields listed per table are checked, and all other fields are read without limits.
constexpr FieldRange kSectionRanges[] = {{"Tables", 0, kByteHigh}};
constexpr FieldRange kRoundDataRanges[] = {
    {"Table", 0, kByteHigh},  {"Round", 0, kByteHigh},     {"NSPair", 0, kByteHigh},
    {"EWPair", 0, kByteHigh}, {"LowBoard", 0, kMaxBoards}, {"HighBoard", 0, kMaxBoards}};
constexpr FieldRange kReceivedDataRanges[] = {{"Table", 0, kByteHigh},
                                              {"Round", 0, kByteHigh},
                                              {"Board", 0, kMaxBoards},
                                              {"PairNS", 0, kByteHigh},
                                              {"PairEW", 0, kByteHigh}};
constexpr FieldRange kPlayerNumbersRanges[] = {{"Table", 0, kByteHigh}};

// The first value outside its range, as "RoundData row 3: NSPair 258 is outside 0..255"
// (rows counted from 1 in the order read); empty when every value fits.
std::string OutOfRange(std::string_view table, const std::vector<UnitRow>& rows,
                       std::span<const FieldRange> ranges) {
  // Rows are checked in order, each row's fields in list order, and the first failure is reported.
  // A missing field throws from Long.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const FieldRange& range : ranges) {
      const std::int64_t value = rows[i].Long(range.field);
      if (value < range.low || value > range.high) {
        return std::string(table) + " row " + std::to_string(i + 1) + ": " +
               std::string(range.field) + " " + std::to_string(value) + " is outside " +
               std::to_string(range.low) + ".." + std::to_string(range.high);
      }
    }
  }
  return "";
}

}  // namespace

bool BMReadDatabase(Program& program, UnitDatabase& database, const std::filesystem::path& file) {
  EventStore& store = program.store;
  const int n = store.CurrentEvent();
  EventRecord& event = store.Events(n);
  BoardsRecord& boards = store.Boards(n);
  ContractsRecord& contracts = store.Contracts(n);

  UnitConnection connection(database, file);
  const std::vector<UnitRow> sections = connection->Query("SELECT * FROM Section ORDER BY ID");
  // More than one Section row is refused before the other tables are read.
  if (sections.size() > 1) {
    program.dialogs.Message("Only handles single section events");
    return false;
  }
  const std::vector<UnitRow> round_data = connection->Query("SELECT * FROM RoundData");
  const std::vector<UnitRow> received = connection->Query("SELECT * FROM ReceivedData ORDER BY ID");
  const std::vector<UnitRow> player_numbers = connection->Query("SELECT * FROM PlayerNumbers");
  // The connection closes as soon as the four tables are in memory, and everything after works on
  // these copies.
  connection->Close();
  // Checked before anything is written, so a refused file leaves no half-filled event.
  for (const std::string& refused :
       {OutOfRange("Section", sections, kSectionRanges),
        OutOfRange("RoundData", round_data, kRoundDataRanges),
        OutOfRange("ReceivedData", received, kReceivedDataRanges),
        OutOfRange("PlayerNumbers", player_numbers, kPlayerNumbersRanges)}) {
    if (!refused.empty()) {
      program.dialogs.Message(refused);
      return false;
    }
  }

  if (!sections.empty()) {
    // The section's Tables value seeds the team count, clamped to 0..kMaxTeams; the loops below
    // can only raise it.
    event.Teams = static_cast<int16_t>(std::clamp(sections[0].Int("Tables"), 0, kMaxTeams));
    // Description is optional; when present and not null it is stripped of control characters and
    // cut to 40 characters.
    if (sections[0].Has("Description") && !sections[0]["Description"].IsNull()) {
      event.EventName = WithoutControlCharacters(sections[0].Text("Description")).substr(0, 40);
    }
  }

  event.EventDate = FormatDate(program.clock.Now());
  event.EventKind = kKindImported;
  // Every result line starts as not entered, so lines that no row fills carry no score.
  for (int board = 1; board <= kMaxBoards; ++board) {
    for (int k = 1; k <= kMaxLinesPerBoard; ++k) boards.Result(board, k).Score = kScoreNotEntered;
  }
  int tables = event.Teams;
  int rounds = 0;
  int per_round = 0;
  for (const UnitRow& row : round_data) {
    const int table = row.Int("Table");
    const int round = row.Int("Round");
    // Boards per round comes from the first RoundData row alone, even a row skipped below:
    // LowBoard 9 and HighBoard 12 give 4.
    if (per_round == 0) per_round = std::max(0, row.Int("HighBoard") - row.Int("LowBoard") + 1);
    // Rows outside the table and round limits are passed over and do not widen the counts.
    if (table < 1 || table > kMaxTeams || round < 1 || round > kMaxRounds) continue;
    event.Movement(table, round, 1) = static_cast<uint8_t>(row.Int("NSPair"));
    event.Movement(table, round, 2) = static_cast<uint8_t>(row.Int("EWPair"));
    // The third slot is the board set: HighBoard 12 with 4 per round gives set 3, and 0 when
    // per_round is 0.
    event.Movement(table, round, 3) =
        static_cast<uint8_t>(per_round > 0 ? row.Int("HighBoard") / per_round : 0);
    tables = std::max(tables, table);
    rounds = std::max(rounds, round);
  }

  int high_board = 0;
  for (const UnitRow& row : received) {
    const int board = row.Int("Board");
    const int ns = row.Int("PairNS");
    const int ew = row.Int("PairEW");
    // Erased, unplayed and pairless rows are dropped before any line is taken.
    if (row.Bool("Erased") || LeftUnplayed(row) || ns <= 0 || ew <= 0) continue;
    if (board < 1 || board > kMaxBoards || ns > kMaxTeams || ew > kMaxTeams) continue;
    const int k = LineFor(event, boards, board, ns, ew);
    if (k == 0) continue;
    ResultLine& line = boards.Result(board, k);
    ContractLine& contract = contracts.Contract(board, k);
    line.NSTeam = static_cast<int16_t>(ns);
    line.EWTeam = static_cast<int16_t>(ew);
    const std::string played = Trim(row.Text("Contract"));
    const std::string declarer = Trim(row.Text("NS/EW"));
    if (!played.empty()) {
      line.Score = CalculateScore(board, played, declarer, Trim(row.Text("Result"))).score;
      contract.ContractCode = EncodeContract(WithoutBlanks(played));
      const std::string lead = Trim(row.Text("LeadCard"));
      if (!lead.empty()) contract.LeadCode = EncodeLead(lead);
      contract.ResultCode = EncodeResult(Trim(row.Text("Result")));
      // Declarer keeps only the first character of NS/EW, or 0 when that is empty.
      contract.Declarer = declarer.empty() ? 0 : declarer[0];
    } else {
      // With no contract the codes are cleared and the score comes from the remark.
      contract.ContractCode = 0;
      contract.LeadCode = 0;
      contract.ResultCode = 0;
      contract.Declarer = 0;
      line.Score = static_cast<int16_t>(RemarkScore(Trim(row.Text("Remarks"))));
    }
    high_board = std::max(high_board, board);
    // Tables and rounds also grow from result rows, which covers tables or rounds that RoundData
    // did not list.
    tables = std::max(tables, row.Int("Table"));
    rounds = std::max(rounds, row.Int("Round"));
  }

  // Counts are capped to the event's limits. HighBoard is the highest board with a result, so an
  // import with no results gets 0.
  event.Teams = static_cast<int16_t>(std::min(tables, kMaxTeams));
  event.Rounds = static_cast<uint8_t>(std::min(rounds, kMaxRounds));
  event.BoardsPerRound = static_cast<uint8_t>(per_round);
  event.LowBoard = 1;
  event.HighBoard = static_cast<int16_t>(high_board);
  event.Sessions = 1;
  event.Session = 1;
  event.SectionName = "";
  event.ScoringMethod = 0;

  NameLookup lookup(program);
  for (const UnitRow& row : player_numbers) {
    const std::string number = Trim(row.Text("Number"));
    const int table = row.Int("Table");
    const std::string direction = Trim(row.Text("Direction"));
    if (number.empty() || direction.empty() || table < 1 || table > kMaxTeams) continue;
    // N and S take the NS pair seated at that table in round 1, and E and W take the EW pair.
    // seat+1 picks the name slot: N 1, S 2, E 3, W 4.
    const std::size_t seat = std::string("NSEW").find(direction[0]);
    if (seat == std::string::npos) continue;
    const int team = event.Movement(table, 1, seat < 2 ? 1 : 2);
    if (team < 1 || team > kMaxTeams) continue;
    const std::string name = lookup.DecodeName(number, lookup.Options().proper_case, false).name;
    event.PlayerNames(team, static_cast<int>(seat) + 1) =
        WithoutControlCharacters(name).substr(0, 31);
  }
  // The backup is written only after a complete read, since a refused file returns earlier.
  store.BackupEvent(n);
  return true;
}

std::optional<int> ImportUnitDatabase(Program& program, UnitDatabase& database,
                                      const std::filesystem::path& file) {
  const std::optional<int> n = CreateEvent(program);
  if (!n) {
    program.dialogs.Message("Unable to create new Event for BCS Database?");
    return std::nullopt;
  }
  // imported stays false both when BMReadDatabase refuses the file and when it throws. The new
  // event stays created either way.
  bool imported = false;
  ErrorTrap(program.dialogs, {"BMReadDatabase", OwnerKind::Form, "frmBridgeUnit"},
            [&] { imported = BMReadDatabase(program, database, file); });
  if (!imported) {
    program.dialogs.Message("BCS Database File Import failed");
    return std::nullopt;
  }
  program.dialogs.Message("BCS Database File " + file.string() + " has been imported into Event " +
                          std::to_string(*n));
  return n;
}

}  // namespace pontaro
