#include "units/unit_live_output.h"

#include <algorithm>
#include <fstream>

#include "app/text.h"
#include "platform/error_trap.h"
#include "reports/cross_table_report.h"
#include "reports/match_scores_report.h"
#include "reports/print_file_settings.h"
#include "reports/ranks_report.h"
#include "reports/scroll_page.h"
#include "units/unit_setup.h"

namespace pontaro {
namespace {

// Every session of a multi-session event.
int HighSession(Program& program) {
  const EventRecord& event = program.store.Events(program.store.CurrentEvent());
  return event.EventKind == kKindMultiSession ? std::max<int>(event.Sessions, 1) : 1;
}

RanksRequest LiveRequest(Program& program, const ReceiveState& state, const RanksOptions& options,
                         std::filesystem::path file, ReportLayout layout) {
  RanksRequest request;
  request.file = std::move(file);
  request.layout = layout;
  request.header = true;
  request.low_session = 1;
  request.high_session = HighSession(program);
  request.options = options;
  request.current_opponent.assign(state.opponent.begin(), state.opponent.end());
  return request;
}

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

void BMPrintRanksText(Program& program, const ReceiveState& state, const RanksOptions& options) {
  BMWriteLog(program, "Print Ranks");
  ReportRanks(program,
              LiveRequest(program, state, options, LiveRanksTextFile(program), ReportLayout::Text));
}

void BMPrintRanksWeb(Program& program, const ReceiveState& state, const RanksOptions& options) {
  BMWriteLog(program, "Print Ranks");
  ReportRanks(program, LiveRequest(program, state, options, LiveRanksWebFile(program),
                                   ReportLayout::HtmlTable));
}

namespace {
constexpr const char* kDisplayKeys[] = {"optNotepad", "optHTM", "optScroll"};
constexpr LiveDisplay kDisplays[] = {LiveDisplay::Notepad, LiveDisplay::WebTable,
                                     LiveDisplay::Scrolling};
}  // namespace

LiveDisplay LoadLiveDisplay(SettingsStore& settings) {
  for (int i = 0; i < 3; ++i) {
    if (ToBool(settings.Get("KVR", "Bridgemate", kDisplayKeys[i], "False"))) return kDisplays[i];
  }
  return LiveDisplay::Notepad;
}

void SaveLiveDisplay(SettingsStore& settings, LiveDisplay display) {
  for (int i = 0; i < 3; ++i) {
    settings.Set("KVR", "Bridgemate", kDisplayKeys[i], kDisplays[i] == display ? "True" : "False");
  }
}

LiveOutput BMPrintLiveRanks(Program& program, const ReceiveState& state,
                            const RanksOptions& options, LiveDisplay display, bool scroll_running) {
  LiveOutput output;
  output.display = display;
  if (display == LiveDisplay::WebTable) {
    BMPrintRanksWeb(program, state, options);
    output.written = true;
    output.shown = LiveRanksWebFile(program);
    return output;
  }
  if (display == LiveDisplay::Scrolling && scroll_running) return output;
  BMPrintRanksText(program, state, options);
  output.written = true;
  output.shown = LiveRanksTextFile(program);
  if (display == LiveDisplay::Notepad) return output;

  if (WriteJavaScript(program, output.shown, true)) {
    std::error_code error;
    std::filesystem::copy_file(output.shown, LiveRanksWebFile(program),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) BMWriteLog(program, "Path/File access error: " + LiveRanksWebFile(program).string());
  }
  output.shown = LiveRanksWebFile(program);
  output.scroll_ms = std::max(LoadPrinterSettings(program.settings).scroll_time, 0) * 1000;
  return output;
}

std::filesystem::path LiveCrossTableTextFile(const Program& program) {
  return program.paths.reports_folder / "CrossTable.txt";
}
std::filesystem::path LiveCrossTableWebFile(const Program& program) {
  return program.paths.reports_folder / "CrossTable.html";
}

void BMPrintCrossTable(Program& program, bool web) {
  CrossTableRequest request;
  request.file = web ? LiveCrossTableWebFile(program) : LiveCrossTableTextFile(program);
  request.layout = web ? ReportLayout::HtmlTable : ReportLayout::Text;
  request.low_session = 1;
  request.high_session = HighSession(program);
  ReportCrossTable(program, request);
}

std::filesystem::path LiveMatchScoresFile(const Program& program) {
  return program.paths.reports_folder /
         ("MatchScores" + std::to_string(program.store.CurrentEvent()) + ".htm");
}

void BMPrintMatchScores(Program& program) {
  std::ofstream file(LiveMatchScoresFile(program), std::ios::binary | std::ios::trunc);
  if (!file) throw ProgramError{kErrorFileAccess, "Path/File access error"};
  ReportWriter writer(file, ReportLayout::HtmlTable, LoadReportStyle(program.settings));
  MatchReportScope scope;
  scope.low_session = 1;
  scope.high_session = HighSession(program);
  ReportMatchScores(program, writer, scope, false);
}

}  // namespace pontaro
