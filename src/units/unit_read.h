#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/program.h"
#include "units/unit_database.h"
#include "units/unit_process.h"

namespace pontaro {

inline constexpr int kMaxReceivedPerRead = 8000;
inline constexpr int kMaxPlayerNumbersPerRead = 3999;
inline constexpr int kEndOfPlayRound = 30;

// How a read ended: busy (the control program held the file: silent, logged, try again)
// or failed (shown with the common error message, logged).
struct ReadStatus {
  bool busy = false;
  bool failed = false;
  std::string error;  // the logged text
  bool Ok() const { return !busy && !failed; }
};

struct ReceivedRead {
  std::vector<ReceivedRow> rows;
  ReadStatus status;
};

// Reads up to 8000 rows of ReceivedData in ID order: with all false only unprocessed rows
// of rounds up to round_limit, with all true every row. Rows are not marked here: they
// are marked by MarkResultsProcessed once their results are stored and saved, so a
// failure in between loses nothing. A failed read logs; a failure other than a locked
// file is also shown.
ReceivedRead BMReadResults(Program& program, UnitDatabase& database,
                           const std::filesystem::path& file, bool all, int round_limit);

// Marks the rows processed in one transaction. False (logged) when the file was busy or
// the update failed: the rows are then read again on the next tick and stored again,
// which gives the same result.
bool MarkResultsProcessed(Program& program, UnitDatabase& database,
                          const std::filesystem::path& file, const std::vector<long long>& ids);

// A taken PlayerNumbers row as it stands in the table, which has no ID to find it by.
struct PlayerNumberKey {
  int section = 0;
  int table = 0;
  std::string direction;
  int round = 0;
  std::string number;
};

struct PlayerNumberRead {
  std::vector<PlayerNumberRow> rows;
  std::vector<PlayerNumberKey> to_mark;  // unprocessed-only mode: to mark once saved
  ReadStatus status;
};

// Reads PlayerNumbers (only unprocessed rows when unprocessed_only), keeps the rows with
// a usable number or name, and turns numbers into names through the name look-up (adding
// players found only in the national list when add_visitors). Rows are not marked here:
// MarkPlayerNumbersProcessed marks them once their names are saved.
PlayerNumberRead BMReadPlayerNumbers(Program& program, UnitDatabase& database,
                                     const std::filesystem::path& file, bool unprocessed_only,
                                     bool add_visitors);

// Marks the rows processed in one transaction; as MarkResultsProcessed.
bool MarkPlayerNumbersProcessed(Program& program, UnitDatabase& database,
                                const std::filesystem::path& file,
                                const std::vector<PlayerNumberKey>& keys);

// Whether a PlayerNumbers row is taken: a numeric number other than 0, or a usable name.
bool PlayerNumberTaken(const std::string& number, const std::string& name);

}  // namespace pontaro
