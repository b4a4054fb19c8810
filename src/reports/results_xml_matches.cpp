/*
 * Writes the MATCH elements for one session of a teams results document. WriteMatches walks the
 * session's sections, and MatchWriter turns each seated table-round of a section's movement into a
 * match: the two teams, the board range and both match scores. Each board with a result becomes a
 * BOARD holding traveller lines read from the result store, one per table at which the two teams
 * met. Pair numbers and cross-IMP points are added only when pairing is available. Team-of-eight
 * events write only the first section, since the second holds the same matches.
 */
#include "reports/results_xml_matches.h"

#include <cstdlib>
#include <string>

#include "base/text.h"
#include "reports/results_xml_layout.h"
#include "scoring/contract_codes.h"

namespace pontaro {
namespace {

// One table's half of a match: where its result line is and who sat where.
struct TableHalf {
  int position = 0;  // section position
  int line = 0;      // result line; 0 when none
  int ns_team = 0;   // event team numbers
  int ew_team = 0;
};

// Joins the team and the two seated players as "team-first-second", for example 3-1-4. A missing
// player number gives an empty string, so the element is left out.
std::string PairNumber(int team, int first, int second) {
  if (first == 0 || second == 0) return "";
  return std::to_string(team) + "-" + std::to_string(first) + "-" + std::to_string(second);
}

// Tricks are level plus six plus the result code's number, so a 4-level contract whose result
// reads as -1 gives 9. A passed-out board gives 0, and a result that does not parse adds nothing.
int Tricks(const ContractLine& contract) {
  const std::string text = ContractCodes().at(contract.ContractCode);
  if (text == "PASS") return 0;
  const int level = text.empty() ? 0 : text[0] - '0';
  const std::string result = ResultCodes().at(contract.ResultCode);
  return level + 6 + ToInt(result).value_or(0);
}

class MatchWriter {
 public:
  MatchWriter(EventStore& store, const SessionPass& pass, const XmlMatchOptions& options,
              const std::vector<BoardScores>& cross_imps)
      : store_(store), pass_(pass), options_(options), cross_imps_(cross_imps) {}

  void Section(pugi::xml_node session, int position) {
    const ScoringSections& sections = *pass_.sections;
    const EventRecord& event = pass_.scope->Event();
    const EventRecord& section = sections.Section(position);
    const int partner = sections.Partner(position);
    // A team-of-eight event's second section mirrors the first: its teams are the same.
    const bool eight = event.TeamOf8 != kFalse;
    // Offsets turn section-local team numbers into event numbers. North-South teams use this
    // section's offset and East-West teams the partner section's.
    const int own_offset = eight ? 0 : pass_.Offset(position);
    const int other_offset = eight ? 0 : pass_.Offset(partner);
    for (int l = 1; l <= section.Teams && l <= kMaxTeams; ++l) {
      for (int r = 1; r <= section.Rounds && r <= kMaxRounds; ++r) {
        const int ns = section.Movement(l, r, 1);
        const int ew = section.Movement(l, r, 2);
        // Table-rounds without both teams seated are skipped.
        if (ns == 0 || ew == 0) continue;
        const int a = pass_.TotalsTeam(ns + own_offset);
        const int b = pass_.TotalsTeam(ew + other_offset);
        // Each match is written once, from the side of the lower event team number, and only when
        // both teams are present in the totals.
        if (!Plays(a) || !Plays(b) || a >= b) continue;
        const int set = section.Movement(l, r, 3);
        const int per_round = section.BoardsPerRound;
        // Set s covers boards from LowBoard+(s-1)*per_round for per_round boards. With LowBoard 1,
        // 3 per round and set 2, that is boards 4 to 6; a LowBoard below 1 is treated as 1.
        const int first = std::max<int>(section.LowBoard, 1) + set * per_round - per_round;
        const int last = first + per_round - 1;
        pugi::xml_node match = XMLOpen(session, "MATCH");
        XMLElement(match, "ROUND_NUMBER", std::to_string(r));
        XMLElement(match, "TEAM", std::to_string(a));
        XMLElement(match, "OPPOSING_TEAM", std::to_string(b));
        XMLElement(match, "START_BOARD_NUMBER", std::to_string(first));
        XMLElement(match, "END_BOARD_NUMBER", std::to_string(last));
        const MatchTable& matches = pass_.totals->matches;
        XMLElement(match, "TEAM_SCORE", XmlNumber(matches.Result(a, b)));
        XMLElement(match, "OPPOSING_TEAM_SCORE", XmlNumber(matches.Result(b, a)));
        for (int board = first; board <= last; ++board) {
          const BoardScores* scores = pass_.Board(board);
          if (scores == nullptr) continue;
          // own is the table in this section where team a sat North-South. other is the partner
          // section's table where b sat North-South. This lets a board carry a line from both
          // tables.
          const TableHalf own{position, PlayedLine(*scores, ew, ns, position), a, b};
          const TableHalf other{partner, PlayedLine(*scores, ns, ew, partner), b, a};
          Board(match, *scores, own, other);
        }
      }
    }
  }

 private:
  // The line with a result where ns sat North-South against ew; 0 when none.
  int PlayedLine(const BoardScores& scores, int ew, int ns, int position) const {
    // A line whose stored score is missing counts as no result.
    const int line = scores.scores.Line(ew, ns, scores.board, position);
    if (line == 0) return 0;
    const int event = pass_.sections->Event(position);
    return IsMissing(store_.Boards(event).Result(scores.board, line).Score) ? 0 : line;
  }

  bool Plays(int team) const {
    // Valid teams are numbered 1 to the totals' team count and not marked missing.
    return team > 0 && team <= pass_.totals->teams && !pass_.totals->Team(team).missing;
  }

  void Board(pugi::xml_node match, const BoardScores& scores, const TableHalf& own,
             const TableHalf& other) {
    // A board is written only when at least one of the two tables has a result.
    if (own.line == 0 && other.line == 0) return;
    pugi::xml_node board = XMLOpen(match, "BOARD");
    XMLElement(board, "BOARD_NUMBER", std::to_string(scores.board));
    // The points of team A and of team B, from whichever line was found.
    const LinePoints points = own.line > 0 ? scores.Points(own.position, own.line)
                                           : Swapped(scores.Points(other.position, other.line));
    // When only the partner's line exists its points are swapped, so ns still holds team a's
    // points. Without points, no scoring elements are written.
    if (points.ns != kNoPoints) {
      // Version 1.1, or an IMP board method, writes one IMPS figure for team a; otherwise each
      // team's points are written separately.
      if (!options_.version_12 || options_.board_imps) {
        XMLElement(board, "IMPS", XmlNumber(points.ns));
      } else {
        XMLElement(board, "TEAM_POINTS", XmlNumber(points.ns));
        XMLElement(board, "OPPOSING_TEAM_POINTS", XmlNumber(points.ew));
      }
    }
    Traveller(board, scores.board, own, "NS");
    Traveller(board, scores.board, other, "EW");
  }

  static LinePoints Swapped(const LinePoints& points) { return {points.ew, points.ns}; }

  void Traveller(pugi::xml_node board, int b, const TableHalf& half, const char* direction) {
    if (half.line == 0) return;
    const int event = pass_.sections->Event(half.position);
    const int score = store_.Boards(event).Result(b, half.line).Score;
    const ContractLine& contract = store_.Contracts(event).Contract(b, half.line);
    pugi::xml_node line = XMLOpen(board, "TRAVELLER_LINE");
    if (options_.pairing_available) {
      XMLElement(line, "DIRECTION", direction);
      XMLElement(line, "NS_PAIR_NUMBER",
                 PairNumber(half.ns_team, contract.Player1NS, contract.Player2NS));
      XMLElement(line, "EW_PAIR_NUMBER",
                 PairNumber(half.ew_team, contract.Player1EW, contract.Player2EW));
    }
    // Scores of magnitude up to 7600 are written as they are, with contract details when a
    // contract is recorded. Larger values that IsAssigned accepts become "A" plus up to four
    // characters after the first.
    if (std::abs(score) <= 7600) {
      if (contract.ContractCode != 0) {
        XMLElement(line, "CONTRACT", ContractCodes().at(contract.ContractCode));
        XMLElement(line, "PLAYED_BY",
                   std::string(1, contract.Declarer == 0 ? ' ' : contract.Declarer));
        XMLElement(line, "LEAD", LeadCodes().at(contract.LeadCode));
        XMLElement(line, "TRICKS", std::to_string(Tricks(contract)));
      }
      XMLElement(line, "SCORE", std::to_string(score));
    } else if (IsAssigned(score)) {
      XMLElement(line, "SCORE", "A" + std::to_string(score).substr(1, 4));
    }
    if (options_.pairing_available) CrossImps(line, b, half);
  }

  void CrossImps(pugi::xml_node line, int b, const TableHalf& half) {
    // Scans the cross-IMP boards for this board. The first match decides, and a line without
    // scored points writes nothing.
    for (const BoardScores& scores : cross_imps_) {
      if (scores.board != b) continue;
      const LinePoints& points = scores.Points(half.position, half.line);
      if (!points.Scored()) return;
      XMLElement(line, "NS_CROSS_IMP_POINTS", XmlNumber(points.ns));
      XMLElement(line, "EW_CROSS_IMP_POINTS", XmlNumber(points.ew));
      return;
    }
  }

  EventStore& store_;
  const SessionPass& pass_;
  const XmlMatchOptions& options_;
  const std::vector<BoardScores>& cross_imps_;
};

}  // namespace

void WriteMatches(pugi::xml_node session, EventStore& store, const SessionPass& pass,
                  const XmlMatchOptions& options, const std::vector<BoardScores>& cross_imps) {
  MatchWriter writer(store, pass, options, cross_imps);
  const ScoringSections& sections = *pass.sections;
  const bool eight = pass.scope->Event().TeamOf8 != kFalse;
  for (int position = 1; position <= sections.Count(); ++position) {
    writer.Section(session, position);
    if (eight) break;  // the second section plays the same matches
  }
}

}  // namespace pontaro
