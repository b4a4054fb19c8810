// The entry box's keystrokes and the typing options: the small pieces of score entry
// that need no event.
#include <cctype>

#include "base/text.h"
#include "scoring/score_entry.h"
#include "scoring/score_entry_text.h"

namespace pontaro {
namespace {

// The application and section names the six flags are read from and written under.
constexpr const char* kApp = "KVR";
constexpr const char* kSection = "Scoring";

// The six options, each stored as "0"/"1" (default 0), declared once for both ways.
struct OptionFlag {
  const char* key;
  bool ScoreEntryOptions::*member;
};
// One table serves both reading and writing, so the key names and the fields cannot drift apart.
constexpr OptionFlag kOptionFlags[] = {
    {"Autoboard", &ScoreEntryOptions::auto_next_board},
    {"Prompt", &ScoreEntryOptions::prompt},
    {"NoTrailZeros", &ScoreEntryOptions::omit_last_zero},
    {"OmitVulCheck", &ScoreEntryOptions::omit_vul_check},
    {"NSOrder", &ScoreEntryOptions::ns_order},
    {"USStyle", &ScoreEntryOptions::us_style},
};

}  // namespace

// A lone sign or an empty text is not a number: "-" and "" both give false.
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
  for (const OptionFlag& flag : kOptionFlags) {
    // A missing or unparsable value reads as 0; any other nonzero number, e.g. "2", sets the flag.
    options.*flag.member = ToInt(settings.Get(kApp, kSection, flag.key, "0")).value_or(0) != 0;
  }
  return options;
}

void WriteScoreEntryOptions(SettingsStore& settings, const ScoreEntryOptions& options) {
  for (const OptionFlag& flag : kOptionFlags) {
    settings.Set(kApp, kSection, flag.key, options.*flag.member ? "1" : "0");
  }
}

// The number test uses the trimmed text, but the empty-box test below uses the raw text, so a box
// holding only blanks is not treated as empty.
ScoreKey TranslateScoreKey(const std::string& box_text, char key, int line_score) {
  const std::string text = Trim(box_text);
  if (IsWholeNumber(text)) {
    // 420- is -420: the sign typed after the number, as on the travellers.
    if (key == '-') return {true, "-" + text, 0};
    if (key == '+') return {true, text, 0};
  }
  if (box_text.empty()) {
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    // Enter on an empty line that has no result yet repeats the last entry.
    if (upper == kEnterKey && line_score == kScoreNotEntered) upper = 'R';
    if (upper == '.') upper = 'R';
    if (upper == '*') upper = 'N';
    if (upper == '/') upper = 'P';
    if (std::string("RNPDWSA").find(upper) != std::string::npos) {
      return {true, std::string(1, upper), 0};
    }
    // Enter in an empty box on a line that already has a result runs an empty entry, which stores
    // nothing.
    if (upper == kEnterKey) return {true, "", 0};
    return {false, "", upper};
  }
  if (key == kEnterKey) return {true, box_text, 0};
  // Outside an empty box, keys are passed on unchanged, without upper-casing.
  return {false, "", key};
}

}  // namespace pontaro
