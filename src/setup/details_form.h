#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/program.h"
#include "setup/details_lists.h"

namespace pontaro {

// List position of a stored code; the first entry for a code without one.
int MethodPosition(int code);
int VPScalePosition(int code);

// "Calculated from Movement", "1 Board" .. "60 Board".
std::vector<std::string> BoardsPerMatchList();
// Whether the "Country (NBO)" list holds the country.
bool IsListedCountry(const std::string& country);

// One shown entry of the event-code list: its text and its position in the country's
// full list (the stored ChargeCode); position -1 for the lone "Unused".
struct EventCodeChoice {
  std::string text;
  int position = -1;
};
// The label beside the event-code list for a country.
std::string EventCodeLabel(const std::string& country);
// The event-code list shown for a country; Scotland's depends on the club name.
std::vector<EventCodeChoice> EventCodeChoices(const CodeTables& codes, const std::string& country,
                                              const std::string& club_name);
// The shown entry of a stored position; the first when none has it.
int ChoiceOfPosition(const std::vector<EventCodeChoice>& choices, int position);

// What the Details screen holds: texts as typed, lists as their chosen values.
struct DetailsForm {
  std::string club_name;
  std::string club_number;
  std::string country;
  std::string contact_name;
  std::string contact_phone;
  std::string contact_email;
  std::string web_site;
  std::string event_name;
  int day = 1;    // 1..31
  int month = 1;  // 1..12
  int year = kFirstYear;
  int session = 0;  // 0 = "Multi" (or nothing chosen)
  std::string section;
  std::string director;
  std::string scorer;
  std::vector<EventCodeChoice> event_codes;
  int event_code = 0;  // shown entry of event_codes
  int method = 0;      // code
  int vp_scale = 0;    // code
  bool convert_vps = false;
  bool factor_imps = false;
  std::string cap_max;
  std::string cap_min;
  int boards_per_match = 0;  // list position: 0 = calculated from the movement
  bool single_match = false;
  bool in_section_ranking = false;
  std::array<bool, kMaxScoringSessions + 1> across_sessions{};  // 1..10
  std::string bridgewebs_club;
  std::string bridgewebs_code;

  // The full-list position of the chosen event code (0 without a list).
  int ChargePosition() const;
};

// The e-mail text as stored: "<" and ">" removed.
std::string WithoutAngles(const std::string& text);

// Whether the screen shows the single-match box, and how many session boxes.
bool ShowsSingleMatch(const EventRecord& event);
int SessionBoxCount(const EventRecord& event);

// Opening the screen for event n: club, event, scoring and Bridgewebs details with
// their settings fallbacks. A country not in the list becomes "England" in the record.
DetailsForm LoadDetails(Program& program, int n);

// A new country: its event-code list, first entry chosen.
void ChangeCountry(const Program& program, DetailsForm& form, const std::string& country);

// OK: the ten steps in order. A failing step shows its message and returns false,
// leaving what was already copied into the record in memory; nothing is written. A text
// holding a control character is refused before the first step.
// On success the event is saved and the "Event Details" defaults refreshed.
bool ApplyDetails(Program& program, int n, const DetailsForm& form);

// Team-of-8 scoring needs two mirror sections (per session); sets TeamOf8 when it holds.
bool Teamof8Allowed(EventStore& store, int n);
// Scoring across two parallel sections in session s (ignored for a multi-section
// event): sets AcrossSectionsScoring on both components when it holds.
bool CrossScoring(EventStore& store, int n, int s);

}  // namespace pontaro
