#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace pontaro::fuzz {

// A fresh program over its own temporary folder for one input: an empty player file,
// every question answered Yes, nothing really opened or started.
struct FuzzProgram : testing::TestProgram {
  FuzzProgram();
  // The input as a file of the program folder named name.
  std::filesystem::path WriteInput(const std::uint8_t* data, std::size_t size,
                                   const std::string& name) const;
};

}  // namespace pontaro::fuzz
