/*
 * Writes bytes over the start of a file and flushes files and folders to the disk, with one
 * implementation for Windows and one for POSIX. Each function closes its handle before raising a
 * failure through ThrowFileAccessError. The Windows side passes 0 as the reason, so its messages
 * carry no system text.
 */
#include "platform/durable_file.h"

#include <algorithm>
#include <cerrno>

#include "platform/file_access_error.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pontaro {
#ifdef _WIN32
void WriteAtStart(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                  bool durable) {
  // OPEN_ALWAYS creates a missing file and leaves existing bytes past the written range in place.
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) ThrowFileAccessError(file, 0);
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD wrote = 0;
    // WriteFile takes a DWORD count, so writes go in pieces of at most 1 << 30 bytes; 3 GiB takes
    // three calls.
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    // A write that moves no bytes ends the loop; the size check below turns it into a failure.
    if (!WriteFile(handle, bytes.data() + done, chunk, &wrote, nullptr) || wrote == 0) break;
    done += wrote;
  }
  // The flush runs only when every byte was written and durability was asked for.
  const bool ok = done == bytes.size() && (!durable || FlushFileBuffers(handle));
  CloseHandle(handle);
  if (!ok) ThrowFileAccessError(file, 0);
}

void SyncFile(const std::filesystem::path& file) {
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) ThrowFileAccessError(file, 0);
  const bool ok = FlushFileBuffers(handle);
  CloseHandle(handle);
  if (!ok) ThrowFileAccessError(file, 0);
}

// Nothing to do here: directory entries are not flushed separately on this platform.
void SyncFolder(const std::filesystem::path&) {}
#else
void WriteAtStart(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                  bool durable) {
  // Without O_TRUNC, bytes beyond the new data stay in the file.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) ThrowFileAccessError(file, errno);
  std::size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    // pwrite at offset done resumes a partial write where it stopped, whatever the file position
    // is.
    const ssize_t wrote =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      error = errno;
      break;
    }
    done += static_cast<std::size_t>(wrote);
  }
  // The data is synced only when the writes themselves raised no error.
  if (error == 0 && durable && ::fdatasync(fd) != 0) error = errno;
  ::close(fd);
  if (done != bytes.size() || error != 0) ThrowFileAccessError(file, error);
}

void SyncFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowFileAccessError(file, errno);
  const int error = ::fdatasync(fd) == 0 ? 0 : errno;
  ::close(fd);
  if (error != 0) ThrowFileAccessError(file, error);
}

void SyncFolder(const std::filesystem::path& folder) {
  // An empty folder means the current directory.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failures are ignored here, since this is only best effort.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#endif

}  // namespace pontaro
