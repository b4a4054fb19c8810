#include "reports/score_cards_report.h"

#include <string>
#include <vector>

#include "app/text.h"
#include "reports/match_report_cells.h"
#include "reports/match_report_sessions.h"
#include "reports/ranking.h"

namespace pontaro {
namespace {

constexpr int kBoardsPerBlock = 16;

const char* ResultLabel(int method) {
  switch (method) {
    case kMethodPointABoard:
    case kMethodPachabo:
    case kMethodPachaboPre2015:
    case kMethodLederer:
      return "Points";
    case kMethodAggregate:
    case kMethodTeamof8Add:
      return "Agg   ";
    case kMethodTeamof8XImps:
    case kMethodCrossImpPairs:
      return "XImps ";
    case kMethodButlerPairs:
      return "BImps ";
    default:
      return "Imps  ";
  }
}

// The words before a card's total; the IMP methods print the bare number.
const char* TotalLabel(int method) {
  switch (method) {
    case kMethodPointABoard:
      return " Total Point-a-Board = ";
    case kMethodPachabo:
    case kMethodPachaboPre2015:
      return " Total Pachabo Points = ";
    case kMethodAggregate:
    case kMethodTeamof8Add:
      return " Total Aggregate = ";
    case kMethodTeamof8XImps:
      return " Total XIMPs = ";
    case kMethodLederer:
      return " Total Lederer Points = ";
    case kMethodButlerPairs:
      return " Total Pair Butler = ";
    case kMethodCrossImpPairs:
      return " Total Pair CrossImps = ";
    default:
      return "";
  }
}

// The score cell of a compact card.
std::string CardScore(int score, bool ew) {
  if (IsMissing(score)) return "--";
  if (score == 0) return "Pass";
  if (IsSplit(score)) return "Art";
  if (IsAssigned(score)) {
    const int ns = AssignedNS(score);
    const int other = AssignedEW(score);
    return ew ? std::to_string(other) + "/" + std::to_string(ns)
              : std::to_string(ns) + "/" + std::to_string(other);
  }
  return std::to_string(ew && std::abs(score) <= 7600 ? -score : score);
}

// One direction of a team: the board's stored score and the points it earned.
struct CardBoard {
  int board = 0;
  int score = 1;
  float points = kNoPoints;
  int datum = 0;  // the board's datum (Butler pairs)
};

}  // namespace

void ScoreCardsAnchor(ReportWriter& writer) {
  if (!writer.html_mode()) return;
  writer.Line("<h2><b><a name=ScoreCards>ScoreCards</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>");
  writer.Line("<a href='#Ranks'>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;");
  writer.Line("<a href='#MatchScores'>MatchScores</a>");
  writer.Line("<br>");
}

void ReportScoreCards(Program& program, ReportWriter& writer, const MatchReportScope& scope,
                      const ScoreCardOptions& options) {
  const EventRecord& event = program.store.Events(program.store.CurrentEvent());
  if (scope.club_print) {
    ScoreCardsAnchor(writer);
  } else if (writer.html_mode()) {
    writer.PrintHTMHeader("ScoreCards", false, event.Country);
    writer.ReportHeading(program.report_header, "Scorecards");
  }
  ForEachSession(program, scope, [&](const SessionPass& pass) {
    const EventRecord& current = program.store.Events(program.store.CurrentEvent());
    const int method = current.ScoringMethod;
    Totals totals = *pass.totals;
    if (options.exclude_adjusts) {
      totals = GetTotals(program, pass.session > 0 ? pass.session : 1,
                         pass.session > 0 ? pass.session : 1, true);
    }
    const Ranking ranking = GetRanks(totals, 1, totals.teams);
    for (const int position : ScopePositions(current, *pass.sections, scope)) {
      const ScoringSections& sections = *pass.sections;
      const EventRecord& section = sections.Section(position);
      const int partner = sections.Partner(position);
      for (int t = 1; t <= section.Teams; ++t) {
        if (!pass.Chosen(scope.team, position, t)) continue;
        const int tt = pass.TotalsTeam(t + pass.Offset(position));
        if (tt >= 1 && tt <= totals.teams && totals.Team(tt).missing) continue;
        for (const bool ew : {false, true}) {
          const int at = ew ? partner : position;
          std::vector<CardBoard> boards;
          bool played = false;
          for (int b = pass.low_board; b <= pass.high_board; ++b) {
            const BoardScores* scores = pass.Board(b);
            if (scores == nullptr) continue;
            // Every board of the range has a column; "--" where this pair sat out.
            CardBoard card{b, 1, kNoPoints, scores->butler_datum};
            const int lines = sections.Lines(at, b);
            for (int k = 1; k <= lines; ++k) {
              const ResultLine& line = sections.Results(at).Result(b, k);
              if ((ew ? line.EWTeam : line.NSTeam) != t) continue;
              const LinePoints& points = scores->Points(at, k);
              card = {b, line.Score, ew ? points.ew : points.ns, scores->butler_datum};
              played = true;
              break;
            }
            boards.push_back(card);
          }
          if (!played) continue;
          const std::string rule(102, '=');
          writer.BeginTable(TableFont::Normal);
          if (!writer.html_mode()) writer.Line(rule);
          writer.BeginHeadingRow();
          writer.HeadingColSpanLeft(
              Trim(program.report_header) + " Session " +
                  std::to_string(pass.session > 0 ? pass.session : current.Session) + " Section " +
                  Trim(section.SectionName),
              kBoardsPerBlock + 1);
          writer.EndRow();
          writer.BeginHeadingRow();
          writer.HeadingColSpanLeft("Team " + std::to_string(t) + "  " + TeamNameOf(section, t),
                                    kBoardsPerBlock + 1);
          writer.EndRow();
          if (!writer.html_mode()) writer.Line(rule);
          float total = 0;
          int scored = 0;
          for (std::size_t first = 0; first < boards.size(); first += kBoardsPerBlock) {
            const std::size_t last = std::min(boards.size(), first + kBoardsPerBlock);
            writer.BeginRow();
            writer.ValueLeft("Board ");
            for (std::size_t i = first; i < last; ++i) {
              writer.ValueLeft(RightAlign(std::to_string(boards[i].board), 6));
            }
            writer.EndRow();
            writer.BeginRow();
            writer.ValueLeft("Score ");
            for (std::size_t i = first; i < last; ++i) {
              writer.ValueLeft(RightAlign(CardScore(boards[i].score, ew), 6));
            }
            writer.EndRow();
            if (method == kMethodButlerPairs) {
              writer.BeginRow();
              writer.ValueLeft("NDatum");
              for (std::size_t i = first; i < last; ++i) {
                const bool played = !IsMissing(boards[i].score);
                writer.ValueLeft(RightAlign(played ? std::to_string(boards[i].datum) : "", 6));
              }
              writer.EndRow();
            }
            writer.BeginRow();
            writer.ValueLeft(ResultLabel(method));
            for (std::size_t i = first; i < last; ++i) {
              const float p = boards[i].points;
              if (p != kNoPoints) {
                total += p;
                ++scored;
              }
              writer.ValueLeft(RightAlign(p == kNoPoints ? "" : NumberText(p), 6));
            }
            writer.EndRow();
          }
          std::string summary = ew ? "EW: " : "NS: ";
          const float adjustment = tt >= 1 && tt <= totals.teams ? totals.Team(tt).adjustment : 0;
          if (adjustment != 0) summary += "Adj = " + NumberText(adjustment) + " ";
          summary += TotalLabel(method);
          const float average = scored > 0 ? total / static_cast<float>(scored) : 0;
          if (method == kMethodButlerPairs) {
            summary += NumberText(total) + " Butler Average = " + Fixed2(average);
          } else if (method == kMethodCrossImpPairs) {
            summary += Fixed2(total) + " CrossImps/Board " + Fixed2(average);
          } else {
            summary += NumberText(total);
            if (totals.results_are_vps && tt >= 1 && tt <= totals.teams) {
              summary += "  VPs = " + NumberText(totals.Team(tt).total);
            }
            if (tt >= 1) summary += " Team Section Rank = " + std::to_string(ranking.RankTied(tt));
          }
          writer.BeginRow();
          writer.ValueColSpanLeft(summary, kBoardsPerBlock + 1);
          writer.EndRow();
          if (writer.html_mode()) {
            writer.Line("</TABLE><HR>");
          } else {
            writer.Line("");
            if (scope.line_print) writer.BreakCandidate();
          }
        }
      }
    }
  });
  if (writer.html_mode() && scope.club_print) {
    writer.Line("<a href='#Ranks'>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;");
    writer.Line("<a href='#MatchScores'>MatchScores</a>&nbsp;&nbsp;&nbsp;&nbsp;");
    writer.Line("<a href='#ScoreCards'>ScoreCards</a>");
  }
  if (scope.club_print) {
    if (scope.line_print) writer.ForcedBreak();
  } else {
    writer.EndPage();
  }
}

}  // namespace pontaro
