#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "members/member_record.h"
#include "platform/user_dialogs.h"

namespace pontaro {

// New players get numbers up to this one.
inline constexpr int kMaxMemberId = 349999;

// The player file: 297-byte records numbered from 1, record n holding player n. Each
// call opens the file, reads or writes and closes it again; failures throw
// ProgramError (75 for access, 62 for a record cut short).

// Reads record record.PlayerID into record. False, record untouched, when the file
// ends before it.
bool GetMember(const std::filesystem::path& file, MemberRecord& record);
// Marks the record live and writes it at record number PlayerID.
void SaveMember(const std::filesystem::path& file, MemberRecord& record);
// Takes a free record for a new player: sets PlayerID and saves. Returns the id, or
// -1 when the file is full.
int AddMember(const std::filesystem::path& file, MemberRecord& record, int max_id = kMaxMemberId);
// Marks record id deleted; it keeps its id and becomes free for reuse.
void DeleteMember(const std::filesystem::path& file, int id);
// The lowest record that is not live, reused as it is; else the record after the
// end, written as a free placeholder so its number is taken. -1 when that would be
// above max_id.
int FreeRecord(const std::filesystem::path& file, int max_id = kMaxMemberId);

// Copies player old_id to record new_id (live, PlayerID new_id) and frees old_id,
// which keeps its id. Numbers skipped over at the end of the file become free
// records with their own ids, so record n still holds id n.
void MoveMember(const std::filesystem::path& file, int old_id, int new_id);
// Writes a new file holding the records in order, numbered 1, 2, 3 ...
void WriteMemberFile(const std::filesystem::path& file, std::vector<MemberRecord> records);

// Calls visit with each record in file order, live or not, in one sequential read.
void ForEachMember(const std::filesystem::path& file,
                   const std::function<void(const MemberRecord&)>& visit);
std::vector<MemberRecord> LiveMembers(const std::filesystem::path& file);
int MemberRecordCount(const std::filesystem::path& file);

// A national number as stored: blanks, NULs and leading zeros removed, so " 0012345"
// and "12345" are one number.
std::string NormaliseMemberNumber(const std::string& number);

// What ValidDetails found.
struct DetailsCheck {
  enum Code { kNamesMissing = -1, kValid = 0, kNumberInUse = 1, kTagInUse = 3 };
  int code = kValid;
  // The conflicting player.
  int id = 0;
  std::string first_name;
  std::string surname;
};

// Checks a player's details against the other live players. Missing names show
// "Please supply Surname and Firstname". A national number other than empty or
// "88888888" may belong to one player only, and so may a tag.
DetailsCheck ValidDetails(const std::filesystem::path& file, UserDialogs& dialogs,
                          const std::string& first_name, const std::string& surname,
                          const std::string& tag, const std::string& nbo_number, int own_id);
// True when another live player has the same first name and surname (trimmed, any
// case).
bool DuplicatedName(const std::filesystem::path& file, const std::string& first_name,
                    const std::string& surname, int own_id);

// A file fit to be the player file: whole records, record n holding PlayerID n.
bool IsValidMemberFile(const std::filesystem::path& file);

}  // namespace pontaro
