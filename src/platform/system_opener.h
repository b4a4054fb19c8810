#pragma once

#include <string>

namespace pontaro {

// Hands a file or web address (UTF-8) to the program the system opens it with. The
// environment variable PONTARO_OPENER, when set, names the program used instead: tests
// set it to one that does nothing. False when nothing could be started.
bool OpenWithSystemOpener(const std::string& target);

}  // namespace pontaro
