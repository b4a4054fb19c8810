/*
 * Decides whether a published version text is newer than the running one and tells the scorer.
 * CheckForUpdates reads the address from the settings, fetches with the supplied fetcher, cleans
 * and checks the answer, and compares the two versions by VersionWeight. Every failure ends in one
 * message, and the download page is opened only after a Yes.
 */
#include "app/version_check.h"

#include <sstream>

#include "base/text.h"

namespace pontaro {
namespace {

// A longer answer is a page of the server's, not a version.
constexpr std::size_t kLongestVersionText = 10;

}  // namespace

// Each dotted part is a number times its weight: "2.10.3" gives 2 x 100000 + 10 x 1000 + 3 x 10 =
// 210030, and "2" alone gives 200000.
std::optional<long> VersionWeight(const std::string& version) {
  constexpr long kWeights[] = {100000, 1000, 10};
  std::istringstream parts(Trim(version));
  long weight = 0;
  std::size_t count = 0;
  for (std::string part; std::getline(parts, part, '.');) {
    const std::optional<int> number = ToInt(part);
    // A fourth part, a negative part or a part that is not a number makes the whole text no
    // version.
    if (!number || *number < 0 || count >= std::size(kWeights)) return std::nullopt;
    weight += *number * kWeights[count++];
  }
  if (count == 0) return std::nullopt;
  return weight;
}

bool IsNewerVersion(const std::string& published, const std::string& running) {
  const std::optional<long> theirs = VersionWeight(published);
  const std::optional<long> ours = VersionWeight(running);
  // A version that cannot be weighed is never newer, so a bad running version also reports nothing
  // new.
  return theirs && ours && *theirs > *ours;
}

void CheckForUpdates(Program& program, const TextFetcher& fetch) {
  const std::string address = ReadSetting(program.settings, kVersionAddress);
  std::optional<std::string> published;
  // Without an address nothing is fetched, and the scorer gets the same message as for a failed
  // download.
  if (!address.empty()) published = fetch(address);
  // A text file on a server usually ends its line.
  if (published) published = Trim(WithoutControlCharacters(*published));
  // An answer over 10 characters, or one that does not weigh as a version, is treated as a failed
  // download.
  if (!published || published->empty() || published->size() > kLongestVersionText ||
      !VersionWeight(*published)) {
    program.dialogs.Message("Unable to download Version file");
    return;
  }
  if (!IsNewerVersion(*published, program.version)) {
    program.dialogs.Message("You have the latest version " + program.version);
    return;
  }
  const std::string download_page = ReadSetting(program.settings, kDownloadPageAddress);
  if (download_page.empty()) {
    program.dialogs.Message("Version " + *published + " is available.");
    return;
  }
  if (program.dialogs.Ask(
          "Version " + *published + " is available.\n" + "Go to the TAV members area to download?",
          false) == Answer::Yes) {
    program.shell.OpenDocument(download_page);
  }
}

}  // namespace pontaro
