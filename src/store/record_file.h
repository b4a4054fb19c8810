#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace pontaro {

// One file of fixed-length records, numbered from 1, open for the life of the object
// (one operation). Failures throw ProgramError: 75 when the file cannot be opened,
// read or written (the description names the path), 62 "Input past end of file" when
// a record is cut short by the end of the file.
class RecordFile {
 public:
  enum class Mode {
    kRead,       // a missing file is created empty first
    kReadWrite,  // likewise
    kCreate,     // starts a new, empty file, replacing any file of that name
  };

  RecordFile(std::filesystem::path path, int record_length, Mode mode);
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  int RecordLength() const { return record_length_; }
  // Records that start before the end of the file (a cut-short last one included).
  int RecordCount() const;

  // Reads record n into out (RecordLength() bytes). False, with out untouched, when
  // the record starts at or beyond the end of the file: a free slot with no data.
  bool Read(int n, std::span<uint8_t> out);
  // Reads record n, or fills out with zero bytes (a free slot) when the file ends
  // before it.
  void ReadOrZero(int n, std::span<uint8_t> out);
  // Writes record n; a file that ends before it is extended with zero bytes.
  void Write(int n, std::span<const uint8_t> record);
  // Flushes and closes, reporting a failed write; the destructor closes quietly.
  void Close();

 private:
  [[noreturn]] void Fail() const;
  std::uint64_t Start(int n) const;

  std::filesystem::path path_;
  int record_length_;
  std::fstream stream_;
  std::uint64_t size_ = 0;
};

}  // namespace pontaro
