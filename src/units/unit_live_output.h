#pragma once

#include <filesystem>

#include "app/program.h"
#include "reports/report_run.h"
#include "units/bm_process.h"

namespace pontaro {

// The live ranks files of the current event in the reports folder.
std::filesystem::path LiveRanksTextFile(const Program& program);  // "Ranks" + n + ".txt"
std::filesystem::path LiveRanksWebFile(const Program& program);   // "Ranks" + n + ".htm"

// The ranking written as text (the Notepad display and the upload's source), with the
// "Display" options ticked and the opponent map for the current match. Timers are paused
// by the caller (UnitPoller runs it between ticks).
void BMPrintRanksText(Program& program, const ReceiveState& state, const RanksOptions& options);

// The web-table display: the ranking written as an HTML table to the web file.
void BMPrintRanksWeb(Program& program, const ReceiveState& state, const RanksOptions& options);

// Where the live ranking is shown: KVR/Bridgemate "optNotepad", "optHTM", "optScroll"
// ("True"/"False"), the first one ticked; Notepad when none is.
enum class LiveDisplay { Notepad, WebTable, Scrolling };
LiveDisplay LoadLiveDisplay(SettingsStore& settings);
void SaveLiveDisplay(SettingsStore& settings, LiveDisplay display);

// What a live ranking output left for the screen to show.
struct LiveOutput {
  LiveDisplay display = LiveDisplay::Notepad;
  bool written = false;         // false while a scroll is still running: nothing touched
  std::filesystem::path shown;  // the text file (Notepad) or the web file
  int scroll_ms = 0;            // scrolling display: how long before the next refresh
};

// Writes the live ranking for the chosen display: the text file for Notepad; the HTML
// table in the web file; or, when no scroll is running, the text turned into the
// scrolling page (built in the scroll folder) and copied to the web file, staying
// "ScrollTimeS" seconds (KVR/Printer).
LiveOutput BMPrintLiveRanks(Program& program, const ReceiveState& state,
                            const RanksOptions& options, LiveDisplay display, bool scroll_running);

// The cross-table files in the reports folder: "CrossTable.txt" and "CrossTable.html".
std::filesystem::path LiveCrossTableTextFile(const Program& program);
std::filesystem::path LiveCrossTableWebFile(const Program& program);

// The cross-table output: as text, or as an HTML table for the web display.
void BMPrintCrossTable(Program& program, bool web);

// The live match scores: "MatchScores" + event number + ".htm" in the reports folder,
// every match of every session as an HTML table.
std::filesystem::path LiveMatchScoresFile(const Program& program);
void BMPrintMatchScores(Program& program);

}  // namespace pontaro
