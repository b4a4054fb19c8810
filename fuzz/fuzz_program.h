#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace pontaro::fuzz {

// Readies a program over the folder home for one input: an empty player file, backups
// and reports kept inside the folder, every question answered Yes.
void ReadyForInput(Program& program, ScriptedDialogs& dialogs, const std::filesystem::path& home);

// A fresh program over its own temporary folder for one input, ready as above; nothing
// is really opened or started.
struct FuzzProgram : testing::TestProgram {
  FuzzProgram();
  // The input as a file of the program folder named name.
  std::filesystem::path WriteInput(const std::uint8_t* data, std::size_t size,
                                   const std::string& name) const;
};

}  // namespace pontaro::fuzz
