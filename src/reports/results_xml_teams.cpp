/*
 * Writes the PARTICIPANTS block of a teams results document and, when asked, the scorer's
 * one-line-per-player summary. WriteParticipants runs TeamWriter over the teams in the totals that
 * are not marked missing. Each TEAM holds its name, label and prize in version 1.2, then its
 * score, carry-forward, wins plus draws, place, masterpoints and players. Without pairing data,
 * players are listed directly. With it, each partnership that played boards becomes a PAIR with
 * its IMPs, and only players who played boards get summary lines.
 */
#include "reports/results_xml_teams.h"

#include <cmath>

#include "base/text.h"
#include "names/name_lookup.h"
#include "reports/report_numbers.h"
#include "reports/results_xml_layout.h"

namespace pontaro {
namespace {

// Only a non-empty run of ASCII digits counts; a sign, space or decimal point fails.
bool IsNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::string PlaceText(const Ranking& ranking, int t) {
  const int rank = ranking.RankTied(t);
  // A tied place gets "=", so two teams sharing third both show "3=".
  return std::to_string(rank) + (ranking.EqualCompRank(rank) >= 2 ? "=" : "");
}

class TeamWriter {
 public:
  TeamWriter(const XmlTeamsSource& source, const XmlStanding& standing, XmlSummary* summary)
      : source_(source), standing_(standing), summary_(summary) {}

  void Team(pugi::xml_node participants, int t) {
    pugi::xml_node team = XMLOpen(participants, "TEAM");
    team.append_attribute("TEAM_ID") = t;
    const CombinedTeam* names = Names(t);
    if (source_.options.version_12) {
      // TEAM_NAME is an attribute, so it is written even when empty, unlike elements written
      // through XMLElement.
      team.append_attribute("TEAM_NAME") = XMLClean(names ? names->name : "").c_str();
      Prize(team, t);
    }
    const TeamTotal& total = standing_.totals.Team(t);
    // The adjustment appears only when non-zero, and carry-forward only when the totals have one.
    if (total.adjustment != 0) XMLElement(team, "ADJUSTMENT", XmlNumber(total.adjustment));
    XMLElement(team, "TOTAL_SCORE", XmlNumber(total.total));
    if (standing_.totals.carry_forward_present) {
      XMLElement(team, "CARRY_FORWARD", XmlNumber(total.carry_forward));
    }
    XMLElement(team, "WINS_OR_DRAWS", std::to_string(total.wins + total.draws));
    XMLElement(team, "PLACE", PlaceText(standing_.ranking, t));
    if (standing_.awards) Awards(team, standing_.awards->Team(t));
    if (names != nullptr) Players(team, t, *names);
  }

 private:
  const CombinedTeam* Names(int t) const {
    return t >= 1 && t <= source_.names.Count() ? &source_.names.Team(t) : nullptr;
  }

  void Prize(pugi::xml_node team, int t) {
    const std::string category = Trim(standing_.totals.Team(t).category);
    if (source_.options.prize_category && !category.empty()) {
      pugi::xml_node label = XMLOpen(team, "LABEL");
      XMLElement(label, "NAME", "Category");
      XMLElement(label, "VALUE", category);
    }
    if (!source_.options.prize_awards) return;
    const auto at = static_cast<std::size_t>(t - 1);
    // Prizes are indexed by t - 1. A team beyond the list gets an empty prize, which writes
    // nothing.
    const std::string prize = at < standing_.prizes.size() ? Trim(standing_.prizes[at]) : "";
    // A numeric prize is a qualification, so "2" becomes "Q2"; any other text is written as a
    // prize.
    if (IsNumber(prize)) {
      XMLElement(team, "QUALIFY", "Q" + prize);
    } else {
      XMLElement(team, "PRIZE", prize);
    }
  }

  void Awards(pugi::xml_node team, const TeamAwards& awards) {
    if (awards.local > 0) {
      pugi::xml_node points = XMLOpen(team, "MASTER_POINTS");
      XMLElement(points, "MASTER_POINTS_AWARDED", std::to_string(awards.local));
      // Local points are written as stored and typed BLUE or BLACK by the event's flag. Green
      // points are multiplied by 100 and rounded, so 1.25 gives 125.
      XMLElement(points, "MASTER_POINT_TYPE", Blue() ? "BLUE" : "BLACK");
    }
    if (awards.green > 0) {
      pugi::xml_node points = XMLOpen(team, "MASTER_POINTS");
      XMLElement(points, "MASTER_POINTS_AWARDED",
                 std::to_string(std::lround(static_cast<double>(awards.green) * 100)));
      XMLElement(points, "MASTER_POINT_TYPE", "GREEN");
    }
  }

  bool Blue() const { return source_.event.BluePointed != kFalse; }

  void Players(pugi::xml_node team, int t, const CombinedTeam& names) {
    const auto player = [&](int p) -> const CombinedPlayer& {
      return names.players[static_cast<std::size_t>(p - 1)];
    };
    if (!source_.pairing_available) {
      for (int p = 1; p <= kMaxPlayers; ++p) {
        if (player(p).entry.empty()) continue;
        PlayerDetails(XMLOpen(team, "PLAYER"), t, player(p));
        SummaryLine(t, player(p));
      }
      return;
    }
    const PairsTotals& pairs = standing_.pairs;
    for (int p = 1; p <= kMaxPlayers; ++p) {
      const PlayerTotal& first = pairs.Player(PairsTotals::Position(t, p));
      for (int q = p + 1; q <= kMaxPlayers; ++q) {
        // Partnership arrays are indexed directly by partner number. Each pair is visited once
        // with p below q and numbered "t-p-q".
        const int boards = first.partnership_boards[static_cast<std::size_t>(q)];
        if (boards <= 0) continue;
        pugi::xml_node pair = XMLOpen(team, "PAIR");
        XMLElement(pair, "PAIR_NUMBER",
                   std::to_string(t) + "-" + std::to_string(p) + "-" + std::to_string(q));
        XMLElement(pair, "BOARDS_PLAYED", std::to_string(boards));
        XMLElement(pair, "PAIR_IMPS",
                   XmlNumber(first.partnership_score[static_cast<std::size_t>(q)]));
        for (const int k : {p, q}) {
          // Players without a name entry are left out of the PAIR, but the pair itself stays.
          if (!player(k).entry.empty()) PlayerDetails(XMLOpen(pair, "PLAYER"), t, player(k));
        }
      }
    }
    for (int p = 1; p <= kMaxPlayers; ++p) {
      // With pairing data, only players who played at least one board get a summary line.
      if (pairs.Player(PairsTotals::Position(t, p)).boards > 0) SummaryLine(t, player(p));
    }
  }

  void PlayerDetails(pugi::xml_node node, int t, const CombinedPlayer& player) {
    // RATEABLE is "N" for every player of a grading-exempt team.
    node.append_attribute("RATEABLE") = standing_.totals.Team(t).grading_exempt ? "N" : "Y";
    const MemberRecord member = source_.lookup.GetNameDetails(player.entry);
    XMLElement(node, "PLAYER_NAME", player.name);
    if (member.PlayerID != 0) XMLElement(node, "CLUB_ID_NUMBER", std::to_string(member.PlayerID));
    const std::string national = Trim(member.NBONumber);
    if (IsNumber(national)) XMLElement(node, "NATIONAL_ID_NUMBER", national);
  }

  // The player's line: name, national number or "UNMATCHED", county and awards.
  void SummaryLine(int t, const CombinedPlayer& player) {
    // Nothing is added without a summary or for an empty player slot.
    if (summary_ == nullptr || player.entry.empty()) return;
    const MemberRecord member = source_.lookup.GetNameDetails(player.entry);
    const std::string national = Trim(member.NBONumber);
    std::string line = " " + LeftIn(player.name, 27);
    if (IsNumber(national)) {
      line += RightIn(national, 9);
    } else {
      line += "UNMATCHED";
      // Counts players whose national number is not numeric.
      ++summary_->unmatched;
    }
    line += std::string(6, ' ') + Trim(member.County);
    if (standing_.awards) {
      const TeamAwards& awards = standing_.awards->Team(t);
      line += " " + RightIn(TwoDecimals(awards.green), 5) + " GP ";
      // For blue-pointed events, local points are divided by 100 and shown through TwoDecimals as
      // BP; otherwise they are shown as a whole LP count.
      line += Blue() ? TwoDecimals(awards.local / 100.0) + " BP "
                     : std::to_string(awards.local) + " LP ";
    }
    summary_->lines.push_back(line);
  }

  const XmlTeamsSource& source_;
  const XmlStanding& standing_;
  XmlSummary* summary_;
};

}  // namespace

void WriteParticipants(pugi::xml_node session, const XmlTeamsSource& source,
                       const XmlStanding& standing, XmlSummary* summary) {
  pugi::xml_node participants = XMLOpen(session, "PARTICIPANTS");
  TeamWriter writer(source, standing, summary);
  for (int t = 1; t <= standing.totals.teams; ++t) {
    if (!standing.totals.Team(t).missing) writer.Team(participants, t);
  }
}

}  // namespace pontaro
