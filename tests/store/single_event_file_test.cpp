/*
 * Tests the file that holds a single event record. Writing replaces whatever the file held, and
 * the record read back carries slot number 1. A missing file, an empty file and a short file each
 * give a different outcome on reading.
 */
#include "store/single_event_file.h"

#include <gtest/gtest.h>

#include "platform/error_trap.h"
#include "store/store_fixture.h"

namespace pontaro::testing {
namespace {

TEST(SingleEventFile, HoldsOneRecordNumberedOne) {
  TempFolder folder;
  const auto file = folder.path() / "Spring Cup.dat";
  WriteFileBytes(file, std::string(3 * kEventRecordLength, 'x'));  // replaced, not patched

  EventRecord event = ControlEvent(17, kKindMultiSection, {3, 4});
  event.PlayerNames(50, 12) = "Last Player";
  WriteSingleEventFile(file, event);
  EXPECT_EQ(event.SlotNumber, 17);  // the caller's record is left as it was
  // Exactly one record remains, although the old file held three.
  EXPECT_EQ(std::filesystem::file_size(file), static_cast<std::uintmax_t>(kEventRecordLength));

  const std::optional<EventRecord> back = ReadSingleEventFile(file);
  ASSERT_TRUE(back.has_value());
  EventRecord expected = event;
  // Only SlotNumber differs: the copy in the file is numbered 1, whatever slot the event came
  // from.
  expected.SlotNumber = 1;
  EXPECT_EQ(*back, expected);
}

TEST(SingleEventFile, MissingEmptyAndShortFiles) {
  TempFolder folder;
  const auto file = folder.path() / "copy.dat";
  try {
    ReadSingleEventFile(file);
    FAIL() << "read a missing file";
  } catch (const ProgramError& e) {
    EXPECT_EQ(e.number(), 53);
  }
  // The failed read does not create the file.
  EXPECT_FALSE(std::filesystem::exists(file));

  WriteFileBytes(file, "");
  // An empty file reads as no record rather than as an error.
  EXPECT_FALSE(ReadSingleEventFile(file).has_value());

  WriteFileBytes(file, std::string(100, '\0'));
  try {
    ReadSingleEventFile(file);
    FAIL() << "read a cut-short record";
  } catch (const ProgramError& e) {
    EXPECT_EQ(e.number(), kErrorBadRecord);
    EXPECT_STREQ(e.what(), "Input past end of file");
  }
}

}  // namespace
}  // namespace pontaro::testing
