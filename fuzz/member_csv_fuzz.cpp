// The player CSV importer over arbitrary text: it may refuse it, never crash. The first
// byte chooses whether a PID column numbers the players.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_program.h"
#include "members/member_csv_import.h"
#include "platform/error_trap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  pontaro::fuzz::FuzzProgram fuzz;
  pontaro::NoProgress progress;
  bool done = false;
  try {
    pontaro::ImportCSV(fuzz.program, std::string(reinterpret_cast<const char*>(data + 1), size - 1),
                       progress, done, (data[0] & 1) != 0);
  } catch (const pontaro::ProgramError&) {
    // A refused file is the reader doing its job.
  }
  return 0;
}
