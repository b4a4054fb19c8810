#pragma once

#include <string>

#include "base/program.h"
#include "setup/details_form.h"

namespace pontaro {

// Settings sections of the club and event defaults: "Event Details" is refreshed on every
// OK, "Club Defaults" only on request.
inline constexpr const char* kEventDetailsSection = "Event Details";
inline constexpr const char* kClubDefaultsSection = "Club Defaults";

// Besides the program folder's application, the defaults use two more: the country and
// web site are shared with the other scorer programs, the rest are this program's own.
inline constexpr const char* kSharedDefaultsApp = "KVR";
inline constexpr const char* kOwnDefaultsApp = "TS";

// A default of the program folder's application; fallback when none is stored.
std::string FolderDefault(Program& program, const std::string& section, const std::string& key,
                          const std::string& fallback = "");
// A number of our own application; fallback when none or no number is stored.
int OwnDefaultNumber(Program& program, const std::string& section, const char* key, int fallback);

// The club details stored for this program folder in a section, each empty when none is.
DetailsForm StoredClubDetails(Program& program, const std::string& section);

// The scoring choices kept under our own application, 0 when none are stored.
struct ScoringDefaults {
  int charge_position = 0;   // "VQXCharged": the event code's position in its list
  int method = 0;            // "Scoring"
  bool convert_vps = false;  // "IMPScoring"
  int vp_scale = 0;          // "VPScale"
};
ScoringDefaults StoredScoringDefaults(Program& program, const std::string& section);

// The country ("England" when none is stored) and web site, shared with the other scorer
// programs, and the VP scale of our own, in either section.
std::string StoredCountry(Program& program, const std::string& section);
std::string StoredWebSite(Program& program, const std::string& section);
void StoreWebSite(Program& program, const std::string& section, const std::string& web_site);
void StoreVpScale(Program& program, const std::string& section, int vp_scale);

// Writes the screen's defaults into one settings section.
void StoreDefaults(Program& program, const std::string& section, const DetailsForm& form);
// "Store as Club Defaults" and "Restore Club Defaults", each after its question;
// false when the user said No.
bool StoreClubDefaults(Program& program, const DetailsForm& form);
bool RestoreClubDefaults(Program& program, DetailsForm& form);

}  // namespace pontaro
