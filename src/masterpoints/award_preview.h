#pragma once

#include <optional>

#include "masterpoints/mp_scale_form.h"
#include "output/grid_model.h"

namespace pontaro {

// "Print Special Awards": the places the SP grid and the local award cells give.
// nullopt (after the message) when a grid is refused or nothing is awarded.
std::optional<GridModel> SpecialAwardsPreview(UserDialogs& dialogs, const MPScaleForm& form);

// "Print TAV Scale GP Rank Awards": the grand-prix curve of level A over the share of
// "Full Tables" (halved for a team-of-8 event), with the same local awards.
std::optional<GridModel> TavAwardsPreview(UserDialogs& dialogs, const MPScaleForm& form,
                                          bool team_of_8);

}  // namespace pontaro
