/*
 * Fills the units' database table by table from the event store, the members file and the stored
 * settings. BMAddNewRecords runs the steps in order, each through UnitTableWork. Clients comes
 * first because its lowest ID becomes ComputerID in the Tables rows; then come Section, RoundData,
 * Tables, PlayerNumbers, PlayerNames, Settings and HandRecord. An update runs only Clients,
 * RoundData and Tables. Each step opens its own UnitConnection on state.database_path, and the
 * Section column always holds the 1-based position in UnitSectionEvents' list, not the event
 * number.
 */
#include "units/unit_tables_fill.h"

#include <algorithm>
#include <string>

#include "base/text.h"
#include "members/member_file.h"
#include "names/name_lookup.h"
#include "units/unit_hand_records.h"
#include "units/unit_log.h"
#include "units/unit_settings.h"

namespace pontaro {
namespace {

// Pads with spaces but never shortens: "Pairs" at width 30 becomes 30 characters, while a
// 40-character text is returned unchanged.
std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

// Empty text gives false. Only ASCII digits count, so "12 3" and "-5" are rejected.
bool IsAllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](unsigned char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string BMSetClientsTable(UnitContext& context, bool update) {
  UnitConnection db(context.database, context.state.database_path);
  // A new database gets one row naming this computer, or "localhost" when the shell gives no name.
  // An update inserts nothing and relies on the rows already present.
  if (!update) {
    std::string computer = context.program.shell.ComputerName();
    if (computer.empty()) computer = "localhost";
    db->Execute("INSERT INTO Clients (Computer) VALUES (?)", {computer});
  }
  const auto rows = db->Query("SELECT ID FROM Clients ORDER BY ID LIMIT 1");
  if (rows.empty()) return "Error - No Client Id set in Clients Table?";
  // The lowest ID is used, whether or not this run inserted it.
  context.state.client_id = static_cast<long>(rows.front().Long("ID"));
  return "";
}

void BMSetSectionTable(UnitContext& context) {
  Program& program = context.program;
  const std::vector<int> sections = UnitSectionEvents(program, context.state.session);
  const bool own_names = BMValidLetters(program, sections);
  const bool home_table = StoredUnitOption(program, "HomeTableEntry") != "0";
  const EventRecord& current = UnitEvent(program);
  UnitConnection db(context.database, context.state.database_path);
  db->Execute("DELETE FROM Section");
  for (std::size_t k = 0; k < sections.size(); ++k) {
    const int i = static_cast<int>(k + 1);
    const EventRecord& section = program.store.Events(sections[k]);
    // With valid letters the section's own trimmed name is used; otherwise the letter is taken by
    // position: A, B, and so on. Up to 72 sections, the limit CreateUnitDatabase checks, at()
    // stays inside the 78 letters.
    const std::string letter = own_names ? Trim(section.SectionName) : SectionLetters().at(k);
    // Built only from the current event's fields, so every section row carries the same text. The
    // joined " " and " Session" put two spaces before "Session".
    const std::string description = Trim(current.EventName) + " " + current.EventDate + " " +
                                    " Session " + std::to_string(current.Session) + " Section " +
                                    Padded(current.SectionName, 30);
    int ew_move = 0;
    // Movement's third index 1 is the NS pair and 2 is the EW pair, as the RoundData insert shows.
    // At table 1 round 1, NS 1 and EW 6 give -5, and NS 5 and EW 5 give 0. Without home-table
    // entry the value is 0.
    if (home_table) ew_move = section.Movement(1, 1, 1) - section.Movement(1, 1, 2);
    db->Execute(
        "INSERT INTO Section (ID, Letter, Tables, Description, MissingPair, EWMoveBeforePlay, "
        "Session, ScoringType, Winners) VALUES (?, ?, ?, ?, 0, ?, ?, 2, 2)",
        {i, letter, static_cast<int>(section.Teams), description, ew_move,
         static_cast<int>(current.Session)});
  }
}

void BMSetRoundDataTable(UnitContext& context) {
  Program& program = context.program;
  const std::vector<int> sections = UnitSectionEvents(program, context.state.session);
  UnitConnection db(context.database, context.state.database_path);
  db->Begin();
  db->Execute("DELETE FROM RoundData");
  for (std::size_t k = 0; k < sections.size(); ++k) {
    const EventRecord& section = program.store.Events(sections[k]);
    for (int table = 1; table <= section.Teams; ++table) {
      for (int round = 1; round <= section.Rounds; ++round) {
        const int set = section.Movement(table, round, 3);
        int low = 0;
        int high = 0;
        // Set 0 leaves boards 0..0. Otherwise, with LowBoard 1, set 3 and 2 boards per round, low
        // = 1 + 2*2 = 5 and high = 6.
        if (set != 0) {
          low = section.LowBoard + (set - 1) * section.BoardsPerRound;
          high = low + section.BoardsPerRound - 1;
        }
        db->Execute(
            "INSERT INTO RoundData (Section, [Table], Round, NSPair, EWPair, LowBoard, "
            "HighBoard, CustomBoards) VALUES (?, ?, ?, ?, ?, ?, ?, '')",
            {static_cast<int>(k + 1), table, round,
             static_cast<int>(section.Movement(table, round, 1)),
             static_cast<int>(section.Movement(table, round, 2)), low, high});
      }
    }
  }
  db->Commit();
}

void BMSetTablesTable(UnitContext& context, bool update, int from_round) {
  Program& program = context.program;
  const std::vector<int> sections = UnitSectionEvents(program, context.state.session);
  UnitConnection db(context.database, context.state.database_path);
  // The units' log-on state belongs to the control program: keep it by position.
  std::vector<int> log_on_off;
  // At most 100 old values are read in row order before the delete. They are then reapplied by
  // table number alone, so table t of every section takes the value of the t-th old row.
  for (const UnitRow& row : db->Query("SELECT LogOnOff FROM Tables ORDER BY rowid LIMIT 100")) {
    log_on_off.push_back(row.Int("LogOnOff"));
  }
  db->Begin();
  db->Execute("DELETE FROM Tables");
  for (std::size_t k = 0; k < sections.size(); ++k) {
    const int i = static_cast<int>(k + 1);
    const EventRecord& section = program.store.Events(sections[k]);
    for (int table = 1; table <= section.Teams; ++table) {
      const std::size_t at = static_cast<std::size_t>(table - 1);
      // A missing value, or a value below 1, becomes 2. An old value of 3 for row 0 is kept for
      // table 1.
      const int log_on = at < log_on_off.size() && log_on_off[at] >= 1 ? log_on_off[at] : 2;
      db->Execute(
          "INSERT INTO Tables (Section, [Table], ComputerID, Status, LogOnOff, UpdateFromRound, "
          "[Group]) VALUES (?, ?, ?, 1, ?, ?, 0)",
          {i, table, context.state.client_id, log_on, update ? from_round : 0});
    }
    BMWriteLog(program, update ? " Update movement from Round " + std::to_string(from_round) +
                                     " for Section " + std::to_string(i)
                               : "Set initial movement for Section " + std::to_string(i));
  }
  db->Commit();
  // Only the low 8 bits survive the cast, so rounds 0..255 are stored as given.
  if (update) UnitEvent(program).BMUpdateFromRound = static_cast<uint8_t>(from_round);
}

void BMSetPlayerNumbersTable(UnitContext& context) {
  Program& program = context.program;
  const std::vector<int> sections = UnitSectionEvents(program, context.state.session);
  {
    // The braces close this connection before BMWriteNamesToBCS opens its own. That function
    // deletes these blank N/S/E/W rows and writes its own.
    UnitConnection db(context.database, context.state.database_path);
    db->Begin();
    for (std::size_t k = 0; k < sections.size(); ++k) {
      const EventRecord& section = program.store.Events(sections[k]);
      for (int table = 1; table <= section.Teams; ++table) {
        for (const char* direction : {"N", "S", "E", "W"}) {
          db->Execute(
              "INSERT INTO PlayerNumbers (Section, [Table], Direction, Number, Name, Updated, "
              "Round) VALUES (?, ?, ?, '', '', 0, 0)",
              {static_cast<int>(k + 1), table, direction});
        }
      }
    }
    db->Commit();
  }
  // Later sessions start from the line-ups the scorer already knows.
  if (UnitEventIsMultiSession(program) && !sections.empty() &&
      program.store.Events(sections.front()).Session > 1) {
    BMWriteNamesToBCS(context);
  }
}

void BMSetPlayerNamesTable(UnitContext& context) {
  Program& program = context.program;
  const bool by_nbo = LoadNamesOptions(program.settings).nbo_input;
  std::vector<MemberRecord> members;
  std::error_code error;
  if (std::filesystem::exists(program.paths.members_file, error)) {
    // A missing members file leaves PlayerNames empty. Only live members are kept.
    ForEachMember(program.paths.members_file, [&](const MemberRecord& record) {
      if (record.IsLive()) members.push_back(record);
    });
  }
  UnitConnection db(context.database, context.state.database_path);
  db->Begin();
  for (const MemberRecord& member : members) {
    std::string key;
    // With NBO input, a member whose trimmed NBO number is empty or not all digits is skipped.
    // Otherwise the PlayerID is the key.
    if (by_nbo) {
      const std::string number = Trim(member.NBONumber);
      if (IsAllDigits(number)) key = number;
    } else {
      key = std::to_string(member.PlayerID);
    }
    if (key.empty()) continue;
    // Cut to 18 characters, the Name field's size.
    const std::string name = (Trim(member.FirstName) + " " + Trim(member.Surname)).substr(0, 18);
    db->Execute("INSERT INTO PlayerNames (ID, Name, strID) VALUES (?, ?, ?)",
                {static_cast<long long>(std::stoll(key)), name, key});
  }
  db->Commit();
}

void BMSetSettingsTable(UnitContext& context) {
  try {
    const auto values = SettingsRowValues(context.program.settings);
    std::string names;
    std::string marks;
    std::vector<UnitValue> bound;
    // Two pairs A=1 and B=0 give "INSERT INTO Settings ([A], [B]) VALUES (?, ?)", with 1 and 0
    // bound in the same order. The delete beforehand keeps the table at one row.
    for (const auto& [name, value] : values) {
      names += (names.empty() ? "[" : ", [") + name + "]";
      marks += marks.empty() ? "?" : ", ?";
      bound.push_back(value);
    }
    UnitConnection db(context.database, context.state.database_path);
    db->Begin();
    db->Execute("DELETE FROM Settings");
    db->Execute("INSERT INTO Settings (" + names + ") VALUES (" + marks + ")", bound);
    db->Commit();
  } catch (...) {
    // The next attempt starts from the defaults rather than from what broke this one.
    context.program.settings.DeleteSection(kUnitSettingsApp, kUnitSettingsSection);
    // Rethrown so that UnitTableWork still shows the failure and closes the engine.
    throw;
  }
}

// Rewrites PlayerNumbers from the line-ups recorded for round 1. For each table it takes the first
// board of the table's round-1 set and finds the result line whose NS team is the table's NS pair
// (the table number itself under home-table entry). It then reads the four players of that line's
// contract. Names come through the lookup; a number is stored only when the stored text is all
// digits.
bool BMWriteNamesToBCS(UnitContext& context) {
  Program& program = context.program;
  const std::vector<int> sections = UnitSectionEvents(program, context.state.session);
  const bool home_table = StoredUnitOption(program, "HomeTableEntry") != "0";
  NameLookup lookup(program);
  bool written = false;
  UnitConnection db(context.database, context.state.database_path);
  db->Begin();
  db->Execute("DELETE FROM PlayerNumbers");
  for (std::size_t k = 0; k < sections.size(); ++k) {
    const int n = sections[k];
    const EventRecord& section = program.store.Events(n);
    for (int table = 1; table <= section.Teams; ++table) {
      const int set = section.Movement(table, 1, 3);
      // Tables with no set, an out-of-range board or no matching line get no rows at all, because
      // the delete above has already emptied the table.
      if (set == 0) continue;
      const int board = section.LowBoard + (set - 1) * section.BoardsPerRound;
      if (board < 1 || board > kMaxBoards) continue;
      const int ns = home_table ? table : section.Movement(table, 1, 1);
      const int ew = home_table ? table : section.Movement(table, 1, 2);
      int line = 0;
      // The search stops at the smaller of the board's result count and kMaxLinesPerBoard. The
      // first line whose NS team matches wins.
      for (int l = 1; l <= std::min<int>(section.ResultsPerBoard(board), kMaxLinesPerBoard); ++l) {
        if (program.store.Boards(n).Result(board, l).NSTeam == ns) {
          line = l;
          break;
        }
      }
      if (line == 0) continue;
      const ContractLine& lineup = program.store.Contracts(n).Contract(board, line);
      const int slots[4] = {lineup.Player1NS, lineup.Player2NS, lineup.Player1EW, lineup.Player2EW};
      const int teams[4] = {ns, ns, ew, ew};
      std::string names[4];
      std::string numbers[4];
      for (int seat = 0; seat < 4; ++seat) {
        // A seat with no player, or with a team or player index out of range, keeps empty name and
        // number text.
        if (slots[seat] <= 0 || teams[seat] < 1 || teams[seat] > kMaxTeams ||
            slots[seat] > kMaxPlayers) {
          continue;
        }
        written = true;
        const std::string stored = section.PlayerNames(teams[seat], slots[seat]);
        names[seat] = lookup.DecodeNumber(stored).substr(0, 18);
        const std::string trimmed = Trim(stored);
        // stoll drops leading zeros, so "007" is stored as "7".
        if (IsAllDigits(trimmed)) numbers[seat] = std::to_string(std::stoll(trimmed));
      }
      // written is never reset between tables. After the first table with a player, a table whose
      // four seats were all skipped still gets four rows of empty text.
      if (!written) continue;
      const char* directions[4] = {"N", "S", "E", "W"};
      for (int seat = 0; seat < 4; ++seat) {
        db->Execute(
            "INSERT INTO PlayerNumbers (Section, [Table], Number, Round, Name, Direction, "
            "Processed, Updated) VALUES (?, ?, ?, 0, ?, ?, 1, 1)",
            {static_cast<int>(k + 1), table, numbers[seat], names[seat], directions[seat]});
      }
    }
  }
  db->Commit();
  context.state.names_written = written;
  return written;
}

std::string BMAddNewRecords(UnitContext& context, bool update, int from_round) {
  std::string message;
  // Only a Clients failure or message is returned. The trap has already shown a failure, and
  // without a client ID no later row can be filled.
  if (!UnitTableWork(context, "BMSetClientsTable",
                     [&] { message = BMSetClientsTable(context, update); })) {
    return message;
  }
  if (!message.empty()) return message;
  if (update) {
    // The return values of these steps are ignored: a failed step is reported by the trap, and the
    // next step still runs.
    UnitTableWork(context, "BMSetRoundDataTable", [&] { BMSetRoundDataTable(context); });
    UnitTableWork(context, "BMSetTablesTable",
                  [&] { BMSetTablesTable(context, true, from_round); });
    return "";
  }
  UnitTableWork(context, "BMSetSectionTable", [&] { BMSetSectionTable(context); });
  UnitTableWork(context, "BMSetRoundDataTable", [&] { BMSetRoundDataTable(context); });
  UnitTableWork(context, "BMSetTablesTable", [&] { BMSetTablesTable(context, false, from_round); });
  UnitTableWork(context, "BMSetPlayerNumbersTable", [&] { BMSetPlayerNumbersTable(context); });
  UnitTableWork(context, "BMSetPlayerNamesTable", [&] { BMSetPlayerNamesTable(context); });
  UnitTableWork(context, "BMSetSettingsTable", [&] { BMSetSettingsTable(context); });
  UnitTableWork(context, "BMSetHandRecordsTable", [&] { BMSetHandRecordsTable(context); });
  return "";
}

// Sets UpdateFromRound to 997 on every Tables row. The log line is written inside the trap, so a
// failure there is reported the same way as a failed update.
void BMUpdateSettingsTable(UnitContext& context) {
  UnitTableWork(context, "BMUpdateSettingsTable", [&] {
    BMWriteLog(context.program, "Update Settings");
    UnitConnection db(context.database, context.state.database_path);
    db->Execute("UPDATE Tables SET UpdateFromRound = 997");
  });
}

}  // namespace pontaro
