// pontaro-unit-sim: plays the tables' side of the unit database, as the units' control
// program does, so the program can be tried and tested without unit hardware.
//
//   pontaro-unit-sim /f:[DATABASE] /s /r [--seed N] [--pace MS] [--until-round R]
//                    [--scenario FILE]
//
// For each round, table and board of RoundData it writes a ReceivedData row (and the
// scenario's erased, corrected and extra rows), keys in the scenario's player numbers in
// round 1, keeps the Tables status fields, and answers UpdateFromRound signals: 997
// (settings changed), 998 (reset all units) and a round (movement changed from there).
// It holds its own connection for the whole run and retries a write the program's
// reading has locked out.

#include <chrono>
#include <ctime>
#include <iostream>
#include <thread>

#include "scenario.h"
#include "units/unit_database_sqlite.h"
#include "units/unit_tables.h"

namespace pontaro::sim {
namespace {

// Filled by ParseOptions; seed_given lets a command-line seed win over the scenario's.
struct Options {
  std::string database;
  unsigned seed = 1;
  bool seed_given = false;
  int pace_ms = 200;
  int until_round = 0;  // 0: every round
  std::string scenario;
};

// One RoundData row; low and high are its board range, with low 0 for a round with no boards.
struct RoundRow {
  int section, table, round, ns, ew, low, high;
};

// Strips quotes first and brackets second from /f:, so /f:"[x]" gives x. Other /switches are
// accepted and ignored; any other word, an option with no value or a number stoi cannot read
// throws, which main turns into exit status 1.
Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(word + " needs a value");
      return argv[++i];
    };
    if (word.starts_with("/f:")) {
      std::string path = word.substr(3);
      if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
        path = path.substr(1, path.size() - 2);
      }
      if (path.size() >= 2 && path.front() == '[' && path.back() == ']') {
        path = path.substr(1, path.size() - 2);
      }
      options.database = path;
    } else if (word == "--seed") {
      options.seed = static_cast<unsigned>(std::stoul(next()));
      options.seed_given = true;
    } else if (word == "--pace") {
      options.pace_ms = std::stoi(next());
    } else if (word == "--until-round") {
      options.until_round = std::stoi(next());
    } else if (word == "--scenario") {
      options.scenario = next();
    } else if (word.starts_with("/")) {
      // /s, /r, /pi, /h:[...]: the program's switches; the stand-in always starts fresh.
    } else {
      throw std::runtime_error("unknown argument " + word);
    }
  }
  // The database path is the one argument that must be given.
  if (options.database.empty()) throw std::runtime_error("no database: /f:[DATABASE]");
  return options;
}

class Simulator {
 public:
  Simulator(Options options, Scenario scenario)
      : options_(std::move(options)), scenario_(std::move(scenario)), database_(50) {
    // A scenario seed applies only when --seed was not given.
    if (scenario_.seed && !options_.seed_given) options_.seed = *scenario_.seed;
  }

  // Walks rounds 1 to the highest round in RoundData, capped by --until-round. Each table goes to
  // status 2 with its first board, sends each board with a pause and a signal check after it, then
  // goes to status 3; signals are checked once more at the end of each round.
  int Run() {
    database_.Open(options_.database);
    LoadMovement();
    int last_round = 0;
    // With an empty RoundData last_round stays 0 and nothing is sent.
    for (const RoundRow& row : movement_) last_round = std::max(last_round, row.round);
    if (options_.until_round > 0) last_round = std::min(last_round, options_.until_round);
    for (int round = 1; round <= last_round; ++round) {
      if (round == 1) KeyInPlayers();
      // A scenario hold for this round locks the file before its boards are sent.
      if (const auto hold = scenario_.holds.find(round); hold != scenario_.holds.end()) {
        Hold(hold->second);
      }
      // A copy, so a movement reload inside AnswerSignals leaves this loop alone and takes effect
      // from the next round.
      const std::vector<RoundRow> rows = RowsOf(round);
      for (const RoundRow& row : rows) {
        Write(
            "UPDATE Tables SET Status = 2, CurrentRound = ?, CurrentBoard = ? WHERE Section = ? "
            "AND [Table] = ?",
            {round, row.low, row.section, row.table});
        // A sit-out row with low 0 gets statuses 2 and 3 but no boards.
        if (row.low > 0) {
          for (int board = row.low; board <= row.high; ++board) {
            Write("UPDATE Tables SET CurrentBoard = ? WHERE Section = ? AND [Table] = ?",
                  {board, row.section, row.table});
            SendSlot(row, board);
            Pace();
            AnswerSignals();
          }
        }
        Write("UPDATE Tables SET Status = 3 WHERE Section = ? AND [Table] = ?",
              {row.section, row.table});
      }
      AnswerSignals();
    }
    database_.Close();
    std::cout << "done: " << sent_ << " rows" << std::endl;
    return 0;
  }

 private:
  void LoadMovement() {
    movement_.clear();
    const auto rows = Read(
        "SELECT Section, [Table], Round, NSPair, EWPair, LowBoard, HighBoard FROM RoundData "
        "ORDER BY Round, Section, [Table]");
    for (const UnitRow& r : rows) {
      movement_.push_back({r.Int("Section"), r.Int("Table"), r.Int("Round"), r.Int("NSPair"),
                           r.Int("EWPair"), r.Int("LowBoard"), r.Int("HighBoard")});
    }
  }

  std::vector<RoundRow> RowsOf(int round) const {
    std::vector<RoundRow> rows;
    for (const RoundRow& row : movement_) {
      if (row.round == round) rows.push_back(row);
    }
    return rows;
  }

  void KeyInPlayers() {
    for (const auto& [seat, number] : scenario_.players) {
      const auto& [section, table, direction] = seat;
      // Write returns the changed row count, so 0 means the seat had no row to update and one is
      // inserted.
      const int changed = Write(
          "UPDATE PlayerNumbers SET Number = ?, TimeLog = ?, Processed = 0, Round = 1 WHERE "
          "Section = ? AND [Table] = ? AND Direction = ?",
          {number, Now(), section, table, direction});
      if (changed == 0) {
        Write(
            "INSERT INTO PlayerNumbers (Section, [Table], Direction, Number, TimeLog, Processed, "
            "Round, Name, Updated) VALUES (?, ?, ?, ?, ?, 0, 1, '', 0)",
            {section, table, direction, number, Now()});
      }
    }
  }

  void SendSlot(const RoundRow& row, int board) {
    const Slot slot{row.section, row.table, row.round, board};
    const auto given = scenario_.results.find(slot);
    // The first result is the scenario's if given, otherwise one made from the seed and slot.
    const SentResult first =
        given != scenario_.results.end() ? given->second : SeededResult(options_.seed, slot);
    Send(row, board, first, false);
    // An erased slot repeats the first result marked erased, then sends the scenario's correction
    // or one made from a second seed, seed+7919.
    if (scenario_.erased.contains(slot)) {
      Send(row, board, first, true);
      const auto corrected = scenario_.corrections.find(slot);
      Send(row, board,
           corrected != scenario_.corrections.end() ? corrected->second
                                                    : SeededResult(options_.seed + 7919, slot),
           false);
    }
    if (const auto extra = scenario_.extra.find(slot); extra != scenario_.extra.end()) {
      for (const SentResult& sent : extra->second) Send(row, board, sent, false);
    }
  }

  void Send(const RoundRow& row, int board, const SentResult& sent, bool erased) {
    // A zero pair number in the result means the movement's pair.
    const int ns = sent.ns ? sent.ns : row.ns;
    const int ew = sent.ew ? sent.ew : row.ew;
    // The declarer column gets the declaring pair's number: with NS 1 and EW 3, declarer E gives
    // 3, N gives 1, none gives 0.
    const bool ns_declares = sent.declarer == "N" || sent.declarer == "S";
    const std::string now = Now();
    Write(
        "INSERT INTO ReceivedData (Section, [Table], Round, Board, PairNS, PairEW, Declarer, "
        "[NS/EW], Contract, Result, LeadCard, Remarks, DateLog, TimeLog, Processed, Processed1, "
        "Processed2, Processed3, Processed4, Erased) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, 0, 0, 0, 0, 0, ?)",
        {row.section, row.table, row.round, board, ns, ew,
         sent.declarer.empty() ? 0 : (ns_declares ? ns : ew), sent.declarer, sent.contract,
         sent.result, sent.lead, sent.remarks, now, now, erased});
    // Counts every ReceivedData row, erased and extra rows included, for the final report.
    ++sent_;
  }

  // The program's signals: act on them, then clear them as the units' side does.
  void AnswerSignals() {
    // DISTINCT acts on each signal once however many tables carry it; any other value reloads the
    // movement.
    const auto rows =
        Read("SELECT DISTINCT UpdateFromRound FROM Tables WHERE UpdateFromRound <> 0");
    if (rows.empty()) return;
    for (const UnitRow& row : rows) {
      const int signal = row.Int("UpdateFromRound");
      if (signal == 997) {
        std::cout << "signal: settings updated" << std::endl;
      } else if (signal == 998) {
        std::cout << "signal: units reset" << std::endl;
      } else {
        LoadMovement();
        std::cout << "signal: movement updated from round " << signal << std::endl;
      }
    }
    // Every table's signal is reset to 0 in one statement.
    Write("UPDATE Tables SET UpdateFromRound = 0 WHERE UpdateFromRound <> 0", {});
  }

  // An exclusive lock keeps out readers as well, as the control program's own writes do
  // at times.
  void Hold(int ms) {
    // BEGIN goes through Write so a busy file is retried; COMMIT is run directly because this
    // connection already holds the lock.
    Write("BEGIN EXCLUSIVE", {});
    std::cout << "holding the file for " << ms << " ms" << std::endl;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    database_.Execute("COMMIT");
  }

  // Retries while the database reports busy; the busy error passes on to main at the 402nd failed
  // attempt.
  int Write(const std::string& sql, const std::vector<UnitValue>& values) {
    for (int attempt = 0;; ++attempt) {
      try {
        return database_.Execute(sql, values);
      } catch (const UnitDatabaseBusy&) {
        if (attempt > 400) throw;  // about 20 s of the program holding the file
      }
    }
  }

  std::vector<UnitRow> Read(const std::string& sql) {
    for (int attempt = 0;; ++attempt) {
      try {
        return database_.Query(sql);
      } catch (const UnitDatabaseBusy&) {
        if (attempt > 400) throw;
      }
    }
  }

  void Pace() {
    if (options_.pace_ms > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(options_.pace_ms));
    }
  }

  static std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets below.
    localtime_r(&now, &local);
    return UnitDateTimeText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec);
  }

  Options options_;
  Scenario scenario_;
  SqliteUnitDatabase database_;
  std::vector<RoundRow> movement_;
  int sent_ = 0;
};

}  // namespace
}  // namespace pontaro::sim

// Any error from the options, the scenario or the database ends the run with a message on stderr
// and status 1.
int main(int argc, char** argv) {
  try {
    pontaro::sim::Options options = pontaro::sim::ParseOptions(argc, argv);
    pontaro::sim::Scenario scenario;
    if (!options.scenario.empty()) scenario = pontaro::sim::ReadScenario(options.scenario);
    return pontaro::sim::Simulator(std::move(options), std::move(scenario)).Run();
  } catch (const std::exception& error) {
    std::cerr << "pontaro-unit-sim: " << error.what() << std::endl;
    return 1;
  }
}
