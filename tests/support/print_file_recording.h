/*
 * Records output-window requests without showing anything. Each call is appended to requests as a
 * Request tagged with its channel, so tests can check what would have been printed, previewed,
 * edited or shown. Setting cancel_print makes printing fail as a user cancel would.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "output/print_file.h"
#include "platform/error_trap.h"

namespace pontaro {

// Output windows that show nothing: records each request, for tests and the command line.
class RecordingOutputWindows : public OutputWindows {
 public:
  // Only the fields a channel passes are filled and the rest keep their defaults, so pages and
  // left_margin are set only for print.
  struct Request {
    std::string channel;  // "print", "preview", "edit", "browser", "scroller"
    std::filesystem::path file;
    PrintFont font;
    std::string caption;
    double left_margin = 0;
    std::vector<std::vector<std::string>> pages;
  };

  void PrintPages(const std::vector<std::vector<std::string>>& pages, const PrintFont& font,
                  double left_margin) override {
    // Throws before recording anything, so a cancelled print leaves requests unchanged.
    if (cancel_print) throw ProgramError(kErrorPrintCancelled, "Cancel was selected.");
    requests.push_back({"print", {}, font, {}, left_margin, pages});
  }
  void PreviewFile(const std::filesystem::path& file, const PrintFont& font,
                   const std::string& caption) override {
    requests.push_back({"preview", file, font, caption, 0, {}});
  }
  void EditFile(const std::filesystem::path& file) override {
    requests.push_back({"edit", file, {}, {}, 0, {}});
  }
  void ShowBrowser(const std::filesystem::path& file, const std::string& caption) override {
    requests.push_back({"browser", file, {}, caption, 0, {}});
  }
  void ShowScroller(const std::filesystem::path& file, const std::string& caption) override {
    requests.push_back({"scroller", file, {}, caption, 0, {}});
  }

  bool cancel_print = false;
  std::vector<Request> requests;
};

}  // namespace pontaro
