/*
 * Reads and writes club, event and scoring defaults across three settings applications: the
 * program folder's own for club details, the shared one for country and web site, and this
 * program's own for scoring choices. StoreDefaults writes one section from the screen.
 * StoreClubDefaults writes both the event and club sections. RestoreClubDefaults copies the club
 * section back onto the screen, leaving the event name as typed.
 */
#include "setup/club_defaults.h"

#include "base/settings_table.h"
#include "base/text.h"
#include "setup/details_lists.h"

namespace pontaro {
namespace {

// The club details each program folder keeps under its own application.
struct FolderField {
  const char* key;
  std::string DetailsForm::*member;
};
// Each key is paired with the DetailsForm string it fills, so reading and writing walk the same
// table in the same order; a new folder-kept field needs only a row here.
constexpr FolderField kFolderFields[] = {
    {"ClubName", &DetailsForm::club_name},
    {"ClubTAVNumber", &DetailsForm::club_number},
    {"ContactName", &DetailsForm::contact_name},
    {"ContactPhone", &DetailsForm::contact_phone},
    {"ContactEmail", &DetailsForm::contact_email},
    {"EventName", &DetailsForm::event_name},
    {"SectionName", &DetailsForm::section},
    {"Director", &DetailsForm::director},
    {"Scorer", &DetailsForm::scorer},
    {"BridgeWebsClub", &DetailsForm::bridgewebs_club},
    {"BridgeWebsCode", &DetailsForm::bridgewebs_code},
};

constexpr const char* kCountryKey = "Country";
constexpr const char* kWebSiteKey = "WebSite";
constexpr const char* kVpScaleKey = "VPScale";

// Scoring defaults kept under this program's own application, each with the default text "0";
// VPScale is also written on its own by StoreVpScale.
constexpr SettingField<ScoringDefaults> kScoringFields[] = {
    {"VQXCharged", "0", &ScoringDefaults::charge_position},
    {"Scoring", "0", &ScoringDefaults::method},
    {"IMPScoring", "0", &ScoringDefaults::convert_vps},
    {kVpScaleKey, "0", &ScoringDefaults::vp_scale},
};

}  // namespace

std::string FolderDefault(Program& program, const std::string& section, const std::string& key,
                          const std::string& fallback) {
  return program.settings.Get(program.FolderApp(), section, key, fallback);
}

// The fallback goes in as text, so a missing key parses back to it; a stored value that is not a
// number also gives the fallback, e.g. "abc" with fallback 1 gives 1.
int OwnDefaultNumber(Program& program, const std::string& section, const char* key, int fallback) {
  return ToInt(program.settings.Get(kOwnDefaultsApp, section, key, std::to_string(fallback)))
      .value_or(fallback);
}

DetailsForm StoredClubDetails(Program& program, const std::string& section) {
  DetailsForm details;
  for (const FolderField& field : kFolderFields) {
    details.*field.member = FolderDefault(program, section, field.key);
  }
  return details;
}

ScoringDefaults StoredScoringDefaults(Program& program, const std::string& section) {
  ScoringDefaults values;
  LoadSettings<ScoringDefaults>(program.settings, kOwnDefaultsApp, section, kScoringFields, values);
  return values;
}

std::string StoredCountry(Program& program, const std::string& section) {
  return program.settings.Get(kSharedDefaultsApp, section, kCountryKey, kDefaultCountry);
}

std::string StoredWebSite(Program& program, const std::string& section) {
  return program.settings.Get(kSharedDefaultsApp, section, kWebSiteKey);
}

void StoreWebSite(Program& program, const std::string& section, const std::string& web_site) {
  program.settings.Set(kSharedDefaultsApp, section, kWebSiteKey, web_site);
}

void StoreVpScale(Program& program, const std::string& section, int vp_scale) {
  program.settings.Set(kOwnDefaultsApp, section, kVpScaleKey, std::to_string(vp_scale));
}

void StoreDefaults(Program& program, const std::string& section, const DetailsForm& form) {
  SettingsStore& settings = program.settings;
  for (const FolderField& field : kFolderFields) {
    // Values are stored trimmed, and the e-mail without angle brackets, matching what ApplyDetails
    // puts into the record.
    std::string value = Trim(form.*field.member);
    if (field.member == &DetailsForm::contact_email) value = WithoutAngles(value);
    settings.Set(program.FolderApp(), section, field.key, value);
  }
  settings.Set(kSharedDefaultsApp, section, kCountryKey, form.country);
  StoreWebSite(program, section, form.web_site);
  // The event code is stored as its position in the country's full list, not as its shown entry,
  // so RestoreClubDefaults can find it again with ChoiceOfPosition even when the shown list is
  // filtered differently.
  const ScoringDefaults scoring{form.ChargePosition(), form.method, form.convert_vps,
                                form.vp_scale};
  SaveSettings<ScoringDefaults>(settings, kOwnDefaultsApp, section, kScoringFields, scoring);
}

bool StoreClubDefaults(Program& program, const DetailsForm& form) {
  if (program.dialogs.Ask("Confirm you wish to store these as the Normal default Club/Event "
                          "Details?") != Answer::Yes) {
    return false;
  }
  // Both sections get the same values, so the Event Details section also becomes the starting
  // point of the next event.
  StoreDefaults(program, kEventDetailsSection, form);
  StoreDefaults(program, kClubDefaultsSection, form);
  return true;
}

bool RestoreClubDefaults(Program& program, DetailsForm& form) {
  if (program.dialogs.Ask("Confirm you wish to restore Club Defaults?") != Answer::Yes) {
    return false;
  }
  const DetailsForm stored = StoredClubDetails(program, kClubDefaultsSection);
  for (const FolderField& field : kFolderFields) {
    // The event keeps its own name.
    if (field.member != &DetailsForm::event_name) form.*field.member = stored.*field.member;
  }
  std::string country = StoredCountry(program, kClubDefaultsSection);
  // A stored country missing from the country list becomes kDefaultCountry.
  if (!IsListedCountry(country)) country = kDefaultCountry;
  // This runs after the club name is restored, because Scotland's event-code list is filtered by
  // club name; it also resets the chosen code to the first entry before the stored position is
  // looked up.
  ChangeCountry(program, form, country);
  form.web_site = StoredWebSite(program, kClubDefaultsSection);
  const ScoringDefaults scoring = StoredScoringDefaults(program, kClubDefaultsSection);
  form.event_code = ChoiceOfPosition(form.event_codes, scoring.charge_position);
  // An unknown stored method code maps to the first list entry through MethodPosition.
  form.method = ScoringMethodList()[static_cast<std::size_t>(MethodPosition(scoring.method))].code;
  form.convert_vps = scoring.convert_vps;
  return true;
}

}  // namespace pontaro
