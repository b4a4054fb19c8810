#pragma once

#include <QFont>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "platform/shell.h"

namespace pontaro {

// The desktop through Qt: associated programs, our own text window, processes.
class QtShell : public Shell {
 public:
  explicit QtShell(SettingsStore& settings) : settings_(settings) {}

  bool OpenDocument(const std::string& path_or_address) override;
  void ShowTextFile(const std::filesystem::path& file, int font_size = 0) override;
  std::vector<std::string> RunningProcesses() override;
  bool StartProgram(const std::filesystem::path& program,
                    const std::vector<std::string>& arguments) override;
  std::string ComputerName() override;

  // The text-window font: KVR/Printer/NotePadFont and NotePadFontSize, or the given size.
  QFont TextViewFont(int font_size) const;

 private:
  SettingsStore& settings_;
};

}  // namespace pontaro
