/*
 * Copies a single event record to and from a file of its own. Writing always stores it as record 1
 * with SlotNumber 1. Reading refuses a missing file before opening it, because RecordFile opened
 * for reading would create the file empty.
 */
#include "store/single_event_file.h"

#include <system_error>
#include <vector>

#include "platform/error_trap.h"
#include "store/record_codec.h"
#include "store/record_file.h"

namespace pontaro {

namespace {}  // namespace

void WriteSingleEventFile(const std::filesystem::path& file, const EventRecord& record) {
  EventRecord numbered = record;
  // The number is set on a copy, so the caller's record keeps its own SlotNumber.
  numbered.SlotNumber = 1;
  const std::vector<uint8_t> bytes = EncodeEventRecord(numbered);
  RecordFile out(file, kEventRecordLength, RecordFile::Mode::kCreate);
  out.Write(1, bytes);
  out.Close();
}

std::optional<EventRecord> ReadSingleEventFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    throw ProgramError(kErrorFileNotFound, "File not found: " + file.string());
  }
  RecordFile in(file, kEventRecordLength, RecordFile::Mode::kRead);
  std::vector<uint8_t> bytes(kEventRecordLength);
  // On this early return the file is closed quietly by the destructor, with no Close call.
  if (!in.Read(1, bytes)) return std::nullopt;
  in.Close();
  EventRecord record = DecodeEventRecord(bytes);
  CheckEventRecord(record, 1, file);
  return record;
}

}  // namespace pontaro
