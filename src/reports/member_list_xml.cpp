/*
 * Moves the member database to and from a MEMBERLIST XML file. Export walks the member file and
 * writes one MEMBER element per live record, with the club name and number as list attributes. It
 * saves the whole document as Latin-1 in one replacement. Import loads the XML, sizes the record
 * list to the highest usable MEMBER_ID and fills every slot with an initialised record. It then
 * overwrites the slots that have members, so record n is member n. ImportXmlFile backs up and
 * removes the members file first, and restores it only when ImportXML leaves done false.
 */
#include "reports/member_list_xml.h"

#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "base/file_helpers.h"
#include "base/settings_table.h"
#include "base/text.h"
#include "base/whole_file.h"
#include "members/member_codes.h"
#include "members/member_csv_export.h"
#include "members/member_csv_import.h"
#include "members/member_file.h"
#include "members/mp_rank_codes.h"
#include "platform/ansi.h"
#include "platform/error_trap.h"
#include "reports/results_xml_layout.h"

namespace pontaro {

namespace fs = std::filesystem;

namespace {

const ErrorSite kWriteSite{"SetXMLFile", OwnerKind::Module, "Members"};
const ErrorSite kImportSite{"ImportXML", OwnerKind::Module, "Members"};
const ErrorSite kExportClickSite{"cmdExportXML_Click", OwnerKind::Form, "frmMembers"};
const ErrorSite kImportClickSite{"cmdImportXML_Click", OwnerKind::Form, "frmMembers"};
constexpr const char* kClubSection = "Event Details";
// The folder the last XML import came from; the program folder at first.
constexpr StoredSetting kImportFolder{"KVR", "Members", "InitDirX", ""};

// NULs are removed before a value goes into the XML, since XML text cannot hold them.
std::string WithoutNuls(std::string text) {
  std::erase(text, '\0');
  return text;
}

void WriteMember(pugi::xml_node list, const MemberRecord& r, const std::string& nbo) {
  pugi::xml_node member = XMLOpen(list, "MEMBER");
  // Grade 0 is written as the text None rather than as a band.
  const std::string grade = r.Grade == 0 ? "None" : GradeBand(r.Grade);
  const std::pair<const char*, std::string> fields[] = {
      {"FIRST_NAME", r.FirstName},
      {"SURNAME", r.Surname},
      {"CLUB_MEMBER", r.ClubMember},
      {"COUNTY", r.County},
      {"EMAIL", r.Email},
      {"EMAIL_LIST", std::to_string(r.EmailResults)},
      {"GRADEBAND", grade},
      {"HANDICAP", HandicapText(r.Handicap)},
      {"HOUSE", r.House},
      {"MEMBER_ID", std::to_string(r.PlayerID)},
      {"NATIONAL_ID_NUMBER", r.NBONumber},
      {"NOTES", r.Notes},
      {"PARTNER", r.Partner},
      {"POSTCODE", r.PostCode},
      {"RANK", MPCode(nbo, r.MPRank)},
      {"STRAT_LEVEL", r.StratLevel},
      {"TAG", r.Tag},
      {"TELH", r.TelHome},
      {"TELM", r.TelMobile},
  };
  // XMLElement trims every value and leaves an empty one out.
  for (const auto& [name, value] : fields) XMLElement(member, name, WithoutNuls(value));
}

std::string Text(pugi::xml_node member, const char* name) {
  return Utf8ToAnsi(member.child(name).text().get());
}

MemberRecord ReadMember(pugi::xml_node member, int id, const std::string& nbo) {
  MemberRecord r;
  // Fields whose element is absent keep what InitialiseMember set; only the listed texts are
  // tested for presence.
  r.PlayerID = id;
  InitialiseMember(r);
  // Texts longer than their field are cut when the record is written.
  const std::pair<const char*, std::string MemberRecord::*> texts[] = {
      {"CLUB_MEMBER", &MemberRecord::ClubMember},
      {"COUNTY", &MemberRecord::County},
      {"EMAIL", &MemberRecord::Email},
      {"FIRST_NAME", &MemberRecord::FirstName},
      {"HOUSE", &MemberRecord::House},
      {"NATIONAL_ID_NUMBER", &MemberRecord::NBONumber},
      {"NOTES", &MemberRecord::Notes},
      {"PARTNER", &MemberRecord::Partner},
      {"POSTCODE", &MemberRecord::PostCode},
      {"STRAT_LEVEL", &MemberRecord::StratLevel},
      {"SURNAME", &MemberRecord::Surname},
      {"TAG", &MemberRecord::Tag},
      {"TELH", &MemberRecord::TelHome},
      {"TELM", &MemberRecord::TelMobile},
  };
  for (const auto& [name, field] : texts) {
    if (member.child(name)) r.*field = Text(member, name);
  }
  // EMAIL_LIST and HANDICAP are read even when absent, which pugixml turns into 0.
  r.EmailResults = static_cast<uint8_t>(member.child("EMAIL_LIST").text().as_uint());
  r.Grade = static_cast<uint8_t>(GradeCode(Text(member, "GRADEBAND")));
  r.Handicap = member.child("HANDICAP").text().as_float();
  const std::string rank = Trim(Text(member, "RANK"));
  // The rank is looked up only when the RANK text is numeric; otherwise MPRank keeps its
  // initialised value.
  if (ToInt(rank)) r.MPRank = static_cast<int16_t>(MPLIndex(nbo, rank));
  r.Deleted = "N";
  return r;
}

// The MEMBER_ID of a member when it can number a record.
std::optional<int> MemberId(pugi::xml_node member) {
  const std::optional<int> id = ToInt(Trim(Text(member, "MEMBER_ID")));
  // Ids outside 1..kMaxImportId are ignored, which bounds the record list allocated below.
  if (!id || *id < 1 || *id > kMaxImportId) return std::nullopt;
  return id;
}

// Reads the list into the records to write; false after telling the user why not.
bool ReadMemberList(Program& program, const fs::path& path, std::vector<MemberRecord>& records) {
  pugi::xml_document document;
  if (!document.load_file(path.c_str())) {
    program.dialogs.Message("XML File Load failed");
    return false;
  }
  const pugi::xml_node list = document.child("MEMBERLIST");
  // A missing MEMBERLIST root and an empty one both end here, because child() of a missing node is
  // itself empty.
  if (!list.first_child()) {
    program.dialogs.Message("Unexpected XML format");
    return false;
  }
  // Only MEMBER elements with a usable MEMBER_ID are players; other children are skipped.
  int size = 0;
  // The first pass checks that every MEMBER has children and finds the highest id, so one bad
  // member rejects the file before any record is built.
  for (pugi::xml_node member : list.children("MEMBER")) {
    if (!member.first_child()) {
      program.dialogs.Message("Unexpected XML format - Member has no child nodes");
      return false;
    }
    if (const auto id = MemberId(member)) size = std::max(size, *id);
  }
  // Ids with no member still get a numbered, initialised record: ids 1 and 4 give four records,
  // with 2 and 3 blank.
  records.assign(static_cast<std::size_t>(size), MemberRecord{});
  for (int id = 1; id <= size; ++id) {
    MemberRecord& free_record = records[static_cast<std::size_t>(id - 1)];
    InitialiseMember(free_record);
    free_record.PlayerID = id;
  }
  for (pugi::xml_node member : list.children("MEMBER")) {
    if (const auto id = MemberId(member)) {
      // When an id appears twice, the member read last keeps the slot.
      records[static_cast<std::size_t>(*id - 1)] = ReadMember(member, *id, program.nbo);
    }
  }
  return true;
}

}  // namespace

MemberListClub StoredMemberListClub(Program& program) {
  return {program.settings.Get(program.FolderApp(), kClubSection, "ClubName", ""),
          program.settings.Get(program.FolderApp(), kClubSection, "ClubTAVNumber", "")};
}

// Returns the number of live members written; the file is written even when there are none.
int WriteMemberListXml(Program& program, const fs::path& path, const MemberListClub& club) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "iso-8859-1";
  pugi::xml_node list = XMLOpen(document, "MEMBERLIST");
  list.append_attribute("club") = AnsiToUtf8(club.number).c_str();
  list.append_attribute("name") = AnsiToUtf8(club.name).c_str();
  int count = 0;
  ForEachMember(program.paths.members_file, [&](const MemberRecord& record) {
    if (!record.IsLive()) return;
    WriteMember(list, record, program.nbo);
    ++count;
  });
  std::ostringstream text;
  // Saved with three-space indents as Latin-1, matching the declaration. The club texts are
  // converted to UTF-8 first, as pugixml converts from UTF-8 on save.
  document.save(text, "   ", pugi::format_indent, pugi::encoding_latin1);
  MakeFolder(path.parent_path());
  ReplaceWholeFile(path, text.str());
  return count;
}

// With ask_club, cancelling or leaving either answer blank returns 0 before anything is written,
// and both answers are stored as settings. Without it the list attributes are empty.
int SetXMLFile(Program& program, const fs::path& path, bool ask_club) {
  MemberListClub club;
  if (ask_club) {
    const std::optional<std::string> name = program.dialogs.Input("Confirm/Set the Club Name");
    if (!name || Trim(*name).empty()) return 0;
    program.settings.Set(program.FolderApp(), kClubSection, "ClubName", *name);
    const std::optional<std::string> number =
        program.dialogs.Input("Confirm/Set the Club TAV Number");
    if (!number || Trim(*number).empty()) return 0;
    program.settings.Set(program.FolderApp(), kClubSection, "ClubTAVNumber", *number);
    club = {*name, *number};
  }
  int count = 0;
  // A trapped error leaves count at 0, which callers treat as no members.
  ErrorTrap(program.dialogs, kWriteSite, [&] { count = WriteMemberListXml(program, path, club); });
  return count;
}

void ImportXML(Program& program, const fs::path& path, int& count, bool& done) {
  count = 0;
  done = false;
  std::vector<MemberRecord> records;
  // A trapped error sets done as well, so only a file refused by ReadMemberList leaves done false.
  const bool ok = ErrorTrap(program.dialogs, kImportSite, [&] {
    if (!ReadMemberList(program, path, records)) return;
    WriteMemberFile(program.paths.members_file, records);
    for (const MemberRecord& record : records) count += record.IsLive() ? 1 : 0;
    done = true;
  });
  if (!ok) done = true;
}

int ExportPlayersToXmlFile(Program& program) {
  const fs::path path = program.paths.reports_folder / "PlayerDB.xml";
  if (program.dialogs.Ask("Export Player Database to a Pianola file " + path.string(), true) !=
      Answer::Yes) {
    return 0;
  }
  const int count = SetXMLFile(program, path, true);
  // A count of 0 covers a cancelled prompt, a trapped error and an empty database alike.
  if (count == 0) {
    program.dialogs.Message("No Members found!");
    return 0;
  }
  program.dialogs.Message(std::to_string(count) +
                          " Members in Pianola Member List file created in \n\n" + path.string());
  program.shell.OpenDocument(path.string());
  return count;
}

void ImportXmlFile(Program& program, const fs::path& path) {
  UserDialogs& dialogs = program.dialogs;
  // The backup is kept under a fixed name in the program folder's Old folder.
  const fs::path backup = program.paths.program_folder / "Old" / "TSMembers.dat";
  bool backed_up = false;
  // If backing up raises an error, nothing is imported.
  if (!ErrorTrap(dialogs, kImportClickSite,
                 [&] { backed_up = BackUpAndRemoveMembers(program, backup); })) {
    return;
  }
  int count = 0;
  bool done = false;
  ImportXML(program, path, count, done);
  // The backup is put back only when the list was refused and a backup had been made.
  if (!done && backed_up) {
    ErrorTrap(dialogs, kImportClickSite, [&] { RestoreMembers(program, backup); });
  }
  dialogs.Message(std::to_string(count) + " members imported");
}

bool ImportPlayersFromXmlFile(Program& program) {
  UserDialogs& dialogs = program.dialogs;
  if (dialogs.Ask("Import Players from a Pianola File?", false) != Answer::Yes) return false;
  const std::string start =
      ReadSetting(program.settings, kImportFolder, program.paths.program_folder.string());
  const std::string chosen =
      dialogs.ChooseOpenFile("XML Files (*.xml)|*.xml|All Files (*.*)|*.*", start);
  if (chosen.empty()) return false;
  const fs::path path = chosen;
  // The chosen folder is stored as the start of the next import's file dialog.
  WriteSetting(program.settings, kImportFolder, path.parent_path().string());

  ImportXmlFile(program, path);
  return true;
}

}  // namespace pontaro
