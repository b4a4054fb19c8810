#include "events/event_create.h"

#include "base/text.h"

namespace pontaro {
namespace {

std::string Setting(Program& program, const std::string& app, const std::string& section,
                    const std::string& key, const std::string& default_value) {
  return Trim(program.settings.Get(app, section, key, default_value));
}

uint8_t ByteSetting(Program& program, const std::string& app, const std::string& section,
                    const std::string& key, int default_value) {
  return static_cast<uint8_t>(
      ToInt(Setting(program, app, section, key, "")).value_or(default_value));
}

}  // namespace

std::optional<int> CreateEvent(Program& program) {
  const std::optional<int> slot = program.store.FreeSlot();
  if (!slot) return std::nullopt;
  const int n = *slot;

  program.store.SetCurrentEvent(n);
  program.window_title = "Event " + std::to_string(n);

  // A reused slot may still hold an old event's results in memory.
  program.store.Boards(n) = BoardsRecord{};
  program.store.Contracts(n) = ContractsRecord{};
  EventRecord& event = program.store.Events(n);
  event = EventRecord{};
  event.Components(1) = static_cast<uint8_t>(n);
  event.ComponentCount = 1;
  event.Sessions = 1;
  event.Session = 1;
  event.LowBoard = 1;
  event.EventKind = kKindNoMovement;
  event.MaxPlayers = 4;
  event.TeamCategory.Fill("    ");
  event.TeamStratLevel.Fill("A");
  event.TeamNames.Fill(" ");
  event.EventCode = "FFFF";
  event.DeductGreenAwards = kTrue;
  event.RoundUpQuarter = kTrue;
  event.SingleMatch = kTrue;
  event.UseTeamNames = kTrue;

  const std::string folder_app = program.FolderApp();
  event.BridgeWebsClub = Setting(program, folder_app, "Event Details", "BridgeWebsClub", "");
  event.BridgeWebsCode = Setting(program, folder_app, "Event Details", "BridgeWebsCode", "");
  event.ContactEmail = Setting(program, folder_app, "Event Details", "ContactEmail", "");
  event.ContactName = Setting(program, folder_app, "Event Details", "ContactName", "");
  event.ContactPhone = Setting(program, folder_app, "Event Details", "ContactPhone", "");
  event.Director = Setting(program, folder_app, "Event Details", "Director", "");
  event.Scorer = Setting(program, folder_app, "Event Details", "Scorer", "");

  event.Country = Setting(program, "KVR", "Event Details", "Country", "England");
  event.ClubFactor = ByteSetting(program, "KVR", "MasterPoints", "ClubFactor", 5);

  event.ChargeCode = ByteSetting(program, "TS", "Event Details", "VQXCharged", 0);
  event.MPScale = Setting(program, "TS", "Event Details", "MPScale", "A");
  event.ButlerDrops = ByteSetting(program, "TS", "Event Details", "ButlerDrops", 0);
  event.VPScale = ByteSetting(program, "TS", "Event Details", "VPScale", 0);
  const bool imp_scoring = ToInt(Setting(program, "TS", "Event Details", "IMPScoring", "0")) != 0;
  event.NoVPConversion = imp_scoring ? kFalse : kTrue;
  event.Stratified =
      ToBool(Setting(program, "TS", "MasterPoints", "Stratified", "0")) ? kTrue : kFalse;
  return n;
}

}  // namespace pontaro
