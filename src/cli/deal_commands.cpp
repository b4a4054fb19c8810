// deals show FILE: the boards of a hand-record file; report N hands: the hands of the
// event's session on their own, as "Print Deal" writes them.
#include <iostream>
#include <nlohmann/json.hpp>

#include "base/current_event.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "deals/deal_diagrams.h"
#include "deals/hands_report.h"
#include "deals/set_deal.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "scoring/bridge_score.h"

namespace pontaro {
namespace {

constexpr const char* kShowUsage = "usage: deals show FILE [--format text|json]";

std::string VulWord(int board) {
  const std::string& vul = VulShortName(board);
  return vul == "-" ? "None" : vul;
}

nlohmann::ordered_json BoardsJson(const HandRecord& record) {
  nlohmann::ordered_json boards = nlohmann::ordered_json::array();
  for (int board = std::max(record.first, 1); board <= std::min(record.last, kDealBoards);
       ++board) {
    if (!record.present[static_cast<std::size_t>(board)]) continue;
    nlohmann::ordered_json hands;
    for (int seat = kNorth; seat <= kWest; ++seat) {
      hands[std::string(1, "NESW"[seat])] = HandText(record, board, seat);
    }
    boards.push_back({{"board", board},
                      {"dealer", std::string(1, DealerOf(board))},
                      {"vul", VulWord(board)},
                      {"hands", hands}});
  }
  return boards;
}

int RunDealsShow(Program& program, const Arguments& args) {
  if (args.words.size() != 3) throw UsageError{kShowUsage};
  const std::string format = ToLower(args.Optional("format").value_or("text"));
  if (format != "text" && format != "json") throw UsageError{"--format must be text or json"};
  const std::filesystem::path path(args.words[2]);
  if (!HasDealEnding(path.filename().string())) {
    program.dialogs.Message("Filename must have file type .pbn, .dlm, .dup or .bri");
    return kExitFailed;
  }
  HandRecord record;
  const bool read = ReadHandRecord(path, record, program.dialogs);
  if (format == "json") {
    std::cout << BoardsJson(record).dump(2) << '\n';
  } else {
    ReportWriter writer(std::cout, ReportLayout::Text);
    PrintDealTXT(writer, record, record.first, record.last, 3, false);
  }
  return read ? kExitOk : kExitFailed;
}

HandsFormat HandsFormatArgument(const Arguments& args) {
  const std::string format = ToLower(args.Optional("format").value_or("text"));
  if (format == "text") return HandsFormat::Text;
  if (format == "html") return HandsFormat::Html;
  if (format == "xml") return HandsFormat::Xml;
  throw UsageError{"--format must be text, html or xml"};
}

}  // namespace

int RunDealsCommand(Program& program, const Arguments& args) {
  if (args.words.size() >= 2 && args.words[1] == "show") return RunDealsShow(program, args);
  throw UsageError{kShowUsage};
}

int RunHandsReportCommand(Program& program, const Arguments& args) {
  const int n = EventNumberArgument(args.words[1]);
  const HandsFormat format = HandsFormatArgument(args);
  const ErrorSite site{"PrintDeal_Click", OwnerKind::Form, "frmDeal"};
  if (!ErrorTrap(program.dialogs, site, [&] { LoadNewEvent(program, n); })) return kExitFailed;
  const EventRecord& event = program.store.Events(n);
  if (event.SlotNumber == 0) return EventNotInUse(n);
  std::optional<std::filesystem::path> written;
  const bool ran = ErrorTrap(program.dialogs, site, [&] {
    written = WriteHands(program.paths.program_folder, Trim(event.HandRecordFile), format, event,
                         program.dialogs);
  });
  if (!ran || !written) return kExitFailed;
  std::cout << AnsiToUtf8(written->string()) << '\n';
  return kExitOk;
}

}  // namespace pontaro
