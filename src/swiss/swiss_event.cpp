/*
 * Drives a Swiss event from the command layer: creating its movement, drawing each next round,
 * redrawing the last unplayed one, withdrawing a team and adding a late one. Every entry point
 * loads the event and its setup file first, and refuses with a message when the event is not
 * Swiss. All drawing goes through DrawAndWrite. It rebuilds the teams from the movement cards and
 * books the previous round's bye and any late team's missed rounds as VP adjustments. It then
 * re-reads the totals so the VPs include those adjustments. Finally it draws, writes the cards and
 * boards, stores the draw in the setup, and saves the setup and an event backup.
 */
#include "swiss/swiss_event.h"

#include <algorithm>

#include "reports/totals.h"
#include "scoring/scoring_scope.h"
#include "setup/movement.h"
#include "swiss/swiss_draw.h"
#include "swiss/swiss_rounds.h"
#include "swiss/swiss_setup.h"

namespace pontaro {
namespace {

std::string N(int value) {
  return std::to_string(value);
}

// The Swiss event n, loaded; none (with the reason shown) when it is not one.
std::optional<SwissSetup> LoadSwissEvent(Program& program, int n) {
  program.store.LoadEvent(n);
  const EventRecord& event = program.store.Events(n);
  std::optional<SwissSetup> setup = ReadSwissSetup(program.store.Paths(), n);
  // SlotNumber 0 marks an unused slot, and a missing or empty setup file makes ReadSwissSetup
  // return none, so either one rules the event out.
  if (event.SlotNumber == 0 || event.EventKind != kKindSwiss || !setup) {
    program.dialogs.Message("Event " + N(n) + " is not a Swiss event");
    return std::nullopt;
  }
  return setup;
}

// The bye of the round gets its score as a VP adjustment, replacing the one it had
// when the round after it was drawn before.
void AwardBye(Program& program, int n, SwissSetup& setup, int round,
              const std::vector<SwissTeam>& teams, const Totals& totals) {
  EventRecord& event = program.store.Events(n);
  // before is what this round's bye was given on an earlier draw of the next round. Only the
  // difference is added below, so drawing that round again does not book the bye twice: 12 given
  // before and 14.5 now adds 2.5.
  const int bye = SwissRoundBye(event, setup, round);
  const auto old = setup.bye_awards.find(round);
  const double before = old == setup.bye_awards.end() ? 0 : old->second;
  // An even field has no bye, so there is nothing to book.
  if (bye == 0) return;
  double award = setup.bye_vps;
  if (setup.bye_average) {
    // teams holds every team of the event, so the bye team is found; its homes and aways do not
    // count the bye round.
    const SwissTeam& team = *std::find_if(teams.begin(), teams.end(),
                                          [bye](const SwissTeam& t) { return t.number == bye; });
    const int matches = team.homes + team.aways;
    const TeamTotal& total = totals.Team(bye);
    // The team's VPs without adjustments, plus this bye's earlier award, over its matches: 45 VPs
    // from 3 matches with nothing booked gives 15. A team with no matches yet gets the fixed
    // bye_vps.
    award = matches == 0 ? setup.bye_vps : (total.total - total.adjustment + before) / matches;
  }
  // TeamAdjust is a float, so the award is narrowed here, while bye_awards keeps the double.
  event.TeamAdjust(bye) += static_cast<float>(award - before);
  setup.bye_awards[round] = award;
}

// The VPs of an average match over the whole field so far.
double FieldAverage(const std::vector<SwissTeam>& teams, const Totals& totals) {
  // Adjustments are left out, so earlier byes and late awards do not lift the average: 300 VPs
  // over 20 team-matches gives 15. With no matches yet the result is 0.
  double vps = 0;
  int matches = 0;
  for (const SwissTeam& t : teams) {
    vps += totals.Team(t.number).total - totals.Team(t.number).adjustment;
    matches += t.homes + t.aways;
  }
  return matches == 0 ? 0 : vps / matches;
}

// A team joining at `round` gets, for each round it missed, the bye's fixed score or the
// field's average match, replacing what it was given when the round was drawn before.
void AwardLateTeams(Program& program, int n, SwissSetup& setup, int round,
                    const std::vector<SwissTeam>& teams, const Totals& totals) {
  for (const auto& [team, first] : setup.joined) {
    // Only teams whose first round is this one are awarded; a team joining later waits for its own
    // round.
    if (first != round) continue;
    const double per_round = setup.bye_average ? FieldAverage(teams, totals) : setup.bye_vps;
    // One award per missed round: joining at round 4 with bye_vps 12 gives 36.
    const double award = per_round * (round - 1);
    // The entry starts at 0 on first use and holds what was booked, so a redraw of this round adds
    // only the difference.
    double& given = setup.late_awards[team];
    program.store.Events(n).TeamAdjust(team) += static_cast<float>(award - given);
    given = award;
  }
}

// The draw of round `round` from the standing after the round before it.
SwissRound DrawAndWrite(Program& program, int n, SwissSetup& setup, int round) {
  EventRecord& event = program.store.Events(n);
  // Only the cards of the rounds before this one are read, giving who met whom, homes, aways and
  // byes, in the seeding order.
  std::vector<SwissTeam> teams = SwissTeamsFromCards(event, setup, round - 1);
  // Round 1 skips the awards and totals, so every team keeps vps 0.
  if (round > 1) {
    const ScoringScope scope = ScopeOf(program.store, n);
    // These totals, taken before this draw's awards, feed the averages. The totals are read again
    // after the awards, so the VPs set below include them.
    const Totals before = GetTotals(program, scope, 1, 1, false);
    AwardBye(program, n, setup, round - 1, teams, before);
    AwardLateTeams(program, n, setup, round, teams, before);
    const Totals totals = GetTotals(program, scope, 1, 1, false);
    for (SwissTeam& t : teams) {
      const TeamTotal& total = totals.Team(t.number);
      t.vps = total.total;
      // The single tie-break is wins plus half the draws: 3 wins and 1 draw gives 3.5.
      t.tie_breaks = {total.wins + total.draws / 2.0};
    }
  }
  SwissRound drawn{round, DrawSwissRound(teams)};
  // The cards are written before the setup is saved, so from now on SwissRoundsDrawn counts this
  // round.
  WriteSwissRound(drawn.draw, round, event, program.store.Boards(n));
  setup.draws[round] = drawn.draw;
  WriteSwissSetup(program.store.Paths(), n, setup);
  program.store.BackupEvent(n);
  return drawn;
}

}  // namespace

std::vector<std::string> SwissRoundLines(const SwissRound& drawn) {
  std::vector<std::string> lines;
  for (const SwissMatch& m : drawn.draw.matches) {
    // A match at table 2 with team 5 home and team 3 away gives "2, 5, 3".
    lines.push_back(N(m.table) + ", " + N(m.home) + ", " + N(m.away));
  }
  if (drawn.draw.bye != 0) lines.push_back("bye, " + N(drawn.draw.bye));
  for (const std::string& line : drawn.draw.Explanation()) lines.push_back(line);
  return lines;
}

std::string SwissDrawnMessage(const SwissRound& drawn) {
  std::string shown = "Round " + N(drawn.round) + "\n";
  for (const std::string& line : SwissRoundLines(drawn)) shown += line + "\n";
  return shown;
}

std::optional<SwissRound> CreateSwissEvent(Program& program, int n, int teams, SwissSetup setup) {
  const int rounds = setup.rounds;
  const int boards = setup.boards_per_round;
  program.store.LoadEvent(n);
  EventRecord& event = program.store.Events(n);
  std::string problem;
  if (event.SlotNumber == 0) {
    problem = "Event " + N(n) + " is not in use";
  } else if (event.IsControlEvent()) {
    problem = "Event " + N(n) + " is a multi-section or multi-session event";
  } else if (teams < 3 || teams > kMaxTeams) {
    problem = "A Swiss event takes 3 to " + N(kMaxTeams) + " teams";
  } else if (rounds < 1 || rounds >= teams || rounds > kMaxRounds) {
    problem = "Number of Rounds must be less than Number of Teams";
  } else if (boards < 1 || rounds * boards > kMaxBoards) {
    problem = "Rounds x Boards must not be more than " + N(kMaxBoards);
  }
  if (!problem.empty()) {
    program.dialogs.Message(problem);
    return std::nullopt;
  }
  MovementChoices choices;
  choices.kind = kKindSwiss;
  Movement movement;
  movement.kind = kKindSwiss;
  movement.teams = teams;
  movement.rounds = rounds;
  movement.set_size = boards;
  // Every round's boards are laid out now: 7 rounds of 4 gives 28, and each round later plays its
  // own set.
  movement.boards = rounds * boards;
  if (program.dialogs.Ask(MovementConfirmText(choices, movement), true, Icon::Question) !=
      Answer::Yes) {
    return std::nullopt;
  }
  ResultTemplate empty;
  SetScoreArray(movement, empty);
  WriteMovement(choices, movement, empty, event, program.store.Boards(n),
                program.store.Contracts(n));
  // The setup was taken by value; DrawAndWrite fills in round 1's draw and saves it.
  return DrawAndWrite(program, n, setup, 1);
}

std::optional<SwissRound> DrawNextSwissRound(Program& program, int n) {
  std::optional<SwissSetup> setup = LoadSwissEvent(program, n);
  if (!setup) return std::nullopt;
  const EventRecord& event = program.store.Events(n);
  const int last = SwissRoundsDrawn(event);
  if (last >= setup->rounds) {
    program.dialogs.Message("All " + N(setup->rounds) + " rounds have been drawn");
    return std::nullopt;
  }
  // Every board of the last round must have all its results, because the next draw rests on the
  // totals.
  if (!SwissRoundComplete(event, last)) {
    program.dialogs.Message("Round " + N(last) + " is not complete: enter every result first");
    return std::nullopt;
  }
  return DrawAndWrite(program, n, *setup, last + 1);
}

std::optional<SwissRound> RedrawSwissRound(Program& program, int n) {
  std::optional<SwissSetup> setup = LoadSwissEvent(program, n);
  if (!setup) return std::nullopt;
  EventRecord& event = program.store.Events(n);
  const int last = SwissRoundsDrawn(event);
  // Only a round with no score entered on any board can be redrawn.
  if (!SwissRoundUnplayed(event, last)) {
    program.dialogs.Message("Round " + N(last) + " has results: it can no longer be redrawn");
    return std::nullopt;
  }
  if (program.dialogs.Ask("Redraw Round " + N(last) + "? Its matches will be drawn again.", true,
                          Icon::Question) != Answer::Yes) {
    return std::nullopt;
  }
  // The old matches are cleared first. DrawAndWrite then books the previous bye and any late
  // awards again, replacing their earlier amounts through bye_awards and late_awards rather than
  // adding to them.
  ClearSwissRound(last, event, program.store.Boards(n));
  return DrawAndWrite(program, n, *setup, last);
}

bool WithdrawSwissTeam(Program& program, int n, int team) {
  std::optional<SwissSetup> setup = LoadSwissEvent(program, n);
  if (!setup) return false;
  const EventRecord& event = program.store.Events(n);
  if (team < 1 || team > event.Teams) {
    program.dialogs.Message("There is no team " + N(team));
    return false;
  }
  const int last = SwissRoundsDrawn(event);
  if (program.dialogs.Ask("Withdraw team " + N(team) + " after round " + N(last) + "?", true,
                          Icon::Question) != Answer::Yes) {
    return false;
  }
  // Only the setup records the withdrawal; the played rounds' cards and results stay.
  // SwissRoundBye still counts the team as drawn up to and including round last.
  setup->withdrawn[team] = last;
  WriteSwissSetup(program.store.Paths(), n, *setup);
  return true;
}

std::optional<int> AddLateSwissTeam(Program& program, int n) {
  std::optional<SwissSetup> setup = LoadSwissEvent(program, n);
  if (!setup) return std::nullopt;
  EventRecord& event = program.store.Events(n);
  const int last = SwissRoundsDrawn(event);
  if (event.Teams >= kMaxTeams) {
    program.dialogs.Message("A Swiss event takes 3 to " + N(kMaxTeams) + " teams");
    return std::nullopt;
  }
  const int team = event.Teams + 1;
  if (program.dialogs.Ask("Add team " + N(team) + " to play from round " + N(last + 1) + "?", true,
                          Icon::Question) != Answer::Yes) {
    return std::nullopt;
  }
  // Teams grows in the event record, which is backed up below, while the joining round goes in the
  // setup. AwardLateTeams books the missed rounds when that round is drawn.
  event.Teams = static_cast<int16_t>(team);
  setup->joined[team] = last + 1;
  WriteSwissSetup(program.store.Paths(), n, *setup);
  program.store.BackupEvent(n);
  return team;
}

}  // namespace pontaro
