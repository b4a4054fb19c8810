#include "app/launch.h"

#include <vector>

#include "base/file_helpers.h"
#include "base/text.h"

namespace pontaro {
namespace {

// Lower case as the Windows-1252 code page has it, accented capitals included.
std::string AnsiLower(const std::string& text) {
  std::string result = text;
  for (char& c : result) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
      c = static_cast<char>(byte + 0x20);
    } else if (byte == 0x8A || byte == 0x8C || byte == 0x8E) {
      c = static_cast<char>(byte + 0x10);
    } else if (byte == 0x9F) {
      c = static_cast<char>(0xFF);
    }
  }
  return result;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

std::optional<int> SessionNumber(const std::string& text) {
  const std::string digits = Trim(text);
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return std::stoi(digits);
}

// Folder names are case-sensitive outside Windows: the base folder keeps the case it
// was given in. Lower-casing keeps every byte in place, so part i of the split line
// starts in the original where the parts before it end (the inserted "#" discounted).
std::string OriginalCase(const std::string& command_line, const std::vector<std::string>& parts,
                         std::size_t i) {
  std::size_t start = 0;
  for (std::size_t k = 0; k < i; ++k) start += parts[k].size();
  return Trim(command_line.substr(start, parts[i].size()));
}

}  // namespace

LaunchOutcome BOSInitialise(const std::string& command_line, LaunchParameters& launch,
                            UserDialogs& dialogs) {
  if (Trim(command_line).empty()) return LaunchOutcome::Continue;

  std::string marked = AnsiLower(command_line);
  for (const char* keyword : {"event=", "session=", "bos="}) {
    marked = ReplaceAll(marked, keyword, std::string("#") + keyword);
  }
  const std::vector<std::string> parts = Split(marked, '#');
  if (parts.size() != 4 || !Trim(parts[0]).empty()) {
    const Answer answer =
        dialogs.Ask("Warning: Missing Parameter (one of Event=,Session=,Bos=).  Continue?",
                    /*default_no=*/false, Icon::Warning);
    return answer == Answer::No ? LaunchOutcome::EndProgram : LaunchOutcome::Continue;
  }

  std::string event_part;
  std::string bos_part;
  bool session_seen = false;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string part = Trim(parts[i]);
    if (part.starts_with("event=")) {
      event_part = part;
      launch.event_name = part.substr(6);
    } else if (part.starts_with("session=")) {
      const std::optional<int> session = SessionNumber(part.substr(8));
      if (!session) {
        dialogs.Message("NonNumeric Session specified?");
        return LaunchOutcome::Continue;
      }
      launch.session = *session;
      session_seen = true;
    } else if (part.starts_with("bos=")) {
      bos_part = part;
      launch.base_folder = OriginalCase(command_line, parts, i).substr(4);
    } else {
      dialogs.Message("Invalid argument: " + part);
    }
  }

  // An unknown argument stands in place of one of the three, so the launch is incomplete.
  if (event_part.empty() || !session_seen || bos_part.empty()) return LaunchOutcome::Continue;

  // The folder is checked once every part is read, so the keywords may come in any order.
  const std::optional<std::filesystem::path> folder = LaunchDataFolder(launch);
  if (!folder) {
    // Neither an empty base nor an event name such as "../x" may place files elsewhere.
    dialogs.Message("Invalid argument: " + (launch.base_folder.empty() ? bos_part : event_part));
    return LaunchOutcome::Continue;
  }
  if (!FolderExists(*folder)) {
    if (dialogs.Ask("Folder " + folder->string() + " does not exist - Create it now ?", false,
                    Icon::Question) == Answer::Yes) {
      MakeFolder(*folder);
    }
  }
  launch.launched = true;
  return LaunchOutcome::Continue;
}

std::optional<std::filesystem::path> LaunchDataFolder(const LaunchParameters& launch) {
  if (launch.base_folder.empty()) return std::nullopt;
  const std::filesystem::path event = std::filesystem::path(launch.event_name).lexically_normal();
  if (event.has_root_path()) return std::nullopt;
  if (!event.empty() && *event.begin() == "..") return std::nullopt;
  return std::filesystem::path(launch.base_folder) / launch.event_name / "data";
}

}  // namespace pontaro
