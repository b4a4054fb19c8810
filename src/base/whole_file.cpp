/*
 * Writes a file whole by write-then-rename and reads one that may be missing. The write goes to a
 * ".new" sibling, which is synced, renamed over the target, then the folder is synced so the
 * rename lasts too.
 */
#include "base/whole_file.h"

#include <fstream>
#include <sstream>

#include "base/file_helpers.h"
#include "platform/durable_file.h"
#include "platform/file_access_error.h"

namespace pontaro {

void ReplaceWholeFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::path work = file;
  work += ".new";
  {
    std::ofstream out(work, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // Closing first makes a failed final flush fail the check; the scope ends the stream before
    // the sync and rename.
    if (!out) ThrowFileAccessError(work, 0);
  }
  SyncFile(work);
  std::error_code error;
  std::filesystem::rename(work, file, error);
  if (error) ThrowFileAccessError(file, error.value());
  SyncFolder(file.parent_path());
}

std::string ReadFileIfPresent(const std::filesystem::path& file) {
  return FileExists(file) ? ReadWholeFile(file) : std::string();
}

}  // namespace pontaro
