#include "units/unit_live_output.h"

#include <algorithm>

#include "reports/cross_table_report.h"
#include "reports/ranks_report.h"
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

}  // namespace pontaro
