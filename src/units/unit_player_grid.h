#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/program.h"
#include "units/unit_database.h"

namespace pontaro {

inline constexpr const char* kPlayerEntryDisallowed =
    "Player Number Entry disallowed in BCS Options";

// One cell of the player-numbers grid. Number columns carry their value so that a heading
// click sorts 10 after 9, not after 1.
struct PlayerGridCell {
  std::string text;
  std::optional<std::int64_t> number;
};

// The PlayerNumbers table as the scoring-unit screen shows it.
struct PlayerGrid {
  std::vector<std::string> headings;  // the table's fields, in table order
  std::vector<std::vector<PlayerGridCell>> rows;
  std::string name_source;  // where the units' names come from ("BM2NameSource")
  std::string caption;      // kPlayerEntryDisallowed when number entry is off, else empty
};

// The name-source label for a "BM2NameSource" value; nbo names the organisation.
std::string PlayerNameSource(int source, const std::string& nbo);

// Reads the PlayerNumbers table (one connection, closed on return) with each section number
// replaced by the name of that section of the session. Throws UnitDatabaseBusy while the file is
// locked and UnitDatabaseError on any other failure.
PlayerGrid ReadPlayerGrid(Program& program, UnitDatabase& database,
                          const std::filesystem::path& file, int session);

}  // namespace pontaro
