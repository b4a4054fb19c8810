#pragma once

#include <filesystem>
#include <vector>

#include "store/store_paths.h"

namespace pontaro {

// Notices a save to the event files by any process: each save rewrites them through the
// journal, changing the size or modification time of at least one of them.
class ChangeWatch {
 public:
  explicit ChangeWatch(StorePaths paths);
  // True the first time and whenever a file changed since the last call.
  bool Changed();

 private:
  struct Stamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    bool operator==(const Stamp&) const = default;
  };
  std::vector<Stamp> Stamps() const;

  StorePaths paths_;
  std::vector<Stamp> last_;
};

}  // namespace pontaro
