#include "publish/change_watch.h"

namespace pontaro {

ChangeWatch::ChangeWatch(StorePaths paths) : paths_(std::move(paths)) {}

std::vector<ChangeWatch::Stamp> ChangeWatch::Stamps() const {
  std::vector<Stamp> stamps;
  for (const std::filesystem::path& file :
       {paths_.events, paths_.boards, paths_.contracts, paths_.JournalFile()}) {
    std::error_code error;
    Stamp stamp;
    stamp.size = std::filesystem::file_size(file, error);
    stamp.exists = !error;
    if (stamp.exists) stamp.modified = std::filesystem::last_write_time(file, error);
    stamps.push_back(stamp);
  }
  return stamps;
}

bool ChangeWatch::Changed() {
  std::vector<Stamp> now = Stamps();
  if (!last_.empty() && now == last_) return false;
  last_ = std::move(now);
  return true;
}

}  // namespace pontaro
