/*
 * Names, creates and refreshes the scoring units' database for the current event.
 * CreateUnitDatabase checks the session and the section count, then sets the file name in the
 * shared UnitDatabaseState through BMGetDBName. BMCreateDatabase asks about an existing file and
 * replaces it, and BMAddNewRecords fills the tables. UpdateUnitMovement reuses the same naming and
 * backs the file up before it rewrites the movement. BMGetDBName has to run before any step that
 * reads state.database_path, and each database step runs inside UnitTableWork, which reports a
 * failure and closes the engine.
 */
#include "units/unit_setup.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <system_error>

#include "base/text.h"
#include "platform/error_trap.h"
#include "units/unit_log.h"
#include "units/unit_process.h"
#include "units/unit_settings.h"
#include "units/unit_tables_fill.h"

namespace pontaro {

namespace {

// Tells ErrorTrap where a failure arose: the given procedure in the "UnitDatabase" module.
const ErrorSite Site(const char* procedure) {
  return ErrorSite{procedure, OwnerKind::Module, "UnitDatabase"};
}

// %02d sets a minimum width, not a maximum: 7 gives "07", while 123 stays "123".
std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// Copies the database to the backups folder under its base name and the time,
// "-hhmm-ss"; a copy of the same second is overwritten.
void BackUpUnitDatabase(UnitContext& context) {
  // With base name "Event3" at 14:07:09 the copy is "Event3-1407-09.bws". create_directories and
  // copy_file throw std::filesystem::filesystem_error on failure, so the caller sees any failure
  // as an exception.
  const LocalDateTime now = context.program.clock.Now();
  const std::filesystem::path backups = context.program.paths.program_folder / "Backups";
  std::filesystem::create_directories(backups);
  std::filesystem::copy_file(
      context.state.database_path,
      backups / (context.state.base_name + "-" + TwoDigits(now.hour) + TwoDigits(now.minute) + "-" +
                 TwoDigits(now.second) + ".bws"),
      std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

// Returns a reference into the store, so writes through it change the stored event record, as
// BMSetTablesTable does with BMUpdateFromRound.
EventRecord& UnitEvent(Program& program) {
  return program.store.Events(program.store.CurrentEvent());
}

bool UnitEventIsMultiSession(Program& program) {
  return UnitEvent(program).EventKind == kKindMultiSession;
}

// The work's success or failure is returned but does not stop the caller. Closing the engine on
// failure means the next step opens a fresh connection.
bool UnitTableWork(UnitContext& context, const char* procedure, const std::function<void()>& work) {
  const bool ok = ErrorTrap(context.program.dialogs, Site(procedure), work);
  if (!ok) BMTidyDB(context.database);
  return ok;
}

const std::vector<std::string>& SectionLetters() {
  // Built once, on first use: 78 entries, with index 0 "A", 25 "Z", 26 "AA", 51 "ZZ" and 52 "AAA".
  // Each entry repeats one letter, so mixed names such as "AB" never appear.
  static const std::vector<std::string> letters = [] {
    std::vector<std::string> list;
    for (int times = 1; times <= 3; ++times) {
      for (char c = 'A'; c <= 'Z'; ++c) list.emplace_back(static_cast<std::size_t>(times), c);
    }
    return list;
  }();
  return letters;
}

std::vector<int> UnitSectionEvents(Program& program, int session) {
  return ReceivingSections(program.store, session);
}

// An unknown key, or a known option with no row default, falls back to "0".
std::string StoredUnitOption(Program& program, const std::string& key) {
  const UnitOption* option = FindUnitOption(key);
  std::string fallback = "0";
  if (option && option->row != kNone) fallback = std::string(option->row);
  return program.settings.Get(kUnitSettingsApp, kUnitSettingsSection, key, fallback);
}

bool BMValidLetters(Program& program, const std::vector<int>& sections) {
  // A stored "0", a blank value or a non-numeric value turns the option off before any section is
  // looked at. With the option on and no sections, the result is true.
  if (ToInt(Trim(StoredUnitOption(program, "BMLetters"))).value_or(0) == 0) return false;
  for (int section : sections) {
    // " bb " trims and lowercases to "bb", which matches "BB". A name such as "AB" matches no
    // entry, and one such section makes the whole list fail.
    const std::string name = ToLower(Trim(program.store.Events(section).SectionName));
    const auto& letters = SectionLetters();
    if (std::none_of(letters.begin(), letters.end(),
                     [&](const std::string& letter) { return ToLower(letter) == name; })) {
      return false;
    }
  }
  return true;
}

void BMGetDBName(Program& program, UnitDatabaseState& state, const std::string& session_text) {
  const EventRecord& event = UnitEvent(program);
  // A session text of "2" gives "-S2". A single-session event ignores session_text.
  const std::string session_part = UnitEventIsMultiSession(program) ? "-S" + session_text : "";
  if (program.launch.launched) {
    state.base_name = program.launch.event_name + session_part;
    state.database_path = std::filesystem::path(program.launch.base_folder) /
                          program.launch.event_name / "data" / (state.base_name + ".bws");
    return;
  }
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::string base = "Event" + std::to_string(program.store.CurrentEvent()) + session_part;
  const std::string& date = event.EventDate;  // dd/mm/yyyy
  // The date is read as dd/mm/yyyy. When the month characters are "03", "-Mar" + dd + "-" + yyyy
  // is added. A short date, a non-numeric month or a month outside 1..12 leaves the base as
  // "Event<n>[-S<s>]".
  const int month = date.size() >= 10 ? ToInt(date.substr(3, 2)).value_or(0) : 0;
  if (month >= 1 && month <= 12) {
    base += "-" + std::string(kMonths[month - 1]) + date.substr(0, 2) + "-" + date.substr(6, 4);
  }
  state.base_name = base;
  state.database_path = program.paths.program_folder / "Databases" / (base + ".bws");
}

CreateOutcome BMCreateDatabase(UnitContext& context) {
  Program& program = context.program;
  const std::filesystem::path& path = context.state.database_path;
  CreateOutcome outcome;
  std::error_code error;
  // If the status cannot be read, error is set and exists gives false, so the file is then treated
  // as absent.
  if (std::filesystem::exists(path, error)) {
    const Answer answer = program.dialogs.Ask(
        "Warning - Database already exists!\n\nClick 'Yes' to Start an event (Database set up "
        "with new movement) \nClick 'No'  to Resume an existing event",
        true, Icon::Warning);
    // Any answer but Yes resumes: the message stays empty, the answer is No and the file is left
    // as it is.
    if (answer != Answer::Yes) {
      BMWriteLog(program, "Resume existing Database");
      outcome.answer = Answer::No;
      return outcome;
    }
    // The backup is made before the lock probe, so a copy exists even when the replacement is then
    // refused.
    BackUpUnitDatabase(context);
    // Another process in the middle of using the file holds its lock: do not pull the
    // file from under it.
    bool locked = false;
    try {
      // The probe lives only inside the try block, so its connection is closed before remove runs.
      // ROLLBACK gives up the exclusive lock at once.
      UnitConnection probe(context.database, path);
      probe->Execute("BEGIN EXCLUSIVE");
      probe->Execute("ROLLBACK");
    } catch (const UnitDatabaseBusy&) {
      locked = true;
    } catch (const UnitDatabaseError&) {
      // Not a database we can read: replacing it is what the scorer asked for.
    }
    // remove gives false when nothing was removed, and error is set when it failed. In either case
    // the message is returned with the answer left at No, and CreateUnitDatabase checks the
    // message first.
    if (locked || !std::filesystem::remove(path, error) || error) {
      outcome.message =
          "Cannot create database - Database file already open? or Bridge Scorer still running "
          "with it ???";
      return outcome;
    }
  }
  // A failure to create the folder is held in error and not reported here; the Create call that
  // follows meets the same problem.
  std::filesystem::create_directories(path.parent_path(), error);
  context.database.Create(path);
  // The engine is closed so that each table step opens its own UnitConnection on the path.
  context.database.Close();
  BMWriteLog(program, "Created New Database");
  outcome.answer = Answer::Yes;
  return outcome;
}

void BMTidyDB(UnitDatabase& database) {
  try {
    database.Close();
  } catch (...) {
  }
}

CreateDatabaseResult CreateUnitDatabase(UnitContext& context, int update_round) {
  Program& program = context.program;
  CreateDatabaseResult result;
  // Logs the message, stores it and returns the result with created still false.
  auto fail = [&](const std::string& message) {
    BMWriteLog(program, message);
    result.message = message;
    return result;
  };
  BMWriteLog(program, "Create Database");
  const EventRecord& event = UnitEvent(program);
  if (UnitEventIsMultiSession(program) && context.state.session == 0) {
    BMWriteLog(program, "Error - Please set Session Number");
    result.message = "Please set Session Number";
    return result;
  }
  // A control event whose components exceed the limit is counted by ComponentCount, so 80
  // components gives 80 > 72 and an error. Otherwise the count is the number of section events for
  // the session.
  const int count =
      event.IsControlEvent() && event.ComponentCount > kMaxUnitSections
          ? event.ComponentCount
          : static_cast<int>(UnitSectionEvents(program, context.state.session).size());
  if (count > kMaxUnitSections) {
    return fail("Error - Too many sections...> " + std::to_string(kMaxUnitSections));
  }
  if (Trim(event.EventDate).empty()) {
    return fail("Pls set valid event date on Event Details screen");
  }
  BMGetDBName(program, context.state, std::to_string(context.state.session));
  CreateOutcome outcome;
  // Exceptions thrown inside BMCreateDatabase, such as a failed backup copy, are caught by the
  // trap. The trap has already shown its message and closed the engine.
  if (!UnitTableWork(context, "BMCreateDatabase", [&] { outcome = BMCreateDatabase(context); })) {
    return fail("Cannot create database " + context.state.database_path.string());
  }
  if (!outcome.message.empty()) return fail(outcome.message);
  // A resumed database (answer No, empty message) is not filled: created stays false, yet the path
  // is still logged.
  if (outcome.answer == Answer::Yes) {
    // With update false, BMSetTablesTable stores 0 in UpdateFromRound, so update_round does not
    // reach the Tables rows.
    const std::string message = BMAddNewRecords(context, false, update_round);
    if (!message.empty()) return fail(message);
    result.created = true;
  }
  BMWriteLog(program, "Movement Database: " + context.state.database_path.string());
  return result;
}

std::string UpdateUnitMovement(UnitContext& context, int from_round) {
  Program& program = context.program;
  if (UnitEventIsMultiSession(program) && context.state.session == 0) {
    BMWriteLog(program, "Error - Please set Session Number");
    return "Please set Session Number";
  }
  BMGetDBName(program, context.state, std::to_string(context.state.session));
  const std::filesystem::path& path = context.state.database_path;
  std::error_code error;
  // The existing database is required here; nothing is created when the file is missing.
  if (!std::filesystem::exists(path, error)) {
    return "Database File does not exist? - BMPro still running with it ??";
  }
  BackUpUnitDatabase(context);
  // Only the Clients step's message comes back from BMAddNewRecords. Failures in the RoundData and
  // Tables steps are shown by the trap and still end in this success log.
  const std::string message = BMAddNewRecords(context, true, from_round);
  if (!message.empty()) return message;
  BMWriteLog(program, "Database updated from Round " + std::to_string(from_round));
  return "";
}

}  // namespace pontaro
