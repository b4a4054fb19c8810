// deals show FILE: the boards of a hand-record file; deals import N FILE: the screen's
// "Import Deal" and "OK" for a session of event N; report N hands: the hands of the
// event's session on their own, as "Print Deal" writes them.
#include <iostream>
#include <nlohmann/json.hpp>

#include "base/current_event.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "deals/deal_diagrams.h"
#include "deals/deal_import.h"
#include "deals/double_dummy_cache.h"
#include "deals/hands_report.h"
#include "deals/set_deal.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "scoring/bridge_score.h"

namespace pontaro {
namespace {

constexpr const char* kDealsUsage =
    "usage: deals show FILE [--format text|json] [--dd] | deals import N FILE [--session S] --yes";
// One error site serves both traps in RunDealsImport: loading the event and the import itself.
const ErrorSite kImportSite{"ImportDeal", OwnerKind::Form, "frmDeal"};

// VulShortName's "-" for no vulnerability is spelled out as "None" in JSON.
std::string VulWord(int board) {
  const std::string& vul = VulShortName(board);
  return vul == "-" ? "None" : vul;
}

// Boards outside 1..kDealBoards are clamped away and those not present in the file are skipped.
// Each hand is keyed by the letter at its seat's index in "NESW", and when --dd analysis exists
// for a board its fields are merged into that board's object.
nlohmann::ordered_json BoardsJson(const HandRecord& record, const DoubleDummySet* analysis) {
  nlohmann::ordered_json boards = nlohmann::ordered_json::array();
  for (int board = std::max(record.first, 1); board <= std::min(record.last, kDealBoards);
       ++board) {
    if (!record.present[static_cast<std::size_t>(board)]) continue;
    nlohmann::ordered_json hands;
    for (int seat = kNorth; seat <= kWest; ++seat) {
      hands[std::string(1, "NESW"[seat])] = HandText(record, board, seat);
    }
    nlohmann::ordered_json entry = {{"board", board},
                                    {"dealer", std::string(1, DealerOf(board))},
                                    {"vul", VulWord(board)},
                                    {"hands", hands}};
    if (const BoardAnalysis* made = AnalysisOf(analysis, board)) entry.update(AnalysisJson(*made));
    boards.push_back(entry);
  }
  return boards;
}

int RunDealsShow(Program& program, const Arguments& args) {
  // Exactly "deals show FILE".
  if (args.words.size() != 3) throw UsageError{kDealsUsage};
  const std::string format = ToLower(args.Optional("format").value_or("text"));
  // The format is checked, case-insensitively, before any file is touched, so a wrong one is a
  // usage error.
  if (format != "text" && format != "json") throw UsageError{"--format must be text or json"};
  const std::filesystem::path path(args.words[2]);
  if (!HasDealEnding(path.filename().string())) {
    program.dialogs.Message("Filename must have file type .pbn, .dlm, .dup or .bri");
    return kExitFailed;
  }
  HandRecord record;
  // A failed read still prints whatever was read, then exits with kExitFailed.
  const bool read = ReadHandRecord(path, record, program.dialogs);
  std::optional<DoubleDummySet> analysis;
  // Double-dummy analysis is computed only with --dd; otherwise a null pointer tells both writers
  // to leave it out.
  if (args.Flag("dd")) analysis = DoubleDummyOf(path, record);
  const DoubleDummySet* shown = analysis ? &*analysis : nullptr;
  if (format == "json") {
    std::cout << BoardsJson(record, shown).dump(2) << '\n';
  } else {
    ReportWriter writer(std::cout, ReportLayout::Text);
    PrintDealTXT(writer, record, record.first, record.last, 3, false, shown);
  }
  return read ? kExitOk : kExitFailed;
}

// Default text, case-insensitive; anything else is a usage error.
HandsFormat HandsFormatArgument(const Arguments& args) {
  const std::string format = ToLower(args.Optional("format").value_or("text"));
  if (format == "text") return HandsFormat::Text;
  if (format == "html") return HandsFormat::Html;
  if (format == "xml") return HandsFormat::Xml;
  throw UsageError{"--format must be text, html or xml"};
}

int RunDealsImport(Program& program, const Arguments& args) {
  // Exactly "deals import N FILE".
  if (args.words.size() != 4) throw UsageError{kDealsUsage};
  const int n = EventNumberArgument(args.words[2]);
  // The event is loaded inside a trap so a load error fails the command instead of escaping.
  if (!ErrorTrap(program.dialogs, kImportSite, [&] { LoadNewEvent(program, n); })) {
    return kExitFailed;
  }
  if (program.store.Events(n).SlotNumber == 0) return EventNotInUse(n);
  std::vector<std::string> names = SessionDealNames(program.store, n);
  // The session must be 1 up to the number of sessions with deal names, defaulting to 1.
  const int session = NumberIn(args.Optional("session").value_or("1"), 1,
                               static_cast<int>(names.size()), "--session");
  std::optional<std::string> name;
  const bool ran = ErrorTrap(program.dialogs, kImportSite, [&] {
    name = ImportDeal(program.paths.program_folder, args.words[3], program.dialogs);
    if (!name) return;
    // Only the chosen session's name is replaced; the list is stored whole and the event backed
    // up.
    names[static_cast<std::size_t>(session - 1)] = *name;
    StoreSessionDeals(program.store, n, names);
    program.store.BackupEvent(n);
  });
  // Both a trapped error and an import that produced no name fail the command.
  if (!ran || !name) return kExitFailed;
  std::cout << *name << '\n';
  return kExitOk;
}

}  // namespace

int RunDealsCommand(Program& program, const Arguments& args) {
  if (args.words.size() >= 2 && args.words[1] == "show") return RunDealsShow(program, args);
  if (args.words.size() >= 2 && args.words[1] == "import") return RunDealsImport(program, args);
  throw UsageError{kDealsUsage};
}

int RunHandsReportCommand(Program& program, const Arguments& args) {
  // The report dispatcher is expected to have supplied words[1] as the event number.
  const int n = EventNumberArgument(args.words[1]);
  // The format is checked before loading, so a wrong one is a usage error with nothing loaded.
  const HandsFormat format = HandsFormatArgument(args);
  const ErrorSite site{"PrintDeal_Click", OwnerKind::Form, "frmDeal"};
  if (!ErrorTrap(program.dialogs, site, [&] { LoadNewEvent(program, n); })) return kExitFailed;
  // The reference is taken after LoadNewEvent, so it reads the loaded record.
  const EventRecord& event = program.store.Events(n);
  if (event.SlotNumber == 0) return EventNotInUse(n);
  std::optional<std::filesystem::path> written;
  const bool ran = ErrorTrap(program.dialogs, site, [&] {
    // The hands come from the event's trimmed hand-record file name; --dd adds the analysis.
    written = WriteHands(program.paths.program_folder, Trim(event.HandRecordFile), format, event,
                         program.dialogs, args.Flag("dd"));
  });
  if (!ran || !written) return kExitFailed;
  std::cout << AnsiToUtf8(written->string()) << '\n';
  return kExitOk;
}

}  // namespace pontaro
