#pragma once

#include <QFont>
#include <filesystem>

#include "platform/settings_store.h"
#include "platform/system_shell.h"

namespace pontaro {

// The desktop as the system shell has it, with text files shown in our own text window.
class QtShell : public SystemShell {
 public:
  explicit QtShell(SettingsStore& settings) : settings_(settings) {}

  void ShowTextFile(const std::filesystem::path& file, int font_size = 0) override;

  // The text-window font: KVR/Printer/NotePadFont and NotePadFontSize, or the given size.
  QFont TextViewFont(int font_size) const;

 private:
  SettingsStore& settings_;
};

}  // namespace pontaro
