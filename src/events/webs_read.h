#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/program.h"

namespace pontaro {

// The next line of the file that is not blank, split at the separator into at most 20
// fields (the last keeps the rest); none at the end of the file.
class WebsLines {
 public:
  WebsLines(const std::string& text, char separator);
  std::optional<std::vector<std::string>> Next();
  // Reads on to the first line of at least two fields whose first is key.
  std::optional<std::vector<std::string>> Find(const std::string& key);

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  char separator_;
};

// One traveller line read into a result and its contract; false when it holds no
// score and is not passed out, or a score no result can hold (an assigned percentage
// outside 0-100, 0-99 for East-West; a number beyond a stored score).
bool ReadWebsResult(const std::vector<std::string>& fields, ResultLine& result,
                    ContractLine& contract);

// Fills event n, just created, from a results file of the club web service and saves
// it. Returns the reason it stopped, or empty when the whole file was read.
std::string BWReadFile(Program& program, int n, const std::filesystem::path& path);

// "Import from BridgeWebs file": a new event read from the file (none given: the scorer
// picks it), with what happened shown; its number, or none when it stopped.
std::optional<int> ImportWebsFile(Program& program, std::optional<std::filesystem::path> file);

}  // namespace pontaro
