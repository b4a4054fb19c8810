/*
 * Moves the "MP Scale" screen's choices between the event record, the settings store and an
 * MPScaleForm that holds list positions and typed grid text. LoadMPScale fills the form from event
 * n, taking the remembered scale position when the event has none. ApplyMPScale writes the form
 * back, first checking the SP or TA grid and the award grid when one of those scales is chosen,
 * then backs the event up. Grid cells stay text on the form: Shown turns a zero or negative value
 * into a blank cell and Cell reads a blank or unreadable cell as 0, so an empty cell and a zero
 * store alike. The club-default pair keeps only the list choices, under a settings section of
 * their own.
 */
#include "masterpoints/mp_scale_form.h"

#include <cmath>

#include "base/text.h"
#include "masterpoints/grid_number.h"

namespace pontaro {
namespace {

// Settings sections: the per-event memory of the last scale, the club's saved defaults, and the
// master-point options, which is also where the office lines are read from.
constexpr const char* kEventDetails = "Event Details";
constexpr const char* kClubDefaults = "Club Defaults";
constexpr const char* kMasterPoints = "MasterPoints";

// Award grid rows, 0-based.
enum AwardRow {
  // Positions of the nine award-grid cells in MPScaleForm::awards, in the order AwardGridRowNames
  // shows them; the last cell holds Y or N rather than a number.
  kWonLocal,
  kDrawnLocal,
  kWonGreen,
  kDrawnGreen,
  kChangeToGreen,
  kTopLocal,
  kLowestLocal,
  kNumberOfAwards,
  kDeductGreen
};

// A zero or negative value shows as an empty cell, so unset awards open blank rather than as 0.
std::string Shown(double value) {
  return value > 0 ? CellText(value) : std::string();
}

// A blank or unreadable cell reads as 0; the Store functions run only after the grids have passed
// their checks.
double Cell(const std::string& text) {
  return GridNumber(text).value_or(0);
}

// A missing key reads as the fallback's text, and stored text that is not a whole number also
// gives the fallback.
int SettingNumber(SettingsStore& settings, const char* app, const char* section, const char* key,
                  int fallback) {
  return ToInt(settings.Get(app, section, key, std::to_string(fallback))).value_or(fallback);
}

// Writes the SP rows into the event's place-award blocks, numbered from 1, and stops at the first
// row whose low place is blank, as ValidSpGrid does.
void StoreSpGrid(EventRecord& event, const MPScaleForm& form) {
  int block = 1;
  for (const auto& row : form.sp) {
    if (Trim(row[0]).empty()) break;
    event.PlaceAwards(block) = {static_cast<int16_t>(Cell(row[0])),
                                static_cast<float>(Cell(row[1])), static_cast<float>(Cell(row[2]))};
    ++block;
  }
  // Clears the block after the last one written, when there is room, so LoadMPScale stops there
  // instead of reading blocks left over from an earlier save.
  if (block <= kMaxPlaceAwards) event.PlaceAwards(block) = {};
  event.RoundUpQuarter = form.round_up_quarter ? kTrue : kFalse;
}

// One TA row per strat level: the top award, the lowest award and the percent of the field.
void StoreTaGrid(EventRecord& event, const MPScaleForm& form) {
  for (std::size_t level = 0; level < kTaGridRows; ++level) {
    event.StratTopAward[level] = static_cast<float>(Cell(form.ta[level][0]));
    event.StratLowestAward[level] = static_cast<float>(Cell(form.ta[level][1]));
    event.StratPercentOfField[level] = static_cast<int16_t>(Cell(form.ta[level][2]));
  }
}

void StoreAwardGrid(EventRecord& event, const MPScaleForm& form) {
  // Whole-number rows are cut to int16_t, while the two green rows keep their fractions.
  auto whole = [&](AwardRow row) {
    return static_cast<int16_t>(Cell(form.awards[static_cast<std::size_t>(row)]));
  };
  event.MatchWonLocalAward = whole(kWonLocal);
  event.MatchDrawnLocalAward = whole(kDrawnLocal);
  event.MatchWonGreenAward = static_cast<float>(Cell(form.awards[kWonGreen]));
  event.MatchDrawnGreenAward = static_cast<float>(Cell(form.awards[kDrawnGreen]));
  event.ChangeToGreenAfterMatch = static_cast<uint8_t>(whole(kChangeToGreen));
  event.TopLocalAward = whole(kTopLocal);
  event.LowestLocalAward = whole(kLowestLocal);
  event.NumberOfAwards = whole(kNumberOfAwards);
  // The deduct row is true only for Y or y after trimming; any other text, a blank included,
  // stores false.
  event.DeductGreenAwards = ToUpper(Trim(form.awards[kDeductGreen])) == "Y" ? kTrue : kFalse;
}

// Whether the grids of an "SP" or "TA" scale may be stored; the scorer may go on without.
enum class GridCheck { kPassed, kFailed, kCorrect };

// Any code other than SP is checked as TA, since ApplyMPScale calls this only for those two. The
// award grid is checked only once the scale grid passes, so the scorer sees one message at a time.
// The question defaults to No: Yes gives kCorrect and keeps the screen open, and any other answer
// gives kFailed.
GridCheck CheckGrids(UserDialogs& dialogs, const MPScaleForm& form) {
  const std::string code = form.Code();
  bool passed = false;
  if (code == "SP") {
    passed = ValidSpGrid(dialogs, form) && ValidAwardGrid(dialogs, form);
  } else {
    passed = ValidTaGrid(dialogs, form) && ValidAwardGrid(dialogs, form);
  }
  if (passed) return GridCheck::kPassed;
  return dialogs.Ask("Do you want to correct the invalid Scale?", false) == Answer::Yes
             ? GridCheck::kCorrect
             : GridCheck::kFailed;
}

}  // namespace

// MPScaleForm::scale and the settings hold positions in this list, so the entries must keep their
// order. An entry's code is its first two characters, trimmed by MPScaleForm::Code, so "A   Club"
// gives "A".
const std::vector<std::string>& MPScaleList() {
  static const std::vector<std::string> kList = {"None",
                                                 "A   Club",
                                                 "B   District",
                                                 "C   County",
                                                 "D   Regional",
                                                 "E   National",
                                                 "QA  Club QualiFinal",
                                                 "QB  District QualiFinal",
                                                 "QC  County QualiFinal",
                                                 "QD  Regional QualiFinal",
                                                 "QE  National QualiFinal",
                                                 "AF  Special QualiFinal Club",
                                                 "BF  Special QualiFinal District",
                                                 "CF  Special QualiFinal County",
                                                 "DF  Special QualiFinal Regional",
                                                 "EF  Special QualiFinal National",
                                                 "SP  Special Scale (ref SP/TA Scale Tab)",
                                                 "TA  TAV GP Scale (ref SP/TA Scale Tab)",
                                                 "NA  Northern Bridge League A",
                                                 "NB  Northern Bridge League B",
                                                 "NC  Northern Bridge League C",
                                                 "ND  Northern Bridge League D",
                                                 "I1  Inter County Div1",
                                                 "I2  InterCounty Div2",
                                                 "I3  Inter County Div3",
                                                 "CG  County One Day GP Multiple Teams Event"};
  return kList;
}

const std::vector<std::string>& MPEventTypeList() {
  static const std::vector<std::string> kList = {
      "Basic (or First Qualifier)", "Second or Subsequent Qualifier", "A Final (Premier)",
      "B Final (Consolation)", "C Final"};
  return kList;
}

const std::vector<std::string>& MPBoardsList() {
  static const std::vector<std::string> kList = {"Unused", "1-11", "12-17", "18-35", "36+"};
  return kList;
}

const std::vector<std::string>& MPWinAwardList() {
  static const std::vector<std::string> kList = {
      "Unused More than 1/2 qualified", "x 1.5     More than 1/4 qualified",
      "x 2        More than 1/8 qualified", "x 3        More than 1/16 qualified",
      "x 4       1/16 or less qualified"};
  return kList;
}

const std::array<std::string, kAwardGridRows>& AwardGridRowNames() {
  static const std::array<std::string, kAwardGridRows> kRows = {
      "Match Won Local Award",       "Match Drawn Local Award",
      "Match Won Green Award",       "Match Drawn Green Award",
      "Change to Green after Match", "Top Local Award",
      "Lowest Local Award",          "Number of Awards",
      "Deduct Green Awards"};
  return kRows;
}

// Both sides are cut to two characters, so a one-letter code must be padded with a space: "A "
// finds position 1, while "A" alone is compared with "A " and finds nothing.
std::optional<int> MPScalePosition(const std::string& code) {
  const std::string wanted = code.substr(0, 2);
  const std::vector<std::string>& list = MPScaleList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].substr(0, 2) == wanted) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string MPScaleForm::Code() const {
  const std::vector<std::string>& list = MPScaleList();
  // A scale position outside the list falls back to entry 0.
  const std::size_t at =
      scale >= 0 && scale < static_cast<int>(list.size()) ? static_cast<std::size_t>(scale) : 0;
  return Trim(list[at].substr(0, 2));
}

MPScaleForm LoadMPScale(Program& program, int n) {
  const EventRecord& event = program.store.Events(n);
  MPScaleForm form;
  // An event with no scale yet opens on the position last applied, which ApplyMPScale keeps under
  // "Event Details"; with none stored, it opens on position 1.
  if (Trim(event.MPScale).empty()) {
    form.scale = SettingNumber(program.settings, "TS", kEventDetails, "MPScaleIndex", 1);
  } else {
    std::string code = event.MPScale;
    // Padding to two characters lets a one-letter code match its list entry; an unknown code opens
    // on position 1.
    code.resize(2, ' ');
    form.scale = MPScalePosition(code).value_or(1);
  }
  form.event_type = event.MPEventType;
  form.blue_pointed = event.BluePointed != kFalse;
  form.stratified = event.Stratified != kFalse;
  form.tables = event.MPNumTablesIndex;
  form.boards = event.MPNumBoardsIndex;
  form.win_award = event.MPWinAwardIndex;
  // A club factor outside 4 to 6 opens as 4.
  form.club_factor = event.ClubFactor >= 4 && event.ClubFactor <= 6 ? event.ClubFactor : 4;

  form.awards = {Shown(event.MatchWonLocalAward),
                 Shown(event.MatchDrawnLocalAward),
                 Shown(event.MatchWonGreenAward),
                 Shown(event.MatchDrawnGreenAward),
                 Shown(event.ChangeToGreenAfterMatch),
                 Shown(event.TopLocalAward),
                 Shown(event.LowestLocalAward),
                 Shown(event.NumberOfAwards),
                 event.DeductGreenAwards != kFalse ? "Y" : "N"};
  // Blocks are read until the first one whose low place is under 1, the terminator that
  // StoreSpGrid leaves.
  for (int block = 1; block <= kMaxPlaceAwards; ++block) {
    const PlaceAward& award = event.PlaceAwards(block);
    if (award.LowPlace < 1) break;
    form.sp[static_cast<std::size_t>(block - 1)] = {
        CellText(award.LowPlace), CellText(award.TopAward), Shown(award.Decrement)};
  }
  form.round_up_quarter = event.RoundUpQuarter != kFalse;
  for (std::size_t level = 0; level < kTaGridRows; ++level) {
    form.ta[level] = {Shown(event.StratTopAward[level]), Shown(event.StratLowestAward[level]),
                      Shown(event.StratPercentOfField[level])};
  }
  // An event with a team count of 0 or less shows 50.
  form.full_tables = event.Teams > 0 ? event.Teams : 50;
  return form;
}

bool ValidSpGrid(UserDialogs& dialogs, const MPScaleForm& form) {
  double previous_low = 0;
  int filled = 0;
  for (int row = 1; row <= kSpGridRows; ++row) {
    const auto& cells = form.sp[static_cast<std::size_t>(row - 1)];
    if (Trim(cells[0]).empty()) break;
    std::array<double, 3> value{};
    for (std::size_t col = 0; col < 3; ++col) {
      const std::optional<double> number = GridNumber(cells[col]);
      if (!number) {
        // The column in the message is counted from 0.
        dialogs.Message("SP Scale - Non-Numeric Entry - Row " + std::to_string(row) + " Col " +
                        std::to_string(col));
        return false;
      }
      value[col] = *number;
    }
    const auto [low, top, decrement] = value;
    if (low < 1 || low > 32768) {
      dialogs.Message("SP Scale - Invalid Low Place in Block on line " + std::to_string(row));
      return false;
    }
    // Low places must be whole numbers, because they are stored as integers.
    if (low != std::floor(low)) {
      dialogs.Message("SP Scale - NonInteger Low Place in Block on line " + std::to_string(row));
      return false;
    }
    if (top < 0 || top > 50) {
      dialogs.Message("SP Scale - Block Tops must be in range 0.00 - 50 GPs");
      return false;
    }
    if (decrement < 0) {
      dialogs.Message("SP Scale - Decrements must be >= 0");
      return false;
    }
    if (row >= 2) {
      // Low places must rise strictly, since each block covers the places after the previous
      // block's low place down to its own.
      if (low <= previous_low) {
        dialogs.Message("SP Scale - Low Place in Block must be in ascending order");
        return false;
      }
      // The award at the block's last place must stay above 0. With previous low 3, low 8, top 5
      // and decrement 1, places 4 to 8 get 5 down to 1, and 5 - 4 × 1 = 1 passes; a decrement of
      // 1.25 gives 0 and fails. The first row has no previous block and skips this check.
      if (top - (low - previous_low - 1) * decrement <= 0) {
        dialogs.Message("SP Scale - Incompatible combination in Block Awards on row " +
                        std::to_string(row));
        return false;
      }
    }
    previous_low = low;
    ++filled;
  }
  // A blank first row means there are no blocks, and the check fails.
  if (filled == 0) {
    dialogs.Message("SP Scale - No entries");
    return false;
  }
  return true;
}

bool ValidTaGrid(UserDialogs& dialogs, const MPScaleForm& form) {
  // Every cell of all the rows must be numeric before any range is checked.
  for (const auto& row : form.ta) {
    for (const std::string& cell : row) {
      if (!GridNumber(cell)) {
        dialogs.Message("Nonnumeric entry in TAV Standard Rank Awards Table");
        return false;
      }
    }
  }
  for (const auto& row : form.ta) {
    const double top = Cell(row[0]);
    const double lowest = Cell(row[1]);
    const double percent = Cell(row[2]);
    // Each row's top is capped, its lowest may not exceed its top, and its percent must lie in 0
    // to 100; the first failing row stops the check.
    if (top > 32768) {
      dialogs.Message("Error - Number of Awards > 32768");
      return false;
    }
    if (lowest > top) {
      dialogs.Message("Error - Top Award less than Low Award?");
      return false;
    }
    if (percent < 0 || percent > 100) {
      dialogs.Message("Percent must be between 0 and 100");
      return false;
    }
  }
  return true;
}

bool ValidAwardGrid(UserDialogs& dialogs, const MPScaleForm& form) {
  // Rows 1 to 8 must be numeric and within 0 to 32768; the ninth, the Y/N deduct row, is not
  // checked here.
  for (int row = 1; row <= kNumberOfAwards + 1; ++row) {
    const std::optional<double> value = GridNumber(form.awards[static_cast<std::size_t>(row - 1)]);
    if (!value) {
      dialogs.Message("Non-Numeric MP Awards entry");
      return false;
    }
    if (*value < 0 || *value > 32768) {
      dialogs.Message("Invalid MP Awards entry " + std::to_string(row));
      return false;
    }
  }
  const bool top = Cell(form.awards[kTopLocal]) != 0;
  const bool lowest = Cell(form.awards[kLowestLocal]) != 0;
  const bool count = Cell(form.awards[kNumberOfAwards]) != 0;
  // The three local rank settings go together: all zero means no rank awards, all non-zero means a
  // full curve, and any mix fails.
  if ((top || lowest || count) && !(top && lowest && count)) {
    dialogs.Message("Top, No.Places, Minimum must all be specified for Local Rank Awards");
    return false;
  }
  if (Cell(form.awards[kWonGreen]) > 50 || Cell(form.awards[kDrawnGreen]) > 50) {
    dialogs.Message("Green Win/Draw Awards must be between 0.25 - 50 GPs");
    return false;
  }
  return true;
}

// Returns false, with nothing stored, only when a grid failed and the scorer chose to correct it.
// When the scorer declines, the grids keep their earlier stored values, but the other choices are
// still applied and saved.
bool ApplyMPScale(Program& program, int n, const MPScaleForm& form) {
  EventRecord& event = program.store.Events(n);
  const std::string code = form.Code();
  if (code == "SP" || code == "TA") {
    const GridCheck check = CheckGrids(program.dialogs, form);
    if (check == GridCheck::kCorrect) return false;
    if (check == GridCheck::kPassed) {
      if (code == "SP") {
        StoreSpGrid(event, form);
      } else {
        StoreTaGrid(event, form);
      }
      StoreAwardGrid(event, form);
    }
  }
  SettingsStore& settings = program.settings;
  // The code is stored padded to two characters, the form MPScalePosition needs when the event is
  // opened again. The position goes to the settings so that an event with no scale opens on it.
  event.MPScale = form.Code();
  event.MPScale.resize(2, ' ');
  settings.Set("TS", kEventDetails, "MPScaleIndex", std::to_string(form.scale));
  settings.Set("TS", kEventDetails, "MPScale", event.MPScale);
  event.BluePointed = form.blue_pointed ? kTrue : kFalse;
  event.Stratified = form.stratified ? kTrue : kFalse;
  event.MPNumTablesIndex = static_cast<int16_t>(form.tables);
  event.MPEventType = static_cast<uint8_t>(form.event_type);
  event.MPNumBoardsIndex = static_cast<uint8_t>(form.boards);
  event.MPWinAwardIndex = static_cast<uint8_t>(form.win_award);
  // The club factor is kept only for Irish events, and it is also written under "KVR".
  if (event.Country == "Ireland") {
    event.ClubFactor = static_cast<uint8_t>(form.club_factor);
    settings.Set("KVR", kMasterPoints, "ClubFactor", std::to_string(form.club_factor));
  }
  settings.Set("TS", kMasterPoints, "Stratified", form.stratified ? "True" : "False");
  // Backed up last, after every field has been set.
  program.store.BackupEvent(n);
  return true;
}

void ClearMPScaleGrids(UserDialogs& dialogs, MPScaleForm& form) {
  // The question defaults to Yes. The deduct row goes back to Y, because a blank there would store
  // false; the list choices are left as they are.
  if (dialogs.Ask("Clear out all the entries in the grids?", true) != Answer::Yes) return;
  form.awards = {};
  form.awards[kDeductGreen] = "Y";
  form.sp = {};
  form.ta = {};
}

// Only the list choices become club defaults; the grids, blue pointing and club factor are left
// out. Stratified is written here as 1 or 0, the form RestoreMPClubDefaults parses as a number,
// unlike the True/False kept under "MasterPoints".
void StoreMPClubDefaults(SettingsStore& settings, const MPScaleForm& form) {
  settings.Set("TS", kClubDefaults, "MPScaleIndex", std::to_string(form.scale));
  settings.Set("TS", kClubDefaults, "Stratified", form.stratified ? "1" : "0");
  settings.Set("TS", kClubDefaults, "MPNumTables", std::to_string(form.tables));
  settings.Set("TS", kClubDefaults, "MPEventType", std::to_string(form.event_type));
  settings.Set("TS", kClubDefaults, "MPNumBoards", std::to_string(form.boards));
  settings.Set("TS", kClubDefaults, "MPWinAward", std::to_string(form.win_award));
}

void RestoreMPClubDefaults(SettingsStore& settings, MPScaleForm& form) {
  // A missing or non-numeric key falls back to scale position 1, and to 0 for the rest; fields
  // that are not stored as defaults keep their current values.
  form.scale = SettingNumber(settings, "TS", kClubDefaults, "MPScaleIndex", 1);
  form.stratified = SettingNumber(settings, "TS", kClubDefaults, "Stratified", 0) != 0;
  form.tables = SettingNumber(settings, "TS", kClubDefaults, "MPNumTables", 0);
  form.event_type = SettingNumber(settings, "TS", kClubDefaults, "MPEventType", 0);
  form.boards = SettingNumber(settings, "TS", kClubDefaults, "MPNumBoards", 0);
  form.win_award = SettingNumber(settings, "TS", kClubDefaults, "MPWinAward", 0);
}

}  // namespace pontaro
