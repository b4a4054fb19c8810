#pragma once

#include <string>

#include "platform/settings_store.h"

namespace pontaro {

// The line a printed certificate gives for the master-point office of the event's country,
// kept in "TS" "MasterPoints" so a club can put in the offices' postal addresses.
inline constexpr const char* kTavOffice = "MASTER POINTS OFFICE,TAV,";
inline constexpr const char* kScottishOffice = "MASTER POINTS OFFICE,SBU";
inline constexpr const char* kIrishOffice = "MASTER POINTS OFFICE,Irish BU";

struct MPOffices {
  std::string tav = kTavOffice;            // "OfficeTAV": followed by the office's postal address
  std::string wales;                       // "OfficeWales": the office's postal address
  std::string scotland = kScottishOffice;  // "OfficeScotland"
  std::string ireland = kIrishOffice;      // "OfficeIreland"
};

MPOffices LoadMPOffices(SettingsStore& settings);

}  // namespace pontaro
