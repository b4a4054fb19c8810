#pragma once

#include "base/program.h"
#include "output/print_file.h"

namespace pontaro {

// The printer and windows of the report channels, through Qt: each window opens on its own
// and goes when closed.
class QtOutputWindows : public OutputWindows {
 public:
  explicit QtOutputWindows(Program& program) : program_(program) {}

  void PrintPages(const std::vector<std::vector<std::string>>& pages, const PrintFont& font,
                  double left_margin) override;
  void PreviewFile(const std::filesystem::path& file, const PrintFont& font,
                   const std::string& caption) override;
  void EditFile(const std::filesystem::path& file) override;
  void ShowBrowser(const std::filesystem::path& file, const std::string& caption) override;
  void ShowScroller(const std::filesystem::path& file, const std::string& caption) override;

 private:
  Program& program_;
};

}  // namespace pontaro
