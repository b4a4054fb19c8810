#include "setup/club_defaults.h"

#include "base/text.h"
#include "setup/details_lists.h"

namespace pontaro {
namespace {

// The club details each program folder keeps under its own application.
struct FolderField {
  const char* key;
  std::string DetailsForm::*member;
};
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

}  // namespace

std::string FolderDefault(Program& program, const std::string& section, const std::string& key,
                          const std::string& fallback) {
  return program.settings.Get(program.FolderApp(), section, key, fallback);
}

int OwnDefaultNumber(Program& program, const std::string& section, const char* key, int fallback) {
  return ToInt(program.settings.Get(kOwnDefaultsApp, section, key, std::to_string(fallback)))
      .value_or(fallback);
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
    std::string value = Trim(form.*field.member);
    if (field.member == &DetailsForm::contact_email) value = WithoutAngles(value);
    settings.Set(program.FolderApp(), section, field.key, value);
  }
  settings.Set(kSharedDefaultsApp, section, kCountryKey, form.country);
  StoreWebSite(program, section, form.web_site);
  settings.Set(kOwnDefaultsApp, section, "VQXCharged", std::to_string(form.ChargePosition()));
  settings.Set(kOwnDefaultsApp, section, "Scoring", std::to_string(form.method));
  settings.Set(kOwnDefaultsApp, section, "IMPScoring", form.convert_vps ? "1" : "0");
  StoreVpScale(program, section, form.vp_scale);
}

bool StoreClubDefaults(Program& program, const DetailsForm& form) {
  if (program.dialogs.Ask("Confirm you wish to store these as the Normal default Club/Event "
                          "Details?") != Answer::Yes) {
    return false;
  }
  StoreDefaults(program, kEventDetailsSection, form);
  StoreDefaults(program, kClubDefaultsSection, form);
  return true;
}

bool RestoreClubDefaults(Program& program, DetailsForm& form) {
  if (program.dialogs.Ask("Confirm you wish to restore Club Defaults?") != Answer::Yes) {
    return false;
  }
  for (const FolderField& field : kFolderFields) {
    // The event keeps its own name.
    if (field.member == &DetailsForm::event_name) continue;
    form.*field.member = FolderDefault(program, kClubDefaultsSection, field.key);
  }
  std::string country = StoredCountry(program, kClubDefaultsSection);
  if (!IsListedCountry(country)) country = kDefaultCountry;
  ChangeCountry(program, form, country);
  form.web_site = StoredWebSite(program, kClubDefaultsSection);
  form.event_code = ChoiceOfPosition(
      form.event_codes, OwnDefaultNumber(program, kClubDefaultsSection, "VQXCharged", 0));
  const int method = OwnDefaultNumber(program, kClubDefaultsSection, "Scoring", 0);
  form.method = ScoringMethodList()[static_cast<std::size_t>(MethodPosition(method))].code;
  form.convert_vps = OwnDefaultNumber(program, kClubDefaultsSection, "IMPScoring", 0) != 0;
  return true;
}

}  // namespace pontaro
