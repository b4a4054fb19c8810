/*
 * Prints the score cards of a match report: for each chosen team in each session pass, the boards
 * its North-South and East-West pairs played, with the stored score, the points each board earned
 * and a summary total. BuildCards collects a team's result lines into one Card per direction, or
 * one per partnership when partner names are asked for, and fills in empty columns for boards the
 * pair did not play. ReportScoreCards then prints each card in one of three layouts: a compact
 * grid of 16-board blocks, an expanded table with one row per board, or condensed text cards set
 * side by side. Each card ends with a summary built from the pass's totals and ranking, and
 * LabelsOf supplies the method-specific words for all three layouts.
 */
#include "reports/score_cards_report.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "reports/match_report_cells.h"
#include "reports/match_report_sessions.h"
#include "reports/ranking.h"
#include "reports/travellers_report.h"
#include "scoring/bridge_score.h"
#include "scoring/contract_codes.h"

namespace pontaro {
namespace {

// The compact layout's column count per block; the compact table's column span is this plus one
// for the row label.
constexpr int kBoardsPerBlock = 16;

// A card's words for the scoring method: the result column of the compact, condensed and
// expanded cards, and the words before the total (the IMP methods print the bare number).
struct CardLabels {
  const char* result;
  const char* total;
  const char* condensed_result;
  const char* condensed_total;
  const char* expanded_heading;
};

// Looks up the method code in a table indexed from 0, so the table's order must follow the codes
// of ScoringMethod.
const CardLabels& LabelsOf(ScoringMethod method) {
  static constexpr CardLabels kImps{"Imps  ", "", "  Imps", "IMPs ", "   IMPs"};
  static constexpr CardLabels kAggregate{"Agg   ", " Total Aggregate = ", "Aggreg", "Aggregate ",
                                         "   AGGR"};
  static constexpr CardLabels kPachabo{"Points", " Total Pachabo Points = ", "Points",
                                       "Pachabo VPs ", " POINTs"};
  // By method code, 0 to 12.
  static constexpr CardLabels kByMethod[] = {
      kImps,
      {"Points", " Total Point-a-Board = ", "Points", "Point-a-Board ", " POINTs"},
      kPachabo,
      kAggregate,
      kImps,
      {"XImps ", " Total XIMPs = ", " XImps", "XIMPs ", "  XIMPs"},
      kImps,
      kImps,
      kAggregate,
      kPachabo,
      {"Points", " Total Lederer Points = ", "Points", "Lederer VPs ", " POINTs"},
      {"BImps ", " Total Pair Butler = ", " BImps", "Pair Butler ", "  DATUM BIMPs"},
      {"XImps ", " Total Pair CrossImps = ", " XImps", "Pair XImps ", "  XIMPs"},
  };
  // The static_assert below makes the build fail if the table and the highest method code stop
  // matching in size.
  const auto code = MethodCode(method);
  static_assert(std::size(kByMethod) == MethodCode(ScoringMethod::CrossImpPairs) + 1);
  // Codes above the last table entry fall back to the IMP labels instead of reading past the
  // array.
  if (code > MethodCode(ScoringMethod::CrossImpPairs)) return kImps;
  return kByMethod[code];
}

// The score cell of a compact card.
std::string CardScore(int score, bool ew) {
  // The order of checks matters: the missing, zero, split and assigned encodings are tested before
  // the plain-number case.
  if (IsMissing(score)) return "--";
  if (score == 0) return "Pass";
  if (IsSplit(score)) return "Art";
  // An assigned score carries both sides' values, and an EW card shows its own side first; for
  // example NS 3 and EW 7 prints "7/3" on the EW card.
  if (IsAssigned(score)) {
    const int ns = AssignedNS(score);
    const int other = AssignedEW(score);
    return ew ? std::to_string(other) + "/" + std::to_string(ns)
              : std::to_string(ns) + "/" + std::to_string(other);
  }
  // Plain scores are stored from North-South's side, so an EW card negates them: 420 prints as
  // -420. Values with magnitude above 7600 are printed unchanged.
  return std::to_string(ew && std::abs(score) <= 7600 ? -score : score);
}

// One board of a card: the board's stored score and the points it earned.
struct CardBoard {
  // Field order matters: BuildCards and the filler loop fill boards by brace initialisation in
  // this order.
  int board = 0;
  // The filler columns for boards the pair did not play keep this default score and carry no
  // points.
  int score = 1;
  float points = kNoPoints;
  int datum = 0;     // the board's datum (Butler pairs)
  int opponent = 0;  // the team at the other side of the table
  ContractLine contract;
  bool both_sides = false;  // its strain was declared from both sides on the board
  bool Played() const { return !IsMissing(score); }
};

// One pair's card: every board of the range, "--" where the pair sat out.
struct Card {
  bool ew = false;
  int player1 = 0;  // the partnership, with "Scorecards + Partner Names"
  int player2 = 0;
  std::vector<CardBoard> boards;
  // Sums only boards that have points, so sat-out and unscored boards add nothing.
  float Total() const {
    float total = 0;
    for (const CardBoard& b : boards) {
      if (b.points != kNoPoints) total += b.points;
    }
    return total;
  }
  // Counts the same boards Total sums; the summary divides by it to get a per-board average.
  int Scored() const {
    return static_cast<int>(std::count_if(
        boards.begin(), boards.end(), [](const CardBoard& b) { return b.points != kNoPoints; }));
  }
};

// Maps a contract code to 0 to 3 for clubs, diamonds, hearts and spades, 4 for no trump and 5
// otherwise. Codes below 2 or past the table give 5. For example, the text "4H" has 'H' at index
// 1, so it returns 2; text containing "NT" returns 4 before the suit letter is checked.
int StrainOf(int contract_code) {
  const auto& codes = ContractCodes();
  if (contract_code < 2 || contract_code >= static_cast<int>(codes.size())) return 5;
  const std::string& text = codes[static_cast<std::size_t>(contract_code)];
  if (text.find("NT") != std::string::npos) return 4;
  const std::string strains = "CDHS";
  const std::size_t at = text.size() > 1 ? strains.find(text[1]) : std::string::npos;
  return at == std::string::npos ? 5 : static_cast<int>(at);
}

// Out-of-range codes give an empty string, so a contract, result or lead that was not entered
// prints as blank.
std::string CodeText(const std::vector<std::string>& codes, int code) {
  return code >= 0 && code < static_cast<int>(codes.size())
             ? Trim(codes[static_cast<std::size_t>(code)])
             : "";
}

// The cards of team t in one direction: one, or one per partnership that played.
std::vector<Card> BuildCards(const SessionPass& pass, const ContractsRecord& contracts, int at,
                             int t, bool ew, bool partner_names) {
  const ScoringSections& sections = *pass.sections;
  std::vector<Card> cards;
  // Returns the card for a partnership, creating it on first use. The reference is used before the
  // next call, which may push another card and move the vector.
  auto card_for = [&](int p1, int p2) -> Card& {
    // Without partner names every board maps to the single key (0,0), so each direction gets
    // exactly one card.
    if (!partner_names) p1 = p2 = 0;
    // Orders the two players so that (5,3) and (3,5) fall on the same card.
    if (p1 > p2) std::swap(p1, p2);
    for (Card& card : cards) {
      if (card.player1 == p1 && card.player2 == p2) return card;
    }
    cards.push_back({ew, p1, p2, {}});
    return cards.back();
  };
  // Only boards the pass has scores for enter the card range; the filler loop below relies on
  // this.
  std::vector<int> range;
  for (int b = pass.low_board; b <= pass.high_board; ++b) {
    const BoardScores* scores = pass.Board(b);
    if (scores == nullptr) continue;
    range.push_back(b);
    const int lines = sections.Lines(at, b);
    for (int k = 1; k <= lines; ++k) {
      const ResultLine& line = sections.Results(at).Result(b, k);
      // Only the first line of a board where team t sits in this direction is taken, because of
      // the break below.
      if ((ew ? line.EWTeam : line.NSTeam) != t) continue;
      const LinePoints& points = scores->Points(at, k);
      const ContractLine& contract = contracts.Contract(b, k);
      // The traveller order of the board's lines tells whether the contract's strain was declared
      // from both sides; StrainOf converts the contract to the strain index it takes.
      const TravellerOrder order = Order(sections, contracts, at, b, true, false);
      Card& card = ew ? card_for(contract.Player1EW, contract.Player2EW)
                      : card_for(contract.Player1NS, contract.Player2NS);
      card.boards.push_back({b, line.Score, ew ? points.ew : points.ns, scores->butler_datum,
                             ew ? line.NSTeam : line.EWTeam, contract,
                             order.BothSides(StrainOf(contract.ContractCode))});
      break;
    }
  }
  // Sorting by partnership gives a stable print order. Partnerships with player 0 come first.
  std::sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) {
    return std::pair(a.player1, a.player2) < std::pair(b.player1, b.player2);
  });
  // Fill the boards the pair did not play, so every card has a column per board.
  for (Card& card : cards) {
    std::vector<CardBoard> all;
    std::size_t next = 0;
    // Merges by board number. This works because card.boards was filled in ascending board order
    // and contains only boards from range.
    for (const int b : range) {
      if (next < card.boards.size() && card.boards[next].board == b) {
        all.push_back(card.boards[next++]);
      } else {
        // Cannot be null, since range holds only boards for which pass.Board returned scores.
        const BoardScores* scores = pass.Board(b);
        all.push_back({b, 1, kNoPoints, scores->butler_datum, 0, {}, false});
      }
    }
    card.boards = std::move(all);
  }
  return cards;
}

std::string PointsText(float points) {
  // An unscored board prints an empty cell instead of a number.
  return points == kNoPoints ? "" : NumberText(points);
}

// Boards in blocks of 16 columns: numbers, scores, (datum) and the board results.
void PrintCompact(ReportWriter& writer, const Card& card, ScoringMethod method) {
  const std::vector<CardBoard>& boards = card.boards;
  // Splits the boards into blocks of 16. For example, 20 boards print as columns 0 to 15 and then
  // 16 to 19, each block with its own header rows.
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
      writer.ValueLeft(RightAlign(CardScore(boards[i].score, card.ew), 6));
    }
    writer.EndRow();
    // Butler pairs add the board datum row. Unplayed boards show no datum.
    if (method == ScoringMethod::ButlerPairs) {
      writer.BeginRow();
      writer.ValueLeft("NDatum");
      for (std::size_t i = first; i < last; ++i) {
        writer.ValueLeft(RightAlign(boards[i].Played() ? std::to_string(boards[i].datum) : "", 6));
      }
      writer.EndRow();
    }
    writer.BeginRow();
    writer.ValueLeft(LabelsOf(method).result);
    for (std::size_t i = first; i < last; ++i) {
      writer.ValueLeft(RightAlign(PointsText(boards[i].points), 6));
    }
    writer.EndRow();
  }
}

// One row per board played, with its contract, lead, opponents and running total.
void PrintExpanded(ReportWriter& writer, const Card& card, ScoringMethod method) {
  // Butler adds separate DATUM and BIMPs columns, so its table has one column more; the column
  // count in ReportScoreCards must match.
  const bool butler = method == ScoringMethod::ButlerPairs;
  writer.BeginRow();
  for (const char* heading : {"BD", " VUL ", " DIR ", " CONTRACT ", " BY", " LEAD"}) {
    writer.ValueLeft(heading);
  }
  writer.ValueLeft(" SCORE");
  if (butler) {
    writer.ValueLeft("  DATUM");
    writer.ValueLeft(" BIMPs");
  } else {
    writer.ValueLeft(LabelsOf(method).expanded_heading);
  }
  writer.ValueLeft(" /ROUND");
  writer.ValueLeft("    OPPs");
  writer.EndRow();
  float running = 0;
  // Sat-out boards are skipped entirely. The running total adds only boards with points, so the
  // /ROUND column carries over unscored boards.
  for (const CardBoard& b : card.boards) {
    if (!b.Played()) continue;
    if (b.points != kNoPoints) running += b.points;
    const ContractLine& c = b.contract;
    // The contract cell is the contract text followed by the result text. A trailing "*" marks a
    // strain declared from both sides.
    std::string contract = CodeText(ContractCodes(), c.ContractCode) +
                           CodeText(ResultCodes(), c.ResultCode) + (b.both_sides ? "*" : "");
    writer.BeginRow();
    writer.ValueLeft(RightAlign(std::to_string(b.board), 2));
    writer.ValueLeft(" " + LeftAlign(VulShortName(b.board), 4));
    writer.ValueLeft(card.ew ? " EW  " : " NS  ");
    writer.ValueLeft(" " + LeftAlign(contract, 9));
    // A declarer of 0 (not entered) prints as a blank.
    writer.ValueLeft("  " + std::string(1, c.Declarer == 0 ? ' ' : c.Declarer));
    writer.ValueLeft(" " + LeftAlign(CodeText(LeadCodes(), c.LeadCode), 4));
    writer.ValueLeft(RightAlign(CardScore(b.score, card.ew), 6));
    if (butler) writer.ValueLeft(RightAlign(std::to_string(b.datum), 7));
    writer.ValueLeft(RightAlign(PointsText(b.points), butler ? 6 : 7));
    writer.ValueLeft(RightAlign(NumberText(running), 7));
    writer.ValueLeft(RightAlign(std::to_string(b.opponent), 8));
    writer.EndRow();
  }
}

constexpr int kCondensedWidth = 44;

// One condensed card as lines of text, 44 wide.
std::vector<std::string> CondensedLines(
    const EventRecord& event, const EventRecord& section, int session, int t, ScoringMethod method,
    const Card& card,
    const std::function<void(std::vector<std::string>&, const Card&)>& add_summary) {
  // Every line is cut or padded to 44 characters at the end, so long names are truncated rather
  // than wrapping.
  const bool butler = method == ScoringMethod::ButlerPairs;
  std::vector<std::string> lines;
  lines.push_back("TEAM " + std::to_string(t) + (card.ew ? " EW " : " NS ") +
                  TeamNameOf(section, t));
  lines.push_back(Trim(event.EventDate) + " " + Trim(event.EventName));
  lines.push_back("Session " + std::to_string(session) + "  Section " + Trim(section.SectionName));
  // The players line appears only when a real partnership is known; without partner names both
  // players are 0 and the line is left out.
  if (card.player1 >= 1 && card.player2 <= kMaxPlayers) {
    lines.push_back(Trim(section.PlayerNames(t, card.player1)) + "-" +
                    Trim(section.PlayerNames(t, card.player2)));
  }
  lines.push_back(std::string("Bd Opps  Score ") + LabelsOf(method).condensed_result +
                  (butler ? " NDatum" : ""));
  for (const CardBoard& b : card.boards) {
    if (!b.Played()) continue;
    lines.push_back(
        RightAlign(std::to_string(b.board), 2) + RightAlign(std::to_string(b.opponent), 5) + " " +
        RightAlign(CardScore(b.score, card.ew), 6) + " " + RightAlign(PointsText(b.points), 6) +
        (butler ? " " + RightAlign(std::to_string(b.datum), 6) : ""));
  }
  // The caller appends its own summary lines here, before the width is fixed, so they are clipped
  // to the same width.
  add_summary(lines, card);
  for (std::string& line : lines)
    line = LeftAlign(line.substr(0, kCondensedWidth), kCondensedWidth);
  return lines;
}

// A team's NS and EW cards side by side, 5 blanks apart (partnerships paired in order).
void PrintCondensed(
    ReportWriter& writer, const EventRecord& event, const EventRecord& section, int session, int t,
    ScoringMethod method, const std::vector<Card> (&cards)[2],
    const std::function<void(std::vector<std::string>&, const Card&)>& add_summary) {
  // Pairs the i-th NS card with the i-th EW card. A direction with fewer cards leaves its side
  // blank for the extra rows.
  const std::size_t pairs = std::max(cards[0].size(), cards[1].size());
  for (std::size_t i = 0; i < pairs; ++i) {
    std::vector<std::string> sides[2];
    for (int d = 0; d < 2; ++d) {
      if (i < cards[d].size()) {
        sides[d] = CondensedLines(event, section, session, t, method, cards[d][i], add_summary);
      }
    }
    // The two cards may differ in length. The shorter side is padded with 44 blanks on the left,
    // or with nothing on the right.
    const std::size_t rows = std::max(sides[0].size(), sides[1].size());
    writer.Markup("<PRE>");
    for (std::size_t r = 0; r < rows; ++r) {
      const std::string left =
          r < sides[0].size() ? sides[0][r] : std::string(kCondensedWidth, ' ');
      const std::string right = r < sides[1].size() ? sides[1][r] : "";
      std::string line = left + std::string(5, ' ') + right;
      // Strips trailing blanks. A line that is all blanks becomes empty, because find_last_not_of
      // then returns npos and npos + 1 wraps to 0.
      line.erase(line.find_last_not_of(' ') + 1);
      writer.Line(line);
    }
    if (writer.html_mode()) {
      writer.Markup("</PRE><HR>");
    } else {
      writer.Line("");
    }
  }
}

}  // namespace

void ScoreCardsAnchor(ReportWriter& writer) {
  if (!writer.html_mode()) return;
  writer.Markup("<h2><b><a name=ScoreCards>ScoreCards</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>");
  writer.Markup("<a href='#Ranks'>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;");
  writer.Markup("<a href='#MatchScores'>MatchScores</a>");
  writer.Markup("<br>");
}

void ReportScoreCards(Program& program, ReportWriter& writer, const MatchReportScope& scope,
                      const ScoreCardOptions& options) {
  const EventRecord& event = scope.scoring.Event();
  // In a club print, the cards follow other sections of one page, so only the anchor is printed,
  // not a new HTML header.
  if (scope.club_print) {
    ScoreCardsAnchor(writer);
  } else if (writer.html_mode()) {
    writer.PrintHTMHeader("ScoreCards", false, event.Country);
    writer.ReportHeading(program.report_header, "Scorecards");
  }
  ForEachSession(program, scope, [&](const SessionPass& pass) {
    const EventRecord& current = pass.scope->Event();
    const ScoringMethod method = pass.scope->method;
    // A pass with session 0 takes the session number from its event record.
    const int session = pass.session > 0 ? pass.session : current.Session;
    Totals totals = *pass.totals;
    // Excluding adjustments recomputes the totals for just this session (or session 1) with the
    // flag set. The copy keeps pass.totals unchanged.
    if (options.exclude_adjusts) {
      totals = GetTotals(program, scope.scoring, pass.session > 0 ? pass.session : 1,
                         pass.session > 0 ? pass.session : 1, true, *pass.scoring);
    }
    // Ranks every team in the totals, so RankTied gives a team's place among all of them.
    const Ranking ranking = GetRanks(totals, 1, totals.teams);
    for (const int position : ScopePositions(current, *pass.sections, scope)) {
      const ScoringSections& sections = *pass.sections;
      const EventRecord& section = sections.Section(position);
      const int partner = sections.Partner(position);
      for (int t = 1; t <= section.Teams; ++t) {
        if (!pass.Chosen(scope.team, position, t)) continue;
        // Maps the section-local team to its number in the totals by adding the section's offset.
        // Teams outside 1 to totals.teams are treated as unranked and get no adjustment or VPs.
        const int tt = pass.TotalsTeam(t + pass.Offset(position));
        const bool ranked = tt >= 1 && tt <= totals.teams;
        // Teams the totals mark as missing get no card.
        if (ranked && totals.Team(tt).missing) continue;
        const float adjustment = ranked ? totals.Team(tt).adjustment : 0;

        auto pair_label = [&](const Card& card) {
          // Names for an EW card come from the partner section, where the EW lines are held.
          const int owner = card.ew ? partner : position;
          const EventRecord& names = sections.Section(owner);
          if (card.player1 >= 1 && card.player2 <= kMaxPlayers) {
            return Trim(names.PlayerNames(t, card.player1)) + "-" +
                   Trim(names.PlayerNames(t, card.player2)) + ": ";
          }
          return std::string(card.ew ? "EW: " : "NS: ");
        };
        auto summary = [&](const Card& card) {
          std::string text = pair_label(card);
          if (adjustment != 0) text += "Adj = " + NumberText(adjustment) + " ";
          text += LabelsOf(method).total;
          const float total = card.Total();
          const int scored = card.Scored();
          // With no scored boards, the average is 0 instead of a division by zero.
          const float average = scored > 0 ? total / static_cast<float>(scored) : 0;
          // Butler and CrossImp pairs show a per-board average and no rank. The other methods add
          // VPs when results are VPs, and the section rank when the team maps into the totals.
          if (method == ScoringMethod::ButlerPairs) {
            text += NumberText(total) + " Butler Average = " + Fixed2(average);
          } else if (method == ScoringMethod::CrossImpPairs) {
            text += Fixed2(total) + " CrossImps/Board " + Fixed2(average);
          } else {
            text += NumberText(total);
            if (totals.results_are_vps && ranked) {
              text += "  VPs = " + NumberText(totals.Team(tt).total);
            }
            if (tt >= 1) text += " Team Section Rank = " + std::to_string(ranking.RankTied(tt));
          }
          return text;
        };

        std::vector<Card> cards[2];
        for (const bool ew : {false, true}) {
          // EW lines are read from the partner section's results and contracts, and NS lines from
          // the section itself.
          const int at = ew ? partner : position;
          const ContractsRecord& contracts = program.store.Contracts(sections.Event(at));
          for (Card& card : BuildCards(pass, contracts, at, t, ew, options.partner_names)) {
            // Cards with no played board at all are dropped, so a pair that sat out the whole
            // range prints nothing.
            if (std::any_of(card.boards.begin(), card.boards.end(),
                            [](const CardBoard& b) { return b.Played(); })) {
              cards[ew ? 1 : 0].push_back(std::move(card));
            }
          }
        }

        if (options.condensed) {
          PrintCondensed(
              writer, current, section, session, t, method, cards,
              [&](std::vector<std::string>& lines, const Card& card) {
                if (adjustment != 0) lines.push_back("Adjust " + NumberText(adjustment));
                lines.push_back(LabelsOf(method).condensed_total + NumberText(card.Total()));
                if (totals.results_are_vps && ranked) {
                  lines.push_back("  VPs " + NumberText(totals.Team(tt).total));
                }
                if (tt >= 1) {
                  lines.push_back("Section Rank " + std::to_string(ranking.RankTied(tt)));
                }
              });
          // In the condensed layout, a team's side-by-side cards are one block, and a page break
          // is allowed only after the whole team.
          if (!writer.html_mode() && scope.line_print) writer.BreakCandidate();
          continue;
        }

        for (const auto& direction : cards) {
          for (const Card& card : direction) {
            // Must equal the cells each layout writes per row: 10 or 11 in expanded mode (see
            // PrintExpanded), or the row label plus 16 boards in compact mode, so the heading and
            // summary rows span the full width.
            const int columns = options.expanded ? (method == ScoringMethod::ButlerPairs ? 11 : 10)
                                                 : kBoardsPerBlock + 1;
            const std::string rule(102, '=');
            writer.BeginTable(TableFont::Normal);
            if (!writer.html_mode()) writer.Line(rule);
            writer.BeginHeadingRow();
            writer.HeadingColSpanLeft(Trim(program.report_header) + " Session " +
                                          std::to_string(session) + " Section " +
                                          Trim(section.SectionName),
                                      columns);
            writer.EndRow();
            writer.BeginHeadingRow();
            writer.HeadingColSpanLeft("Team " + std::to_string(t) + "  " + TeamNameOf(section, t),
                                      columns);
            writer.EndRow();
            if (!writer.html_mode()) writer.Line(rule);
            if (options.expanded) {
              PrintExpanded(writer, card, method);
            } else {
              PrintCompact(writer, card, method);
            }
            writer.BeginRow();
            writer.ValueColSpanLeft(summary(card), columns);
            writer.EndRow();
            if (writer.html_mode()) {
              writer.Markup("</TABLE><HR>");
            } else {
              writer.Line("");
              if (scope.line_print) writer.BreakCandidate();
            }
          }
        }
      }
    }
  });
  // Club print ends with navigation links back to the other report parts. A stand-alone report
  // instead closes its page.
  if (writer.html_mode() && scope.club_print) {
    writer.Markup("<a href='#Ranks'>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;");
    writer.Markup("<a href='#MatchScores'>MatchScores</a>&nbsp;&nbsp;&nbsp;&nbsp;");
    writer.Markup("<a href='#ScoreCards'>ScoreCards</a>");
  }
  if (scope.club_print) {
    if (scope.line_print) writer.ForcedBreak();
  } else {
    writer.EndPage();
  }
}

}  // namespace pontaro
