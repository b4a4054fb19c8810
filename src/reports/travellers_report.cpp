/*
 * Prints travellers, either as text or as HTML. Each board shows the lines of a section with their
 * team numbers, optional contract, declarer and lead, the score, its difference from par, and the
 * points. ReportTravellers writes the heading and takes each session pass from ForEachSession. For
 * each pass it chooses the hand-record file and its double-dummy analysis, gives them to a single
 * TravellerPrinter, and prints boards grouped across sections or section by section, with assigned
 * scores after them. TravellerPrinter lays boards out in rows of 2 with contract information, or 3
 * without; Order decides the order of the lines and counts strains by side for the declarer mark.
 */
#include "reports/travellers_report.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/file_helpers.h"
#include "base/text.h"
#include "deals/deal_diagrams.h"
#include "deals/double_dummy_cache.h"
#include "deals/set_deal.h"
#include "reports/assigned_scores_report.h"
#include "reports/match_report_cells.h"
#include "reports/match_report_sessions.h"
#include "scoring/bridge_score.h"
#include "scoring/contract_codes.h"
#include "scoring/line_points.h"

namespace pontaro {
namespace {

// Strain 0..4 (clubs .. no-trumps) of a contract code; 5 for pass and no contract.
int StrainOf(int contract_code) {
  const auto& codes = ContractCodes();
  // Codes 0 and 1, and any code outside the table, count as no strain.
  if (contract_code < 2 || contract_code >= static_cast<int>(codes.size())) return 5;
  const std::string& text = codes[static_cast<std::size_t>(contract_code)];
  if (text.find("NT") != std::string::npos) return 4;
  // A text without "NT" takes its strain from its second character; a second character of 'S'
  // gives 3.
  switch (text.size() > 1 ? text[1] : ' ') {
    case 'C':
      return 0;
    case 'D':
      return 1;
    case 'H':
      return 2;
    case 'S':
      return 3;
    default:
      return 5;
  }
}

// North and South rank 0 and 1, and East and West 2 and 3, so a rank below 2 means North-South
// declared; anything else ranks 4.
int DeclarerRank(char declarer) {
  switch (declarer) {
    case 'N':
      return 0;
    case 'S':
      return 1;
    case 'E':
      return 2;
    case 'W':
      return 3;
    default:
      return 4;
  }
}

// North-South's score less the board's par ("+" when they beat it); nothing for a
// fouled, weighted, assigned or missing score, which par does not measure.
std::string ParDifference(int score, const BoardAnalysis* analysis) {
  if (analysis == nullptr || IsMissing(score) || IsSplit(score) || IsAssigned(score) ||
      score <= -12400) {
    return "";
  }
  // With a score of 420 and a par of 450 this gives "-30"; swapping the two gives "+30"; equal
  // values give "0".
  const int difference = score - analysis->par_score;
  return difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference);
}

std::string CodeText(const std::vector<std::string>& codes, int code) {
  // Out-of-range codes give empty text.
  return code >= 0 && code < static_cast<int>(codes.size())
             ? Trim(codes[static_cast<std::size_t>(code)])
             : "";
}

const char* ResultHeading(ScoringMethod method, bool html) {
  // The text headings are 7 wide, like the points cells; each is printed twice, once for NS and
  // once for EW.
  switch (method) {
    case ScoringMethod::Imps:
    case ScoringMethod::Teamof8ImpAdd:
      return html ? "Imp" : "    IMP";
    case ScoringMethod::PointABoard:
      return html ? "Pab" : "    PAB";
    case ScoringMethod::Aggregate:
    case ScoringMethod::Teamof8AddImps:
    case ScoringMethod::Teamof8AddModifiedImps:
    case ScoringMethod::Teamof8Add:
      return html ? "Agg" : "    AGG";
    case ScoringMethod::Teamof8XImps:
    case ScoringMethod::CrossImpPairs:
      return html ? "XImp" : "   XIMP";
    case ScoringMethod::ButlerPairs:
      return html ? "BImp" : "   BIMP";
    default:
      return html ? "VP" : "     VP";
  }
}

// One board of a row of travellers.
struct BoardColumn {
  int board = 0;
  TravellerOrder order;
  const BoardScores* scores = nullptr;
};

class TravellerPrinter {
 public:
  TravellerPrinter(Program& program, ReportWriter& writer, const TravellerOptions& options,
                   bool line_print)
      : program_(program), writer_(writer), options_(options), line_print_(line_print) {}

  // The session's hand-record file in the Deals folder (empty: no diagrams) and its
  // double-dummy analysis, when there is one.
  void SetDealFile(std::string name, std::optional<DoubleDummySet> analysis) {
    // Kept until the next call, so one session's diagrams and analysis are used for every board
    // printed after it.
    deal_file_ = std::move(name);
    analysis_ = std::move(analysis);
  }

  void Boards(const SessionPass& pass, int position, int low, int high) {
    // A row holds 2 boards with contract information and 3 without. Boards with no scores are left
    // out, so a row can be shorter, and a row with none is skipped.
    const int per_row = options_.contract_info ? 2 : 3;
    for (int first = low; first <= high; first += per_row) {
      std::vector<BoardColumn> columns;
      for (int b = first; b <= std::min(high, first + per_row - 1); ++b) {
        const BoardScores* scores = pass.Board(b);
        if (scores == nullptr) continue;
        const ContractsRecord& contracts = program_.store.Contracts(pass.sections->Event(position));
        columns.push_back({b,
                           Order(*pass.sections, contracts, position, b, options_.play_order,
                                 options_.suit_order),
                           scores});
      }
      if (columns.empty()) continue;
      if (writer_.html_mode()) {
        HtmlRow(pass, position, columns);
      } else {
        TextRow(pass, position, columns);
      }
    }
  }

 private:
  // As wide as the board's headings, one more than its rows.
  int Width() const { return (options_.contract_info ? 52 : 33) + (Analysed() ? 6 : 0); }

  bool Analysed() const { return analysis_.has_value(); }
  const DoubleDummySet* Analysis() const { return analysis_ ? &*analysis_ : nullptr; }

  std::string Cells(const SessionPass& pass, int position, const BoardColumn& column,
                    std::size_t row, bool html, std::vector<std::string>* cells) const {
    const ScoringSections& sections = *pass.sections;
    const int line = column.order.lines[row];
    const ResultLine& result = sections.Results(position).Result(column.board, line);
    const ContractLine& contract =
        program_.store.Contracts(sections.Event(position)).Contract(column.board, line);
    const EventRecord& section = sections.Section(position);
    int ns = result.NSTeam;
    int ew = result.EWTeam;
    // With across-sections scoring, the team from the partner section shows in its own numbering.
    // In odd position 1 with 8 teams, EW 3 prints as 11.
    if (sections.Partner(position) != position) {
      if (position % 2 == 1) {
        ew += section.Teams;
      } else {
        ns += section.Teams;
      }
    }
    std::vector<std::string> out = {RightAlign(std::to_string(ns), 3),
                                    RightAlign(std::to_string(ew), 4)};
    if (options_.contract_info) {
      const int strain = StrainOf(contract.ContractCode);
      const std::string declared = CodeText(ContractCodes(), contract.ContractCode) +
                                   CodeText(ResultCodes(), contract.ResultCode);
      std::string declarer(1, contract.Declarer == 0 ? ' ' : contract.Declarer);
      // The asterisk marks a strain that both sides declared on this board, going by the counts
      // Order made.
      if (strain < 5 && column.order.BothSides(strain)) declarer += "*";
      out.push_back(" " + LeftAlign(declared, 9));
      out.push_back(LeftAlign("  " + declarer, 4));
      out.push_back(LeftAlign(" " + CodeText(LeadCodes(), contract.LeadCode), 5));
    }
    const std::string score = PrintTScore(result.Score);
    if (!html) {
      out.push_back(score);
    } else if (result.Score == 0 || IsSplit(result.Score) || IsAssigned(result.Score)) {
      // A pass, weighted or assigned score is one text across both halves.
      out.push_back(Trim(score));
      out.push_back("");
    } else {
      // HTML splits the score text after its first 6 characters into the NS+ and NS- cells.
      out.push_back(Trim(score.substr(0, 6)));
      out.push_back(Trim(score.substr(6)));
    }
    if (Analysed()) {
      const std::string par = ParDifference(result.Score, AnalysisOf(Analysis(), column.board));
      out.push_back(html ? par : RightAlign(par, 6));
    }
    const LinePoints& points = column.scores->Points(position, line);
    // A line without points gets blank 7-wide cells, so the columns stay aligned.
    if (points.Scored()) {
      out.push_back(RightAlign(Fixed2(points.ns), 7));
      out.push_back(RightAlign(Fixed2(points.ew), 7));
    } else {
      out.push_back(std::string(7, ' '));
      out.push_back(std::string(7, ' '));
    }
    // HTML takes the separate cells; text takes them joined.
    if (cells != nullptr) *cells = out;
    std::string text;
    for (const std::string& cell : out) text += cell;
    return text;
  }

  void TextRow(const SessionPass& pass, int position, const std::vector<BoardColumn>& columns) {
    const ScoringMethod method = pass.scope->method;
    const std::string gap(5, ' ');
    if (line_print_) writer_.BreakCandidate();
    // Diagrams for the row's boards are printed above its headings.
    if (!deal_file_.empty()) {
      PrintDeal(writer_, program_.paths.program_folder, deal_file_, columns.front().board,
                columns.back().board, options_.contract_info ? 2 : 3, options_.contract_info,
                program_.dialogs, Analysis());
    }
    std::string rule;
    std::string titles;
    std::string headings;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (i > 0) {
        rule += gap;
        titles += gap;
        headings += gap;
      }
      rule += std::string(static_cast<std::size_t>(Width()), '=');
      std::string title = " BOARD " + std::to_string(columns[i].board);
      if (method == ScoringMethod::ButlerPairs) {
        title += " Datum = " + std::to_string(columns[i].scores->butler_datum);
      }
      titles += LeftAlign(title, Width());
      std::string heading = " NS  EW";
      if (options_.contract_info) heading += "  Contract Dec Lead";
      heading += std::string("    NS+  NS-") + (Analysed() ? "   Par" : "") +
                 ResultHeading(method, false) + ResultHeading(method, false);
      headings += LeftAlign(heading, Width());
    }
    writer_.Line(rule);
    writer_.Line(RightTrimmed(titles));
    writer_.Line(RightTrimmed(headings));
    writer_.Line(rule);
    std::size_t rows = 0;
    // The row is as long as its longest board. Boards with fewer lines are padded with Width
    // spaces, so later boards stay in their columns.
    for (const BoardColumn& column : columns) rows = std::max(rows, column.order.lines.size());
    for (std::size_t r = 0; r < rows; ++r) {
      std::string line;
      for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) line += gap;
        line += r < columns[i].order.lines.size()
                    ? Cells(pass, position, columns[i], r, false, nullptr)
                    : std::string(static_cast<std::size_t>(Width()), ' ');
      }
      writer_.Line(RightTrimmed(line));
    }
    writer_.Line("");
  }

  void HtmlRow(const SessionPass& pass, int position, const std::vector<BoardColumn>& columns) {
    const ScoringMethod method = pass.scope->method;
    const int span = Analysed() ? 10 : 9;
    writer_.Markup("<TABLE><TR>");
    for (const BoardColumn& column : columns) {
      writer_.Markup("<TD WIDTH=33% VALIGN=TOP>");
      writer_.Markup("<TABLE STYLE=\"font-family:Arial;font-size:10pt\">");
      // Made by the program alone (board, vulnerability, dealer), so it may hold markup.
      std::string title = "Board " + std::to_string(column.board) + "&nbsp;" +
                          Trim(VulName(column.board)) + " Dealer&nbsp;" +
                          "NESW"[static_cast<std::size_t>((column.board - 1) % 4)];
      if (method == ScoringMethod::ButlerPairs) {
        title += " Datum " + std::to_string(column.scores->butler_datum);
      }
      writer_.BeginRow(writer_.style().table_colour);
      writer_.HeadingColSpanMarkup(title, span);
      writer_.EndRow();
      // The hand diagram's place, empty without hand records.
      if (deal_file_.empty()) {
        // An empty row takes the diagram's place, so the table still has that row.
        writer_.Markup("<TR><TD COLSPAN=" + std::to_string(span) + "></TD></TR>");
      } else {
        writer_.Markup("<TR><TH COLSPAN=" + std::to_string(span) + ">");
        PrintDeal(writer_, program_.paths.program_folder, deal_file_, column.board, column.board, 3,
                  options_.contract_info, program_.dialogs, Analysis());
      }
      writer_.BeginHeadingRow();
      writer_.HeadingCell("NS");
      writer_.HeadingCell("EW");
      if (options_.contract_info) {
        writer_.HeadingCell("Cont");
        writer_.HeadingCell("By");
        writer_.HeadingCell("Ld");
      }
      writer_.HeadingCell("NS+");
      writer_.HeadingCell("NS-");
      if (Analysed()) writer_.HeadingCell("Par");
      writer_.HeadingCell(ResultHeading(method, true));
      writer_.HeadingCell(ResultHeading(method, true));
      writer_.EndRow();
      for (std::size_t r = 0; r < column.order.lines.size(); ++r) {
        std::vector<std::string> cells;
        Cells(pass, position, column, r, true, &cells);
        writer_.BeginRow();
        for (const std::string& cell : cells) writer_.ValueCentre(cell);
        writer_.EndRow();
      }
      writer_.Markup("</TABLE>");
      writer_.Markup("</TD>");
    }
    writer_.Markup("</TR></TABLE>");
  }

  static std::string RightTrimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

  Program& program_;
  ReportWriter& writer_;
  const TravellerOptions& options_;
  bool line_print_;
  std::string deal_file_;
  std::optional<DoubleDummySet> analysis_;
};

}  // namespace

TravellerOrder Order(const ScoringSections& sections, const ContractsRecord& contracts,
                     int position, int board, bool play_order, bool suit_order) {
  TravellerOrder order;
  const int lines = sections.Lines(position, board);
  const BoardsRecord& results = sections.Results(position);
  std::vector<int> in_use;
  for (int k = 1; k <= lines; ++k) {
    const ResultLine& line = results.Result(board, k);
    // Only lines with both teams set are shown.
    if (line.NSTeam > 0 && line.EWTeam > 0) in_use.push_back(k);
  }
  if (play_order) {
    order.lines = in_use;
  } else {
    const int teams = std::max<int>(sections.Section(position).Teams, 0);
    for (int t = 1; t <= teams; ++t) {
      for (const int k : in_use) {
        if (results.Result(board, k).NSTeam == t) {
          order.lines.push_back(k);
          break;
        }
      }
    }
  }
  for (const int k : order.lines) {
    const ContractLine& contract = contracts.Contract(board, k);
    const int strain = StrainOf(contract.ContractCode);
    const int rank = DeclarerRank(contract.Declarer);
    // Counts are indexed by strain and then by side: 0 for North-South, 1 for East-West. Unknown
    // declarers and no-strain contracts are not counted.
    if (strain < 5 && rank < 4) ++order.strain_count[strain][rank < 2 ? 0 : 1];
  }
  if (suit_order) {
    // Stable, so lines of the same strain and declarer keep the default order.
    std::stable_sort(order.lines.begin(), order.lines.end(), [&](int a, int b) {
      const ContractLine& x = contracts.Contract(board, a);
      const ContractLine& y = contracts.Contract(board, b);
      const int sx = StrainOf(x.ContractCode);
      const int sy = StrainOf(y.ContractCode);
      if (sx != sy) return sx < sy;
      return DeclarerRank(x.Declarer) < DeclarerRank(y.Declarer);
    });
  }
  return order;
}

namespace {

// The hand-record file named in the session's first section, when it is in the Deals
// folder; otherwise the warning, and travellers without diagrams.
std::string SessionDealFile(Program& program, const ScoringSections& sections, int session) {
  const std::string name = Trim(sections.Section(1).HandRecordFile);
  // The name is taken from the session's first section only.
  if (!name.empty() && FileExists(DealsFolder(program.paths.program_folder) / name)) return name;
  program.dialogs.Message("Warning: No Hand Records imported for Session " +
                          std::to_string(session) + "?");
  return "";
}

// The kept analysis of the session's deals, or with `analyse` one made now.
std::optional<DoubleDummySet> SessionAnalysis(Program& program, const std::string& name,
                                              bool analyse) {
  const std::filesystem::path path = DealsFolder(program.paths.program_folder) / name;
  // Without `analyse`, only an analysis already kept is used, and there may be none.
  if (!analyse) return CachedDoubleDummy(path);
  HandRecord record;
  SetDeal(program.paths.program_folder, name, 0, 0, record, program.dialogs);
  return DoubleDummyOf(path, record);
}

}  // namespace

void ReportTravellers(Program& program, ReportWriter& writer, const MatchReportScope& scope,
                      const TravellerOptions& options) {
  // Club printing opens with links to the other report parts; HTML has its own header; text has
  // only the header line.
  const EventRecord& event = scope.scoring.Event();
  if (scope.club_print) {
    TravellersAnchor(writer);
  } else if (writer.html_mode()) {
    writer.PrintHTMHeader("Travellers", false, event.Country);
    writer.ReportHeading(program.report_header, "Travellers");
  } else {
    writer.Line(Trim(program.report_header));
  }
  TravellerPrinter printer(program, writer, options, scope.line_print);
  ForEachSession(program, scope, [&](const SessionPass& pass) {
    const EventRecord& current = pass.scope->Event();
    const std::vector<int> positions = ScopePositions(current, *pass.sections, scope);
    const int low = pass.low_board;
    const int high = pass.high_board;
    if (options.hand_records) {
      std::string name = SessionDealFile(program, *pass.sections,
                                         pass.session > 0 ? pass.session : current.Session);
      std::optional<DoubleDummySet> analysis;
      if (!name.empty()) analysis = SessionAnalysis(program, name, options.analyse_deals);
      printer.SetDealFile(std::move(name), std::move(analysis));
    }
    if (options.group_sections) {
      // Grouped, each group of boards is printed for every section before the next group, and all
      // assigned scores come after the boards.
      const int group = options.contract_info ? 2 : 3;
      for (int first = low; first <= high; first += group) {
        for (const int position : positions) {
          printer.Boards(pass, position, first, std::min(high, first + group - 1));
        }
      }
      for (const int position : positions) {
        PrintAssignedScores(writer, pass.sections->Section(position),
                            pass.sections->Results(position), low, high);
      }
      return;
    }
    bool first_section = true;
    for (const int position : positions) {
      // Line printing forces a page break before every section after the first.
      if (!first_section && scope.line_print) writer.ForcedBreak();
      first_section = false;
      writer.PrintHeader(current, pass.session > 0 ? pass.session : current.Session, position,
                         false, {pass.sections->Section(position).SectionName});
      printer.Boards(pass, position, low, high);
      PrintAssignedScores(writer, pass.sections->Section(position),
                          pass.sections->Results(position), low, high);
    }
  });
  // A club print only needs a page break between reports; any other print closes its page.
  if (scope.club_print) {
    if (scope.line_print) writer.ForcedBreak();
  } else {
    writer.EndPage();
  }
}

void TravellersAnchor(ReportWriter& writer) {
  // Text output gets no anchor; the links point at the Ranks and ScoreCards anchors.
  if (!writer.html_mode()) return;
  writer.Markup("<h2><b><a name=Travellers>Travellers</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>");
  writer.Markup("<a href='#Ranks'>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;");
  writer.Markup("<a href='#ScoreCards'>ScoreCards</a>");
  writer.Markup("<br>");
}

}  // namespace pontaro
