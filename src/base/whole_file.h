#pragma once

#include <filesystem>
#include <string>

namespace pontaro {

// Replaces the file with `text` whole: written beside it first, on the disk, then
// renamed over it, so a crash leaves the old file or the new one, never half of either.
void ReplaceWholeFile(const std::filesystem::path& file, const std::string& text);

// The file's bytes; empty when it is missing.
std::string ReadFileIfPresent(const std::filesystem::path& file);

}  // namespace pontaro
