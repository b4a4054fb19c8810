#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pontaro {

// The body of a text at an http(s) address, read with a time limit; none when the
// address cannot be read, answers with an error or sends more than most_bytes.
std::optional<std::string> DownloadText(const std::string& address, std::size_t most_bytes = 4096);

// A list fetched into `file`: written whole and only when the download succeeded with
// something in it that `accept` (when given) takes, so a failed, empty or refused fetch
// keeps the earlier copy. True when replaced.
bool DownloadFile(const std::string& address, const std::filesystem::path& file,
                  const std::function<bool(const std::string&)>& accept = {});

}  // namespace pontaro
