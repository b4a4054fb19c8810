// A player file of arbitrary bytes, as a copied or damaged file would be: checking it,
// reading it through and adding a player may refuse it, never crash.
#include <cstddef>
#include <cstdint>

#include "fuzz_program.h"
#include "members/member_file.h"
#include "platform/error_trap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const pontaro::fuzz::FuzzProgram fuzz;
  const auto file = fuzz.WriteInput(data, size, "TSMembers.dat");
  try {
    pontaro::IsValidMemberFile(file);
    pontaro::LiveMembers(file);
    pontaro::DuplicatedName(file, "Ann", "Able", 0);
    pontaro::MemberRecord record;
    pontaro::InitialiseMember(record);
    record.FirstName = "Ann";
    record.Surname = "Able";
    pontaro::AddMember(file, record);
  } catch (const pontaro::ProgramError&) {
    // A refused file is the reader doing its job.
  }
  return 0;
}
