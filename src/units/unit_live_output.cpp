/*
 * Writes the current event's live reports (ranks, cross table, match scores and travellers) into
 * fixed files in the reports folder, and returns a LiveOutput that tells the screen which file to
 * show and how long a scrolling page stays. Each display has its own layout: Notepad reads the
 * text file, the web table reads an HTML table, and the scrolling display reads the text file
 * after WriteJavaScript has turned it into a page copied to the web file. LiveReport holds this
 * mapping for three reports. BMPrintRanks does the same for the ranking and can also upload it,
 * with RestoreFromCopy keeping the text ranking intact. While a scroll is running, its web file is
 * not rewritten.
 */
#include "units/unit_live_output.h"

#include <algorithm>
#include <fstream>

#include "base/text.h"
#include "output/print_file_settings.h"
#include "output/report_file.h"
#include "output/scroll_page.h"
#include "platform/error_trap.h"
#include "reports/cross_table_report.h"
#include "reports/match_scores_report.h"
#include "reports/ranks_report.h"
#include "reports/travellers_report.h"
#include "units/unit_log.h"
#include "units/unit_setup.h"

namespace pontaro {
namespace {

// Every session of a multi-session event.
int HighSession(Program& program) {
  const EventRecord& event = program.store.Events(program.store.CurrentEvent());
  // A multi-session event reports all its sessions, and never fewer than one. Sessions 3 gives 3
  // and Sessions 0 gives 1. Any other kind of event reports session 1 only.
  return event.EventKind == kKindMultiSession ? std::max<int>(event.Sessions, 1) : 1;
}

// Builds the base ranks request: the current event's scope, sessions 1 to HighSession, and the
// page header switched on. Callers that take the header from the call overwrite it afterwards.
RanksRequest LiveRequest(Program& program, const ReceiveState& state, const RanksOptions& options,
                         std::filesystem::path file, ReportLayout layout) {
  RanksRequest request;
  request.scope = ScopeOf(program.store, program.store.CurrentEvent());
  request.file = std::move(file);
  request.layout = layout;
  request.header = true;
  request.low_session = 1;
  request.high_session = HighSession(program);
  request.options = options;
  // The opponent entries of the receive state are copied into the request element by element.
  request.current_opponent.assign(state.opponent.begin(), state.opponent.end());
  return request;
}

// The name comes from the current event's number, so event 12 with ".htm" gives "Ranks12.htm".
std::filesystem::path RanksFile(const Program& program, const char* extension) {
  return program.paths.reports_folder /
         ("Ranks" + std::to_string(program.store.CurrentEvent()) + extension);
}

}  // namespace

std::filesystem::path LiveRanksTextFile(const Program& program) {
  return RanksFile(program, ".txt");
}
std::filesystem::path LiveRanksWebFile(const Program& program) {
  return RanksFile(program, ".htm");
}

// Always uses the text layout with the header, written to the same file that the Notepad display
// and the upload use.
void BMPrintRanksText(Program& program, const ReceiveState& state, const RanksOptions& options) {
  BMWriteLog(program, "Print Ranks");
  ReportRanks(program,
              LiveRequest(program, state, options, LiveRanksTextFile(program), ReportLayout::Text));
}

namespace {
// Keys and displays are paired by index. LoadLiveDisplay and SaveLiveDisplay both walk the same
// three entries in this order.
constexpr const char* kDisplayKeys[] = {"optNotepad", "optHTM", "optScroll"};
constexpr LiveDisplay kDisplays[] = {LiveDisplay::Notepad, LiveDisplay::WebTable,
                                     LiveDisplay::Scrolling};
}  // namespace

LiveDisplay LoadLiveDisplay(SettingsStore& settings) {
  // The first key that reads true wins, so "optHTM" and "optScroll" both True gives WebTable. A
  // key that is missing counts as "False".
  for (int i = 0; i < 3; ++i) {
    if (ToBool(settings.Get("KVR", "Bridgemate", kDisplayKeys[i], "False"))) return kDisplays[i];
  }
  return LiveDisplay::Notepad;
}

void SaveLiveDisplay(SettingsStore& settings, LiveDisplay display) {
  // All three keys are written with exactly one True, so the next load returns this same display.
  for (int i = 0; i < 3; ++i) {
    settings.Set("KVR", "Bridgemate", kDisplayKeys[i], kDisplays[i] == display ? "True" : "False");
  }
}

namespace {

// Turns the text report into the scrolling page and copies it to the web file. The copy
// failing is logged and leaves the old page showing.
void ScrollPageTo(Program& program, const std::filesystem::path& text,
                  const std::filesystem::path& web) {
  // When the page cannot be built, no copy is made and the web file keeps its earlier page.
  if (!WriteJavaScript(program, text, true)) return;
  std::error_code error;
  // The error_code overload reports a failed copy through error instead of throwing.
  // overwrite_existing replaces the earlier page.
  std::filesystem::copy_file(text, web, std::filesystem::copy_options::overwrite_existing, error);
  if (error) BMWriteLog(program, "Path/File access error: " + web.string());
}

int ScrollMs(Program& program) {
  // Converts seconds to milliseconds and clamps negatives to zero: 20 gives 20000 and -5 gives 0.
  return std::max(LoadPrinterSettings(program.settings).scroll_time, 0) * 1000;
}

// Puts the text ranking back from its copy when the upload is over, however it ended.
class RestoreFromCopy {
 public:
  RestoreFromCopy(std::filesystem::path copy, std::filesystem::path original)
      : copy_(std::move(copy)), original_(std::move(original)) {}
  // The restore uses the error_code overload, so the destructor cannot throw. A failed restore
  // goes unreported.
  ~RestoreFromCopy() {
    std::error_code error;
    std::filesystem::copy_file(copy_, original_, std::filesystem::copy_options::overwrite_existing,
                               error);
  }
  // Copying is deleted so that each guard restores the file exactly once.
  RestoreFromCopy(const RestoreFromCopy&) = delete;
  RestoreFromCopy& operator=(const RestoreFromCopy&) = delete;

 private:
  std::filesystem::path copy_;
  std::filesystem::path original_;
};

// Saves the text ranking to the temp file, rewrites the text file in place as the page, and passes
// it to the uploader. Returns false when the copy fails, the page cannot be built, or there is no
// uploader.
bool UploadRanksPage(Program& program, const std::filesystem::path& text, bool scrolling,
                     const LiveUpload& upload) {
  const std::filesystem::path copy = LiveUploadTempFile(program);
  std::error_code error;
  std::filesystem::copy_file(text, copy, std::filesystem::copy_options::overwrite_existing, error);
  if (error) {
    // Without the copy the text ranking could not be put back: send nothing.
    if (upload.log) upload.log("Path/File access error: " + copy.string());
    return false;
  }
  // The guard is created only after the copy has succeeded, so each return below puts the text
  // ranking back.
  const RestoreFromCopy restore(copy, text);
  if (!WriteJavaScript(program, text, scrolling) || !upload.uploader) return false;
  // Without a log, the uploader gets a lambda that drops every line, so it always receives
  // something it can call.
  return upload.uploader(text, upload.log ? upload.log : UnitLogWriter([](const std::string&) {}));
}

}  // namespace

std::filesystem::path LiveUploadTempFile(const Program& program) {
  return program.paths.reports_folder / "TempFile.txt";
}

LiveOutput BMPrintRanks(Program& program, const ReceiveState& state, const RanksOptions& options,
                        const PrintRanksCall& call, const LiveUpload& upload) {
  BMWriteLog(program, "Print Ranks");
  LiveOutput output;
  // The reported display is chosen in this order: web table first, then scroll, then Notepad.
  output.display = call.web_table ? LiveDisplay::WebTable
                   : call.scroll  ? LiveDisplay::Scrolling
                                  : LiveDisplay::Notepad;
  const std::filesystem::path text = LiveRanksTextFile(program);
  const std::filesystem::path web = LiveRanksWebFile(program);
  // A running scroll keeps its page: nothing is rewritten under it.
  const bool scroll_now = call.scroll && !call.scroll_running;

  // A single text ranking serves Notepad, the upload and the scrolling page, so it is written once
  // for all of them.
  if (call.notepad || call.upload || scroll_now) {
    RanksRequest request = LiveRequest(program, state, options, text, ReportLayout::Text);
    request.header = call.header;
    ReportRanks(program, request);
  }
  // The upload runs before the scrolling page is built. It rewrites the text file and then
  // restores it, so ScrollPageTo still starts from the plain text ranking.
  if (call.upload) output.uploaded = UploadRanksPage(program, text, call.scrolling_ticked, upload);
  // When both scroll and Notepad are set, the scrolling page takes priority and the web file is
  // what is shown.
  if (scroll_now) {
    ScrollPageTo(program, text, web);
    output.written = true;
    output.shown = web;
    output.scroll_ms = ScrollMs(program);
  } else if (call.notepad) {
    output.written = true;
    output.shown = text;
  }
  // The HTML table is written last, into the web file, with its own request. It becomes the file
  // that is shown.
  if (call.web_table) {
    RanksRequest request = LiveRequest(program, state, options, web, ReportLayout::HtmlTable);
    request.header = call.header;
    ReportRanks(program, request);
    output.written = true;
    output.shown = web;
  }
  return output;
}

PrintRanksCall RanksCallFor(LiveDisplay display, bool scroll_running) {
  PrintRanksCall call;
  // Exactly one display flag is set. upload stays false and header stays true from the defaults.
  // scrolling_ticked follows scroll.
  call.notepad = display == LiveDisplay::Notepad;
  call.web_table = display == LiveDisplay::WebTable;
  call.scroll = display == LiveDisplay::Scrolling;
  call.scrolling_ticked = call.scroll;
  call.scroll_running = scroll_running;
  return call;
}

LiveOutput BMPrintLiveRanks(Program& program, const ReceiveState& state,
                            const RanksOptions& options, LiveDisplay display, bool scroll_running) {
  // The LiveUpload is empty, which is harmless here because RanksCallFor never asks for an upload.
  return BMPrintRanks(program, state, options, RanksCallFor(display, scroll_running), {});
}

namespace {

// A report shown like the ranks: text for Notepad, an HTML table for the web table, or,
// when no scroll is running, the text turned into the scrolling page in the web file.
LiveOutput LiveReport(Program& program, LiveDisplay display, bool scroll_running,
                      const std::filesystem::path& text, const std::filesystem::path& web,
                      const std::function<void(bool web)>& write) {
  LiveOutput output;
  output.display = display;
  // A running scroll returns at once: written false, shown empty and scroll_ms 0.
  if (display == LiveDisplay::Scrolling && scroll_running) return output;
  // write gets true only for the web table. Notepad and the scrolling display both write text, and
  // the scrolling display converts it below.
  write(display == LiveDisplay::WebTable);
  output.written = true;
  // The scrolling display shows the web file, which ScrollPageTo fills next.
  output.shown = display == LiveDisplay::Notepad ? text : web;
  if (display == LiveDisplay::Scrolling) {
    ScrollPageTo(program, text, web);
    output.scroll_ms = ScrollMs(program);
  }
  return output;
}

}  // namespace

std::filesystem::path LiveCrossTableTextFile(const Program& program) {
  return program.paths.reports_folder / "CrossTable.txt";
}
std::filesystem::path LiveCrossTableWebFile(const Program& program) {
  return program.paths.reports_folder / "CrossTable.html";
}

void BMPrintCrossTable(Program& program, bool web) {
  CrossTableRequest request;
  request.scope = ScopeOf(program.store, program.store.CurrentEvent());
  // The file and the layout both follow web, so the text layout always goes to the ".txt" file and
  // the HTML table to the ".html" file.
  request.file = web ? LiveCrossTableWebFile(program) : LiveCrossTableTextFile(program);
  request.layout = web ? ReportLayout::HtmlTable : ReportLayout::Text;
  request.low_session = 1;
  // Covers sessions 1 to HighSession, the same range the ranks use.
  request.high_session = HighSession(program);
  ReportCrossTable(program, request);
}

LiveOutput BMPrintLiveCrossTable(Program& program, LiveDisplay display, bool scroll_running) {
  return LiveReport(program, display, scroll_running, LiveCrossTableTextFile(program),
                    LiveCrossTableWebFile(program),
                    [&program](bool web) { BMPrintCrossTable(program, web); });
}

namespace {

// Writes a match report of every session into the live file, as text or an HTML table.
void WriteLiveMatchReport(
    Program& program, const std::filesystem::path& path, bool web,
    const std::function<void(ReportWriter&, const MatchReportScope&)>& write) {
  // trunc clears the previous report. When the file cannot be opened, a ProgramError with
  // kErrorFileAccess is thrown instead of the run silently writing nothing.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw ProgramError{kErrorFileAccess, "Path/File access error"};
  // writer is declared after file, so it is destroyed before the stream closes.
  ReportWriter writer(file, web ? ReportLayout::HtmlTable : ReportLayout::Text,
                      LoadReportStyle(program.settings));
  MatchReportScope scope;  // every section, team and board
  scope.scoring = ScopeOf(program.store, program.store.CurrentEvent());
  scope.low_session = 1;
  scope.high_session = HighSession(program);
  write(writer, scope);
}

}  // namespace

std::filesystem::path LiveMatchScoresFile(const Program& program, bool web) {
  // ReportFilePath builds the name from the stem, the event number and the layout.
  return ReportFilePath(program.paths.reports_folder, kStemMatchScores,
                        program.store.CurrentEvent(),
                        web ? ReportLayout::HtmlTable : ReportLayout::Text);
}

void BMPrintMatchScores(Program& program, bool web) {
  WriteLiveMatchReport(program, LiveMatchScoresFile(program, web), web,
                       [&program](ReportWriter& writer, const MatchReportScope& scope) {
                         ReportMatchScores(program, writer, scope, false);
                       });
}

LiveOutput BMPrintLiveMatchScores(Program& program, LiveDisplay display, bool scroll_running) {
  return LiveReport(program, display, scroll_running, LiveMatchScoresFile(program, false),
                    LiveMatchScoresFile(program, true),
                    [&program](bool web) { BMPrintMatchScores(program, web); });
}

std::filesystem::path LiveTravellersFile(const Program& program, bool web) {
  return ReportFilePath(program.paths.reports_folder, kStemTravellers, program.store.CurrentEvent(),
                        web ? ReportLayout::HtmlTable : ReportLayout::Text);
}

void BMPrintTravellers(Program& program, bool web) {
  WriteLiveMatchReport(program, LiveTravellersFile(program, web), web,
                       [&program](ReportWriter& writer, const MatchReportScope& scope) {
                         // Uses the default traveller options.
                         ReportTravellers(program, writer, scope, TravellerOptions{});
                       });
}

LiveOutput BMPrintLiveTravellers(Program& program, LiveDisplay display, bool scroll_running) {
  return LiveReport(program, display, scroll_running, LiveTravellersFile(program, false),
                    LiveTravellersFile(program, true),
                    [&program](bool web) { BMPrintTravellers(program, web); });
}

}  // namespace pontaro
