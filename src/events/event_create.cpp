/*
 * Takes the lowest free slot in the store and makes it the current event. It then resets that
 * slot's three in-memory records and fills the event record with fixed starting values. Club
 * details, country and scoring defaults are read from stored settings. Setting trims a stored
 * string, and ByteSetting turns one into a number with a fallback. Nothing is written to the files
 * here.
 */
#include "events/event_create.h"

#include "base/text.h"
#include "setup/club_defaults.h"

namespace pontaro {
namespace {

std::string Setting(Program& program, const std::string& app, const std::string& section,
                    const std::string& key, const std::string& default_value) {
  return Trim(program.settings.Get(app, section, key, default_value));
}

uint8_t ByteSetting(Program& program, const std::string& app, const std::string& section,
                    const std::string& key, int default_value) {
  // When ToInt gives no value, default_value is used instead. The result is then cast to a byte.
  return static_cast<uint8_t>(
      ToInt(Setting(program, app, section, key, "")).value_or(default_value));
}

}  // namespace

std::optional<int> CreateEvent(Program& program) {
  const std::optional<int> slot = program.store.FreeSlot();
  // With no free slot, nothing has been changed and the caller gets none.
  if (!slot) return std::nullopt;
  const int n = *slot;

  program.store.SetCurrentEvent(n);
  program.window_title = "Event " + std::to_string(n);

  // A reused slot may still hold an old event's results in memory.
  program.store.Boards(n) = BoardsRecord{};
  program.store.Contracts(n) = ContractsRecord{};
  EventRecord& event = program.store.Events(n);
  event = EventRecord{};
  // The event is its own first and only component. For example, slot 7 stores 7 in Components(1)
  // with ComponentCount 1.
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

  // Club details, country and scoring defaults are all read from the event-details section, and
  // each text is trimmed of padding.
  const DetailsForm club = StoredClubDetails(program, kEventDetailsSection);
  event.BridgeWebsClub = Trim(club.bridgewebs_club);
  event.BridgeWebsCode = Trim(club.bridgewebs_code);
  event.ContactEmail = Trim(club.contact_email);
  event.ContactName = Trim(club.contact_name);
  event.ContactPhone = Trim(club.contact_phone);
  event.Director = Trim(club.director);
  event.Scorer = Trim(club.scorer);

  event.Country = Trim(StoredCountry(program, kEventDetailsSection));
  event.ClubFactor = ByteSetting(program, "KVR", "MasterPoints", "ClubFactor", 5);

  const ScoringDefaults scoring = StoredScoringDefaults(program, kEventDetailsSection);
  event.ChargeCode = static_cast<uint8_t>(scoring.charge_position);
  event.MPScale = Setting(program, "TS", "Event Details", "MPScale", "A");
  event.ButlerDrops =
      static_cast<uint8_t>(ToInt(ReadSetting(program.settings, kButlerDropsDefault)).value_or(0));
  event.VPScale = static_cast<uint8_t>(scoring.vp_scale);
  // Inverted on purpose: a scoring default that converts VPs stores kFalse in NoVPConversion.
  event.NoVPConversion = scoring.convert_vps ? kFalse : kTrue;
  // The stored text is read through ToBool. With nothing stored, the default "0" is used.
  event.Stratified =
      ToBool(Setting(program, "TS", "MasterPoints", "Stratified", "0")) ? kTrue : kFalse;
  // The slot number is also the event number shown in the window title.
  return n;
}

}  // namespace pontaro
