#pragma once

#include <functional>
#include <map>
#include <string>

#include "units/unit_setup.h"

namespace pontaro {

// Stores the options in "TS" "Settings", rewrites the Settings and Section rows when a
// database is in use, and tells the control program to read its own settings again from
// the database ("RFCM" "Settings" "OverrideDBSettings" = "No").
void SaveBSSettings(UnitContext& context,
                    const std::map<std::string, std::string, std::less<>>& values);

// The settings screen's OK: true when the screen is to close. May untick
// "BM2NumberEntryEachRound"'s partner "MemberNumbers" in values for later sessions.
bool AcceptUnitSettings(UnitContext& context,
                        std::map<std::string, std::string, std::less<>>& values, bool bcs_running);

}  // namespace pontaro
