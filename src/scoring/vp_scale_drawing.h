#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/user_dialogs.h"

namespace pontaro {

// A VP scale laid out as the two-column grid the screens and the "VP Scale" report
// show: heading lines, then one row per VP step (or per IMP margin for the
// continuous scale).
struct VPScaleGrid {
  std::string title;                   // "Victory Point Scale"
  std::vector<std::string> headings;   // scale, scoring method, match length
  std::array<std::string, 2> columns;  // "Victory Points", "Imp Difference"
  std::vector<std::array<std::string, 2>> rows;
};

// Lays out the scale of an event's scoring method and VP-scale code for matches of
// `boards` boards. When the scale does not apply or cannot be drawn the reason is
// shown through the dialogs and there is no grid.
std::optional<VPScaleGrid> DisplayVPScalesTM(UserDialogs& dialogs, int method, int scale,
                                             int boards);

// The grid as plain text lines: title, headings, then the two columns padded apart.
std::vector<std::string> VPScaleText(const VPScaleGrid& grid);

}  // namespace pontaro
