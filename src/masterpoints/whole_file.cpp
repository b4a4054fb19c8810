/*
 * Writes a file's whole text through a sibling ".new" file that is synced before it is renamed
 * over the target, and reads a file's whole text back in one piece.
 */
#include "masterpoints/whole_file.h"

#include <fstream>
#include <sstream>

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
    if (!out) ThrowFileAccessError(work, 0);
  }
  SyncFile(work);
  std::error_code error;
  // The text is complete and synced before the rename, so the target is replaced only after the
  // new text is on disk; the folder is then synced so the changed entry is flushed too.
  std::filesystem::rename(work, file, error);
  if (error) ThrowFileAccessError(file, error.value());
  SyncFolder(file.parent_path());
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace pontaro
