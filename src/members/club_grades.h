#pragma once

#include <string>

#include "base/program.h"
#include "net/stored_password.h"

namespace pontaro {

// The "Club Grades" login: the club number under the program folder's "Admin" "ClubId",
// the password in the secret store, never in the settings file.
inline constexpr StoredPassword kClubGradesPassword{{"TS", "Admin", "ClubPassword", ""},
                                                    "ClubGradesPassword"};
std::string StoredClubId(Program& program);
void StoreClubId(Program& program, const std::string& club);

// "Set Club Member KPGs": asks the grading service at server for the grades of every
// member of the club and sets each live player's grade whose national number is among
// them. A refused login or a reply that is not the service's is shown and changes
// nothing. True when the grades were set.
bool SetClubMemberGrades(Program& program, const std::string& server, const std::string& club,
                         const std::string& password);

}  // namespace pontaro
