#pragma once

#include <filesystem>
#include <optional>

#include "store/event_record.h"

namespace pontaro {

// A single event copied out of the store: the same 32767-byte event record, alone as
// record 1 of a file of its own, with SlotNumber 1.

// Writes record as the whole of file (replacing it), with SlotNumber 1.
void WriteSingleEventFile(const std::filesystem::path& file, const EventRecord& record);

// Record 1 of file, checked; none when the file is empty. A missing file is
// ProgramError 53 (it is never created by reading); a cut-short or damaged record 62.
std::optional<EventRecord> ReadSingleEventFile(const std::filesystem::path& file);

}  // namespace pontaro
