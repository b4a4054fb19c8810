// The member-list XML importer over arbitrary bytes: it may refuse the file, never crash.
#include <cstddef>
#include <cstdint>

#include "fuzz_program.h"
#include "platform/error_trap.h"
#include "reports/member_list_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pontaro::fuzz::FuzzProgram fuzz;
  int count = 0;
  bool done = false;
  try {
    pontaro::ImportXML(fuzz.program, fuzz.WriteInput(data, size, "PlayerDB.xml"), count, done);
  } catch (const pontaro::ProgramError&) {
    // A refused file is the reader doing its job.
  }
  return 0;
}
