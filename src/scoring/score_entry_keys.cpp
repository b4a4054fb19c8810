// The entry box's keystrokes and the typing options: the small pieces of score entry
// that need no event.
#include <cctype>

#include "base/text.h"
#include "scoring/score_entry.h"
#include "scoring/score_entry_text.h"

namespace pontaro {
namespace {

constexpr const char* kApp = "KVR";
constexpr const char* kSection = "Scoring";

bool ReadFlag(SettingsStore& settings, const char* key) {
  return ToInt(settings.Get(kApp, kSection, key, "0")).value_or(0) != 0;
}

void WriteFlag(SettingsStore& settings, const char* key, bool value) {
  settings.Set(kApp, kSection, key, value ? "1" : "0");
}

}  // namespace

bool IsWholeNumber(const std::string& text) {
  std::size_t i = 0;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

ScoreEntryOptions ReadScoreEntryOptions(SettingsStore& settings) {
  ScoreEntryOptions options;
  options.auto_next_board = ReadFlag(settings, "Autoboard");
  options.prompt = ReadFlag(settings, "Prompt");
  options.omit_last_zero = ReadFlag(settings, "NoTrailZeros");
  options.omit_vul_check = ReadFlag(settings, "OmitVulCheck");
  options.ns_order = ReadFlag(settings, "NSOrder");
  options.us_style = ReadFlag(settings, "USStyle");
  return options;
}

void WriteScoreEntryOptions(SettingsStore& settings, const ScoreEntryOptions& options) {
  WriteFlag(settings, "Autoboard", options.auto_next_board);
  WriteFlag(settings, "Prompt", options.prompt);
  WriteFlag(settings, "NoTrailZeros", options.omit_last_zero);
  WriteFlag(settings, "OmitVulCheck", options.omit_vul_check);
  WriteFlag(settings, "NSOrder", options.ns_order);
  WriteFlag(settings, "USStyle", options.us_style);
}

ScoreKey TranslateScoreKey(const std::string& box_text, char key, int line_score) {
  const std::string text = Trim(box_text);
  if (IsWholeNumber(text)) {
    // 420- is -420: the sign typed after the number, as on the travellers.
    if (key == '-') return {true, "-" + text, 0};
    if (key == '+') return {true, text, 0};
  }
  if (box_text.empty()) {
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    if (upper == kEnterKey && line_score == kScoreNotEntered) upper = 'R';
    if (upper == '.') upper = 'R';
    if (upper == '*') upper = 'N';
    if (upper == '/') upper = 'P';
    if (std::string("RNPDWSA").find(upper) != std::string::npos) {
      return {true, std::string(1, upper), 0};
    }
    if (upper == kEnterKey) return {true, "", 0};
    return {false, "", upper};
  }
  if (key == kEnterKey) return {true, box_text, 0};
  return {false, "", key};
}

}  // namespace pontaro
