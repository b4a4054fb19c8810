// Settings files of arbitrary bytes, as a hand-edited or damaged INI file would be: the
// same bytes stand for each application's file ("TS", "KVR", "RFCM" and the program
// folder's), and every reader of stored settings runs over them, then what an event
// made from them feeds into. Nothing may crash, and a text written back must read the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/start_up.h"
#include "deals/deal_import.h"
#include "events/event_create.h"
#include "events/event_list_actions.h"
#include "fuzz_program.h"
#include "masterpoints/mp_offices.h"
#include "masterpoints/mp_scale_form.h"
#include "members/member_codes.h"
#include "members/player_database.h"
#include "names/kestrel_fours.h"
#include "names/name_lookup.h"
#include "net/email_settings.h"
#include "net/ftp_upload.h"
#include "output/print_file_settings.h"
#include "platform/error_trap.h"
#include "platform/national_names_folder.h"
#include "reports/report_options.h"
#include "scoring/score_entry.h"
#include "settings/qt_settings_store.h"
#include "setup/club_defaults.h"
#include "setup/details_form.h"
#include "setup/movement.h"
#include "setup/properties.h"
#include "units/unit_control_program.h"
#include "units/unit_live_output.h"
#include "units/unit_settings.h"

namespace pontaro {
namespace {

// A Program as the entry point builds it, over settings files in a temporary folder.
struct SettingsProgram {
  testing::TempFolder folder;
  QtSettingsStore settings{folder.path() / "Settings"};
  ScriptedDialogs dialogs;
  RecordingShell shell;
  FixedClock clock{{2026, 12, 15, 10, 0, 0}};
  MemorySecretStore secrets;
  Program program{{settings, dialogs, shell, clock}, folder.path()};

  SettingsProgram() {
    const auto& home = folder.path();
    program.store.SetPaths(
        {home / "TSEvents.dat", home / "TSBoards.dat", home / "TSContracts.dat"});
    fuzz::ReadyForInput(program, dialogs, home);
    program.secrets = &secrets;  // kept safely, as the desktop's store would
  }
};

void WriteSettingsFiles(const SettingsProgram& fuzz, const std::string& bytes) {
  const std::string apps[] = {"TS", "KVR", "RFCM", fuzz.program.FolderApp()};
  for (const std::string& app : apps) testing::WriteFileBytes(fuzz.settings.FileFor(app), bytes);
}

void ReadEverySetting(SettingsProgram& fuzz) {
  Program& program = fuzz.program;
  SettingsStore& settings = program.settings;
  program.nbo = StoredNbo(settings);
  program.bridge_unit = UnitKind(program);
  BcsProgramFile(program);
  StoredMembersFile(program);
  LoadMemberSettings(settings, 10);
  DealFileFilter(LoadImportDealOptions(settings).file_type);
  DateOrderChosen(settings);
  LoadMPOffices(settings);
  LoadNamesOptions(settings);
  ReadEmailSettings(settings, *program.secrets);
  ReadFtpUploadSettings(program);
  for (int kind = 0; kind <= static_cast<int>(PrintKind::ClubPrint); ++kind) {
    SetPrintValues(settings, static_cast<PrintKind>(kind));
  }
  LoadPrinterSettings(settings);
  ScrollWaitChosen(settings);
  LeftMarginInches(settings);
  ReportRun run;
  LoadRememberedOptions(settings, run);
  ReadScoreEntryOptions(settings);
  ListMovements(program.paths, settings, 8, RestoreListOption(settings));
  LoadPropertiesOptions(settings);
  LoadLiveDisplay(settings);
  NationalNamesFolder(settings);
  OpeningUnitSettings(settings);
  SettingsRowValues(settings);
  StoredScoringDefaults(program, kEventDetailsSection);
  AutomaticBackup(program);

  // An event takes the club's stored defaults; its screens read them back.
  if (const std::optional<int> n = CreateEvent(program)) {
    LoadDetails(program, *n);
    LoadMPScale(program, *n);
    ShowsKestrelFours(settings, program.store.Events(*n));
  }
}

// What is written is read back unchanged, by this store and by a fresh one.
void CheckRoundTrip(SettingsProgram& fuzz, const std::string& bytes) {
  const std::string value = bytes.substr(0, 64);
  fuzz.settings.Set("KVR", "Club Defaults", "Fuzz", value);
  if (fuzz.settings.Get("KVR", "Club Defaults", "Fuzz") != value) __builtin_trap();
  QtSettingsStore fresh(fuzz.folder.path() / "Settings");
  if (fresh.Get("KVR", "Club Defaults", "Fuzz") != value) __builtin_trap();
}

}  // namespace
}  // namespace pontaro

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  pontaro::SettingsProgram fuzz;
  pontaro::WriteSettingsFiles(fuzz, bytes);
  try {
    pontaro::ReadEverySetting(fuzz);
  } catch (const pontaro::ProgramError&) {
    // A refused value is the reader doing its job.
  }
  pontaro::CheckRoundTrip(fuzz, bytes);
  return 0;
}
