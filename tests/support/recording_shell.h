#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace pontaro {

// A shell that starts nothing: records what it was asked to do, and reports
// the processes a test says are running.
class RecordingShell : public Shell {
 public:
  bool OpenDocument(const std::string& path_or_address) override {
    opened.push_back(path_or_address);
    return !open_fails;
  }
  void ShowTextFile(const std::filesystem::path& file, int) override {
    shown_files.push_back(file);
  }
  std::vector<std::string> RunningProcesses() override { return running; }
  bool StartProgram(const std::filesystem::path& program,
                    const std::vector<std::string>&) override {
    started.push_back(program);
    return true;
  }
  std::string ComputerName() override { return computer_name; }

  std::vector<std::string> opened;
  std::vector<std::filesystem::path> shown_files;
  std::vector<std::filesystem::path> started;
  std::vector<std::string> running;
  std::string computer_name = "TESTPC";
  bool open_fails = false;  // as when no program is associated with the file
};

}  // namespace pontaro
