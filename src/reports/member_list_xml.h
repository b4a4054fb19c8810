#pragma once

#include <filesystem>
#include <string>

#include "base/program.h"

namespace pontaro {

// The club a member list is written for.
struct MemberListClub {
  std::string name;
  std::string number;
};

// The stored club name and number ("ClubName", "ClubTAVNumber" of "Event Details").
MemberListClub StoredMemberListClub(Program& program);

// Writes the member-list XML file (ISO-8859-1): MEMBERLIST with the club's number and
// name, one MEMBER per live player in file order. Returns the members written.
int WriteMemberListXml(Program& program, const std::filesystem::path& path,
                       const MemberListClub& club);

// The same, with ask_club first confirming the club name and number (each stored back;
// an empty answer writes nothing and gives 0); without it both are left empty.
int SetXMLFile(Program& program, const std::filesystem::path& path, bool ask_club);

// Fills the player file from a member-list XML file: record n holds MEMBER_ID n, the
// numbers between are free records. done becomes true when the file was read through
// (also after an unexpected error); count is the players written. A file that is not
// such a list, or that holds a MEMBER without fields, leaves the player file untouched.
void ImportXML(Program& program, const std::filesystem::path& path, int& count, bool& done);

// "Export PD to Pianola": after asking, writes "PlayerDB.xml" in the reports folder and
// opens it. The members written.
int ExportPlayersToXmlFile(Program& program);

// Imports a member-list XML file in place of the player file, which is kept in "Old"
// under the program folder and put back when the import did not run; tells the count.
void ImportXmlFile(Program& program, const std::filesystem::path& path);

// "Import PD from Pianola": after asking, lets the user pick the file and imports it in
// place of the player file, which is kept in "Old" under the program folder and put back
// when the import did not run. True when an import was attempted.
bool ImportPlayersFromXmlFile(Program& program);

}  // namespace pontaro
