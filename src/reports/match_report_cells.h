#pragma once

#include <string>
#include <string_view>

#include "scoring/scoring_scope.h"
#include "store/event_record.h"

namespace pontaro {

// Fixed-width pieces shared by the match scores, score cards and travellers.
std::string RightAlign(std::string_view text, int width);
std::string LeftAlign(std::string_view text, int width);
std::string UpperCase(std::string_view text);
// A whole number without decimals, else at most two decimals ("1.5", "10.31").
std::string NumberText(double value);
// Always two decimals ("10.00").
std::string Fixed2(double value);

// A stored score as the match scores and score cards show it, 6 wide; the EW side
// shows the score negated and assigned percentages the other way round.
std::string PrintScore(int score, bool ew_side);
// A stored score as a traveller shows it, 11 wide: NS+ half then NS- half.
std::string PrintTScore(int score);

// "Imps", "Point a Board", ... as the scoring line names the method.
std::string MatchMethodName(int method);
// "Scoring: <method>[ across Sections ][->VPs(..)]. VP Scale <n> Board Matches."
std::string ScoringLine(const ScoringScope& scope, bool across_sections, int boards_per_match);

// The team's name in the section record; empty when it has none.
std::string TeamNameOf(const EventRecord& section, int team);

}  // namespace pontaro
