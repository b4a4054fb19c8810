#pragma once

#include <filesystem>
#include <vector>

#include "store/store_paths.h"

namespace pontaro {

// Notices a save to the event files by any process: each save rewrites them through the
// journal, changing the size or modification time of at least one of them. Two saves
// within the file system's time step leave the same stamp, so until the files have been
// still for a second every look counts as a change.
class ChangeWatch {
 public:
  explicit ChangeWatch(StorePaths paths);
  // True the first time, whenever a file changed since the last call, and while the
  // last change is younger than a second.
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
