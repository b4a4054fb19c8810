/*
 * Moves printer and display settings between a SettingsStore and PrinterSettings. Each kind's font
 * starts from the kKinds defaults, and SetPrintValues overrides them with TS/Printer values. The
 * KVR/Printer fields are loaded and saved through tables of member pointers, so each key is
 * written once. The paper and restore functions change only a PrinterSettings in memory; nothing
 * reaches the store until SavePrinterSettings.
 */
#include "output/print_file_settings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/text.h"

namespace pontaro {
namespace {

constexpr int kPortrait = 1;
constexpr int kLandscape = 2;

struct KindRow {
  const char* key;
  int size;
  int orientation;
};

// The table is indexed by the PrintKind value, so its order must match the enum. ClubPrint is
// last, past the eight stored kinds.
constexpr KindRow kKinds[] = {
    {"Ranks", 11, kLandscape}, {"Match", 11, kPortrait},   {"ScoreCards", 10, kLandscape},
    {"Boards", 9, kPortrait},  {"Cross", 10, kLandscape},  {"Start", 11, kLandscape},
    {"Move", 11, kLandscape},  {"History", 12, kPortrait}, {"ClubPrint", 10, kLandscape},
};

// Each row has one column per stored kind, in PrintKind order.
struct PaperRow {
  int sizes[kStoredPrintKinds];
  int orientations[kStoredPrintKinds];
};

constexpr PaperRow kA4 = {
    {11, 10, 10, 10, 10, 11, 12, 12},
    {kLandscape, kPortrait, kLandscape, kLandscape, kLandscape, kLandscape, kPortrait, kPortrait}};
constexpr PaperRow kA3 = {
    {11, 10, 10, 11, 10, 10, 12, 11},
    {kPortrait, kPortrait, kPortrait, kPortrait, kPortrait, kPortrait, kPortrait, kPortrait}};
constexpr PaperRow kFanFold = {
    {14, 14, 10, 14, 11, 10, 13, 11},
    {kPortrait, kPortrait, kPortrait, kPortrait, kPortrait, kPortrait, kPortrait, kPortrait}};

int IntSetting(SettingsStore& settings, const char* app, const char* section,
               const std::string& key, int default_value) {
  // A missing key and stored text that is not a number both give the default.
  return ToInt(settings.Get(app, section, key, std::to_string(default_value)))
      .value_or(default_value);
}

// Writes tenths as inches: 5 gives "0.5" and 10 gives "1.0".
std::string MarginText(int tenths) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d", tenths / 10, tenths % 10);
  return text;
}

// "0.1" and "0,1" (a comma-decimal desktop wrote it) both read as one tenth.
int MarginTenths(std::string text) {
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  text = Trim(text);
  char* end = nullptr;
  const double inches = std::strtod(text.c_str(), &end);
  // Empty text, text with anything after the number, and text that is not a number all give one
  // tenth. The empty check is needed because strtod on an empty string stops at its end without
  // reading anything.
  if (text.empty() || end == nullptr || *end != '\0') return 1;
  const long tenths = std::lround(inches * 10);
  // The margin must be between 0 and 1 inch: "0,3" gives 3 tenths, while "1.5" gives 15 tenths,
  // which is out of range and becomes 1.
  return tenths < 0 || tenths > 10 ? 1 : static_cast<int>(tenths);
}

// The KVR/Printer values the screen edits, each declared once for loading and saving;
// their defaults are those of PrinterSettings.
struct TextField {
  // The member pointer lets one table drive both LoadPrinterSettings and SavePrinterSettings.
  const char* key;
  std::string PrinterSettings::*member;
};
struct NumberField {
  const char* key;
  int PrinterSettings::*member;
};
constexpr TextField kTextFields[] = {
    {"NotePadFont", &PrinterSettings::notepad_font},
    {"HTMRanksFont", &PrinterSettings::htm_ranks_font},
    {"HTMNormalFont", &PrinterSettings::htm_normal_font},
    {"HTMTable", &PrinterSettings::htm_table},
    {"HTMCol", &PrinterSettings::htm_col},
    {"HTMRow", &PrinterSettings::htm_row},
    {"HTMBgd", &PrinterSettings::htm_bgd},
    {"MoveCardColor", &PrinterSettings::move_card_color},
};
constexpr const char* kScrollWaitKey = "ScrollWaitS";
constexpr NumberField kNumberFields[] = {
    {"NotePadFontSize", &PrinterSettings::notepad_font_size},
    {"HTMRanksFontSize", &PrinterSettings::htm_ranks_font_size},
    {"HTMNormalFontSize", &PrinterSettings::htm_normal_font_size},
    {"ScrollLines", &PrinterSettings::scroll_lines},
    {"ScrollSpeed", &PrinterSettings::scroll_speed},
    {kScrollWaitKey, &PrinterSettings::scroll_wait},
    {"ScrollTimeS", &PrinterSettings::scroll_time},
};
constexpr const char* kLeftMarginKey = "LeftMargin";
constexpr const char* kDefaultLeftMargin = "0.1";

}  // namespace

const char* PrintKindKey(PrintKind kind) {
  // The enum value indexes kKinds directly.
  return kKinds[static_cast<int>(kind)].key;
}

PrintFont DefaultPrintFont(PrintKind kind) {
  const KindRow& row = kKinds[static_cast<int>(kind)];
  // line_sizes is left empty, so every printed line uses the font size.
  return PrintFont{"Courier New", row.size, row.orientation};
}

PrintFont SetPrintValues(SettingsStore& settings, PrintKind kind) {
  PrintFont font = DefaultPrintFont(kind);
  // A club print ignores anything stored.
  if (kind == PrintKind::ClubPrint) return font;
  const std::string key = PrintKindKey(kind);
  font.name = settings.Get("TS", "Printer", key + "Font", font.name);
  font.size = IntSetting(settings, "TS", "Printer", key + "FontSize", font.size);
  // Stored as an index: 0 portrait, 1 landscape.
  const int index = IntSetting(settings, "TS", "Printer", key + "Ort", font.orientation - 1);
  font.orientation = index == 1 ? kLandscape : kPortrait;
  return font;
}

PrinterSettings::PrinterSettings() {
  // Only the eight stored kinds are seeded, so ClubPrint has no slot.
  for (int i = 0; i < kStoredPrintKinds; ++i) kinds[i] = DefaultPrintFont(PrintKind(i));
}

bool ScrollWaitChosen(SettingsStore& settings) {
  // A stored empty value counts as not chosen.
  return !settings.Get("KVR", "Printer", kScrollWaitKey).empty();
}

PrinterSettings LoadPrinterSettings(SettingsStore& settings) {
  PrinterSettings values;
  for (const TextField& field : kTextFields) {
    // Each field's own default is the fallback, so missing keys keep the struct's values.
    values.*field.member = settings.Get("KVR", "Printer", field.key, values.*field.member);
  }
  for (const NumberField& field : kNumberFields) {
    values.*field.member = IntSetting(settings, "KVR", "Printer", field.key, values.*field.member);
  }
  values.left_margin_tenths =
      MarginTenths(settings.Get("KVR", "Printer", kLeftMarginKey, kDefaultLeftMargin));
  // With nothing stored, the system's browser is used.
  values.pc_browser = IntSetting(settings, kUseSystemBrowser.app, kUseSystemBrowser.section,
                                 kUseSystemBrowser.key, 1) != 0;
  values.scorecards_per_page =
      IntSetting(settings, "TS", "Printer", "ScorecardsPerPage", 0) == 1 ? 1 : 0;
  for (int i = 0; i < kStoredPrintKinds; ++i) {
    values.kinds[i] = SetPrintValues(settings, PrintKind(i));
  }
  return values;
}

void SavePrinterSettings(SettingsStore& settings, const PrinterSettings& values) {
  for (const TextField& field : kTextFields) {
    settings.Set("KVR", "Printer", field.key, values.*field.member);
  }
  for (const NumberField& field : kNumberFields) {
    settings.Set("KVR", "Printer", field.key, std::to_string(values.*field.member));
  }
  settings.Set("KVR", "Printer", kLeftMarginKey, MarginText(values.left_margin_tenths));
  WriteSetting(settings, kUseSystemBrowser, values.pc_browser ? "1" : "0");
  settings.Set("TS", "Printer", "ScorecardsPerPage", std::to_string(values.scorecards_per_page));
  for (int i = 0; i < kStoredPrintKinds; ++i) {
    const std::string key = PrintKindKey(PrintKind(i));
    const PrintFont& font = values.kinds[i];
    settings.Set("TS", "Printer", key + "Font", font.name);
    settings.Set("TS", "Printer", key + "FontSize", std::to_string(font.size));
    // Orientation is written back as an index, matching how SetPrintValues reads it.
    settings.Set("TS", "Printer", key + "Ort", font.orientation == kLandscape ? "1" : "0");
  }
}

void ApplyPaperDefaults(PrinterSettings& values, PaperDefaults paper) {
  const PaperRow& row = paper == PaperDefaults::A4   ? kA4
                        : paper == PaperDefaults::A3 ? kA3
                                                     : kFanFold;
  for (int i = 0; i < kStoredPrintKinds; ++i) {
    values.kinds[i] = PrintFont{"Courier New", row.sizes[i], row.orientations[i]};
  }
  // Only the fonts and the margin change; colours, scroll values and the browser choice stay as
  // they were.
  values.left_margin_tenths = 1;
}

void RestoreHtmColors(PrinterSettings& values) {
  values.htm_table = values.htm_col = values.htm_row = values.htm_bgd = kDefaultHtmColour;
  values.move_card_color = kDefaultMoveCardColour;
}

void RestoreScrollDefaults(PrinterSettings& values) {
  values.scroll_lines = 2;
  values.scroll_speed = 20;
  values.scroll_wait = 20;
  values.scroll_time = 20;
}

double LeftMarginInches(SettingsStore& settings) {
  // For example, a stored "0.3" gives 3 tenths, which is 0.3 inches.
  return MarginTenths(settings.Get("KVR", "Printer", kLeftMarginKey, kDefaultLeftMargin)) / 10.0;
}

}  // namespace pontaro
