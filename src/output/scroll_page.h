#pragma once

#include <filesystem>
#include <string>

#include "base/program.h"

namespace pontaro {

// The scroll settings a page is written with (KVR / Printer).
struct ScrollSettings {
  int speed = 20;  // milliseconds between steps
  int lines = 2;   // pixels per step
  int wait = 15;   // pause before scrolling (re)starts, in 100 milliseconds
};
// The stored values through the printer settings, so that nothing stored gives what the
// printer settings screen shows (a wait of 20).
ScrollSettings LoadScrollSettings(SettingsStore& settings);

// The text of the scrolling page for a report's bytes.
std::string ScrollPage(const std::string& report, const ScrollSettings& settings, bool scrolling);

// Turns the text report in place into the self-scrolling page: "ScrollFile.htm" is built
// in the scroll folder (the reports folder when none is set or it has gone) and copied
// over the report. With scrolling false the page stands still and reloads every 25
// seconds. Returns false after showing the common error message.
bool WriteJavaScript(Program& program, const std::filesystem::path& report_file, bool scrolling);

}  // namespace pontaro
