/*
 * Runs the program's start-up and the two steps that can follow or end a session. CommonInitialise
 * works inside an error trap: it handles the launch parameters, writes the version file, fixes the
 * shared-data folder, builds the score and code tables, then fills the paths in a fixed order,
 * because each step reads paths set by the one before. BOSStart then opens or creates the event
 * named by a launch. AutomaticBackup compares the stored last-backup date with today and makes a
 * backup when it is more than 31 days old.
 */
#include "app/start_up.h"

#include <cstdlib>
#include <fstream>

#include "app/event_codes.h"
#include "app/launch.h"
#include "app/mp_ranks.h"
#include "app/nbo_defaults.h"
#include "app/supplied_files.h"
#include "base/daily_log.h"
#include "base/dates.h"
#include "base/settings_table.h"
#include "base/text.h"
#include "events/backup.h"
#include "events/event_create.h"
#include "events/event_files_repair.h"
#include "members/member_codes.h"
#include "members/player_database.h"
#include "net/text_download.h"
#include "platform/error_trap.h"
#include "reports/results_xml.h"
#include "scoring/bridge_score.h"
#include "units/unit_control_program.h"

namespace pontaro {
namespace fs = std::filesystem;
namespace {

// Names under which errors raised during start-up and the launched start are reported.
const ErrorSite kCommonInitialiseSite{"CommonInitialise", OwnerKind::Module, "modCommon"};
const ErrorSite kBOSStartSite{"BOSStart", OwnerKind::Module, "modCommon"};
// Holds the day of the last automatic backup as dd/mm/yyyy; an empty value means no backup has
// been made yet.
constexpr StoredSetting kLastBackupDate{"TS", "MainMenu", "BackupDate", ""};

// Every file kept in the program folder is named with kFilePrefix in front.
std::string Prefixed(const std::string& name) {
  return kFilePrefix + name;
}

// The folder shared by the family of scorer programs on this computer.
fs::path DefaultSharedDataFolder() {
#ifdef _WIN32
  if (const char* common = std::getenv("ProgramData")) return fs::path(common) / "KVR";
#endif
  // An XDG_DATA_HOME that is set but empty is passed over, as the data-home convention asks.
  if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home) {
    return fs::path(data_home) / "KVR";
  }
  if (const char* home = std::getenv("HOME")) return fs::path(home) / ".local" / "share" / "KVR";
  // With no home directory at all the shared data falls back to the system temporary folder.
  return fs::temp_directory_path() / "KVR";
}

// Truncates the file each start, so it always holds only the running version, with a CR LF line
// end.
void WriteVersionFile(const Program& program) {
  std::ofstream out(program.paths.version_file, std::ios::binary | std::ios::trunc);
  out << program.version << "\r\n";
}

void ReadDisplaySettings(Program& program) {
  SettingsStore& settings = program.settings;
  program.nbo = StoredNbo(settings);
  // Depends on shared_data_folder, so this may run only after CommonInitialise has filled that in.
  program.paths.member_list_download =
      MemberListDownloadPath(program.paths.shared_data_folder, program.nbo);
  program.bridge_unit = UnitKind(program);
}

// The three event files: a setting naming a file that has gone resets all three.
void SetDataFiles(Program& program) {
  const fs::path& folder = program.paths.program_folder;
  const std::string app = program.FolderApp();
  const char* keys[] = {"EventsFile", "BoardsFile", "ContractsFile"};
  const char* names[] = {"Events.dat", "Boards.dat", "Contracts.dat"};

  // A setting left blank gives the default name in the program folder; a typed path is used as it
  // stands.
  fs::path chosen[3];
  std::string missing;
  for (int i = 0; i < 3; ++i) {
    const std::string value = Trim(program.settings.Get(app, "ChangeData", keys[i], ""));
    chosen[i] = value.empty() ? folder / Prefixed(names[i]) : fs::path(value);
    // Only the last missing file is named in the message, though a single missing file is enough
    // to reset all three.
    if (!value.empty() && !fs::exists(chosen[i])) missing = value;
  }
  if (!missing.empty()) {
    program.dialogs.Message("Data File " + missing + " no longer exists. \n\n" +
                            "All Data Files will be reset to their default names in " +
                            folder.string() + "\n" +
                            "You can change them by using Change Data Files button "
                            "(Administration screen)");
    // The defaults are written back to the settings, so the message does not come back at the next
    // start.
    for (int i = 0; i < 3; ++i) {
      chosen[i] = folder / Prefixed(names[i]);
      program.settings.Set(app, "ChangeData", keys[i], chosen[i].string());
    }
  }
  program.store.SetPaths({chosen[0], chosen[1], chosen[2]});
}

void SetPlayerFile(Program& program) {
  const fs::path default_file = program.paths.program_folder / Prefixed("Members.dat");
  // A blank setting and a setting naming a vanished file both end at the default, but only the
  // vanished file is reported.
  const std::string value = Trim(StoredMembersFile(program));
  fs::path file = value.empty() ? default_file : fs::path(value);
  if (value.empty() || !fs::exists(file)) {
    if (!value.empty()) {
      program.dialogs.Message("Player Database " + value + " no longer exists. \n\n" +
                              "It will be reset to the default " + default_file.string() + "\n" +
                              "You can change it using Change Database on Player Database screen");
    }
    file = default_file;
    // The default is stored even when nothing was set, so later runs find the name in the
    // settings.
    StoreMembersFile(program, file);
    // An empty file is created so that the player database opens with no records instead of
    // failing.
    if (!fs::exists(file)) std::ofstream(file, std::ios::binary);  // no records yet
  }
  program.paths.members_file = file;
}

void SetFolders(Program& program) {
  ProgramPaths& paths = program.paths;
  const fs::path& folder = paths.program_folder;
  for (const char* name : {"Reports", "Backups", "Databases", "BridgeWebs"}) {
    fs::create_directories(folder / name);
  }
  paths.reports_folder = folder / "Reports";
  paths.backups_folder = folder / "Backups";
  paths.databases_folder = folder / "Databases";
  paths.bridgewebs_folder = folder / "BridgeWebs";
  // A launch may point the reports at its own data folder; SetFilePaths runs after this and places
  // the table cards and the daily log there too.
  if (program.launch.launched) {
    // The launch checked (and offered to create) this same folder.
    if (const auto data_folder = LaunchDataFolder(program.launch)) {
      paths.reports_folder = *data_folder;
    }
  }
}

void SetFilePaths(Program& program) {
  ProgramPaths& paths = program.paths;
  const fs::path& folder = paths.program_folder;
  const std::string xml = ReadSetting(program.settings, kXmlFolderSetting);
  // Without a stored XML folder the reports go to VQX in the program folder.
  paths.xml_folder = xml.empty() ? folder / "VQX" : fs::path(xml);
  paths.movements_file = folder / Prefixed("Movements.txt");
  const std::string user_movements =
      program.settings.Get("TS", "ChangeData", "UserMovementsFile", "");
  paths.user_movements_file =
      user_movements.empty() ? folder / Prefixed("UserMovements.txt") : fs::path(user_movements);
  paths.move_manual_file = folder / Prefixed("MoveManual.txt");
  paths.user_move_manual_file = folder / Prefixed("UserMoveManual.txt");
  paths.table_cards_file = paths.reports_folder / "TableCards.txt";
  // The log file is chosen once, from the clock at start-up, so a session that runs past midnight
  // keeps writing to the file of the day it started.
  paths.log_file = DailyLogPath(paths.reports_folder, program.clock.Now());
}

// What an error shown in plain words leaves out (the statement, the library's text) goes
// to the daily log, for whoever looks into the fault.
void KeepErrorDetailsInLog(Program& program) {
  // The hook holds program by reference, so it stays valid only while program lives.
  program.dialogs.KeepDetailsWith([&program](const std::string& detail) {
    try {
      AppendLog(program.paths.log_file, program.clock, detail);
    } catch (const std::exception&) {
      // A log that cannot be written must not hide the error already shown.
    }
  });
}

}  // namespace

// keep_running becomes false only when the launch asks the program to end; an error caught by the
// trap leaves it true.
bool CommonInitialise(Program& program) {
  bool keep_running = true;
  ErrorTrap(program.dialogs, kCommonInitialiseSite, [&] {
    ProgramPaths& paths = program.paths;
    if (BOSInitialise(program.command_line, program.launch, program.dialogs) ==
        LaunchOutcome::EndProgram) {
      keep_running = false;
      return;
    }
    // The version file is written as soon as the launch is accepted, before any other path is set.
    paths.version_file = paths.program_folder / Prefixed("Version.txt");
    WriteVersionFile(program);
    paths.program_files_folder =
        fs::exists("C:\\Program Files (x86)") ? "c:\\Program Files (x86)" : "c:\\Program Files";
    // A shared-data folder already set is kept; only an empty one gets the default for this
    // computer.
    if (paths.shared_data_folder.empty()) paths.shared_data_folder = DefaultSharedDataFolder();

    InitialiseScores();  // the contract, result, lead and score tables are built once, here
    const std::string event_codes = Trim(ReadSetting(program.settings, kScottishEventCodesAddress));
    // The download's result is ignored: when it fails, InitialiseEventCodes below reads whatever
    // copy the folder already holds.
    if (!event_codes.empty()) {  // silent when it fails: the earlier copy stays
      DownloadFile(event_codes, paths.shared_data_folder / kScottishEventCodesFile);
    }
    // This runs after the download so that a fresh copy is the one read.
    InitialiseEventCodes(program.codes, paths.shared_data_folder);
    InitialiseMPRanks(program.codes);

    program.letters.clear();
    // The letters A to Z followed by one empty entry, 27 in all.
    for (char letter = 'A'; letter <= 'Z'; ++letter) program.letters.emplace_back(1, letter);
    program.letters.emplace_back();

    // The order matters: the member-list path needs the shared folder, the file paths need the
    // reports folder from SetFolders, and the supplied files need the movement paths from
    // SetFilePaths.
    ReadDisplaySettings(program);
    SetDataFiles(program);
    SetPlayerFile(program);
    SetFolders(program);
    SetFilePaths(program);
    KeepErrorDetailsInLog(program);
    InstallSuppliedFiles(program.paths);
    CheckEventFilesAtStart(program);
  });
  return keep_running;
}

// Starts on the main menu; that is also where it stays when no event can be found or created.
FirstScreen BOSStart(Program& program) {
  FirstScreen next = FirstScreen::MainMenu;
  ErrorTrap(program.dialogs, kBOSStartSite, [&] {
    EventStore& store = program.store;
    const std::string wanted = Trim(program.launch.event_name);
    int found = 0;
    store.ScanEvents([&](int n, const EventRecord& record) {
      // A slot number of 0 marks an unused record, so a blank record with a matching name is never
      // taken.
      if (record.SlotNumber != 0 && Trim(record.EventName) == wanted) found = n;
      // Returning false stops the scan, so the first matching event wins.
      return found == 0;
    });

    int n = found;
    if (found != 0) {
      store.LoadEvent(n);
      const EventRecord& event = store.Events(n);
      program.report_header =
          Trim(event.ClubName) + " " + Trim(event.EventName) + " " + event.EventDate;
      program.dialogs.Message("Retrieved BOS Event");
    } else {
      // CreateEvent gives no number when it cannot add an event, and the message then suggests
      // that the list is full.
      const std::optional<int> created = CreateEvent(program);
      if (!created) {
        program.dialogs.Message("Unable to create BOS Event - Scorer Event list is probably full?");
        return;
      }
      n = *created;
      EventRecord& event = store.Events(n);
      event.ClubName = "BOS User";
      event.EventName = program.launch.event_name;
      event.EventDate = FormatDate(program.clock.Now());
      event.Session = static_cast<int16_t>(program.launch.session);
      event.SectionName = "Red";
      // The backup is taken after the new event's fields are filled, so it holds the BOS details.
      store.BackupEvent(n);
      program.dialogs.Message("New BOS Event created in Scorer");
    }

    const EventRecord& event = store.Events(n);
    program.window_title = "Event " + std::to_string(n) + ": " + Trim(event.ClubName) + " " +
                           Trim(event.EventName) + " " + event.EventDate;
    // An event of the no-movement kind goes to its details first; any other kind goes to the event
    // menu.
    next = event.EventKind == kKindNoMovement ? FirstScreen::EventDetails : FirstScreen::EventMenu;
  });
  return next;
}

std::optional<fs::path> AutomaticBackup(Program& program) {
  // Today goes through the stored date format and back so that both sides of the comparison are
  // whole days.
  const auto today = DateToDays(FormatDate(program.clock.Now()));
  if (!today) return std::nullopt;
  const std::string stored = ReadSetting(program.settings, kLastBackupDate);
  // With no stored date, last is set to 32 days back, so the first exit always makes a backup.
  const auto last =
      stored.empty() ? std::optional(*today - std::chrono::days(32)) : DateToDays(stored);
  // A date that cannot be read counts as long ago: better one backup too many.
  if (last && (*today - *last).count() <= 31) return std::nullopt;
  const fs::path folder = BackupData(program);
  // The date is stored only after BackupData returns, so a backup that throws is tried again at
  // the next exit.
  WriteSetting(program.settings, kLastBackupDate, DaysToDate(*today));
  return folder;
}

}  // namespace pontaro
