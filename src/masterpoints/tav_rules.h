#pragma once

#include <optional>
#include <string>

#include "masterpoints/award_curves.h"
#include "store/event_record.h"

namespace pontaro {

// What a scale awards: by rank position, and per match won or drawn.
struct RankAwards {
  PlaceTable green;
  PlaceTable local;
  float green_per_win = 0;
  float green_per_draw = 0;
  int local_per_win = 0;
  int local_per_draw = 0;
  float local_minimum = 0;  // a smaller local award above 0 is raised to it
};

// The event's size as the scale sees it, after the entry checks.
struct ScaleSize {
  int boards = 0;
  int tables = 0;
  int boards_per_match = 0;
};

// The scale factor of a code (trimmed); nullopt for a code no scale has.
std::optional<float> ScaleFactor(const std::string& code);

// The TAV rules for the event's scale. strat is 0 for an ordinary event, 'A'..'D'
// within a stratified computation. nullopt (with the message) when the scale gives none.
std::optional<RankAwards> SetMPsTAV(UserDialogs& dialogs, const EventRecord& event,
                                    const ScaleSize& size, char strat, const TieGroups& ties);

}  // namespace pontaro
