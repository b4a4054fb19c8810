/*
 * Writes the hands of one Deals-folder file on their own as text, HTML or XML. WriteHands reads
 * the file, optionally takes its double-dummy analysis from the cache, and passes the record to
 * the printer for the chosen format.
 */
#include "deals/hands_report.h"

#include <fstream>

#include "base/file_helpers.h"
#include "deals/deal_diagrams.h"
#include "deals/deal_xml.h"
#include "deals/double_dummy_cache.h"
#include "deals/set_deal.h"
#include "platform/error_trap.h"
#include "scoring/bridge_score.h"

namespace pontaro {

namespace {

void WriteHtml(std::ostream& out, const HandRecord& record, const DoubleDummySet* analysis) {
  ReportWriter writer(out, ReportLayout::HtmlTable);
  writer.Markup("<HTML><BODY>");
  // Boards the file lacks are left out; when no board is present the range is 200 to 0, and the
  // loop writes only the page frame.
  for (int board = record.first; board <= record.last; ++board) {
    if (!record.present[static_cast<std::size_t>(board)]) continue;
    writer.Markup("<TABLE><TR><TH>");
    writer.Line("Board " + std::to_string(board) + " " + VulName(board) + " Dealer " +
                DealerOf(board));
    writer.Markup("</TH></TR><TR><TH>");
    PrintDealHTM(writer, record, board, AnalysisOf(analysis, board));
    writer.Markup("</TABLE>");
  }
  writer.EndPage();
}

}  // namespace

std::optional<std::filesystem::path> WriteHands(const std::filesystem::path& program_folder,
                                                const std::string& name, HandsFormat format,
                                                const EventRecord& event, UserDialogs& dialogs,
                                                bool double_dummy) {
  const std::filesystem::path deal_file = DealsFolder(program_folder) / name;
  // An empty name would make deal_file the Deals folder itself, so it is refused on its own.
  if (name.empty() || !FileExists(deal_file)) {
    dialogs.Message(deal_file.string() + " does not exist");
    return std::nullopt;
  }
  HandRecord record;
  ReadHandRecord(deal_file, record, dialogs);
  record.last = std::min(record.last, kDealBoards);
  std::optional<DoubleDummySet> analysis;
  if (double_dummy) analysis = DoubleDummyOf(deal_file, record);
  const DoubleDummySet* shown = analysis ? &*analysis : nullptr;
  // Indexed by the HandsFormat value, so the names must follow the enum's order: Text, Html, Xml.
  const char* const names[] = {"Hands.txt", "Hands.htm", "Hands.xml"};
  const std::filesystem::path target =
      DealsFolder(program_folder) / names[static_cast<int>(format)];
  std::ofstream out(target, std::ios::binary);
  if (format == HandsFormat::Text) {
    ReportWriter writer(out, ReportLayout::Text);
    writer.Line("DealFile - " + deal_file.string());
    PrintDealTXT(writer, record, record.first, record.last, 3, false, shown);
  } else if (format == HandsFormat::Html) {
    WriteHtml(out, record, shown);
  } else {
    pugi::xml_document document;
    PrintDealXML(document, record, record.first, record.last, event);
    document.save(out, "  ");
  }
  // Closing before the check means a failed open, a failed write or a failed final flush all show
  // in the stream state.
  out.close();
  if (!out) throw ProgramError(kErrorFileAccess, "Path/File access error: " + target.string());
  return target;
}

}  // namespace pontaro
