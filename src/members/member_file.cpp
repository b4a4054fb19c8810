/*
 * Implements the player file's record operations on top of RecordFile, each file operation opening
 * its own RecordFile for the call. A record is found by its number, which is also its PlayerID.
 * Deleting only sets Deleted to "Y", so numbers never shift. FreeRecord and AddMember reuse the
 * lowest non-live slot before growing the file with a placeholder. ValidDetails, DuplicatedName
 * and IsValidMemberFile read the records in sequence from 1 until a Read fails.
 */
#include "members/member_file.h"

#include <algorithm>
#include <array>

#include "base/file_helpers.h"
#include "base/text.h"
#include "store/record_file.h"

namespace pontaro {

namespace {

using Bytes = std::array<uint8_t, kMemberRecordLength>;

// Both sides are trimmed and lowercased, so " smith" and "SMITH " count as the same text.
bool SameText(const std::string& a, const std::string& b) {
  return ToLower(Trim(a)) == ToLower(Trim(b));
}

// The slot is taken from record.PlayerID, so the caller must have set it; a record with PlayerID 5
// lands in slot 5 and carries 5 inside, which keeps record n holding id n.
void Put(RecordFile& records, const MemberRecord& record) {
  Bytes bytes;
  EncodeMemberRecord(record, bytes);
  records.Write(record.PlayerID, bytes);
}

// A blank record marked "Y" that carries its own id, so filler slots still pass IsValidMemberFile
// and are handed out as free by FreeRecord.
MemberRecord Placeholder(int id) {
  MemberRecord record;
  InitialiseMember(record);
  record.Deleted = "Y";
  record.PlayerID = id;
  return record;
}

}  // namespace

// record.PlayerID selects the slot on input; on success the whole record, id included, is replaced
// by the decoded one.
bool GetMember(const std::filesystem::path& file, MemberRecord& record) {
  RecordFile records(file, kMemberRecordLength, RecordFile::Mode::kRead);
  Bytes bytes;
  if (!records.Read(record.PlayerID, bytes)) return false;
  record = DecodeMemberRecord(bytes);
  return true;
}

// Deleted is set on the caller's record itself, so after the call the caller's copy also reads as
// live.
void SaveMember(const std::filesystem::path& file, MemberRecord& record) {
  record.Deleted = "N";
  RecordFile records(file, kMemberRecordLength, RecordFile::Mode::kReadWrite);
  Put(records, record);
  records.Close();
}

// FreeRecord has already reserved the id, either a reused slot or a written placeholder, and
// SaveMember then overwrites that slot; on -1 the record is left untouched.
int AddMember(const std::filesystem::path& file, MemberRecord& record, int max_id) {
  const int id = FreeRecord(file, max_id);
  if (id > 0) {
    record.PlayerID = id;
    SaveMember(file, record);
  }
  return id;
}

void DeleteMember(const std::filesystem::path& file, int id) {
  RecordFile records(file, kMemberRecordLength, RecordFile::Mode::kReadWrite);
  Bytes bytes;
  if (!records.Read(id, bytes)) return;  // never taken: nothing to free
  // Decoding and re-encoding keeps every other field, so the old data stays in the slot until
  // FreeRecord hands it out again.
  MemberRecord record = DecodeMemberRecord(bytes);
  record.Deleted = "Y";
  EncodeMemberRecord(record, bytes);
  records.Write(id, bytes);
  records.Close();
}

int FreeRecord(const std::filesystem::path& file, int max_id) {
  RecordFile records(file, kMemberRecordLength, RecordFile::Mode::kReadWrite);
  Bytes bytes;
  // The loop stops at the first slot Read cannot fill, so n ends at RecordCount()+1. Example:
  // three live records give n = 4, and with max_id 3 the result is -1. A free slot inside the file
  // is returned before max_id is looked at.
  int n = 1;
  for (; records.Read(n, bytes); ++n) {
    if (!DecodeMemberRecord(bytes).IsLive()) return n;
  }
  if (n > max_id) return -1;
  // The placeholder marks n as taken in the file, so a second call before the caller saves gets
  // n+1, not n again.
  Put(records, Placeholder(n));
  records.Close();
  return n;
}

void MoveMember(const std::filesystem::path& file, int old_id, int new_id) {
  RecordFile records(file, kMemberRecordLength, RecordFile::Mode::kReadWrite);
  Bytes bytes;
  if (!records.Read(old_id, bytes)) return;
  MemberRecord record = DecodeMemberRecord(bytes);
  // Fills the gap past the end with free records. Example: 5 records and new_id 8 give
  // placeholders 6 and 7, then the player at 8. The new copy is written before the old slot is
  // freed.
  for (int n = records.RecordCount() + 1; n < new_id; ++n) Put(records, Placeholder(n));
  record.PlayerID = new_id;
  record.Deleted = "N";
  Put(records, record);
  // The decoded record is reused, so the old slot keeps the player's data but is marked free under
  // its own id.
  record.PlayerID = old_id;
  record.Deleted = "Y";
  Put(records, record);
  records.Close();
}

// The vector is taken by value, so renumbering does not touch the caller's records; Deleted flags
// are written as given.
void WriteMemberFile(const std::filesystem::path& file, std::vector<MemberRecord> records) {
  RecordFile out(file, kMemberRecordLength, RecordFile::Mode::kCreate);
  int id = 0;
  for (MemberRecord& record : records) {
    record.PlayerID = ++id;
    Put(out, record);
  }
  out.Close();
}

void ForEachMember(const std::filesystem::path& file,
                   const std::function<void(const MemberRecord&)>& visit) {
  RecordFile records(file, kMemberRecordLength, RecordFile::Mode::kRead);
  Bytes bytes;
  // Reading ends at the first failed Read, which is the end of the file.
  for (int n = 1; records.Read(n, bytes); ++n) visit(DecodeMemberRecord(bytes));
}

std::vector<MemberRecord> LiveMembers(const std::filesystem::path& file) {
  std::vector<MemberRecord> live;
  ForEachMember(file, [&](const MemberRecord& record) {
    if (record.IsLive()) live.push_back(record);
  });
  return live;
}

int MemberRecordCount(const std::filesystem::path& file) {
  RecordFile records(file, kMemberRecordLength, RecordFile::Mode::kRead);
  return records.RecordCount();
}

std::string NormaliseMemberNumber(const std::string& number) {
  return Clean(Trim(number));
}

DetailsCheck ValidDetails(const std::filesystem::path& file, UserDialogs& dialogs,
                          const std::string& first_name, const std::string& surname,
                          const std::string& tag, const std::string& nbo_number, int own_id) {
  DetailsCheck check;
  if (Trim(first_name).empty() || Trim(surname).empty()) {
    dialogs.Message("Please supply Surname and Firstname");
    check.code = DetailsCheck::kNamesMissing;
    return check;
  }
  const std::string number = ToUpper(NormaliseMemberNumber(nbo_number));
  // An empty number and "88888888" are left out of the uniqueness check, so any number of players
  // may share them.
  const bool number_counts = !number.empty() && number != "88888888";
  const std::string wanted_tag = ToUpper(Trim(tag));
  RecordFile records(file, kMemberRecordLength, RecordFile::Mode::kRead);
  Bytes bytes;
  for (int n = 1; records.Read(n, bytes); ++n) {
    const MemberRecord record = DecodeMemberRecord(bytes);
    // Returns on the first conflicting record. On one record a number clash wins over a tag clash,
    // but a tag clash on an earlier record is reported before a number clash on a later one.
    if (!record.IsLive() || record.PlayerID == own_id) continue;
    if (number_counts && number == ToUpper(Trim(record.NBONumber))) {
      check.code = DetailsCheck::kNumberInUse;
    } else if (!wanted_tag.empty() && wanted_tag == ToUpper(Trim(record.Tag))) {
      check.code = DetailsCheck::kTagInUse;
    } else {
      continue;
    }
    check.id = record.PlayerID;
    check.first_name = record.FirstName;
    check.surname = record.Surname;
    return check;
  }
  // Without a conflict, code stays kValid and id stays 0.
  return check;
}

bool DuplicatedName(const std::filesystem::path& file, const std::string& first_name,
                    const std::string& surname, int own_id) {
  bool found = false;
  // ForEachMember cannot stop early, so the found flag only skips the comparisons; the rest of the
  // file is still read.
  ForEachMember(file, [&](const MemberRecord& record) {
    if (!found && record.IsLive() && record.PlayerID != own_id &&
        SameText(record.FirstName, first_name) && SameText(record.Surname, surname)) {
      found = true;
    }
  });
  return found;
}

bool IsValidMemberFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // A missing file or a trailing partial record gives false; an empty file passes and is judged
  // valid.
  if (error || size % kMemberRecordLength != 0) return false;
  bool valid = true;
  int n = 0;
  // n counts slots from 1, so any record whose stored PlayerID differs from its slot number makes
  // the file invalid.
  ForEachMember(file, [&](const MemberRecord& record) {
    ++n;
    if (record.PlayerID != n) valid = false;
  });
  return valid;
}

}  // namespace pontaro
