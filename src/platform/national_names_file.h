#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pontaro {

// The name the units' national names file gives a membership number: the "Name" of the
// PlayerNameDatabase row whose ID is the number. The file is an Access database where the
// units' maker runs; here it is an SQLite file of the same name and table. Nothing is
// found when the file is missing or cannot be read: the caller then shows the number as
// one nothing decodes, and a timer that reads the units' numbers never stops on it.
std::optional<std::string> NationalNameOf(const std::filesystem::path& file,
                                          const std::string& number);

}  // namespace pontaro
