#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pontaro {

// The desktop around the program: associated programs, the text viewer,
// running processes, starting programs.
class Shell {
 public:
  virtual ~Shell() = default;

  // Opens a file or web address with its associated program.
  virtual bool OpenDocument(const std::string& path_or_address) = 0;
  // Shows a text file in the fixed-pitch text viewer; font_size 0 uses the configured size.
  virtual void ShowTextFile(const std::filesystem::path& file, int font_size = 0) = 0;
  // Executable names of the processes running now.
  virtual std::vector<std::string> RunningProcesses() = 0;
  // Starts a program with an argument vector (never a shell string).
  virtual bool StartProgram(const std::filesystem::path& program,
                            const std::vector<std::string>& arguments) = 0;
  // The computer's network name; empty when it cannot be read.
  virtual std::string ComputerName() = 0;
};

}  // namespace pontaro
