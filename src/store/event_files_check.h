#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "store/store_paths.h"

namespace pontaro {

// What is wrong with the three event files taken together, if anything.
struct EventFilesProblem {
  enum class Kind {
    kNone,
    kPartialRecord,  // `file` ends in part of a record; `whole_length` bytes are whole records
    kDisagree,       // the files do not hold the same events
  };
  Kind kind = Kind::kNone;
  std::filesystem::path file;
  std::uintmax_t whole_length = 0;
  std::string text;  // names the file and what is wrong with it

  explicit operator bool() const { return kind != Kind::kNone; }
};

// Checks that every file holds whole records only and that the boards and contracts
// files hold the records of every event in use and none beyond the event file's.
// Quick when the three files hold the same number of records (the usual case).
EventFilesProblem CheckEventFiles(const StorePaths& paths);

}  // namespace pontaro
