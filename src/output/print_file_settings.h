#pragma once

#include <array>
#include <string>

#include "base/settings_table.h"
#include "output/pagination.h"
#include "platform/settings_store.h"

namespace pontaro {

// Reports open in the system's browser (non-zero) or the program's own window.
inline constexpr StoredSetting kUseSystemBrowser{"KVR", "Admin", "PC Browser", "1"};

// Report kinds with printer settings of their own; the first eight are stored under
// TS/Printer/<key>Font, <key>FontSize and <key>Ort, in the order the default buttons set them.
enum class PrintKind { Ranks, Match, ScoreCards, Boards, Cross, Start, Move, History, ClubPrint };
inline constexpr int kStoredPrintKinds = 8;

// "Ranks", "Match", "ScoreCards", "Boards", "Cross", "Start", "Move", "History"; "ClubPrint".
const char* PrintKindKey(PrintKind kind);
// The font, size and orientation (1 portrait, 2 landscape) of a kind when nothing is stored.
PrintFont DefaultPrintFont(PrintKind kind);
// The stored settings of a kind; a club print is always Courier New 10, landscape.
PrintFont SetPrintValues(SettingsStore& settings, PrintKind kind);

// The three paper buttons of the printer settings screen.
enum class PaperDefaults { A4, A3, FanFold };

inline constexpr const char* kDefaultHtmColour = "#FFFFFF";
inline constexpr const char* kDefaultMoveCardColour = "#96F5FF";

// Everything the printer and display settings screen edits (KVR/Printer, KVR/Admin
// "PC Browser", TS/Printer).
struct PrinterSettings {
  std::string notepad_font = "Courier New";
  int notepad_font_size = 10;
  std::string htm_ranks_font = "Arial";
  int htm_ranks_font_size = 11;
  std::string htm_normal_font = "Arial";
  int htm_normal_font_size = 11;
  std::string htm_table = kDefaultHtmColour;
  std::string htm_col = kDefaultHtmColour;
  std::string htm_row = kDefaultHtmColour;
  std::string htm_bgd = kDefaultHtmColour;
  std::string move_card_color = kDefaultMoveCardColour;
  int left_margin_tenths = 1;  // inches x 10, 0 to 10
  int scroll_lines = 2;
  int scroll_speed = 20;
  int scroll_wait = 20;  // the screen offers 20 where the page itself would use 15
  int scroll_time = 20;
  bool pc_browser = true;
  int scorecards_per_page = 0;  // 0 paginate ("Auto"), 1 one score card a page
  std::array<PrintFont, kStoredPrintKinds> kinds;

  PrinterSettings();
};

PrinterSettings LoadPrinterSettings(SettingsStore& settings);
// Whether the scorer has chosen a scrolling page's delay (the page keeps its own until then).
bool ScrollWaitChosen(SettingsStore& settings);
void SavePrinterSettings(SettingsStore& settings, const PrinterSettings& values);

// Sets all eight kinds from a paper button, the font to Courier New and the margin to 0.1.
void ApplyPaperDefaults(PrinterSettings& values, PaperDefaults paper);
void RestoreHtmColors(PrinterSettings& values);
void RestoreScrollDefaults(PrinterSettings& values);

// The left margin in inches ("0.1"); out-of-range or unreadable text gives 0.1.
double LeftMarginInches(SettingsStore& settings);

}  // namespace pontaro
