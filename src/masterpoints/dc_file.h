#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/program.h"
#include "masterpoints/mp_field.h"

namespace pontaro {

// The club a direct credit file credits, as the program folder's settings keep it.
struct DCClub {
  std::string name;
  std::string number;
};
DCClub LoadDCClub(Program& program);
void StoreDCClub(Program& program, const DCClub& club);

// The program folder's "Masterpoints" folder, made when missing.
std::filesystem::path MasterpointFolder(const Program& program);
std::filesystem::path SerialNoFile(const std::filesystem::path& folder);
std::filesystem::path CertNoFile(const std::filesystem::path& folder);

// The whole number a counter file holds; the file is made holding `initial` when missing.
// nullopt when it is there but empty or not a number.
std::optional<int> ReadCounter(const std::filesystem::path& file, int initial);
// Stores the counter whole, so that it never disagrees with a half-written file.
void WriteCounter(const std::filesystem::path& file, int value);

// "PS001234-0012AKings.csv" for club 1234 "Kings Bridge Club" and serial 12.
std::string DCFileName(const DCClub& club, int serial);

// "Set DC FileName": the current file of the master-point folder, by the club and the
// serial number. With `ask` the scorer confirms first. nullopt after a refusal.
std::optional<std::filesystem::path> SetDCFileName(Program& program, const DCClub& club, bool ask);

// The direct credit files of the folder, by name.
std::vector<std::filesystem::path> DCFiles(const std::filesystem::path& folder);

// One event of a direct credit file, from its E line.
struct DCEvent {
  std::string date;
  std::string name;
  std::string rev_date;  // yyyymmdd, empty when the date is not one
};
// The file's events, sorted on their dates.
std::vector<DCEvent> DCFileEvents(const std::filesystem::path& file);

struct DCPlayer {
  int id = 0;  // in the club's player database; 0 when not there
  std::string nbo_number;
  std::string first_name;
  std::string surname;
  std::string name;  // as shown
};
struct DCTeam {
  TeamAwards awards;
  std::vector<DCPlayer> players;  // the named players 1..12
};
// The event's awarded teams in rank order, and whether they came from the TAV rules;
// nullopt when a check refused the event (its message shown).
struct DCAwards {
  std::vector<DCTeam> teams;
  bool tav = false;
};
using DCAwardsOf = std::function<std::optional<DCAwards>()>;

// "Add to DC File": appends event n's block to the file, after its checks and the
// scorer's Yes. False when nothing was added.
bool AddToDCFile(Program& program, const std::filesystem::path& file, int n,
                 const DCAwardsOf& awards);

// "Delete from DC File": removes that event's block, after the scorer's Yes.
bool DeleteFromDCFile(Program& program, const std::filesystem::path& file, const DCEvent& event);

// "Finalise DC File": appends the totals, moves the serial number on and returns the next
// file's path; nullopt when nothing was finalised.
std::optional<std::filesystem::path> FinaliseDCFile(Program& program,
                                                    const std::filesystem::path& file,
                                                    const DCClub& club);

// One row of the screen's current events.
struct MPEventRow {
  int number = 0;
  std::string date;
  std::string name;
  std::string session;  // "Multi" for a multi-session event
  std::string section;
  std::string rev_date;
};
// The events in use, by number.
std::vector<MPEventRow> CurrentEvents(const EventStore& store);

// The named players of event n: members (name, NBO number) and the others, by name.
struct EventPlayers {
  std::vector<std::pair<std::string, std::string>> members;
  std::vector<std::string> non_members;
};
EventPlayers PlayersOfEvent(Program& program, int n);

}  // namespace pontaro
