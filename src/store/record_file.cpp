/*
 * Gives fixed-length, 1-based record access to one binary file. The file size is kept in size_, so
 * reads and writes past the end are decided without asking the stream. The constructor creates a
 * missing file (kCreate truncates instead), opens it and measures it. Read, ReadOrZero and Write
 * turn record n into the byte offset (n-1) times record_length. Close flushes, and every stream
 * failure passes through Fail, which raises the error ThrowFileAccessError gives for errno.
 */
#include "store/record_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

#include "platform/error_trap.h"
#include "platform/file_access_error.h"

namespace pontaro {

namespace {

void CheckBuffer(std::size_t size, int record_length) {
  if (size != static_cast<std::size_t>(record_length)) {
    throw std::invalid_argument("record buffer of " + std::to_string(size) + " bytes, expected " +
                                std::to_string(record_length));
  }
}

}  // namespace

RecordFile::RecordFile(std::filesystem::path path, int record_length, Mode mode)
    : path_(std::move(path)), record_length_(record_length) {
  // errno is cleared so that Fail reports only an error raised by this open.
  errno = 0;
  auto open_mode = std::ios::binary | std::ios::in;
  if (mode == Mode::kCreate) {
    open_mode |= std::ios::out | std::ios::trunc;
  } else {
    std::error_code ignored;
    // A failure while testing whether the file exists is ignored; if creating the file then fails,
    // Fail reports it.
    if (!std::filesystem::exists(path_, ignored)) {
      // Missing files start empty: every record of them is a free slot.
      std::ofstream create(path_, std::ios::binary | std::ios::app);
      if (!create) Fail();
    }
    if (mode == Mode::kReadWrite) open_mode |= std::ios::out;
  }
  stream_.open(path_, open_mode);
  if (!stream_) Fail();
  // The size is measured once here; after that only Write updates it.
  stream_.seekg(0, std::ios::end);
  const auto end = stream_.tellg();
  if (!stream_ || end < 0) Fail();
  size_ = static_cast<std::uint64_t>(end);
}

void RecordFile::Fail() const {
  ThrowFileAccessError(path_, errno);
}

std::uint64_t RecordFile::Start(int n) const {
  if (n < 1) throw ProgramError(kErrorBadRecordNumber, "Bad record number");
  // Example: with 32767-byte records, record 3 starts at byte 65534. Record 0 and negative numbers
  // throw.
  return static_cast<std::uint64_t>(n - 1) * static_cast<std::uint64_t>(record_length_);
}

int RecordFile::RecordCount() const {
  const std::uint64_t length = static_cast<std::uint64_t>(record_length_);
  // The count rounds up: a 32768-byte file with 32767-byte records counts 2 records.
  return static_cast<int>((size_ + length - 1) / length);
}

bool RecordFile::Read(int n, std::span<uint8_t> out) {
  CheckBuffer(out.size(), record_length_);
  const std::uint64_t start = Start(n);
  // Returns false for a record that starts at or past the end. A record only partly present throws
  // kErrorBadRecord instead of being padded.
  if (start >= size_) return false;
  if (start + static_cast<std::uint64_t>(record_length_) > size_) {
    throw ProgramError(kErrorBadRecord, "Input past end of file");
  }
  errno = 0;
  stream_.seekg(static_cast<std::streamoff>(start));
  stream_.read(reinterpret_cast<char*>(out.data()), record_length_);
  if (!stream_) Fail();
  return true;
}

void RecordFile::ReadOrZero(int n, std::span<uint8_t> out) {
  if (!Read(n, out)) std::fill(out.begin(), out.end(), uint8_t{0});
}

void RecordFile::Write(int n, std::span<const uint8_t> record) {
  CheckBuffer(record.size(), record_length_);
  const std::uint64_t start = Start(n);
  errno = 0;
  // Example: with size_ 0 and record length L, writing record 3 first writes 2L zero bytes and
  // then the record at byte 2L.
  if (start > size_) {
    // Skipped records become zero bytes, so their slots read as free.
    static const std::array<char, 4096> kZeros{};
    stream_.seekp(static_cast<std::streamoff>(size_));
    for (std::uint64_t left = start - size_; left > 0 && stream_;) {
      const auto chunk = std::min<std::uint64_t>(left, kZeros.size());
      stream_.write(kZeros.data(), static_cast<std::streamsize>(chunk));
      left -= chunk;
    }
  } else {
    stream_.seekp(static_cast<std::streamoff>(start));
  }
  stream_.write(reinterpret_cast<const char*>(record.data()),
                static_cast<std::streamsize>(record.size()));
  if (!stream_) Fail();
  // size_ grows only after the write succeeded, because Fail throws otherwise.
  size_ = std::max(size_, start + record.size());
}

void RecordFile::Close() {
  if (!stream_.is_open()) return;
  errno = 0;
  stream_.flush();
  // The flush result is taken before close, so a failure of either step reaches Fail.
  const bool flushed = static_cast<bool>(stream_);
  stream_.close();
  if (!flushed || stream_.fail()) Fail();
}

}  // namespace pontaro
