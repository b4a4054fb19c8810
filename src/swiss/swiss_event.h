#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/program.h"
#include "swiss/swiss_setup.h"
#include "swiss/swiss_standing.h"

namespace pontaro {

// A round as it was drawn, for the command line and the report.
struct SwissRound {
  int round = 0;
  SwissDraw draw;
};

// The round's matches as "table, home team, away team" lines ("bye, team" last), then
// why each was drawn.
std::vector<std::string> SwissRoundLines(const SwissRound& drawn);

// What the scorer is shown of a new draw: "Round r", then the round's lines.
std::string SwissDrawnMessage(const SwissRound& drawn);

// Gives event n a Swiss movement for `teams` teams of the setup's rounds and boards per
// round, with its seed and bye score, and draws round 1 (by the team order, or shuffled by
// the seed). Asks first, as every new movement does; none when refused (the reason shown)
// or not confirmed.
std::optional<SwissRound> CreateSwissEvent(Program& program, int n, int teams, SwissSetup setup);

// Draws the round after the last one, once every result of that one is in.
std::optional<SwissRound> DrawNextSwissRound(Program& program, int n);

// Draws the last round again from the standing (after a corrected result), while it
// has no results; asks first.
std::optional<SwissRound> RedrawSwissRound(Program& program, int n);

// Leaves the team out of the draws after the last round drawn; its matches stand.
bool WithdrawSwissTeam(Program& program, int n, int team);

// A late team: one more team, drawn from the round after the last one drawn and given
// the bye's score (or the field's average match) for each round it missed.
std::optional<int> AddLateSwissTeam(Program& program, int n);

}  // namespace pontaro
