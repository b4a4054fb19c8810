#include "setup/club_defaults.h"

#include "base/text.h"
#include "setup/details_lists.h"

namespace pontaro {

std::string FolderDefault(Program& program, const std::string& section, const std::string& key,
                          const std::string& fallback) {
  return program.settings.Get(program.FolderApp(), section, key, fallback);
}

int OwnDefaultNumber(Program& program, const std::string& section, const char* key, int fallback) {
  return ToInt(program.settings.Get(kOwnDefaultsApp, section, key, std::to_string(fallback)))
      .value_or(fallback);
}

void StoreDefaults(Program& program, const std::string& section, const DetailsForm& form) {
  SettingsStore& settings = program.settings;
  const std::string app = program.FolderApp();
  settings.Set(app, section, "ClubName", Trim(form.club_name));
  settings.Set(app, section, "ClubTAVNumber", Trim(form.club_number));
  settings.Set(app, section, "ContactName", Trim(form.contact_name));
  settings.Set(app, section, "ContactPhone", Trim(form.contact_phone));
  settings.Set(app, section, "ContactEmail", WithoutAngles(Trim(form.contact_email)));
  settings.Set(app, section, "EventName", Trim(form.event_name));
  settings.Set(app, section, "SectionName", Trim(form.section));
  settings.Set(app, section, "Director", Trim(form.director));
  settings.Set(app, section, "Scorer", Trim(form.scorer));
  settings.Set(app, section, "BridgeWebsClub", Trim(form.bridgewebs_club));
  settings.Set(app, section, "BridgeWebsCode", Trim(form.bridgewebs_code));
  settings.Set(kSharedDefaultsApp, section, "Country", form.country);
  settings.Set(kSharedDefaultsApp, section, "WebSite", form.web_site);
  settings.Set(kOwnDefaultsApp, section, "VQXCharged", std::to_string(form.ChargePosition()));
  settings.Set(kOwnDefaultsApp, section, "Scoring", std::to_string(form.method));
  settings.Set(kOwnDefaultsApp, section, "IMPScoring", form.convert_vps ? "1" : "0");
  settings.Set(kOwnDefaultsApp, section, "VPScale", std::to_string(form.vp_scale));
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
  const auto folder = [&](const char* key) {
    return FolderDefault(program, kClubDefaultsSection, key);
  };
  form.club_name = folder("ClubName");
  form.club_number = folder("ClubTAVNumber");
  form.contact_name = folder("ContactName");
  form.contact_phone = folder("ContactPhone");
  form.contact_email = folder("ContactEmail");
  form.section = folder("SectionName");
  form.director = folder("Director");
  form.scorer = folder("Scorer");
  form.bridgewebs_club = folder("BridgeWebsClub");
  form.bridgewebs_code = folder("BridgeWebsCode");
  std::string country =
      program.settings.Get(kSharedDefaultsApp, kClubDefaultsSection, "Country", kDefaultCountry);
  if (!IsListedCountry(country)) country = kDefaultCountry;
  ChangeCountry(program, form, country);
  form.web_site = program.settings.Get(kSharedDefaultsApp, kClubDefaultsSection, "WebSite");
  form.event_code = ChoiceOfPosition(
      form.event_codes, OwnDefaultNumber(program, kClubDefaultsSection, "VQXCharged", 0));
  const int method = OwnDefaultNumber(program, kClubDefaultsSection, "Scoring", 0);
  form.method = ScoringMethodList()[static_cast<std::size_t>(MethodPosition(method))].code;
  form.convert_vps = OwnDefaultNumber(program, kClubDefaultsSection, "IMPScoring", 0) != 0;
  return true;
}

}  // namespace pontaro
