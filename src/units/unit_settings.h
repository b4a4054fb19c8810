#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/settings_store.h"
#include "store/event_record.h"
#include "units/unit_database.h"

namespace pontaro {

// How an option is shown on the settings screen.
enum class UnitOptionControl {
  kCheck,     // check box: "0" or "1"
  kList,      // list: the chosen position, 0-based
  kInterval,  // list of seconds: the chosen text
  kText,      // the PIN, at most 4 characters
};

// Marks a default column that leaves the option as it is, or that has no value.
inline constexpr std::string_view kUnchanged = "=";
inline constexpr std::string_view kNone = "-";

struct UnitOption {
  std::string_view field;  // Settings field; empty when not in the row
  std::string_view key;    // stored value name in "TS" "Settings"
  UnitOptionControl control;
  std::string_view caption;  // check box caption; empty for lists
  std::string_view screen;   // default when the screen opens with nothing stored
  std::string_view club;     // default when club defaults are restored with nothing stored
  std::string_view row;      // default when the Settings row is written with nothing stored
  std::string_view tav;      // set by "Restore TAV Teams Defaults"
};

// Every option of the unit settings, in screen order.
std::span<const UnitOption> UnitOptions();
const UnitOption* FindUnitOption(std::string_view key);

// Settings fields the program always writes the same way.
inline constexpr std::pair<std::string_view, bool> kFixedSettingsFields[] = {
    {"ShowPairNumbers", true},
    {"IntermediateResults", false},
    {"HandRecordValidation", true},
    {"BM2NumberEntryPreloadValues", true},
};

// The choices of a list option (its texts in position order; interval lists: the
// seconds). nbo names the organisation in the name-source list.
std::vector<std::string> UnitOptionChoices(const UnitOption& option, const std::string& nbo);

// Option values by stored value name, all as text.
using UnitSettings = std::map<std::string, std::string, std::less<>>;

enum class UnitDefaults { kScreen, kClub, kRow };

// Kept only by the screen's OK, never with the club's defaults nor by SaveBSSettings.
inline constexpr std::string_view kAcceptOnlyUnitOptions[] = {"BM2BMPro", "BMLetters"};

inline constexpr const char* kUnitSettingsApp = "TS";
inline constexpr const char* kUnitSettingsSection = "Settings";
inline constexpr const char* kUnitClubSection = "ClubSettings";

// Reads the options from a "TS" section, each absent one from the column given.
// Options without a value in that column are left out.
UnitSettings LoadUnitSettings(SettingsStore& store, const std::string& section,
                              UnitDefaults defaults);

// What the screen shows on opening: "TS" "Settings" with the Screen column, and
// "Allow for changes in line-up (Teams only)" cleared whatever was stored.
UnitSettings OpeningUnitSettings(SettingsStore& store);

// The club's defaults ("TS" "ClubSettings", Club column) over the current values.
UnitSettings ClubUnitSettings(SettingsStore& store, const UnitSettings& current);

// Writes values to "TS" "Settings" (every option but "BM2BMPro" and "BMLetters"), or
// to "TS" "ClubSettings" (every option but "BM2NumberEntryEachRound").
void StoreUnitSettings(SettingsStore& store, const UnitSettings& values, bool club);

// The values "Restore TAV Teams Defaults" sets over the current ones. The PIN is the
// event's month and day for the one scorer who asked for that, else "5718".
UnitSettings TavUnitSettings(const UnitSettings& current, const EventRecord& event);

// The one row of the Settings table as field / value pairs in field order: the stored
// options ("TS" "Settings", Row column for absent ones) and the fixed fields.
std::vector<std::pair<std::string, UnitValue>> SettingsRowValues(SettingsStore& store);

}  // namespace pontaro
