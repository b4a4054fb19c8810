/*
 * Reads and writes a Swiss event's rounds in the event record's movement cards and board results.
 * Each drawn match occupies two table slots: home North-South at 2m-1 and away at 2m. The round
 * number goes in each card's third field, and a nonzero third field is what SwissRoundsDrawn and
 * SwissRoundMatches take as drawn. SwissTeamsFromCards rebuilds the teams' history from those
 * cards, and WriteSwissRound and ClearSwissRound lay out or empty one round's cards and result
 * lines.
 */
#include "swiss/swiss_rounds.h"

#include <algorithm>
#include <random>

#include "setup/movement.h"

namespace pontaro {
namespace {

// Board numbers of the round's set.
std::pair<int, int> RoundBoards(const EventRecord& event, int round) {
  // Each round plays its own set: with LowBoard 1 and 4 per round, round 3 plays boards 9 to 12.
  const int first = event.LowBoard + (round - 1) * event.BoardsPerRound;
  return {first, first + event.BoardsPerRound - 1};
}

// The teams in a random order fixed by the seed: mt19937's output is the same on every
// system, and the draw below does not depend on a library's distribution.
std::vector<int> Shuffled(int teams, std::uint32_t seed) {
  std::vector<int> order(static_cast<std::size_t>(teams));
  for (int t = 0; t < teams; ++t) order[static_cast<std::size_t>(t)] = t + 1;
  std::mt19937 random(seed);
  // Fisher-Yates shuffle from the last slot down, each slot swapped with one at or below it.
  for (int i = teams - 1; i > 0; --i) {
    const std::uint32_t span = static_cast<std::uint32_t>(i + 1);
    // Values at or above the largest multiple of span are drawn again, so value % span favours no
    // slot.
    const std::uint32_t limit = random.max() - random.max() % span;
    std::uint32_t value = 0;
    do value = random();
    while (value >= limit);
    std::swap(order[static_cast<std::size_t>(i)], order[value % span]);
  }
  return order;
}

}  // namespace

int SwissRoundsDrawn(const EventRecord& event) {
  // Scans down from the last round. Table 1's round field is set whenever the round has a match.
  for (int round = std::min<int>(event.Rounds, kMaxRounds); round >= 1; --round) {
    if (event.Movement(1, round, 3) != 0) return round;
  }
  return 0;
}

bool SwissRoundComplete(const EventRecord& event, int round) {
  const auto [first, last] = RoundBoards(event, round);
  for (int board = first; board <= last; ++board) {
    // ResultsPerBoard is the count WriteSwissRound set for the round's matches.
    if (event.ScoresEntered(board) < event.ResultsPerBoard(board)) return false;
  }
  return true;
}

bool SwissRoundUnplayed(const EventRecord& event, int round) {
  const auto [first, last] = RoundBoards(event, round);
  for (int board = first; board <= last; ++board) {
    if (event.ScoresEntered(board) > 0) return false;
  }
  return true;
}

std::vector<SwissMatch> SwissRoundMatches(const EventRecord& event, int round) {
  std::vector<SwissMatch> matches;
  // Reads the slot pairs 1-2, 3-4, and so on, stopping at the first unset one, so the matches run
  // unbroken from table 1. Slot 5 gives match table 3.
  for (int table = 1; table + 1 <= event.Teams; table += 2) {
    if (event.Movement(table, round, 3) == 0) break;
    SwissMatch match;
    match.table = (table + 1) / 2;
    match.home = event.Movement(table, round, 1);
    match.away = event.Movement(table, round, 2);
    matches.push_back(match);
  }
  return matches;
}

int SwissRoundBye(const EventRecord& event, const SwissSetup& setup, int round) {
  std::vector<bool> played(static_cast<std::size_t>(event.Teams) + 1, false);
  for (const SwissMatch& m : SwissRoundMatches(event, round)) {
    played[static_cast<std::size_t>(m.home)] = played[static_cast<std::size_t>(m.away)] = true;
  }
  for (int t = 1; t <= event.Teams; ++t) {
    const auto withdrawn = setup.withdrawn.find(t);
    const auto joined = setup.joined.find(t);
    // A team counts as drawn from its joining round through the round it withdrew after.
    const bool drawn = (withdrawn == setup.withdrawn.end() || withdrawn->second >= round) &&
                       (joined == setup.joined.end() || joined->second <= round);
    // The first drawn team without a match is taken as the bye.
    if (drawn && !played[static_cast<std::size_t>(t)]) return t;
  }
  return 0;
}

std::vector<SwissTeam> SwissTeamsFromCards(const EventRecord& event, const SwissSetup& setup,
                                           int rounds) {
  const int count = event.Teams;
  std::vector<SwissTeam> teams(static_cast<std::size_t>(count));
  for (int t = 1; t <= count; ++t) {
    SwissTeam& team = teams[static_cast<std::size_t>(t - 1)];
    team.number = t;
    if (const auto w = setup.withdrawn.find(t); w != setup.withdrawn.end()) {
      team.withdrawn_after = w->second;
    }
  }
  for (int round = 1; round <= rounds; ++round) {
    for (const SwissMatch& m : SwissRoundMatches(event, round)) {
      SwissTeam& home = teams[static_cast<std::size_t>(m.home - 1)];
      SwissTeam& away = teams[static_cast<std::size_t>(m.away - 1)];
      home.met[m.away] = round;
      away.met[m.home] = round;
      ++home.homes;
      ++away.aways;
      // This is overwritten each round, so it ends as the team's side in its latest match.
      home.last_home = true;
      away.last_home = false;
    }
    if (const int bye = SwissRoundBye(event, setup, round); bye != 0) {
      ++teams[static_cast<std::size_t>(bye - 1)].byes;
    }
  }
  // Without a seed the order stays by team number.
  if (!setup.seed) return teams;
  std::vector<SwissTeam> seeded;
  for (int t : Shuffled(count, *setup.seed))
    seeded.push_back(teams[static_cast<std::size_t>(t - 1)]);
  return seeded;
}

void WriteSwissRound(const SwissDraw& draw, int round, EventRecord& event, BoardsRecord& boards) {
  Movement movement;
  movement.teams = event.Teams;
  movement.rounds = round;
  movement.set_size = event.BoardsPerRound;
  movement.low_board = event.LowBoard;
  for (const SwissMatch& m : draw.matches) {
    // Match table m fills slots 2m-1 and 2m, the second with the sides swapped.
    const int table = 2 * m.table - 1;
    for (const auto& [t, ns, ew] :
         {std::tuple{table, m.home, m.away}, {table + 1, m.away, m.home}}) {
      movement.cards.MoveCard(1, round, t) = static_cast<int16_t>(ns);
      movement.cards.MoveCard(2, round, t) = static_cast<int16_t>(ew);
      movement.cards.MoveCard(3, round, t) = static_cast<int16_t>(round);
      for (int k = 1; k <= 3; ++k) {
        // The event record stores each card as a uint8_t.
        event.Movement(t, round, k) = static_cast<uint8_t>(movement.cards.MoveCard(k, round, t));
      }
    }
  }
  ResultTemplate lines;
  SetScoreArray(movement, lines);
  const auto [first, last] = RoundBoards(event, round);
  for (int board = first; board <= last; ++board) {
    // Every board of the round is reset to no scores entered and gets the new result lines.
    event.ResultsPerBoard(board) = lines.count(board);
    event.ScoresEntered(board) = 0;
    for (int line = 1; line <= kMaxLinesPerBoard; ++line) {
      boards.Result(board, line) = lines.lines.Result(board, line);
    }
  }
}

void ClearSwissRound(int round, EventRecord& event, BoardsRecord& boards) {
  // The empty draw resets the round's result lines. Its cards are then zeroed on every table,
  // because WriteSwissRound writes only the tables that hold matches.
  WriteSwissRound(SwissDraw{}, round, event, boards);
  for (int table = 1; table <= kMaxTeams; ++table) {
    for (int k = 1; k <= 3; ++k) event.Movement(table, round, k) = 0;
  }
}

}  // namespace pontaro
