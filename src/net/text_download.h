#pragma once

#include <optional>
#include <string>

namespace pontaro {

// The body of a short text at an http(s) address, read with a time limit; none when the
// address cannot be read or answers with an error.
std::optional<std::string> DownloadText(const std::string& address);

}  // namespace pontaro
