#include "units/unit_live_output.h"

#include <algorithm>

#include "reports/ranks_report.h"
#include "units/unit_setup.h"

namespace pontaro {
namespace {

RanksRequest LiveRequest(Program& program, const ReceiveState& state, const RanksOptions& options,
                         std::filesystem::path file, ReportLayout layout) {
  const EventRecord& event = program.store.Events(program.store.CurrentEvent());
  RanksRequest request;
  request.file = std::move(file);
  request.layout = layout;
  request.header = true;
  request.low_session = 1;
  request.high_session =
      event.EventKind == kKindMultiSession ? std::max<int>(event.Sessions, 1) : 1;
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

}  // namespace pontaro
