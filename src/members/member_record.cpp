/*
 * Encodes and decodes MemberRecord through the single layout MemberFields, driven by a field_io
 * Writer or Reader, so both directions always walk the same offsets. InitialiseMember resets a
 * record in place.
 */
#include "members/member_record.h"

#include "store/field_walker.h"

namespace pontaro {

void EncodeMemberRecord(const MemberRecord& record, std::span<uint8_t> out) {
  field_io::Writer writer(out, kMemberRecordLength);
  MemberFields(writer, record);
}

std::vector<uint8_t> EncodeMemberRecord(const MemberRecord& record) {
  std::vector<uint8_t> bytes(kMemberRecordLength);
  EncodeMemberRecord(record, std::span<uint8_t>(bytes));
  return bytes;
}

MemberRecord DecodeMemberRecord(std::span<const uint8_t> bytes) {
  MemberRecord record;
  field_io::Reader reader(bytes, kMemberRecordLength);
  MemberFields(reader, record);
  return record;
}

// Copies a default-built record while keeping Deleted and PlayerID, so a placeholder keeps its
// slot id.
void InitialiseMember(MemberRecord& record) {
  MemberRecord fresh;
  fresh.Deleted = record.Deleted;
  fresh.PlayerID = record.PlayerID;
  record = fresh;
}

}  // namespace pontaro
