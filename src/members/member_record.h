#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pontaro {

inline constexpr int kMemberRecordLength = 297;

// What EmailResults holds: results by e-mail only if the player played, never, always.
enum class EmailResultsChoice : uint8_t { kOnlyIfPlayer = 0, kNever = 1, kAlways = 2 };

// One player of the player file. Texts are ANSI, held without their blank padding.
struct MemberRecord {
  std::string County;
  std::string Deleted = "Y";  // "N" live; "Y" deleted or free
  std::string NBONumber;
  std::string Email;
  uint8_t EmailResults = 0;
  std::string FirstName;
  uint8_t Grade = 0;
  float Handicap = 0;
  std::string House;
  std::string ClubMember = "N";
  int16_t MPRank = 0;
  std::string Notes;
  std::string Partner;
  int32_t PlayerID = 0;
  std::string PostCode;
  std::string StratLevel = "A";
  std::string Surname;
  std::string Tag;
  std::string TelHome;
  std::string TelMobile;
  // A 16-bit zero, 11 zero bytes, one blank and a zero byte, as every record carries.
  std::array<uint8_t, 15> Reserved{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ' ', 0};

  bool IsLive() const { return Deleted == "N"; }
  bool operator==(const MemberRecord&) const = default;
};

// The MemberRecord layout: offset, width and name of every field in file order, for
// the walkers of store/field_walker.h.
template <class Io, class Record>
void MemberFields(Io& io, Record& r) {
  io.S(0, 24, r.County, "County");
  io.S(24, 1, r.Deleted, "Deleted");
  io.S(25, 8, r.NBONumber, "NBONumber");
  io.S(33, 60, r.Email, "Email");
  io.U1(93, r.EmailResults, "EmailResults");
  io.S(94, 12, r.FirstName, "FirstName");
  io.U1(106, r.Grade, "Grade");
  io.R4(107, r.Handicap, "Handicap");
  io.S(111, 40, r.House, "House");
  io.S(151, 1, r.ClubMember, "ClubMember");
  io.I2(152, r.MPRank, "MPRank");
  io.S(154, 30, r.Notes, "Notes");
  io.S(184, 31, r.Partner, "Partner");
  io.I4(215, r.PlayerID, "PlayerID");
  io.S(219, 8, r.PostCode, "PostCode");
  io.S(227, 1, r.StratLevel, "StratLevel");
  io.S(228, 18, r.Surname, "Surname");
  io.S(246, 4, r.Tag, "Tag");
  io.S(250, 16, r.TelHome, "TelHome");
  io.S(266, 16, r.TelMobile, "TelMobile");
  io.U1(282, r.Reserved, "Reserved");
  io.End();
}

// Field by field, little-endian; texts blank-padded and cut to width on the way out,
// trailing blanks dropped on the way in. A buffer of another length is a programming
// error (std::invalid_argument).
std::vector<uint8_t> EncodeMemberRecord(const MemberRecord& record);
void EncodeMemberRecord(const MemberRecord& record, std::span<uint8_t> out);
MemberRecord DecodeMemberRecord(std::span<const uint8_t> bytes);

// Every text blank, every number 0, ClubMember "N", StratLevel "A"; Deleted and
// PlayerID stay as they were.
void InitialiseMember(MemberRecord& record);

}  // namespace pontaro
