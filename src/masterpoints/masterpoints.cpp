/*
 * Works out each team's masterpoint awards for an event. GetMasterpoints first sizes the event and
 * checks its boards and tables, then chooses by country: a national scale applied by rank and wins
 * for three countries, otherwise the TAV scale, either plain or stratified. Stratified events
 * re-rank each strat level and give every team the best of its level awards. Awards go into
 * MPAwards slots indexed by team number, with refused set when a check or a scale refuses.
 */
#include "masterpoints/masterpoints.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "masterpoints/nbo_rules.h"
#include "scoring/rounding.h"

namespace pontaro {
namespace {

struct BoardsChoice {
  int boards;
  int fewest;
};

// Indexes 1–4 give fixed boards and the fewest boards allowed; any other index gives nullopt, so
// the boards actually played are used instead.
std::optional<BoardsChoice> ChosenBoards(int index) {
  switch (index) {
    case 1:
      return BoardsChoice{6, 6};
    case 2:
      return BoardsChoice{15, 12};
    case 3:
      return BoardsChoice{24, 18};
    case 4:
      return BoardsChoice{36, 36};
    default:
      return std::nullopt;
  }
}

// Most boards any team played, and the fewest above 0.
BoardsChoice PlayedBoards(const MPField& field) {
  // fewest stays 0 when no team played a board, which then fails the minimum-boards check.
  BoardsChoice played{0, 0};
  for (int t = 1; t <= field.Teams(); ++t) {
    const int boards = field.Team(t).boards_played;
    played.boards = std::max(played.boards, boards);
    if (boards > 0 && (played.fewest == 0 || boards < played.fewest)) played.fewest = boards;
  }
  return played;
}

// "Change to Green after Match": the matches after it earn green and those up to it
// local. The wins and draws up to that match are not counted per team, so every match
// counts as after it.
bool ChangesToGreen(const EventRecord& event) {
  const std::string code = Trim(event.MPScale);
  return (code == "SP" || code == "TA") && event.ChangeToGreenAfterMatch > 0 &&
         event.ChangeToGreenAfterMatch < event.Rounds;
}

void AwardTeams(const EventRecord& event, const RankAwards& awards, const MPField& field,
                const MPRanking& ranking, const std::vector<bool>& left_out, int first, int last,
                MPAwards& out) {
  const bool to_green = ChangesToGreen(event);
  for (int t = first; t <= last; ++t) {
    const int rank = ranking.RankTied(t);
    // Unranked and left-out teams keep the award already in their slot.
    if (rank <= 0 || left_out[static_cast<std::size_t>(t)]) continue;
    const MPTeam& team = field.Team(t);
    RankAwards matches = awards;
    // After a change to green, wins and draws earn no local points, only the per-match green.
    if (to_green) matches.local_per_win = matches.local_per_draw = 0;
    out.Team(t) =
        TavTeamAward(matches, rank, team.wins, team.draws, event.DeductGreenAwards != kFalse);
  }
}

void AwardNational(const RankAwards& awards, const MPField& field, int first, int last,
                   MPAwards& out) {
  for (int t = first; t <= last; ++t) {
    const int rank = field.ranking.RankTied(t);
    if (rank <= 0 || field.Team(t).missing) continue;
    TeamAwards& team = out.Team(t);
    team.green = RoundAway(awards.green.At(rank), 2);
    team.local =
        static_cast<int>(awards.local.At(rank)) + field.Team(t).wins * awards.local_per_win;
  }
}

std::vector<bool> MissingTeams(const MPField& field) {
  // Slot 0 is unused so that team numbers index the vector directly.
  std::vector<bool> missing(static_cast<std::size_t>(field.Teams()) + 1, false);
  for (int t = 1; t <= field.Teams(); ++t)
    missing[static_cast<std::size_t>(t)] = field.Team(t).missing;
  return missing;
}

int LevelOf(const MPTeam& team) {
  const std::string level = Trim(team.strat_level);
  // A single capital A–D gives levels 0–3; anything else, blank or lower case included, counts as
  // level A.
  return level.size() == 1 && level[0] >= 'A' && level[0] <= 'D' ? level[0] - 'A' : 0;
}

// Each strat level ranked by itself with the levels above set aside; every team keeps
// the best of its level awards.
void SetMPsTAVStratified(UserDialogs& dialogs, const EventRecord& event, const MPField& field,
                         ScaleSize size, int first, int last, MPAwards& out) {
  std::vector<bool> left_out = MissingTeams(field);
  for (int level = 0; level < kStratLevels; ++level) {
    int taking_part = 0;
    for (int t = 1; t <= field.Teams(); ++t) {
      if (!left_out[static_cast<std::size_t>(t)] && LevelOf(field.Team(t)) >= level) ++taking_part;
    }
    // Above level A, the stratification stops once two teams or fewer remain. Example: among 8
    // teams with only 2 at level B or below, level B is never ranked.
    if (level > 0 && taking_part <= 2) break;
    for (int t = 1; t <= field.Teams(); ++t) {
      if (LevelOf(field.Team(t)) < level) left_out[static_cast<std::size_t>(t)] = true;
    }
    // Level A uses the event's own ranking; each level above it re-ranks without the teams set
    // aside.
    const MPRanking ranking = level == 0 ? field.ranking : field.rank_without(left_out);
    size.tables = taking_part;
    const std::optional<RankAwards> awards =
        SetMPsTAV(dialogs, event, size, static_cast<char>('A' + level), ranking.ties);
    // A refusal returns before the best-of step, so green, local and gold are not set from any
    // level.
    if (!awards) {
      out.refused = true;
      return;
    }
    MPAwards level_awards;
    level_awards.team.resize(out.team.size());
    AwardTeams(event, *awards, field, ranking, left_out, first, last, level_awards);
    for (int t = first; t <= last; ++t) {
      if (left_out[static_cast<std::size_t>(t)] || ranking.RankTied(t) <= 0) continue;
      TeamAwards& team = out.Team(t);
      const auto l = static_cast<std::size_t>(level);
      team.green_level[l] = level_awards.Team(t).green;
      team.local_level[l] = level_awards.Team(t).local;
      if (level > 0) team.strat_rank[l] = ranking.RankTied(t);
    }
  }
  for (int t = first; t <= last; ++t) {
    TeamAwards& team = out.Team(t);
    // Each team keeps its best green and its best local award across the levels, which may come
    // from different levels.
    team.green = *std::max_element(team.green_level.begin(), team.green_level.end());
    team.local = *std::max_element(team.local_level.begin(), team.local_level.end());
    team.gold = team.green >= 5 ? RoundUpTo(team.green * 100, 1) : 0;
  }
}

}  // namespace

std::optional<ScaleSize> SetMasterPointVals(UserDialogs& dialogs, const EventRecord& event,
                                            const MPField& field) {
  ScaleSize size;
  size.boards_per_match = field.boards_per_match;
  // For teams of eight with no table index set, tables are half the teams rounded away from zero:
  // 7 teams give 4 tables.
  size.tables = event.MPNumTablesIndex > 0
                    ? event.MPNumTablesIndex
                    : (event.TeamOf8 != kFalse ? static_cast<int>(RoundAway(event.Teams / 2.0f, 0))
                                               : event.Teams);
  const BoardsChoice boards = ChosenBoards(event.MPNumBoardsIndex).value_or(PlayedBoards(field));
  size.boards = boards.boards;
  // With a chosen board index, fewest is that choice's fixed value, so index 2 (12 boards) passes
  // everywhere except Scotland, which needs 20.
  const int fewest_needed = event.Country == "Scotland" ? 20 : 12;
  if (boards.fewest < fewest_needed) {
    dialogs.Message("Competitors must play at least " + std::to_string(fewest_needed) +
                    " boards for Masterpoints");
    return std::nullopt;
  }
  const int tables_needed = event.Country == "Cyprus" ? 4 : 3;
  // Events on the special scale skip the table minimum.
  if (Trim(event.MPScale) != "SP" && size.tables < tables_needed) {
    dialogs.Message("Masterpoint awards only on Special Scale for Teams events with less than " +
                    std::to_string(tables_needed) + " complete tables");
    return std::nullopt;
  }
  return size;
}

TeamAwards TavTeamAward(const RankAwards& awards, int rank, int wins, int draws,
                        bool deduct_green) {
  TeamAwards team;
  // Example: a place award of 0.5 with 3 wins at 0.1 each gives a green award of 0.8.
  team.green = RoundAway(awards.green.At(rank) + static_cast<float>(wins) * awards.green_per_win +
                             static_cast<float>(draws) * awards.green_per_draw,
                         2);
  int local = static_cast<int>(awards.local.At(rank)) + wins * awards.local_per_win +
              draws * awards.local_per_draw;
  // The local minimum applies only when some local award was earned; 0 stays 0.
  if (local > 0 && static_cast<float>(local) < awards.local_minimum) {
    local = static_cast<int>(std::ceil(awards.local_minimum));
  }
  if (deduct_green) {
    const float deducted = 100 * team.green;
    // Example: a local award of 120 with a green award of 0.8 loses 80, leaving 40; a local award
    // of 80 or less becomes 0.
    local =
        static_cast<float>(local) > deducted ? local - static_cast<int>(RoundAway(deducted, 0)) : 0;
  }
  team.local = local;
  team.gold = team.green >= 5 ? RoundUpTo(team.green * 100, 1) : 0;
  return team;
}

MPAwards GetMasterpoints(UserDialogs& dialogs, const EventRecord& event, const MPField& field,
                         int first, int last) {
  MPAwards out;
  // Sized to the larger of the team count and `last`, plus slot 0, so every team number up to
  // `last` has a slot.
  out.team.resize(static_cast<std::size_t>(std::max(field.Teams(), last)) + 1);
  const std::optional<ScaleSize> size = SetMasterPointVals(dialogs, event, field);
  out.refused = !size;
  if (!size) return out;
  const TieGroups& ties = field.ranking.ties;
  // The three national scales take precedence over the stratified setting; only the TAV branches
  // set tav.
  if (event.Country == "Australia") {
    AwardNational(SetMPsABF(event, size->tables, ties), field, first, last, out);
  } else if (event.Country == "Ireland") {
    AwardNational(SetMPsSABF(event, size->tables, ties), field, first, last, out);
  } else if (event.Country == "Cyprus") {
    AwardNational(SetMPsCBF(event, size->tables, ties), field, first, last, out);
  } else if (event.Stratified != kFalse) {
    out.tav = true;
    SetMPsTAVStratified(dialogs, event, field, *size, first, last, out);
  } else {
    out.tav = true;
    const std::optional<RankAwards> awards = SetMPsTAV(dialogs, event, *size, 0, ties);
    out.refused = !awards;
    if (awards)
      AwardTeams(event, *awards, field, field.ranking, MissingTeams(field), first, last, out);
  }
  return out;
}

}  // namespace pontaro
