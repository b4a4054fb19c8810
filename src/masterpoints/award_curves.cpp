/*
 * Builds masterpoint award tables by place: a local curve falling linearly, special tables built
 * from blocks of places, and a grand-prix curve. The local and special tables are then evened out
 * over tied places by AdjustForTies.
 */
#include "masterpoints/award_curves.h"

#include <cmath>

#include "scoring/rounding.h"

namespace pontaro {
namespace {

// Positions outside the tie list read 0, which counts as no tie.
int GroupAt(const TieGroups& ties, int place) {
  return place > 0 && place < static_cast<int>(ties.size()) ? ties[static_cast<std::size_t>(place)]
                                                            : 0;
}

void TooFewPlaces(UserDialogs& dialogs) {
  dialogs.Message("Invalid Masterpoint Scale - NumPlaces too large");
}

}  // namespace

void AdjustForTies(PlaceTable& awards, int count, float minimum, float step, const TieGroups& ties,
                   bool australia) {
  for (int i = 1; i <= count; ++i) {
    int k = GroupAt(ties, i);
    // Places with no award, or that do not start a tie of two or more, keep their own value.
    if (awards.At(i) <= 0 || k <= 1) continue;
    float sum = 0;
    if (australia && i == count) {
      sum = awards.At(i);
      k = 2;
    } else {
      // Awards 10, 8, 6 with a tie of two at place 1 sum to 18 and share 9 before rounding; places
      // past count add 0.
      for (int j = i; j < i + k; ++j) sum += j <= count ? awards.At(j) : 0.0f;
    }
    const float share = RoundUpTo(RoundAway(sum, 2) / static_cast<float>(k), step);
    awards.Set(i, share < minimum ? minimum : share);
    // Jumps past the group; only its first place receives the share.
    i += k - 1;
  }
}

bool SetAwardsLocal(UserDialogs& dialogs, PlaceTable& awards, int places, int top, int lowest,
                    int count, const TieGroups& ties) {
  // A top of 0 or less leaves the table empty and counts as success.
  if (top <= 0) return true;
  if (places < count) {
    TooFewPlaces(dialogs);
    return false;
  }
  float h = static_cast<float>(top);
  // A top of 10 over 4 places steps h through 10, 7.5, 5 and 2.5 before rounding.
  const float fall = static_cast<float>(top) / static_cast<float>(count);
  for (int i = 1; i <= count; ++i) {
    const float award = RoundUpTo(h, 1);
    awards.Set(i, award < static_cast<float>(lowest) ? static_cast<float>(lowest) : award);
    h -= fall;
  }
  AdjustForTies(awards, count, static_cast<float>(lowest), 1, ties);
  return true;
}

std::optional<int> FillPlaceBlocks(UserDialogs& dialogs,
                                   const Array1<PlaceAward, kMaxPlaceAwards>& blocks,
                                   PlaceTable& awards) {
  int filled = 0;
  for (const PlaceAward& block : blocks) {
    // Each block continues from the last filled place. The first block that does not reach past
    // it, or has no top award, ends the table.
    if (block.LowPlace < filled + 1 || block.TopAward == 0) break;
    awards.Set(filled + 1, block.TopAward);
    for (int place = filled + 2; place <= block.LowPlace; ++place) {
      // From an empty table, block {LowPlace 3, TopAward 5, Decrement 1} gives 5, 4, 3.
      const float award = RoundAway(awards.At(place - 1) - block.Decrement, 2);
      if (award < 0) {
        dialogs.Message("Invalid Masterpoint Scale - GP award less than 0?");
        return std::nullopt;
      }
      awards.Set(place, award);
    }
    filled = block.LowPlace;
  }
  return filled;
}

bool SetAwardsSP(UserDialogs& dialogs, const Array1<PlaceAward, kMaxPlaceAwards>& blocks,
                 PlaceTable& awards, int places, float step, const TieGroups& ties) {
  const std::optional<int> filled = FillPlaceBlocks(dialogs, blocks, awards);
  if (!filled) return false;
  if (places < *filled) {
    TooFewPlaces(dialogs);
    return false;
  }
  // The last filled award is the floor for tie shares.
  if (*filled >= 1) AdjustForTies(awards, *filled, awards.At(*filled), step, ties);
  return true;
}

void SetAwardsTAs(PlaceTable& awards, int count, float top, float lowest) {
  if (count == 2) {
    awards.Set(1, RoundAway(top, 2));
    awards.Set(2, RoundAway(lowest, 2));
    return;
  }
  const float n = static_cast<float>(count);
  // For 8 places, s = 2, h = 0 and lambda = 4. Top 10 and lowest 2 give spread 8, so places 1 to 4
  // get 2 + 8/place (10, 6, 4.67, 4). Places 5 to 8 then fall by 0.5 each down to 2, and both
  // parts meet at 4 on place 4.
  const float s = std::sqrt(n / 2.0f);
  const float spread = (top - lowest) * (s - 1.0f);
  const float h = s - 2.0f;
  const float lambda = (n - s + 2.0f) / 2.0f;
  const float m = spread / (h + lambda);
  for (int i = 1; i <= count; ++i) {
    const float place = static_cast<float>(i);
    const float award =
        place <= lambda ? lowest + spread / (place + h) : lowest + m * (n - place) / (n - lambda);
    awards.Set(i, RoundAway(award, 2));
  }
  // Place 1 gets top exactly, unrounded.
  if (count >= 1) awards.Set(1, top);
}

}  // namespace pontaro
