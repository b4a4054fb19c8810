/*
 * Stamps each of four store files with existence, size and modification time, in a fixed order,
 * and compares that list with the one from the previous call.
 */
#include "publish/change_watch.h"

#include <algorithm>
#include <chrono>

namespace pontaro {

namespace {

// Longer than any file system's step in modification times.
constexpr auto kSettle = std::chrono::seconds(1);

}  // namespace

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
  const auto newest = std::max_element(now.begin(), now.end(), [](const Stamp& a, const Stamp& b) {
                        return a.modified < b.modified;
                      })->modified;
  // While the newest file is under a second old, a second save could leave the same stamp, so the
  // call reports a change anyway.
  const bool settling = std::filesystem::file_time_type::clock::now() - newest < kSettle;
  // The first call always reports a change, because last_ starts empty.
  if (!last_.empty() && now == last_ && !settling) return false;
  last_ = std::move(now);
  return true;
}

}  // namespace pontaro
