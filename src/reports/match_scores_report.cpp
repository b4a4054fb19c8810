/*
 * Writes the match scores report. For each session pass and each covered section, it shows every
 * chosen team's matches against each team of the partner section, board by board.
 * MatchScoresPrinter gathers a MatchBoard per board: both tables' stored scores, the board's
 * points and IMPs and, when expanded, the contracts. It then prints a block whose columns depend
 * on the scoring method; team-of-8 methods get their own block showing both sections' tables. Each
 * block ends with a total row built from running sums and the session totals, and
 * ReportMatchScores opens and closes the page around all of it.
 */
#include "reports/match_scores_report.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/scoring_methods.h"
#include "reports/match_report_cells.h"
#include "reports/match_report_sessions.h"
#include "scoring/imps.h"
#include "scoring/vp_convert.h"

namespace pontaro {
namespace {

// A score counts as a plain result only when present and within ±7600; larger magnitudes are the
// weighted or assigned scores that the aggregates and the team-of-8 block set apart.
bool Comparable(int score) {
  return !IsMissing(score) && std::abs(score) <= 7600;
}

// The points each side scored on a board (fouled boards by their plus score), for the
// aggregates of the quotient scoring; weighted and assigned scores add nothing.
void AddAggregates(int score, int& ns_side, int& ew_side) {
  if (IsMissing(score)) return;
  // A score in (-20000, -12400] is shifted by 20000, so -19580 counts as 420; if it still lies
  // outside ±7600 it is dropped by the next line.
  if (score <= -12400 && score > -20000) score += 20000;
  if (std::abs(score) > 7600) return;
  // Positive scores credit the NS side; negative ones credit the EW side as a positive amount, so
  // -300 adds 300 to ew_side.
  if (score > 0) ns_side += score;
  if (score < 0) ew_side -= score;
}

// One board of a match seen by team t (NS at `own` position) against o.
struct MatchBoard {
  int board = 0;
  int own = 1;    // t's NS table: t North-South against o
  int other = 1;  // o's NS table: o North-South against t
  // kNoPoints marks a value the board has no result for; the printers test for it before summing
  // or printing.
  float imps = kNoPoints;
  float points = kNoPoints;
  // The partner table's NS IMPs, shown after a slash only when they are not the exact negative of
  // imps.
  float opponent_imps = kNoPoints;
  std::string own_contract;
  std::string other_contract;
  // Team of 8: the same two tables in the second section.
  int own_b = 1;
  int other_b = 1;
  std::string own_contract_b;
  std::string other_contract_b;
};

class MatchScoresPrinter {
 public:
  MatchScoresPrinter(Program& program, ReportWriter& writer, const MatchReportScope& scope,
                     bool expanded)
      : program_(program), writer_(writer), scope_(scope), expanded_(expanded) {}

  // Prints one section. Each chosen team t gets a heading and one table of blocks for its matches
  // against every team of the partner section, which is position itself unless scoring runs across
  // sections. Opponents with no listed board are skipped.
  void Section(const SessionPass& pass, int position) {
    const ScoringSections& sections = *pass.sections;
    const EventRecord& event = pass.scope->Event();
    const EventRecord& section = sections.Section(position);
    const int partner = sections.Partner(position);
    const bool across = partner != position;
    // method_ and team_of_8_ are set here, before Boards, Columns and the block printers read
    // them.
    method_ = pass.scope->method;
    team_of_8_ = IsTeamOf8Method(method_);
    for (int t = 1; t <= section.Teams; ++t) {
      if (!pass.Chosen(scope_.team, position, t)) continue;
      // Outside HTML every team's table starts with the report header line.
      if (!writer_.html_mode()) writer_.Line(program_.report_header);
      // A team-of-8 match is played in two mirror sections: the heading names both.
      const bool eight = event.TeamOf8 != 0 && sections.Count() >= 2;
      std::vector<std::string> names = {section.SectionName};
      if (eight) names.push_back(sections.Section(2).SectionName);
      // A single event (session 0) shows the event's own session number.
      writer_.PrintHeader(event, pass.session > 0 ? pass.session : event.Session, position, eight,
                          names);
      writer_.Title(4, ScoringLine(*pass.scope, across, pass.totals->boards_per_match));
      if (!writer_.html_mode()) writer_.Line("");
      writer_.BeginTable(TableFont::Normal);
      const EventRecord& other_section = sections.Section(partner);
      for (int o = 1; o <= other_section.Teams; ++o) {
        std::vector<MatchBoard> boards = Boards(pass, position, partner, t, o);
        if (boards.empty()) continue;
        Block(pass, section, other_section, position, partner, t, o, boards);
      }
      writer_.EndTable();
      // A team starts a new page only when every team is printed and the output is a print or
      // preview.
      if (scope_.team == 0 && scope_.line_print) writer_.ForcedBreak();
    }
  }

 private:
  // Builds t's rows for the pass's board range, skipping boards the pass has no scores for.
  // row.own is looked up as (o, t) in t's section and row.other as (t, o) in the partner section.
  std::vector<MatchBoard> Boards(const SessionPass& pass, int position, int partner, int t,
                                 int o) const {
    std::vector<MatchBoard> boards;
    for (int b = pass.low_board; b <= pass.high_board; ++b) {
      const BoardScores* scores = pass.Board(b);
      if (scores == nullptr) continue;
      MatchBoard row;
      row.board = b;
      row.own = scores->scores(o, t, b, position);
      row.other = scores->scores(t, o, b, partner);
      const bool eight = team_of_8_ && pass.sections->Count() >= 2;
      if (eight) {
        row.own_b = scores->scores(o, t, b, 2);
        row.other_b = scores->scores(t, o, b, 2);
      }
      if (IsMissing(row.own) && IsMissing(row.other) && IsMissing(row.own_b) &&
          IsMissing(row.other_b)) {
        continue;
      }
      // Points and IMPs come from whichever line was scored. t's own NS line gives its NS values;
      // failing that, the partner's line gives its EW values, which are t's.
      const int own_line = scores->scores.Line(o, t, b, position);
      const int other_line = scores->scores.Line(t, o, b, partner);
      if (own_line > 0) {
        row.points = scores->Points(position, own_line).ns;
        // BoardImps is read only when the section holds IMP data, so point-only methods keep
        // kNoPoints in imps.
        if (!scores->sections.at(position - 1).imps.empty()) {
          row.imps = scores->BoardImps(position, own_line).ns;
        }
      } else if (other_line > 0) {
        row.points = scores->Points(partner, other_line).ew;
        if (!scores->sections.at(partner - 1).imps.empty()) {
          row.imps = scores->BoardImps(partner, other_line).ew;
        }
      }
      // opponent_imps is o's NS IMPs on its own table, read even when imps came from t's line.
      if (other_line > 0 && !scores->sections.at(partner - 1).imps.empty()) {
        row.opponent_imps = scores->BoardImps(partner, other_line).ns;
      }
      if (expanded_) {
        const ScoringSections& sections = *pass.sections;
        row.own_contract =
            ContractsPerBoard(program_.store, sections, scores->scores, o, t, b, position);
        row.other_contract =
            ContractsPerBoard(program_.store, sections, scores->scores, t, o, b, partner);
        if (eight) {
          row.own_contract_b =
              ContractsPerBoard(program_.store, sections, scores->scores, o, t, b, 2);
          row.other_contract_b =
              ContractsPerBoard(program_.store, sections, scores->scores, t, o, b, 2);
        }
      }
      boards.push_back(row);
    }
    return boards;
  }

  // Counts the columns so the title and total rows can span them. Imps expanded gives 3+2+2 = 7;
  // team-of-8 cross IMPs expanded gives 5+4+4+1 = 14.
  int Columns() const {
    if (team_of_8_) {
      return 5 + (expanded_ ? 4 : 0) + static_cast<int>(PartHeadings().size()) +
             (method_ == ScoringMethod::Teamof8Add ? 0 : 1);
    }
    int columns = 3 + (expanded_ ? 2 : 0);
    switch (method_) {
      case ScoringMethod::Imps:
      case ScoringMethod::Pachabo:
      case ScoringMethod::Lederer:
        return columns + 2;
      default:
        return columns + 1;
    }
  }

  // Pads with spaces so text rows keep the fixed-width alignment.
  void Empty(int width) { writer_.ValueLeft(std::string(static_cast<std::size_t>(width), ' ')); }

  // Prints one match: a title row spanning every column, then either the team-of-8 block or the
  // method's headings, one row per board and the total row.
  void Block(const SessionPass& pass, const EventRecord& section, const EventRecord& other_section,
             int position, int partner, int t, int o, const std::vector<MatchBoard>& boards) {
    std::string title = "Team " + std::to_string(t) + " v " + std::to_string(o);
    const std::string t_name = TeamNameOf(section, t);
    const std::string o_name = TeamNameOf(other_section, o);
    // Names are added when at least one team has one; the other then prints as an empty name.
    if (!t_name.empty() || !o_name.empty()) {
      title += "  " + UpperCase(t_name) + " v " + UpperCase(o_name);
    }
    writer_.BeginRow(writer_.style().table_colour);
    writer_.HeadingColSpanLeft(title, Columns());
    writer_.EndRow();

    if (team_of_8_) {
      EightBlock(pass, position, t, o, boards);
      return;
    }
    writer_.BeginHeadingRow();
    writer_.HeadingCell("Bd");
    if (expanded_) {
      writer_.HeadingCell("   NSContr");
      writer_.HeadingCell("   EWContr");
    }
    writer_.HeadingCell("  " + RightAlign("NS" + std::to_string(t), 6));
    writer_.HeadingCell("  " + RightAlign("EW" + std::to_string(t), 6));
    switch (method_) {
      case ScoringMethod::Imps:
        writer_.HeadingCell("   Total");
        writer_.HeadingCell("     Imps");
        break;
      case ScoringMethod::PointABoard:
      case ScoringMethod::PachaboPre2015:
        writer_.HeadingCell("    Points");
        break;
      case ScoringMethod::Pachabo:
      case ScoringMethod::Lederer:
        writer_.HeadingCell("     Points");
        writer_.HeadingCell("   Imps");
        break;
      default:
        writer_.HeadingCell("    Aggregate");
        break;
    }
    writer_.EndRow();

    // Running sums for the total row. points and imps add every scored board, won and lost split
    // the Imps results by sign, and aggregates feed the pre-2015 Pachabo quotient.
    float won = 0;
    float lost = 0;
    float points = 0;
    float imps = 0;
    Aggregates aggregates;
    for (const MatchBoard& row : boards) {
      // t's NS table credits its NS points to t and o's NS table credits them to o; each table's
      // EW side goes to the other team.
      AddAggregates(row.own, aggregates.own, aggregates.other);
      AddAggregates(row.other, aggregates.other, aggregates.own);
      writer_.BeginRow();
      writer_.ValueLeft(RightAlign(std::to_string(row.board), 2));
      if (expanded_) {
        writer_.ValueLeft(LeftAlign(row.own_contract, 10));
        writer_.ValueLeft(LeftAlign(row.other_contract, 10));
      }
      writer_.ValueLeft("  " + PrintScore(row.own, false));
      writer_.ValueLeft("  " + PrintScore(row.other, true));
      const bool scored = row.points != kNoPoints;
      if (scored) points += row.points;
      const bool has_imps = row.imps != kNoPoints;
      if (has_imps) imps += row.imps;
      switch (method_) {
        case ScoringMethod::Imps: {
          // The net score appears only when both results are plain; own 620 and other 170 print
          // 450.
          const bool net = Comparable(row.own) && Comparable(row.other);
          writer_.ValueLeft(net ? RightAlign(std::to_string(row.own - row.other), 8)
                                : std::string(8, ' '));
          // Four wide, so a negative two-figure IMP count stays apart from the net score.
          writer_.ValueLeft(scored ? RightAlign(NumberText(row.points), 4) + std::string(5, ' ')
                                   : std::string(9, ' '));
          // won keeps positive IMPs and lost the size of negative ones: boards of +6 and -3 give
          // won 6, lost 3 and a total of 3.
          if (scored && row.points > 0) won += row.points;
          if (scored && row.points < 0) lost -= row.points;
          break;
        }
        case ScoringMethod::Pachabo:
        case ScoringMethod::Lederer: {
          writer_.ValueLeft(scored ? RightAlign(NumberText(row.points), 11) : std::string(11, ' '));
          std::string imp_text = has_imps ? NumberText(row.imps) : "";
          // The opponent's figure is added only when the two tables' IMPs do not cancel: 3 against
          // -3 prints 3, while 3 against -2 prints 3/-2.
          if (has_imps && row.opponent_imps != kNoPoints && row.opponent_imps != -row.imps) {
            imp_text += "/" + NumberText(row.opponent_imps);
          }
          writer_.ValueLeft(RightAlign(imp_text, 7));
          break;
        }
        default:
          writer_.ValueLeft(scored ? RightAlign(NumberText(row.points), 10) : std::string(10, ' '));
          break;
      }
      writer_.EndRow();
    }
    // The count of listed boards is the board count for the pre-2015 aggregate VPs.
    TotalRow(pass, position, partner, t, o, points, imps, won, lost, aggregates,
             static_cast<int>(boards.size()));
    writer_.Line("");
    if (scope_.line_print) writer_.BreakCandidate();
  }

  // The columns between the scores and the board's IMPs, by team-of-8 method.
  std::vector<std::string> PartHeadings() const {
    // These heading texts also set the width of each part cell in EightBlock.
    switch (method_) {
      case ScoringMethod::Teamof8ImpAdd:
        return {" ImpA", " ImpB"};
      case ScoringMethod::Teamof8XImps:
        return {" ImpAA", " ImpAB", " ImpBA", " ImpBB"};
      default:
        return {" Total"};
    }
  }

  // The parts of a board from t's side: the two sections' IMPs, the four cross
  // comparisons or the sum of the four results; empty when a result cannot be compared.
  std::vector<std::string> Parts(const MatchBoard& row) const {
    // Under Teamof8Add, a=420, b=-100, ea=170 and eb=50 give 420-100-170-50 = 100.
    const int a = row.own;
    const int b = row.own_b;
    const int ea = row.other;
    const int eb = row.other_b;
    const auto imps = [](int own, int other) {
      // Imps turns the score difference into IMPs; a pair that is not plain gives an empty cell.
      return Comparable(own) && Comparable(other) ? std::to_string(Imps(own - other)) : "";
    };
    switch (method_) {
      case ScoringMethod::Teamof8ImpAdd:
        return {imps(a, ea), imps(b, eb)};
      case ScoringMethod::Teamof8XImps:
        return {imps(a, ea), imps(a, eb), imps(b, ea), imps(b, eb)};
      default: {
        const bool all = Comparable(a) && Comparable(b) && Comparable(ea) && Comparable(eb);
        return {all ? std::to_string(a + b - ea - eb) : ""};
      }
    }
  }

  // A team-of-8 match: both tables of each side, the parts and the board's result.
  void EightBlock(const SessionPass& pass, int position, int t, int o,
                  const std::vector<MatchBoard>& boards) {
    // parts drives both the headings and the widths of the part cells below them.
    const std::vector<std::string> parts = PartHeadings();
    const bool imps_column = method_ != ScoringMethod::Teamof8Add;
    writer_.BeginHeadingRow();
    writer_.HeadingCell("Bd");
    if (expanded_) {
      for (const char* heading : {"  NSAContr", "  NSBContr", "  EWAContr", "  EWBContr"}) {
        writer_.HeadingCell(heading);
      }
    }
    for (const char* heading : {"   NSA", "   NSB", "   EWA", "   EWB"}) {
      writer_.HeadingCell(heading);
    }
    for (const std::string& heading : parts) writer_.HeadingCell(heading);
    if (imps_column) writer_.HeadingCell(" Imps");
    writer_.EndRow();

    float net = 0;
    float won = 0;
    float lost = 0;
    for (const MatchBoard& row : boards) {
      writer_.BeginRow();
      writer_.ValueLeft(RightAlign(std::to_string(row.board), 2));
      if (expanded_) {
        for (const std::string* contract :
             {&row.own_contract, &row.own_contract_b, &row.other_contract, &row.other_contract_b}) {
          writer_.ValueLeft(LeftAlign(*contract, 10));
        }
      }
      writer_.ValueLeft(PrintScore(row.own, false));
      writer_.ValueLeft(PrintScore(row.own_b, false));
      writer_.ValueLeft(PrintScore(row.other, true));
      writer_.ValueLeft(PrintScore(row.other_b, true));
      const bool scored = row.points != kNoPoints;
      // An assigned or weighted result makes the board an adjusted one: its result
      // stands alone instead of the parts.
      const bool adjusted = !IsMissing(row.own) && !IsMissing(row.own_b) && !IsMissing(row.other) &&
                            !IsMissing(row.other_b) &&
                            !(Comparable(row.own) && Comparable(row.own_b) &&
                              Comparable(row.other) && Comparable(row.other_b));
      // Parts are blanked for an adjusted board, which needs all four scores present and at least
      // one not plain. A board with a missing score is not adjusted; only its unusable parts are
      // empty. values and parts come from the same method switch, so their lengths match.
      const std::vector<std::string> values = Parts(row);
      for (std::size_t i = 0; i < parts.size(); ++i) {
        writer_.ValueLeft(RightAlign(adjusted ? "" : values[i], static_cast<int>(parts[i].size())));
      }
      std::string result = scored ? NumberText(row.points) : "";
      if (imps_column) writer_.ValueLeft(RightAlign(result, 5));
      if (adjusted && scored) writer_.ValueLeft(" (AdjNS = " + result + ")");
      if (scored) {
        net += row.points;
        if (row.points > 0) won += row.points;
        if (row.points < 0) lost -= row.points;
      }
      writer_.EndRow();
    }

    const Totals& totals = *pass.totals;
    std::string text =
        "TOTAL " +
        LeftAlign(NumberText(net) + "(" + NumberText(won) + "-" + NumberText(lost) + ")", 19);
    // VPs are shown only when results are VPs and the match lists exactly boards_per_match boards,
    // so a narrowed board range prints none.
    if (totals.results_are_vps && static_cast<int>(boards.size()) == totals.boards_per_match) {
      const int tt = pass.TotalsTeam(t + pass.Offset(position));
      const int to = pass.TotalsTeam(o + pass.Offset(position));
      text += "  VPs = " + NumberText(totals.matches.Result(tt, to)) + "-" +
              NumberText(totals.matches.Result(to, tt));
    }
    writer_.BeginRow();
    writer_.ValueColSpanLeft(text, Columns());
    writer_.EndRow();
    writer_.Line("");
    if (scope_.line_print) writer_.BreakCandidate();
  }

  // Points for each team, summed from the plain and shifted results of both tables.
  struct Aggregates {
    int own = 0;
    int other = 0;
  };

  // A row of text under the method's columns, the leading columns left empty.
  void TrailingRow(const std::string& text) {
    // The leading cells stand in for Bd, the contracts and the two score columns, so the text
    // starts under the method's columns and spans the rest.
    writer_.BeginRow();
    writer_.ValueLeft("  ");
    if (expanded_) {
      Empty(10);
      Empty(10);
    }
    Empty(8);
    Empty(8);
    writer_.ValueColSpanLeft(text, Columns() - 3 - (expanded_ ? 2 : 0));
    writer_.EndRow();
  }

  // "Agg a/b Swing sum/difference[ AggQ = q]": the quotient behind the aggregate VPs.
  static std::string AggregateRow(const Aggregates& aggregates) {
    // Own 2400 and other 1800 give Swing 4200/600 and AggQ = 7.0, or -7.0 had own been the
    // smaller. Equal aggregates print no quotient, which keeps the division off zero.
    const int sum = aggregates.own + aggregates.other;
    const int difference = std::abs(aggregates.own - aggregates.other);
    std::string text = "Agg " + std::to_string(aggregates.own) + "/" +
                       std::to_string(aggregates.other) + " Swing " + std::to_string(sum) + "/" +
                       std::to_string(difference);
    if (difference != 0) {
      const double quotient = static_cast<double>(sum) / difference;
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.1f",
                    aggregates.own < aggregates.other ? -quotient : quotient);
      text += std::string(" AggQ = ") + buffer;
    }
    return text;
  }

  // tt and to are the teams' numbers in the totals, each offset by its own section; the opponent's
  // points and the VPs are read from the session totals through them.
  void TotalRow(const SessionPass& pass, int position, int partner, int t, int o, float points,
                float imps, float won, float lost, const Aggregates& aggregates, int listed) {
    const Totals& totals = *pass.totals;
    const int tt = pass.TotalsTeam(t + pass.Offset(position));
    const int to = pass.TotalsTeam(o + pass.Offset(partner));
    const int boards_per_match = totals.boards_per_match;
    std::string text;
    switch (method_) {
      case ScoringMethod::Imps:
        text = " Total Imps = " +
               LeftAlign(NumberText(points) + " (" + NumberText(won) + "-" + NumberText(lost) + ")",
                         16);
        // Imps: VPs from the totals are added only when the event turns results into VPs.
        if (totals.results_are_vps) {
          text += "  Total VPs = " + NumberText(totals.matches.Result(tt, to)) + "-" +
                  NumberText(totals.matches.Result(to, tt));
        }
        break;
      case ScoringMethod::PointABoard:
        // Point a Board: t's points are summed from the listed boards, while o's are the match
        // score held in the totals.
        text = " Total Points = " + NumberText(points) + " - " +
               NumberText(totals.matches.Score(to, tt));
        break;
      case ScoringMethod::Pachabo:
      case ScoringMethod::Lederer: {
        const bool lederer = method_ == ScoringMethod::Lederer;
        // Pachabo and Lederer add VPs, worked out from the IMP sum, to the board points; each side
        // converts the sum with its own sign.
        const float mine = lederer ? ImpsToLedererVPs(imps, boards_per_match)
                                   : ImpsToPachVPs(imps, boards_per_match);
        const float theirs = lederer ? ImpsToLedererVPs(-imps, boards_per_match)
                                     : ImpsToPachVPs(-imps, boards_per_match);
        const float their_points = totals.matches.Score(to, tt);
        text = "  Points: " + NumberText(points) + " - " + NumberText(their_points) +
               " Imps: " + NumberText(imps) + " VPs: " + NumberText(mine) + " - " +
               NumberText(theirs) + "   Total: " + NumberText(points + mine) + " - " +
               NumberText(their_points + theirs);
        break;
      }
      case ScoringMethod::PachaboPre2015: {
        const float their_points = totals.matches.Score(to, tt);
        // The aggregate-quotient VPs use the listed board count and are rounded to whole numbers
        // before being added to the points.
        const auto mine = static_cast<float>(std::lround(AggQToVPs(
            static_cast<float>(aggregates.own), static_cast<float>(aggregates.other), listed)));
        const auto theirs = static_cast<float>(std::lround(AggQToVPs(
            static_cast<float>(aggregates.other), static_cast<float>(aggregates.own), listed)));
        text = " Total Points = " + NumberText(points) + " - " + NumberText(their_points) +
               " AQVPs = " + NumberText(mine) + " - " + NumberText(theirs) +
               "  VPs = " + NumberText(points + mine) + " - " + NumberText(their_points + theirs);
        break;
      }
      default: {
        const float theirs = totals.matches.Score(to, tt);
        text = " Total Agg = " + NumberText(points) + " - " + NumberText(theirs) + " = " +
               NumberText(points - theirs);
        break;
      }
    }
    TrailingRow(text);
    // Pre-2015 Pachabo gets a second row with the aggregates behind its VPs.
    if (method_ == ScoringMethod::PachaboPre2015) TrailingRow(AggregateRow(aggregates));
  }

  Program& program_;
  ReportWriter& writer_;
  // scope_ is a reference, so the scope must outlive the printer; ReportMatchScores keeps both on
  // its stack.
  const MatchReportScope& scope_;
  bool expanded_;
  ScoringMethod method_ = ScoringMethod::Imps;
  bool team_of_8_ = false;
};

}  // namespace

// The anchor heading and links to the Ranks and ScoreCards anchors let a club print's HTML page
// jump between blocks; text output gets nothing.
void MatchScoresAnchor(ReportWriter& writer) {
  if (!writer.html_mode()) return;
  writer.Markup("<h2><b><a name=MatchScores>MatchScores</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>");
  writer.Markup("<a href='#Ranks'>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;");
  writer.Markup("<a href='#ScoreCards'>ScoreCards</a>");
  writer.Markup("<br>");
}

void ReportMatchScores(Program& program, ReportWriter& writer, const MatchReportScope& scope,
                       bool expanded) {
  const EventRecord& event = scope.scoring.Event();
  // In a club print the caller has written the page head, so only the anchor is added; a
  // standalone HTML report writes its own head.
  if (scope.club_print) {
    MatchScoresAnchor(writer);
  } else if (writer.html_mode()) {
    writer.PrintHTMHeader("Match Scores", false, event.Country);
    writer.ReportHeading(program.report_header, "Match Scores");
  }
  MatchScoresPrinter printer(program, writer, scope, expanded);
  // Output runs session by session and, within each, by the covered positions in list order.
  ForEachSession(program, scope, [&](const SessionPass& pass) {
    for (const int position : ScopePositions(pass.scope->Event(), *pass.sections, scope)) {
      printer.Section(pass, position);
    }
  });
  // A club print ends with a break when printing lines and leaves the file open for the next
  // report; otherwise the page is closed.
  if (scope.club_print) {
    if (scope.line_print) writer.ForcedBreak();
  } else {
    writer.EndPage();
  }
}

}  // namespace pontaro
