#pragma once

#include <optional>
#include <vector>

#include "platform/user_dialogs.h"
#include "store/event_record.h"

namespace pontaro {

// An award table by rank position: [place], place 1 first; entry 0 unused. Places
// beyond the table read 0.
class PlaceTable {
 public:
  float At(int place) const {
    return place > 0 && place < static_cast<int>(awards_.size())
               ? awards_[static_cast<std::size_t>(place)]
               : 0.0f;
  }
  void Set(int place, float award) {
    if (place < 1) return;
    if (place >= static_cast<int>(awards_.size()))
      awards_.resize(static_cast<std::size_t>(place) + 1);
    awards_[static_cast<std::size_t>(place)] = award;
  }

 private:
  std::vector<float> awards_;
};

// Group size at each rank position that starts a tie, as the ranking gives it.
using TieGroups = std::vector<int>;

// Shares the awards of places 1..count among tied places: each group's summed awards,
// divided by its size, rounded up to the step and raised to the minimum, go to its
// first place. A club in Australia shares a tie at the table's last place as that one
// place's award between two.
void AdjustForTies(PlaceTable& awards, int count, float minimum, float step, const TieGroups& ties,
                   bool australia = false);

// The local curve from top down to lowest over `count` places; false (with the message)
// when the event has fewer places than that.
bool SetAwardsLocal(UserDialogs& dialogs, PlaceTable& awards, int places, int top, int lowest,
                    int count, const TieGroups& ties);

// The special place table read from the blocks; false (with the message) when an award
// falls below 0 or the event has fewer places than the table.
bool SetAwardsSP(UserDialogs& dialogs, const Array1<PlaceAward, kMaxPlaceAwards>& blocks,
                 PlaceTable& awards, int places, float step, const TieGroups& ties);
// Fills the places the blocks give, each award rounded to hundredths, and returns how
// many; nullopt (with the message) when an award falls below 0.
std::optional<int> FillPlaceBlocks(UserDialogs& dialogs,
                                   const Array1<PlaceAward, kMaxPlaceAwards>& blocks,
                                   PlaceTable& awards);

// The grand-prix curve over `count` places from top down to lowest.
void SetAwardsTAs(PlaceTable& awards, int count, float top, float lowest);

}  // namespace pontaro
