#pragma once

#include <filesystem>
#include <functional>

#include "base/program.h"
#include "reports/report_run.h"
#include "units/unit_process.h"

namespace pontaro {

// The live ranks files of the current event in the reports folder.
std::filesystem::path LiveRanksTextFile(const Program& program);  // "Ranks" + n + ".txt"
std::filesystem::path LiveRanksWebFile(const Program& program);   // "Ranks" + n + ".htm"

// The ranking written as text (the Notepad display and the upload's source), with the
// "Display" options ticked and the opponent map for the current match. Timers are paused
// by the caller (UnitPoller runs it between ticks).
void BMPrintRanksText(Program& program, const ReceiveState& state, const RanksOptions& options);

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
  bool uploaded = false;        // the uploader reported the page as arrived
};

// Sends a local file to the club's web server, logging as it goes; true when it arrived.
using LiveUploader =
    std::function<bool(const std::filesystem::path& local_file, const UnitLogWriter& log)>;

// What one BMPrintRanks run is asked to do: at most one display, and whether the ranking
// also goes to the web server.
struct PrintRanksCall {
  bool notepad = false;
  bool web_table = false;
  bool scroll = false;
  bool upload = false;
  bool header = true;             // the ranking's page head and foot
  bool scrolling_ticked = false;  // "Scrolling" is the display: the uploaded page scrolls
  bool scroll_running = false;    // the scrolling display is still showing its page
};

// The call that shows the ranking on this display, nothing uploaded.
PrintRanksCall RanksCallFor(LiveDisplay display, bool scroll_running);

// The uploader and the log it writes to (the screen's upload log).
struct LiveUpload {
  LiveUploader uploader;
  UnitLogWriter log;
};

// "TempFile.txt" in the reports folder: the text ranking's copy while the page is sent.
std::filesystem::path LiveUploadTempFile(const Program& program);

// The whole live ranks run: the text ranking when a display or the upload needs it;
// for the upload the text file becomes the scrolling results page for the uploader and
// is put back from "TempFile.txt" afterwards, whatever the upload did; then the display:
// the scrolling page copied to the web file (unless a scroll is still running), the text
// file for Notepad, or the HTML table in the web file. Logs "Print Ranks".
LiveOutput BMPrintRanks(Program& program, const ReceiveState& state, const RanksOptions& options,
                        const PrintRanksCall& call, const LiveUpload& upload);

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
// The cross table for the chosen display, as the travellers below.
LiveOutput BMPrintLiveCrossTable(Program& program, LiveDisplay display, bool scroll_running);

// The live match scores: every match of every session, "MatchScores" + event number +
// ".txt" or, for the web table, ".htm" in the reports folder.
std::filesystem::path LiveMatchScoresFile(const Program& program, bool web);
void BMPrintMatchScores(Program& program, bool web);

// The match scores for the chosen display, as the travellers below.
LiveOutput BMPrintLiveMatchScores(Program& program, LiveDisplay display, bool scroll_running);

// The live travellers: every board of every session, "Travellers" + event number + ".txt"
// or, for the web table, ".htm" in the reports folder.
std::filesystem::path LiveTravellersFile(const Program& program, bool web);
void BMPrintTravellers(Program& program, bool web);

// The travellers for the chosen display, as the ranks are: the text file for Notepad, the
// HTML table for the web table, or (no scroll running) the text turned into the scrolling
// page and copied to the ".htm" file.
LiveOutput BMPrintLiveTravellers(Program& program, LiveDisplay display, bool scroll_running);

}  // namespace pontaro
