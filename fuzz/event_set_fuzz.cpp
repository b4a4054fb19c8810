// A foreign set of event files, listed and copied in: it may be refused, never crash.
// The input edits a valid set (one event of one board) rather than being the files: an
// event record runs to tens of kilobytes, which mutating from nothing never reaches.
// Each edit: a byte choosing the file (with its high bit, the file is cut short at the
// offset instead), a 4-byte offset, a length byte and that many bytes to write there.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "events/event_import.h"
#include "fuzz_program.h"
#include "platform/error_trap.h"

namespace {

void ApplyEdits(const pontaro::StorePaths& set, const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path files[] = {set.events, set.boards, set.contracts};
  std::size_t at = 0;
  while (size - at >= 6) {
    const std::filesystem::path& file = files[(data[at] & 0x7F) % 3];
    const bool cut = (data[at] & 0x80) != 0;
    std::uint32_t offset = 0;
    std::memcpy(&offset, data + at + 1, sizeof offset);
    offset %= static_cast<std::uint32_t>(std::filesystem::file_size(file) + 1);
    const std::size_t length = std::min<std::size_t>(data[at + 5], size - at - 6);
    at += 6;
    if (cut) {
      std::filesystem::resize_file(file, offset);
      continue;
    }
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    out.write(reinterpret_cast<const char*>(data + at), static_cast<std::streamsize>(length));
    at += length;
  }
}

// The valid set every input starts from, made once: making it costs more than a run.
struct ValidSet {
  ValidSet() {
    pontaro::EventStore store(pontaro::EventFilesIn(folder.path()));
    pontaro::testing::MakeOneBoardEvent(store, -50);
  }
  pontaro::testing::TempFolder folder;
};

void CopyValidSet(const std::filesystem::path& to) {
  static const ValidSet valid;
  std::filesystem::create_directories(to);
  for (const std::string& name : pontaro::EventFileNames()) {
    std::filesystem::copy_file(valid.folder.path() / name, to / name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pontaro::fuzz::FuzzProgram fuzz;
  pontaro::testing::MakeOneBoardEvent(fuzz.program.store, 420);
  const auto folder = fuzz.folder.path() / "Foreign";
  CopyValidSet(folder);
  const pontaro::StorePaths foreign = pontaro::EventFilesIn(folder);
  ApplyEdits(foreign, data, size);
  try {
    for (const pontaro::ImportListRow& row : pontaro::ListSelectedEvents(foreign)) {
      pontaro::MoveEvent(fuzz.program.store, foreign, row.number, 2);
    }
  } catch (const pontaro::ProgramError&) {
    // A refused set is the reader doing its job.
  }
  return 0;
}
