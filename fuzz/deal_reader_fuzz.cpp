// One hand-record reader over arbitrary bytes: it may refuse the file, never crash.
// DEAL_READER names the reader and DEAL_ENDING the file ending it is given.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "deals/deal_readers.h"
#include "platform/error_trap.h"

namespace {

// The readers take a path: each input becomes this process's own file.
const std::filesystem::path& InputFile() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("pontaro-fuzz-" + std::to_string(getpid()) + DEAL_ENDING);
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(InputFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  pontaro::HandRecord record;
  std::vector<std::string> skipped;
  try {
    pontaro::DEAL_READER(InputFile(), record, skipped);
  } catch (const pontaro::ProgramError&) {
    // A refused file is the reader doing its job.
  }
  return 0;
}
