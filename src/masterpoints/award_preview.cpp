/*
 * Builds the preview grids of the masterpoint scale form. Each preview fills a green table, from
 * the SP blocks or from the TAV grand-prix curve, and a local table from the award cells. Grid
 * then lays out both tables one row per place, with green points to two decimals and local points
 * as whole numbers after an optional deduction. Every refusal shows its message and yields
 * nullopt.
 */
#include "masterpoints/award_preview.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "masterpoints/award_curves.h"
#include "masterpoints/grid_number.h"
#include "scoring/rounding.h"

namespace pontaro {
namespace {

// Rows of form.awards: the top award, lowest award and number of local places, then the Y/N
// deduction flag.
constexpr std::size_t kTopLocalRow = 5;
constexpr std::size_t kLowestLocalRow = 6;
constexpr std::size_t kNumberRow = 7;
constexpr std::size_t kDeductRow = 8;

struct Preview {
  PlaceTable green;
  int green_places = 0;
  PlaceTable local;
  int local_places = 0;
};

// The local curve of the award grid, over as many places as it awards.
bool LocalAwards(UserDialogs& dialogs, const MPScaleForm& form, Preview& preview) {
  const std::optional<double> top = GridNumber(form.awards[kTopLocalRow]);
  const std::optional<double> lowest = GridNumber(form.awards[kLowestLocalRow]);
  const std::optional<double> number = GridNumber(form.awards[kNumberRow]);
  if (!top || !lowest || !number) {
    dialogs.Message("Nonnumeric entry in TAV Standard Rank Awards Table");
    return false;
  }
  // The same number is passed as both places and count, so SetAwardsLocal's too-few-places refusal
  // cannot occur. No ties are shared in a preview, and a top of 0 or less gives no local awards
  // without an error.
  preview.local_places = static_cast<int>(*number);
  return SetAwardsLocal(dialogs, preview.local, preview.local_places, static_cast<int>(*top),
                        static_cast<int>(*lowest), preview.local_places, {});
}

std::string Green(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

std::optional<GridModel> Grid(UserDialogs& dialogs, const MPScaleForm& form,
                              const Preview& preview) {
  // Rows run to the longer of the two tables; the shorter one reads 0 past its end.
  const int places = std::max(preview.green_places, preview.local_places);
  bool any = false;
  for (int place = 1; place <= places; ++place) {
    any = any || preview.green.At(place) > 0 || preview.local.At(place) > 0;
  }
  // Refused when every place is 0 or less in both tables.
  if (!any) {
    dialogs.Message("No Awards have been set");
    return std::nullopt;
  }
  const bool deduct = ToUpper(Trim(form.awards[kDeductRow])) == "Y";
  GridModel grid = MakeGrid(3);
  grid.AddRow({"Place", "Green Pts", "Local Pts"}, false);
  for (int place = 1; place <= places; ++place) {
    const float green = preview.green.At(place);
    float local = preview.local.At(place);
    // With Y, local points above 100 times the green award lose that amount, rounded: green 0.25
    // and local 40 show 15.
    if (deduct && local > 100 * green) local -= RoundAway(100 * green, 0);
    // Local points are truncated toward zero for display.
    grid.AddRow({std::to_string(place), Green(green), std::to_string(static_cast<int>(local))});
  }
  return grid;
}

}  // namespace

std::optional<GridModel> SpecialAwardsPreview(UserDialogs& dialogs, const MPScaleForm& form) {
  // The cells below are dereferenced without further checks once ValidSpGrid has accepted the
  // grid.
  if (!ValidSpGrid(dialogs, form)) return std::nullopt;
  Array1<PlaceAward, kMaxPlaceAwards> blocks;
  for (int row = 1; row <= kSpGridRows; ++row) {
    const auto& cells = form.sp[static_cast<std::size_t>(row - 1)];
    // Row r becomes block r; the first row with a blank place cell ends the list.
    if (Trim(cells[0]).empty()) break;
    blocks(row) = {static_cast<int16_t>(*GridNumber(cells[0])),
                   static_cast<float>(*GridNumber(cells[1])),
                   static_cast<float>(*GridNumber(cells[2]))};
  }
  Preview preview;
  const std::optional<int> filled = FillPlaceBlocks(dialogs, blocks, preview.green);
  if (!filled) return std::nullopt;
  preview.green_places = *filled;
  if (!LocalAwards(dialogs, form, preview)) return std::nullopt;
  return Grid(dialogs, form, preview);
}

std::optional<GridModel> TavAwardsPreview(UserDialogs& dialogs, const MPScaleForm& form,
                                          bool team_of_8) {
  const std::optional<double> top = GridNumber(form.ta[0][0]);
  const std::optional<double> lowest = GridNumber(form.ta[0][1]);
  const std::optional<double> percent = GridNumber(form.ta[0][2]);
  if (!top || !lowest || !percent) {
    dialogs.Message("Nonnumeric entry in TAV Standard Rank Awards Table");
    return std::nullopt;
  }
  if (*percent < 0 || *percent > 100) {
    dialogs.Message("Percent must be between 0 and 100");
    return std::nullopt;
  }
  // A team-of-8 event counts half its full tables, rounded with RoundAway.
  const float tables = team_of_8 ? RoundAway(static_cast<float>(form.full_tables) / 2, 0)
                                 : static_cast<float>(form.full_tables);
  Preview preview;
  // 20 full tables at 25 percent give 5 places before rounding up.
  preview.green_places =
      static_cast<int>(RoundUpTo(tables * static_cast<float>(*percent) / 100, 1));
  // A 0 percent or zero tables give 0 places, which is refused.
  if (preview.green_places < 1) {
    dialogs.Message("Error - Number of Awards < 1");
    return std::nullopt;
  }
  SetAwardsTAs(preview.green, preview.green_places, static_cast<float>(*top),
               static_cast<float>(*lowest));
  if (!LocalAwards(dialogs, form, preview)) return std::nullopt;
  return Grid(dialogs, form, preview);
}

}  // namespace pontaro
