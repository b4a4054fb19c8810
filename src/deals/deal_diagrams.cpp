#include "deals/deal_diagrams.h"

#include <array>
#include <vector>

#include "deals/set_deal.h"
#include "scoring/bridge_score.h"

namespace pontaro {

namespace {

constexpr std::array<const char*, 4> kSuitLabels = {"S ", "H ", "D ", "C "};

// The lines of a row of diagrams, pieces placed at print columns counted from 1.
class DiagramLines {
 public:
  // Place never overwrites: it pads with spaces only up to the column, then appends. Pieces on one
  // line must therefore be placed left to right, or a later piece lands after an earlier one. For
  // example, column 12 on an empty line gives 11 spaces and then the text.
  void Place(std::size_t line, int column, const std::string& text) {
    if (lines_.size() <= line) lines_.resize(line + 1);
    std::string& out = lines_[line];
    const std::size_t at = static_cast<std::size_t>(column - 1);
    if (out.size() < at) out.resize(at, ' ');
    out += text;
  }
  void WriteTo(ReportWriter& writer) const {
    for (const std::string& line : lines_) writer.Line(line);
  }

 private:
  // It starts with 12 lines, so the hand rows always print even when some are empty; an analysis
  // grows it to 18.
  std::vector<std::string> lines_ = std::vector<std::string>(12);
};

// An empty holding gives just the suit label, for example "S ".
std::string Holding(const HandRecord& record, int board, int seat, int suit) {
  return kSuitLabels[static_cast<std::size_t>(suit)] +
         record.deals[static_cast<std::size_t>(board)]
                     [static_cast<std::size_t>(HoldingIndex(seat, suit))];
}

void DrawBoard(DiagramLines& lines, const HandRecord& record, int board, int base) {
  lines.Place(0, base, "Board " + std::to_string(board));
  lines.Place(1, base, std::string("Dealer ") + DealerOf(board));
  lines.Place(2, base, VulName(board));
  for (int suit = kSpades; suit <= kClubs; ++suit) {
    const std::size_t line = static_cast<std::size_t>(suit);
    lines.Place(line, base + 10, Holding(record, board, kNorth, suit));
    lines.Place(line + 4, base, Holding(record, board, kWest, suit));
    lines.Place(line + 4, base + 18, Holding(record, board, kEast, suit));
    lines.Place(line + 8, base + 10, Holding(record, board, kSouth, suit));
  }
}

// This pads every count to three characters: 7 gives "  7" and 10 gives " 10", so the counts line
// up under the header.
std::string TricksCell(int tricks) {
  return (tricks < 10 ? "  " : " ") + std::to_string(tricks);
}

// Under the diagram: the tricks each seat takes in each strain, then the par, cut to
// the diagram's width so it never runs into the next one.
void DrawAnalysis(DiagramLines& lines, const BoardAnalysis& analysis, int base, int width) {
  // The header matches one seat letter followed by three-character cells.
  lines.Place(12, base, "  NT  S  H  D  C");
  for (int seat = kNorth; seat <= kWest; ++seat) {
    std::string row(1, "NESW"[seat]);
    for (const int tricks : analysis.tricks[static_cast<std::size_t>(seat)]) {
      row += TricksCell(tricks);
    }
    lines.Place(static_cast<std::size_t>(13 + seat), base, row);
  }
  // The width is spacing minus 2, which is 36 for narrow diagrams and 55 for wide ones.
  lines.Place(17, base, ParText(analysis).substr(0, static_cast<std::size_t>(width)));
}

constexpr std::array<const char*, 4> kSuitSymbols = {"&spades;", "<Font color=Red>&hearts;</Font>",
                                                     "<Font color=Red>&diams;</Font>", "&clubs;"};
constexpr const char* kEmptyCell = "<TD Width='33%'>&nbsp;</TD>";

void HandCell(ReportWriter& writer, const HandRecord& record, int board, int seat) {
  writer.Markup("<TD Align=left Width='33%'>");
  for (int suit = kSpades; suit <= kClubs; ++suit) {
    // Holdings are card letters and "-" only: the readers refuse anything else.
    writer.Markup(std::string(kSuitSymbols[static_cast<std::size_t>(suit)]) +
                  record.deals[static_cast<std::size_t>(board)]
                              [static_cast<std::size_t>(HoldingIndex(seat, suit))] +
                  "<BR>");
  }
  writer.Markup("</TD>");
}

// Program text only (numbers, strain letters, seats and "-", "*"), so it may be markup.
std::string ParCell(const BoardAnalysis* analysis) {
  // With no analysis an empty cell keeps the table's three columns.
  if (analysis == nullptr) return kEmptyCell;
  std::string cell = "<TD Align=left Width='33%'>Par " + std::to_string(analysis->par_score);
  for (const std::string& contract : analysis->par_contracts) cell += "<BR>" + contract;
  return cell + "</TD>";
}

std::string TricksTableCell(const BoardAnalysis* analysis) {
  if (analysis == nullptr) return kEmptyCell;
  std::string table = "<TD Width='33%'><TABLE CELLPADDING=1><TR><TD></TD>";
  for (const char* strain : kStrainNames) table += std::string("<TD>") + strain + "</TD>";
  table += "</TR>";
  for (int seat = kNorth; seat <= kWest; ++seat) {
    table += std::string("<TR><TD>") + "NESW"[seat] + "</TD>";
    for (const int tricks : analysis->tricks[static_cast<std::size_t>(seat)]) {
      table += "<TD Align=right>" + std::to_string(tricks) + "</TD>";
    }
    table += "</TR>";
  }
  return table + "</TABLE></TD>";
}

}  // namespace

void PrintDealTXT(ReportWriter& writer, const HandRecord& record, int first, int last,
                  int boards_per_row, bool wide, const DoubleDummySet* analysis) {
  // A diagram's left column is 2 + drawn × spacing. For example, the third narrow diagram in a row
  // starts at 2 + 2 × 38 = 78.
  const int spacing = wide ? 57 : 38;
  writer.Line("");
  // Rows step by boards_per_row from first. The position comes from drawn and not from the board
  // number, so a skipped board leaves no gap.
  for (int row = first; row <= last && row <= kDealBoards; row += boards_per_row) {
    DiagramLines lines;
    int drawn = 0;
    for (int board = row; board < row + boards_per_row && board <= last; ++board) {
      if (board < 1 || board > kDealBoards || !record.present[static_cast<std::size_t>(board)]) {
        continue;
      }
      DrawBoard(lines, record, board, 2 + drawn * spacing);
      if (const BoardAnalysis* made = AnalysisOf(analysis, board)) {
        DrawAnalysis(lines, *made, 2 + drawn * spacing, spacing - 2);
      }
      ++drawn;
    }
    // A row with no present board prints nothing, not even the blank line.
    if (drawn == 0) continue;
    lines.WriteTo(writer);
    writer.Line("");
  }
}

void PrintDealHTM(ReportWriter& writer, const HandRecord& record, int board,
                  const BoardAnalysis* analysis) {
  // The rows are: par, North and empty; West, empty and East; empty, South and the tricks table.
  writer.Markup(
      "<TABLE ALIGN=CENTER CELLPADDING=4 STYLE=\"font-family:Times New Roman;font-size:11pt\">");
  writer.Markup("<TBODY Align=left>");
  writer.Markup("<TR>");
  writer.Markup(ParCell(analysis));
  HandCell(writer, record, board, kNorth);
  writer.Markup(kEmptyCell);
  writer.Markup("</TR>");
  writer.Markup("<TR>");
  HandCell(writer, record, board, kWest);
  writer.Markup(kEmptyCell);
  HandCell(writer, record, board, kEast);
  writer.Markup("</TR>");
  writer.Markup("<TR>");
  writer.Markup(kEmptyCell);
  HandCell(writer, record, board, kSouth);
  writer.Markup(TricksTableCell(analysis) + "</TR>");
  writer.Markup("</TBODY></TABLE>");
  // This closes the heading row that the caller opened.
  writer.Markup("</TH></TR>");
}

bool PrintDeal(ReportWriter& writer, const std::filesystem::path& program_folder,
               const std::string& name, int low, int high, int boards_per_row, bool wide,
               UserDialogs& dialogs, const DoubleDummySet* analysis) {
  // After a reader's fault the boards it read before are still printed.
  HandRecord record;
  const bool read = SetDeal(program_folder, name, low, high, record, dialogs);
  if (writer.html_mode()) {
    // HTML shows only the first board read. When nothing usable was read, only the closing markup
    // is written.
    if (record.first >= 1 && record.first <= kDealBoards) {
      PrintDealHTM(writer, record, record.first, AnalysisOf(analysis, record.first));
    } else {
      writer.Markup("</TH></TR>");  // the caller's row stays whole without a diagram
    }
  } else {
    PrintDealTXT(writer, record, record.first, record.last, boards_per_row, wide, analysis);
  }
  // The diagrams of boards read before a fault are printed even when this returns false.
  return read;
}

}  // namespace pontaro
