/*
 * Checks the fixed 297-byte layout that EncodeMemberRecord writes and DecodeMemberRecord reads,
 * and what InitialiseMember resets. EveryFieldSet builds one record with a distinct value in every
 * field. At slices raw bytes out of an encoding, so a padded field can be compared as a string.
 * The tests work in both directions: named fields to fixed offsets and back, random byte blocks
 * through decode and encode unchanged, overlong text cut to width, and initialisation clearing all
 * but the deletion flag and id.
 */
#include "members/member_record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>
#include <string>

namespace pontaro {
namespace {

// Every text is shorter than its width so the padding shows, FirstName ends in a byte above 0x7F
// to show bytes are stored as given, and Handicap and MPRank are negative to exercise signed
// encoding.
MemberRecord EveryFieldSet() {
  MemberRecord r;
  r.County = "Glenmoor";
  r.Deleted = "N";
  r.NBONumber = "12345";
  r.Email = "ann@example.org";
  r.EmailResults = 2;
  r.FirstName = "Ann\xE9";
  r.Grade = 16;
  r.Handicap = -2.5f;
  r.House = "1 High St";
  r.ClubMember = "Y";
  r.MPRank = -3;
  r.Notes = "note";
  r.Partner = "Bob Brown";
  r.PlayerID = 349999;
  r.PostCode = "AB1 2CD";
  r.StratLevel = "C";
  r.Surname = "Smith";
  r.Tag = "AS";
  r.TelHome = "0123";
  r.TelMobile = "0789";
  return r;
}

// Reads width raw bytes from offset, keeping spaces and zeros, so a whole padded field is
// compared; offset plus width must not exceed bytes.size().
std::string At(const std::vector<uint8_t>& bytes, int offset, int width) {
  return std::string(reinterpret_cast<const char*>(bytes.data()) + offset,
                     static_cast<std::size_t>(width));
}

TEST(MemberRecord, FieldsSitAtTheirOffsets) {
  const std::vector<uint8_t> bytes = EncodeMemberRecord(EveryFieldSet());
  ASSERT_EQ(bytes.size(), 297u);
  // Text fields are padded with spaces to their width: County holds 8 letters and 16 spaces in its
  // 24 bytes.
  EXPECT_EQ(At(bytes, 0, 24), "Glenmoor" + std::string(16, ' '));
  EXPECT_EQ(At(bytes, 24, 1), "N");
  EXPECT_EQ(At(bytes, 25, 8), "12345   ");
  EXPECT_EQ(bytes[93], 2);
  EXPECT_EQ(At(bytes, 94, 12), "Ann\xE9        ");
  EXPECT_EQ(bytes[106], 16);
  uint32_t handicap_bits = 0;
  // Handicap is a 4-byte float stored low byte first; reassembling the bytes and bit_casting them
  // must give -2.5 exactly.
  for (int i = 0; i < 4; ++i) handicap_bits |= static_cast<uint32_t>(bytes[107 + i]) << (8 * i);
  EXPECT_EQ(std::bit_cast<float>(handicap_bits), -2.5f);
  EXPECT_EQ(At(bytes, 151, 1), "Y");
  EXPECT_EQ(bytes[152], 0xFD);  // -3, low byte first
  EXPECT_EQ(bytes[153], 0xFF);
  // 349999 = 0x0005572F
  EXPECT_EQ(bytes[215], 0x2F);
  EXPECT_EQ(bytes[216], 0x57);
  EXPECT_EQ(bytes[217], 0x05);
  EXPECT_EQ(bytes[218], 0x00);
  EXPECT_EQ(At(bytes, 227, 1), "C");
  EXPECT_EQ(At(bytes, 228, 18), "Smith" + std::string(13, ' '));
  EXPECT_EQ(At(bytes, 246, 4), "AS  ");
  EXPECT_EQ(At(bytes, 266, 16), "0789" + std::string(12, ' '));
  // EveryFieldSet never sets the final 15 bytes, and a default record encodes them as 13 zeros, a
  // space and a zero.
  EXPECT_EQ(At(bytes, 282, 15), std::string(13, '\0') + " " + std::string(1, '\0'));

  // Decoding the same bytes must give back a record equal to the one encoded, so no field is lost
  // to its padding.
  EXPECT_EQ(DecodeMemberRecord(bytes), EveryFieldSet());
}

// Decode then encode must reproduce arbitrary bytes exactly, so the decoder cannot normalise
// anything the encoder cannot restore; the fixed seed keeps all 20 rounds repeatable.
TEST(MemberRecord, EveryByteSurvivesDecodeAndEncode) {
  std::mt19937 random(8);
  for (int round = 0; round < 20; ++round) {
    std::vector<uint8_t> bytes(kMemberRecordLength);
    for (auto& b : bytes) b = static_cast<uint8_t>(random());
    // Even rounds plant an all-space FirstName whose last byte is zero, a case that trimming
    // spaces or stopping at a zero would lose.
    if (round % 2 == 0) {
      std::memset(bytes.data() + 94, ' ', 12);  // a blank text field
      bytes[105] = 0;                           // a zero where padding is expected
    }
    EXPECT_EQ(EncodeMemberRecord(DecodeMemberRecord(bytes)), bytes) << "round " << round;
  }
}

TEST(MemberRecord, TextsAreCutToTheirWidth) {
  MemberRecord r;
  r.Surname = "Featherstonehaugh-Smythe";  // 24 characters into 18
  const MemberRecord back = DecodeMemberRecord(EncodeMemberRecord(r));
  // The first 18 characters are kept with nothing marking the cut, and Tag, never set, comes back
  // empty.
  EXPECT_EQ(back.Surname, "Featherstonehaugh-");
  EXPECT_EQ(back.Tag, "");
}

TEST(MemberRecord, InitialiseKeepsOnlyDeletedAndId) {
  MemberRecord r = EveryFieldSet();
  // Filling these bytes with 7s first lets the last check show InitialiseMember rewrites them too,
  // not just the named fields.
  r.Reserved.fill(7);
  InitialiseMember(r);
  MemberRecord expected;
  expected.Deleted = "N";
  expected.PlayerID = 349999;
  // Equality with a default record that carries only Deleted and PlayerID shows the other fields
  // are reset; the lines after it spell out the non-empty defaults.
  EXPECT_EQ(r, expected);
  EXPECT_EQ(r.ClubMember, "N");
  EXPECT_EQ(r.StratLevel, "A");
  EXPECT_EQ(r.Handicap, 0.0f);
  EXPECT_EQ(At(EncodeMemberRecord(r), 282, 15), std::string(13, '\0') + " " + std::string(1, '\0'));
}

}  // namespace
}  // namespace pontaro
