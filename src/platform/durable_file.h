#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace pontaro {

// Writes bytes over the start of the file (made when missing, never cut short) and,
// when durable, has them on the disk before returning. Throws ProgramError 75 naming
// the file when it cannot.
void WriteAtStart(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                  bool durable);

// Has what was written to the file reach the disk. Throws ProgramError 75 naming the
// file when it cannot.
void SyncFile(const std::filesystem::path& file);

// Has the folder's list of names (a file made, renamed or removed) reach the disk.
// Best effort: systems without it do it with the file.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace pontaro
