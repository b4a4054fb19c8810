// The web service's results file read into a new event over arbitrary bytes: it may
// refuse the file, never crash.
#include <cstddef>
#include <cstdint>

#include "events/webs_read.h"
#include "fuzz_program.h"
#include "platform/error_trap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pontaro::fuzz::FuzzProgram fuzz;
  fuzz.program.store.Events(1).SlotNumber = 1;
  try {
    pontaro::BWReadFile(fuzz.program, 1, fuzz.WriteInput(data, size, "results.csv"));
  } catch (const pontaro::ProgramError&) {
    // A refused file is the reader doing its job.
  }
  return 0;
}
