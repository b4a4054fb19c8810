#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "platform/user_dialogs.h"
#include "store/event_store.h"

namespace pontaro {

// The sections the properties screen offers, with the session each belongs to: a
// multi-session event's sections session by session, any other event's sections under
// its own session.
struct PropertySection {
  int session = 0;
  int event = 0;
};
std::vector<PropertySection> PropertySections(EventStore& store, int event);
// The sessions to choose from: 1 to Sessions of a multi-session event, else its own.
std::vector<int> PropertySessions(const EventRecord& event);

// Category, strat level, exemption and carry-forward belong to the teams of session 1:
// a later session of a multi-session event has only the missing mark and adjustment.
bool AllPropertyColumns(const EventRecord& event, int session);

// One team's row as the screen shows it; the numbers as typed text, empty for 0.
struct PropertyRow {
  bool missing = false;
  std::string adjust;
  std::string category;
  std::string strat;
  bool exempt = false;
  std::string carry;
};

// The rows of a section's teams; with all_columns false only missing and adjust.
std::vector<PropertyRow> LoadPropertyRows(const EventRecord& section, bool all_columns);
// Row i to team i. Adjust and carry-forward are rounded from the typed text; with
// all_columns false the session-1 properties are left as they are.
void StorePropertyRows(EventRecord& section, const std::vector<PropertyRow>& rows,
                       bool all_columns);

// The message for a typed adjustment that may not be stored: the entry followed by
// " is a Non-Numeric Entry" or " is an Invalid Adjust"; none when blank or valid.
std::optional<std::string> AdjustProblem(const std::string& entry);
// A valid typed number rounded half away from zero to 2 decimals, worked on the typed
// digits so 1.005 gives 1.01 (its nearest single lies below 1.005); 0 when blank.
float RoundedEntry(const std::string& entry);
// A stored single as text, with up to 7 significant digits: "0", "1.01".
std::string SingleText(float value);
// A stored single as the grid shows it: empty for 0.
std::string PropertyValueText(float value);

// "Team": the team number right-aligned in two characters, a blank and the
// 22-character team name.
std::string PropertyTeamText(const EventRecord& section, int team);

// The print's two check boxes, "+ Masterpoint Rank" and "+ Player Strat Levels".
struct PropertiesOptions {
  bool rank = true;
  bool strat = true;
};
PropertiesOptions LoadPropertiesOptions(SettingsStore& settings);
void SavePropertiesOptions(SettingsStore& settings, const PropertiesOptions& options);

// Cancel's question (No the default): true when the scorer gives up the changes.
bool ConfirmCancelProperties(UserDialogs& dialogs);

}  // namespace pontaro
