/*
 * Moves the Details screen's values between an event record, the settings defaults and the form.
 * LoadDetails fills a DetailsForm from the record, falling back to stored defaults and today's
 * date. ChangeCountry rebuilds the event-code choices when country or club changes. ApplyDetails
 * checks the form and copies it back in numbered steps, stopping at the first refusal, then backs
 * the event up and refreshes the Event Details defaults. Teamof8Allowed and CrossScoring check the
 * component structure of control events and set flags on the records they inspect.
 */
#include "setup/details_form.h"

#include <algorithm>

#include "base/dates.h"
#include "base/scoring_methods.h"
#include "base/text.h"
#include "setup/club_defaults.h"
#include "store/component_list.h"

namespace pontaro {
namespace {

// The last session number typed, offered for the next event.
constexpr const char* kSessionKey = "Session";

constexpr const char* kTeamOf8Refused =
    "Team of 8 scoring needs 2 Mirror Sections per session \n"
    "If this is part of a Team of 8 event, then just set a Team of 4 Scoring Method (or None) "
    "here\n"
    "The Scoring Method for the Team of 8 Control Event will override the component event "
    "settings";

// An unknown code gives position 0, so the first list entry is shown.
int PositionOf(const std::vector<CodedEntry>& list, int code) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].code == code) return static_cast<int>(i);
  }
  return 0;
}

// Pads a date part to two digits: 7 gives "07", and 12 stays "12".
std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

// Only exactly two components with equal team counts form a mirror pair; any other count is
// refused.
bool MirrorPair(EventStore& store, const std::vector<int>& components) {
  return components.size() == 2 &&
         store.Events(components[0]).Teams == store.Events(components[1]).Teams;
}

// A record value that is blank or only spaces takes the stored default, which is used untrimmed.
std::string OrDefault(const std::string& value, const std::string& stored_default) {
  const std::string trimmed = Trim(value);
  return trimmed.empty() ? stored_default : trimmed;
}

}  // namespace

int MethodPosition(int code) {
  return PositionOf(ScoringMethodList(), code);
}
int VPScalePosition(int code) {
  return PositionOf(VPScaleList(), code);
}

std::vector<std::string> BoardsPerMatchList() {
  std::vector<std::string> list = {"Calculated from Movement"};
  for (int b = 1; b <= kMaxBoardsPerMatch; ++b) list.push_back(std::to_string(b) + " Board");
  return list;
}

bool IsListedCountry(const std::string& country) {
  const std::vector<std::string>& list = CountryList();
  return std::find(list.begin(), list.end(), country) != list.end();
}

std::string EventCodeLabel(const std::string& country) {
  if (country == "Australia") return "ABF Grade";
  if (country == "Cyprus") return "CBF Event Id";
  if (country == "England") return "TAV DRF Rate";
  if (country == "Scotland") return "SBU Event Id";
  return "Event Id";
}

std::vector<EventCodeChoice> EventCodeChoices(const CodeTables& codes, const std::string& country,
                                              const std::string& club_name) {
  std::vector<EventCodeChoice> choices;
  const auto found = codes.event_codes.find(country);
  if (found != codes.event_codes.end()) {
    const std::vector<EventCodeEntry>& list = found->second;
    const bool scotland = country == "Scotland";
    for (std::size_t i = 0; i < list.size(); ++i) {
      const EventCodeEntry& entry = list[i];
      if (scotland) {
        // Scottish entries are kept only for the named club or when their third field starts with
        // "All"; each keeps its full-list index, so a filtered list still maps back to the stored
        // ChargeCode.
        if (entry.field3 != club_name && !entry.field3.starts_with("All")) continue;
        choices.push_back({entry.field2, static_cast<int>(i)});
      } else {
        choices.push_back({entry.description, static_cast<int>(i)});
      }
    }
  }
  // A country without codes, or a Scottish club with none, still gets one entry, so event_code 0
  // always indexes a real choice.
  if (choices.empty()) choices.push_back({"Unused", -1});
  return choices;
}

int ChoiceOfPosition(const std::vector<EventCodeChoice>& choices, int position) {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].position == position) return static_cast<int>(i);
  }
  return 0;
}

int DetailsForm::ChargePosition() const {
  // An out-of-range choice and the "Unused" entry (position -1) both give 0.
  if (event_code < 0 || event_code >= static_cast<int>(event_codes.size())) return 0;
  return std::max(0, event_codes[static_cast<std::size_t>(event_code)].position);
}

std::string WithoutAngles(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != '<' && c != '>') out += c;
  }
  return out;
}

bool ShowsSingleMatch(const EventRecord& event) {
  return event.EventKind == kKindMultiSession;
}

int SessionBoxCount(const EventRecord& event) {
  return std::min<int>(event.Sessions, kMaxScoringSessions);
}

DetailsForm LoadDetails(Program& program, int n) {
  EventRecord& event = program.store.Events(n);
  DetailsForm form;

  // Club details.
  const DetailsForm stored = StoredClubDetails(program, kEventDetailsSection);
  form.club_name = OrDefault(event.ClubName, stored.club_name);
  form.club_number = OrDefault(event.ClubNumber, stored.club_number);
  form.contact_name = OrDefault(event.ContactName, stored.contact_name);
  form.contact_phone = OrDefault(event.ContactPhone, stored.contact_phone);
  form.contact_email = WithoutAngles(OrDefault(event.ContactEmail, stored.contact_email));
  // The country comes from the record, then from the stored Event Details default; an unlisted
  // result becomes kDefaultCountry and is written back into the record in memory.
  std::string country = Trim(event.Country);
  if (country.empty()) {
    country = StoredCountry(program, kEventDetailsSection);
  }
  if (!IsListedCountry(country)) {
    country = kDefaultCountry;
    event.Country = country;
  }
  form.country = country;
  form.web_site = StoredWebSite(program, kEventDetailsSection);

  // Event details.
  const auto days = DateToDays(event.EventDate);
  // A record date that does not parse is replaced by today's date from the program clock; each
  // part that fails to parse falls back to 1 or kFirstYear.
  if (days) {
    form.day = ToInt(UDay(event.EventDate)).value_or(1);
    form.month = ToInt(UMonth(event.EventDate)).value_or(1);
    form.year = ToInt(UYear(event.EventDate)).value_or(kFirstYear);
  } else {
    const LocalDateTime today = program.clock.Now();
    form.day = today.day;
    form.month = today.month;
    form.year = today.year;
  }
  // The year is clamped into kFirstYear..kLastYear whichever source it came from.
  form.year = std::clamp(form.year, kFirstYear, kLastYear);
  form.event_name = Trim(event.EventName);
  if (form.event_name.empty()) {
    // With no stored default either, event 3 is named "Sect3".
    form.event_name =
        FolderDefault(program, kEventDetailsSection, "EventName", "Sect" + std::to_string(n));
  }
  // A multi-session event shows 0 ("Multi"); any other event takes the record's session or, when
  // that is 0, the last session typed, defaulting to 1.
  if (event.EventKind == kKindMultiSession) {
    form.session = 0;
  } else if (event.Session != 0) {
    form.session = event.Session;
  } else {
    form.session = OwnDefaultNumber(program, kEventDetailsSection, kSessionKey, 1);
  }
  form.section = OrDefault(event.SectionName, stored.section);
  form.director = Trim(event.Director);
  form.scorer = Trim(event.Scorer);

  form.event_codes = EventCodeChoices(program.codes, form.country, form.club_name);
  const std::string code = Trim(event.EventCode);
  const auto& choices = form.event_codes;
  if (event.ChargeCode >= choices.size()) event.ChargeCode = 0;
  form.event_code = 0;
  // A stored code of "FFFF" is not looked up, so the first entry stays chosen.
  if (code != "FFFF") {
    const auto list = program.codes.event_codes.find(form.country);
    if (list != program.codes.event_codes.end()) {
      // The stored position first: a code may stand at two places in a list.
      const int at_charge = ChoiceOfPosition(choices, event.ChargeCode);
      // Maps a shown choice to its code in the full list; the "Unused" choice gives an empty code.
      const auto code_at = [&](int choice) {
        const int position = choices[static_cast<std::size_t>(choice)].position;
        return position >= 0 ? list->second[static_cast<std::size_t>(position)].code
                             : std::string();
      };
      if (!code.empty() && code_at(at_charge) == code) {
        form.event_code = at_charge;
      } else {
        // Otherwise the first shown choice with the stored code wins; with no match the first
        // entry stays chosen.
        for (std::size_t i = 0; i < choices.size(); ++i) {
          if (code_at(static_cast<int>(i)) == code) {
            form.event_code = static_cast<int>(i);
            break;
          }
        }
      }
    }
  }

  // Scoring.
  form.method =
      ScoringMethodList()[static_cast<std::size_t>(MethodPosition(event.ScoringMethod))].code;
  form.vp_scale = VPScaleList()[static_cast<std::size_t>(VPScalePosition(event.VPScale))].code;
  // The record stores the opposite flag: NoVPConversion 0 means the form's convert box is ticked.
  form.convert_vps = event.NoVPConversion == 0;
  form.factor_imps = event.FactorImps != 0;
  form.cap_max = std::to_string(event.CapMax);
  form.cap_min = std::to_string(event.CapMin);
  // Values above kMaxBoardsPerMatch are cut to the last list entry.
  form.boards_per_match = std::min<int>(event.VPBoardsPerMatch, kMaxBoardsPerMatch);
  form.single_match = event.SingleMatch != 0;
  form.in_section_ranking = event.InSectionRanking != 0;
  // For a control event, a session box is ticked when any of its components scores across
  // sections; every component of a multi-section event ticks box 1, and sessions beyond the shown
  // boxes are ignored.
  if (event.IsControlEvent()) {
    for (int c : ComponentList(program.store, n)) {
      const EventRecord& component = program.store.Events(c);
      if (component.AcrossSectionsScoring == 0) continue;
      const int s = event.EventKind == kKindMultiSection ? 1 : component.Session;
      if (s >= 1 && s <= SessionBoxCount(event))
        form.across_sessions[static_cast<std::size_t>(s)] = true;
    }
  }

  // Bridgewebs.
  form.bridgewebs_club = OrDefault(event.BridgeWebsClub, stored.bridgewebs_club);
  form.bridgewebs_code = OrDefault(event.BridgeWebsCode, stored.bridgewebs_code);
  return form;
}

void ChangeCountry(const Program& program, DetailsForm& form, const std::string& country) {
  form.country = country;
  // The chosen entry resets to the first because positions differ between country lists.
  form.event_codes = EventCodeChoices(program.codes, country, form.club_name);
  form.event_code = 0;
}

bool Teamof8Allowed(EventStore& store, int n) {
  EventRecord& event = store.Events(n);
  bool allowed = false;
  // A multi-section event needs its own two components to mirror. A multi-session event needs a
  // mirror pair in every session 1..Sessions, each with the first component's team count. Any
  // other kind is refused.
  if (event.EventKind == kKindMultiSection) {
    allowed = MirrorPair(store, ComponentList(store, n));
  } else if (event.EventKind == kKindMultiSession) {
    const std::vector<int> all = ComponentList(store, n);
    allowed = !all.empty() && event.Sessions >= 1;
    for (int s = 1; allowed && s <= event.Sessions; ++s) {
      // MirrorPair is tested first, so pair[0] is read only when the pair has two entries.
      const std::vector<int> pair = SessionComponents(store, n, s);
      allowed =
          MirrorPair(store, pair) && store.Events(pair[0]).Teams == store.Events(all[0]).Teams;
    }
  }
  // TeamOf8 is only ever set here, never cleared; ApplyDetails clears it before calling.
  if (allowed) event.TeamOf8 = kTrue;
  return allowed;
}

bool CrossScoring(EventStore& store, int n, int s) {
  const EventRecord& event = store.Events(n);
  std::vector<int> pair;
  if (event.EventKind == kKindMultiSection) {
    pair = ComponentList(store, n);
  } else if (event.EventKind == kKindMultiSession) {
    pair = SessionComponents(store, n, s);
  }
  // Other event kinds leave the pair empty and are refused.
  if (!MirrorPair(store, pair)) return false;
  for (int c : pair) store.Events(c).AcrossSectionsScoring = kTrue;
  return true;
}

bool ApplyDetails(Program& program, int n, const DetailsForm& form) {
  EventStore& store = program.store;
  EventRecord& event = store.Events(n);
  UserDialogs& dialogs = program.dialogs;

  // Typed texts reach reports and tab-separated files as they are.
  if (const auto problem = ControlCharacterProblem({{"club name", form.club_name},
                                                    {"club number", form.club_number},
                                                    {"contact name", form.contact_name},
                                                    {"contact phone", form.contact_phone},
                                                    {"contact e-mail", form.contact_email},
                                                    {"web site", form.web_site},
                                                    {"event name", form.event_name},
                                                    {"section", form.section},
                                                    {"director", form.director},
                                                    {"scorer", form.scorer},
                                                    {"Bridgewebs club", form.bridgewebs_club}})) {
    // The control-character check runs before anything is copied, so a refused text leaves the
    // record untouched.
    dialogs.Message(*problem);
    return false;
  }

  // 1. Club.
  event.ClubName = Trim(form.club_name);
  event.ClubNumber = Trim(form.club_number);
  event.Country = form.country;
  event.ContactName = Trim(form.contact_name);
  event.ContactPhone = Trim(form.contact_phone);
  event.ContactEmail = WithoutAngles(Trim(form.contact_email));
  StoreWebSite(program, kEventDetailsSection, form.web_site);

  // 2. Date.
  const std::string date =
      TwoDigits(form.day) + "/" + TwoDigits(form.month) + "/" + std::to_string(form.year);
  // Day 3 and month 7 give "03/07/" followed by the year; when DateToDays rejects the text, the
  // record's date is cleared before returning.
  if (!DateToDays(date)) {
    event.EventDate.clear();
    dialogs.Message("Invalid date");
    return false;
  }
  event.EventDate = date;

  // 3. Session.
  if (form.session <= 0) {
    // Only a multi-session event may leave the session at 0; a positive session is also saved as
    // the next event's default, even if a later step refuses.
    if (event.EventKind != kKindMultiSession) {
      dialogs.Message("Please set a Session Number");
      return false;
    }
  } else {
    event.Session = static_cast<int16_t>(form.session);
    program.settings.Set(kOwnDefaultsApp, kEventDetailsSection, kSessionKey,
                         std::to_string(form.session));
  }

  // 4. Section.
  std::string section = Trim(form.section);
  if (section.empty()) section = "A";
  event.SectionName = section;

  // 5. Names, event code and headers.
  event.EventName = Trim(form.event_name);
  event.Director = Trim(form.director);
  event.Scorer = Trim(form.scorer);
  const int position = form.ChargePosition();
  event.ChargeCode = static_cast<uint8_t>(position);
  // EventCode changes only when the country has a list reaching this position; otherwise the
  // record keeps its old code while ChargeCode still changes.
  const auto list = program.codes.event_codes.find(form.country);
  if (list != program.codes.event_codes.end() && position < static_cast<int>(list->second.size())) {
    event.EventCode = list->second[static_cast<std::size_t>(position)].code;
  }
  // For event 2, a plain event at session 1 in section A, the title is "Event 2: " plus club name,
  // event name and date, then " Session 1 Section A". The scoring caption is added only in step 9,
  // after every check passes.
  std::string title = "Event " + std::to_string(n) + ": " + event.ClubName + " " + event.EventName +
                      " " + event.EventDate;
  if (event.EventKind == kKindMultiSection) {
    title += " MultiSection Session " + std::to_string(event.Session);
  } else if (event.EventKind == kKindMultiSession) {
    title += " MultiSession";
  } else {
    title += " Session " + std::to_string(event.Session) + " Section " + event.SectionName;
  }
  program.window_title = title;
  program.report_header = event.ClubName + "   " + event.EventName + " " + event.EventDate;

  // 6. Method and scale.
  const auto method = static_cast<ScoringMethod>(form.method);
  const auto scale = static_cast<VPScale>(form.vp_scale);
  std::string caption = PropertiesOf(method).caption;
  // Team-of-8 XImps scoring accepts only the TAV and WBFDiscrete scales.
  if (method == ScoringMethod::Teamof8XImps && scale != VPScale::TAV &&
      scale != VPScale::WBFDiscrete) {
    dialogs.Message("XImps only supported with TAV or WBFD Scale");
    return false;
  }
  // An IMP method converted to VPs needs a scale with a suffix, which is also appended to the
  // caption.
  if (form.convert_vps && IsImpMethod(method)) {
    const std::string suffix = PropertiesOf(scale).suffix;
    if (suffix.empty()) {
      dialogs.Message("Please specify the VP Scale for Imp to VP conversion");
      return false;
    }
    caption += suffix;
  }

  // 7. Team of 8.
  event.TeamOf8 = kFalse;
  // TeamOf8 was just cleared, so a non-team-of-8 method or a refusal leaves it false;
  // Teamof8Allowed sets it again when the structure allows.
  if (IsTeamOf8Method(method) && !Teamof8Allowed(store, n)) {
    dialogs.Message(kTeamOf8Refused);
    return false;
  }

  // 8. Scoring across two parallel sections.
  for (int c : ComponentList(store, n)) store.Events(c).AcrossSectionsScoring = kFalse;
  // All components were cleared first, so an unticked session loses its flag; this loop bound
  // matches SessionBoxCount.
  for (int s = 1; s <= std::min<int>(event.Sessions, kMaxScoringSessions); ++s) {
    if (!form.across_sessions[static_cast<std::size_t>(s)]) continue;
    if (IsTeamOf8Method(method)) {
      dialogs.Message("Scoring across Two Parallel Sections only allowed with Team of 4 scoring");
      return false;
    }
    if (!CrossScoring(store, n, s)) {
      dialogs.Message("Scoring Across Two Parallel Sections needs 2 Mirror Sections in Session " +
                      std::to_string(s));
      return false;
    }
  }

  // 9. Scoring fields.
  program.window_title += " " + caption;
  event.ScoringMethod = static_cast<uint8_t>(form.method);
  event.VPScale = static_cast<uint8_t>(form.vp_scale);
  StoreVpScale(program, kEventDetailsSection, form.vp_scale);
  // A cap that is not a whole number leaves the record's cap as it was.
  if (const auto cap = ToInt(form.cap_max)) event.CapMax = static_cast<int16_t>(*cap);
  if (const auto cap = ToInt(form.cap_min)) event.CapMin = static_cast<int16_t>(*cap);
  event.VPBoardsPerMatch = static_cast<uint8_t>(form.boards_per_match);
  event.NoVPConversion = form.convert_vps ? kFalse : kTrue;
  event.SingleMatch = form.single_match ? kTrue : kFalse;
  event.FactorImps = form.factor_imps ? kTrue : kFalse;
  event.InSectionRanking = form.in_section_ranking ? kTrue : kFalse;
  event.BridgeWebsClub = Trim(form.bridgewebs_club);
  event.BridgeWebsCode = Trim(form.bridgewebs_code);

  // 10. Save.
  store.BackupEvent(n);
  StoreDefaults(program, kEventDetailsSection, form);
  return true;
}

}  // namespace pontaro
