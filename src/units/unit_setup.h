#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/program.h"
#include "units/unit_database.h"
#include "units/unit_process.h"

namespace pontaro {

// What the program knows of the unit database in use; held by whoever drives it (the
// scoring-unit screen, the command line), never global.
struct UnitDatabaseState {
  std::filesystem::path database_path;  // empty until created or named in this run
  std::string base_name;
  long client_id = 0;
  int session = 0;  // chosen session of a multi-session event; 0 when none chosen
  bool names_written = false;
};

// One operation's view: the program, the database engine and the state.
struct UnitContext {
  Program& program;
  UnitDatabase& database;
  UnitDatabaseState& state;
};

inline constexpr int kMaxUnitSections = 72;

// The event the units score (the current one), and whether it spans sessions.
EventRecord& UnitEvent(Program& program);
bool UnitEventIsMultiSession(Program& program);

// Runs one table's work; a failure shows the common message, closes whatever the
// engine has open and gives false.
bool UnitTableWork(UnitContext& context, const char* procedure, const std::function<void()>& work);

// "A".."Z", "AA".."ZZ", "AAA".."ZZZ".
const std::vector<std::string>& SectionLetters();

// The section events the database lists: for a multi-session event those of the chosen
// session, for a multi-section event its components, else the current event alone.
std::vector<int> UnitSectionEvents(Program& program, int session);

// A stored option of the unit settings ("TS" "Settings"), row default when absent.
std::string StoredUnitOption(Program& program, const std::string& key);

// True when the "BMLetters" option is on and every section's trimmed name is one of the
// section letters (any case).
bool BMValidLetters(Program& program, const std::vector<int>& sections);

// Sets state.base_name and state.database_path for the current event and session text.
void BMGetDBName(Program& program, UnitDatabaseState& state, const std::string& session_text);

struct CreateOutcome {
  std::string message;         // empty on success
  Answer answer = Answer::No;  // Yes: a new database; No: resume the existing one
};

// Creates the database at state.database_path with its eleven empty tables; an existing
// file is asked about, copied to the backups folder with the time and then replaced.
CreateOutcome BMCreateDatabase(UnitContext& context);

// Closes whatever the engine has open; never fails.
void BMTidyDB(UnitDatabase& database);

// The messages of the "Create Database" button up to a created (or resumed) database:
// the session and size checks, naming, creating and filling. Returns the message to show
// (empty on success); created tells whether a new database was made and filled.
struct CreateDatabaseResult {
  std::string message;
  bool created = false;
};
CreateDatabaseResult CreateUnitDatabase(UnitContext& context, int update_round);

// "Update Movement" from round n once the control program is known to be running and the
// scorer said Yes: backs the file up and rewrites the movement. Message empty on success.
std::string UpdateUnitMovement(UnitContext& context, int from_round);

}  // namespace pontaro
