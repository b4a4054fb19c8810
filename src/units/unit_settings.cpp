/*
 * Holds the table of unit options, each with a Screen, Club, Row and TAV default, and turns it
 * into values for the settings screen, the "TS" settings store and the units' Settings table row.
 * Loading reads one default column and leaves out options whose column is kNone. Storing writes
 * back to either the Settings or the ClubSettings section, each with its own exclusions. TAV
 * defaults overwrite every option whose column is not kUnchanged. All values stay text until
 * SettingsRowValues converts them by field type.
 */
#include "units/unit_settings.h"

#include <algorithm>

#include "base/text.h"
#include "units/unit_tables.h"

namespace pontaro {

namespace {

using C = UnitOptionControl;

// field, key, control, caption, then the Screen, Club, Row and TAV defaults.
constexpr UnitOption kOptions[] = {
    {"AutopoweroffTime", "AutopoweroffTime", C::kInterval, "", "20", "20", "20", "25"},
    {"VerificationTime", "VerificationTime", C::kInterval, "", "1", "1", "1", "1"},
    {"EnterResultsMethod", "EnterResultsMethod", C::kList, "", "0", "0", "0", "0"},
    {"MaximumResults", "MaximumResults", C::kList, "", "0", "0", "0", "0"},
    {"AutoShutDownBPC", "AutoShutDownBPC", C::kCheck,
     "Automatically close BCS at end of session  (Not allowed in Swiss Events)", "0", "0", "0",
     "0"},
    {"BoardOrderVerification", "BoardOrder", C::kCheck, "Board order verification", "0", "0", "0",
     "1"},
    {"GroupSections", "GroupSections", C::kCheck, "Group sections for results", "0", "0", "0", "1"},
    {"", "HomeTableEntry", C::kCheck, "Entry at Home Table (Teams only)", "0", "0", kNone, "0"},
    {"LeadCard", "LeadCard", C::kCheck, "Lead card", "1", "1", "0", "1"},
    {"MemberNumbers", "MemberNumbers", C::kCheck, "Member Numbers", "1", "1", "1", "1"},
    {"MemberNumbersNoBlankEntry", "NoBlankEntry", C::kCheck, "Blank entry not allowed", "0", "0",
     "1", "0"},
    {"RepeatResults", "RepeatResults", C::kCheck, "Repeat results (BMPro only)", "0", "0", "1",
     kUnchanged},
    {"ShowContract", "ShowContract", C::kList, "", "0", "0", "0", "1"},
    {"ScorePoints", "ScorePoints", C::kList, "", "0", "0", "0", "0"},
    {"ShowOwnResult", "ShowOwnResult", C::kCheck, "Show own result", "0", "0", "1", "1"},
    {"ShowPercentage", "ShowPercentage", C::kCheck, "Show percentage of own result", "0", "0", "1",
     "0"},
    {"ShowResults", "ShowResults", C::kCheck, "Show previous results", "0", "0", "0", "1"},
    {"BM2PINcode", "BM2PINcode", C::kText, "PIN Code:", "5718", "5718", "5718", "5718"},
    {"BM2ConfirmNP", "BM2ConfirmNP", C::kCheck, "'No Play' requires TD confirmation", "0", "0", "0",
     "1"},
    {"BM2RemainingBoards", "BM2RemainingBoards", C::kCheck,
     "Remaining number of boards to be played", "1", "1", "1", "0"},
    {"BM2NextSeatings", "BM2NextSeatings", C::kCheck,
     "Next seatings at end of round (Not in Swiss Teams)", "1", "1", "1", "1"},
    {"BM2ScoreRecap", "BM2ScoreRecap", C::kCheck, "Score recap", "1", "1", "0", "1"},
    {"BM2AutoShowScoreRecap", "BM2AutoShowScoreRecap", C::kCheck, "Show score recap automatically",
     "0", "1", "0", "1"},
    {"BM2ScoreCorrection", "BM2ScoreCorrection", C::kCheck, "Allow players to erase scores", "1",
     "1", "0", "0"},
    {"BM2AutoBoardNumber", "BM2AutoBoardNumber", C::kCheck, "Automatic Entry of Board Number", "1",
     "1", "1", "1"},
    {"BM2FirstBoardManually", "BM2FirstBoardManually", C::kCheck,
     "Enter first board in round manually", "0", "0", "0", "0"},
    {"BM2ResultsOverview", "BM2ResultsOverview", C::kList, "", "1", "0", "0", "1"},
    {"BM2ShowPlayerNames", "BM2ShowPlayerNames", C::kList, "", "1", "1", "1", "1"},
    {"BM2Ranking", "BM2Ranking", C::kList, "", "1", "1", "0", "0"},
    {"BM2GameSummary", "BM2GameSummary", C::kCheck, "Show summary at end of session", "0", "0", "1",
     "0"},
    {"BM2SummaryPoints", "BM2SummaryPoints", C::kList, "", "1", "1", "1", "1"},
    {"BM2PairNumberEntry", "BM2PairNumberEntry", C::kList, "", "0", "0", "0", "0"},
    {"BM2ResetFunctionKey", "BM2ResetFunctionKey", C::kCheck, "Enable RESET Function Key", "1", "1",
     "1", "0"},
    {"BM2RecordBidding", "BM2RecordBidding", C::kCheck, "Record Bidding", "0", "0", "0", "0"},
    {"BM2RecordPlay", "BM2RecordPlay", C::kCheck, "RecordPlay", "0", "0", "0", "0"},
    {"BM2ValidateRecording", "BM2ValidateRecording", C::kCheck, "Validate entry with hand records",
     "0", "0", "0", "0"},
    {"BM2ShowHands", "BM2ShowHands", C::kCheck, "Allow viewing hand records", "0", "0", "0", "0"},
    {"BM2NumberValidation", "BM2NumberValidation", C::kList, "", "0", "0", "0", "0"},
    {"BM2NameSource", "BM2NameSource", C::kList, "", "0", "0", "0", "3"},
    {"BM2ViewHandRecord", "BM2ViewHandRecord", C::kCheck, "View Hand Records", "0", "0", "0", "0"},
    {"BM2EnterHandRecord", "BM2EnterHandRecord", C::kCheck, "Enter Hand Records", "0", "0", "0",
     "0"},
    {"BM2EnterHandRecordWhen", "BM2EnterHandRecordWhen", C::kList, "", "0", "0", "0", "0"},
    {"BM2TextBasedNumber", "BM2TextBasedNumber", C::kCheck,
     "Text based number search (allow for leading zeros)", "0", "0", "0", "0"},
    // Cleared each time the screen opens and never kept with the club's defaults.
    {"BM2NumberEntryEachRound", "BM2NumberEntryEachRound", C::kCheck,
     "Allow for changes in line-up (Teams only)", "0", kNone, "0", kUnchanged},
    {"", "BM2BMPro", C::kCheck,
     "Allow for BM Pro's and BMII's to run simultaneously [requires 2 Bridgemate Servers "
     "connected to same PC]",
     "0", kNone, kNone, kUnchanged},
    {"", "BMLetters", C::kCheck,
     "BMII Only - Use Section Names as BM Section Letters (A-Z, AA-ZZ, AAA-ZZZ) if possible", "0",
     kNone, kNone, kUnchanged},
};

// Both ends are included: Numbers(5, 60) gives the 56 texts "5" to "60", and low above high gives
// an empty list.
std::vector<std::string> Numbers(int low, int high) {
  std::vector<std::string> texts;
  for (int n = low; n <= high; ++n) texts.push_back(std::to_string(n));
  return texts;
}

// The TAV column is not reachable here; TavUnitSettings reads it directly. kNone is returned for
// any enumerator not listed.
std::string_view Column(const UnitOption& option, UnitDefaults defaults) {
  switch (defaults) {
    case UnitDefaults::kScreen:
      return option.screen;
    case UnitDefaults::kClub:
      return option.club;
    case UnitDefaults::kRow:
      return option.row;
  }
  return kNone;
}

}  // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const UnitOption> UnitOptions() {
  return kOptions;
}

// Matches on the stored value name, not the field, so options with an empty field such as
// "HomeTableEntry" are still found. Returns null for an unknown key.
const UnitOption* FindUnitOption(std::string_view key) {
  for (const UnitOption& option : kOptions) {
    if (option.key == key) return &option;
  }
  return nullptr;
}

// A kList value is a 0-based position in this list. For "MaximumResults", "Unlimited" sits at
// position 0 ahead of "1".."127", so a stored "0" selects Unlimited and "5" selects "5". Check box
// and text options get an empty list.
std::vector<std::string> UnitOptionChoices(const UnitOption& option, const std::string& nbo) {
  const std::string_view key = option.key;
  if (key == "AutopoweroffTime") return Numbers(5, 60);
  if (key == "VerificationTime") return Numbers(1, 7);
  if (key == "EnterResultsMethod") {
    return {"Up/Down Tricks", "Number of total tricks won", "American Style"};
  }
  if (key == "MaximumResults") {
    std::vector<std::string> texts = Numbers(1, 127);
    texts.insert(texts.begin(), "Unlimited");
    return texts;
  }
  if (key == "ShowContract") return {"Symbols", "Characters"};
  if (key == "ScorePoints") return {"North - South", "Declarer"};
  if (key == "BM2ResultsOverview") {
    return {"Frequency list, 6 lines, 1 score column", "Frequency list, 6 lines, 2 score columns",
            "Frequency list, 4 lines, 1 score column", "Traveller, 6 lines, 1 score column",
            "Traveller, 6 lines, 2 score columns",     "Traveller, 4 lines, 1 score column"};
  }
  if (key == "BM2ShowPlayerNames") {
    return {"Don't show player names", "Show player names at each round",
            "Show player names only at first round"};
  }
  if (key == "BM2Ranking") {
    return {"Don't show ranking", "Show ranking after each round",
            "Show ranking at end of session only"};
  }
  if (key == "BM2SummaryPoints") return {"Matchpoints", "Percentage"};
  if (key == "BM2PairNumberEntry") return {"No entry", "Optional entry", "Entry required"};
  if (key == "BM2NumberValidation") {
    return {"No validation", "ACBL (North America)", "FFB (Federation Francais de Bridge)"};
  }
  if (key == "BM2NameSource") {
    return {"Player Names Table", nbo + " Names Table", "Preset or Updated by Program",
            "Player & " + nbo + " Names Table"};
  }
  if (key == "BM2EnterHandRecordWhen") return {"End of Round", "End of Board"};
  return {};
}

// Absent values fall back per option. With the Row column, only "HomeTableEntry", "BM2BMPro" and
// "BMLetters" are left out; with the Club column, "BM2NumberEntryEachRound", "BM2BMPro" and
// "BMLetters" are.
UnitSettings LoadUnitSettings(SettingsStore& store, const std::string& section,
                              UnitDefaults defaults) {
  UnitSettings values;
  for (const UnitOption& option : kOptions) {
    const std::string_view fallback = Column(option, defaults);
    if (fallback == kNone) continue;
    values[std::string(option.key)] =
        store.Get(kUnitSettingsApp, section, std::string(option.key), std::string(fallback));
  }
  return values;
}

UnitSettings OpeningUnitSettings(SettingsStore& store) {
  // Every option has a Screen default, so every key is present here before the override.
  UnitSettings values = LoadUnitSettings(store, kUnitSettingsSection, UnitDefaults::kScreen);
  values["BM2NumberEntryEachRound"] = "0";
  return values;
}

// Keys the Club column leaves out keep their current values, since only loaded keys are
// overwritten.
UnitSettings ClubUnitSettings(SettingsStore& store, const UnitSettings& current) {
  UnitSettings values = current;
  for (auto& [key, value] : LoadUnitSettings(store, kUnitClubSection, UnitDefaults::kClub)) {
    values[key] = value;
  }
  return values;
}

// Keys missing from values are skipped, so what is already stored for them is left as it is.
void StoreUnitSettings(SettingsStore& store, const UnitSettings& values, bool club) {
  for (const UnitOption& option : kOptions) {
    const std::string key(option.key);
    const bool accept_only =
        std::ranges::find(kAcceptOnlyUnitOptions, key) != std::ranges::end(kAcceptOnlyUnitOptions);
    // The club write excludes only "BM2NumberEntryEachRound". The other write excludes the
    // accept-only options, which AcceptUnitSettings stores separately.
    if (club ? key == "BM2NumberEntryEachRound" : accept_only) continue;
    const auto found = values.find(key);
    if (found == values.end()) continue;
    store.Set(kUnitSettingsApp, club ? kUnitClubSection : kUnitSettingsSection, key, found->second);
  }
}

// Options marked kUnchanged keep their current values: "RepeatResults", "BM2NumberEntryEachRound",
// "BM2BMPro" and "BMLetters".
UnitSettings TavUnitSettings(const UnitSettings& current, const EventRecord& event) {
  UnitSettings values = current;
  for (const UnitOption& option : kOptions) {
    if (option.tav != kUnchanged) values[std::string(option.key)] = std::string(option.tav);
  }
  std::string scorer = event.Scorer;
  // Padding only lengthens, to 30 characters, so a scorer name made of just the prefix's letters
  // still matches the prefix's trailing spaces.
  scorer.resize(std::max<std::size_t>(scorer.size(), 30), ' ');
  // The date is dd/mm/yyyy: the PIN is its month then its day.
  if (scorer.starts_with("Quarn  ") && event.EventDate.size() >= 5) {
    values["BM2PINcode"] = event.EventDate.substr(3, 2) + event.EventDate.substr(0, 2);
  }
  return values;
}

// Fields are visited in table order, and each gets one value. A fixed field wins; otherwise the
// first option naming that field supplies the value. A field matching neither keeps a default
// UnitValue.
std::vector<std::pair<std::string, UnitValue>> SettingsRowValues(SettingsStore& store) {
  const UnitSettings stored = LoadUnitSettings(store, kUnitSettingsSection, UnitDefaults::kRow);
  std::vector<std::pair<std::string, UnitValue>> row;
  for (const UnitField& field : unit_fields::kSettings) {
    const std::string name(field.name);
    UnitValue value;
    bool found = false;
    for (const auto& [fixed_name, fixed_value] : kFixedSettingsFields) {
      if (fixed_name == field.name) {
        value = UnitValue(fixed_value);
        found = true;
      }
    }
    for (const UnitOption& option : kOptions) {
      if (found || option.field != field.name) continue;
      // at() cannot miss, because every option that has a field also has a Row default and is
      // therefore loaded.
      const std::string text = stored.at(std::string(option.key));
      if (field.type == UnitFieldType::kText) {
        value = UnitValue(text);
      } else if (field.type == UnitFieldType::kYesNo) {
        // Text that is not a number counts as 0, so a yes/no field becomes false and a numeric
        // field becomes 0.
        value = UnitValue(ToInt(Trim(text)).value_or(0) != 0);
      } else {
        value = UnitValue(ToInt(Trim(text)).value_or(0));
      }
      found = true;
    }
    row.emplace_back(name, value);
  }
  return row;
}

}  // namespace pontaro
