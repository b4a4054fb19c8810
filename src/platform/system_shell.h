#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace pontaro {

// The desktop without a window of our own: the system opens files and addresses with
// their programs, and text files with its program for them.
class SystemShell : public Shell {
 public:
  bool OpenDocument(const std::string& path_or_address) override;
  void ShowTextFile(const std::filesystem::path& file, int font_size = 0) override;
  std::vector<std::string> RunningProcesses() override;
  bool StartProgram(const std::filesystem::path& program,
                    const std::vector<std::string>& arguments) override;
  std::string ComputerName() override;
};

}  // namespace pontaro
