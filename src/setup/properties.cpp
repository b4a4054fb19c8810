/*
 * Converts between an event's stored per-team properties and the text rows the properties screen
 * edits, and lists the sections and sessions that screen offers. PropertySections and
 * PropertySessions pick what is shown. AllPropertyColumns decides whether the session-1-only
 * columns are loaded and stored. LoadPropertyRows turns stored singles into text through
 * PropertyValueText, and StorePropertyRows writes the text back through RoundedEntry. Typed
 * numbers are parsed into their own decimal digits by ParseTypedNumber, so AdjustProblem and
 * RoundedEntry work on exactly what was typed.
 */
#include "setup/properties.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/settings_table.h"
#include "base/text.h"
#include "store/component_list.h"

namespace pontaro {
namespace {

// AdjustProblem rejects an adjustment only when its absolute value is strictly greater than this,
// so exactly 32768 passes.
constexpr double kLargestAdjust = 32768;
// Padded blanks or truncates stored categories to this width: "ABCDE" becomes "ABCD" and "A"
// becomes "A   ".
constexpr int kCategoryWidth = 4;
constexpr int kTeamNameWidth = 22;

// Each entry ties a settings key and a text to the PropertiesOptions member that LoadSettings and
// SaveSettings read and write.
constexpr SettingField<PropertiesOptions> kOptions[] = {
    {"Rank", "1", &PropertiesOptions::rank},
    {"Strat", "1", &PropertiesOptions::strat},
};
constexpr const char* kOptionsApp = "KVR";
constexpr const char* kOptionsSection = "Properties";

// A typed number as its own decimal digits: ±digits × 10^exponent.
struct TypedNumber {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// A number as the scorer types it: blanks around it, a sign, digits with one decimal
// point, an exponent; none for anything else.
std::optional<TypedNumber> ParseTypedNumber(std::string_view entry) {
  // Trimming first means blanks around the number are accepted. Any other character left after the
  // number fails the final end check.
  const std::string text = Trim(entry);
  TypedNumber number;
  std::size_t i = 0;
  // Only one sign is taken. In "+-1" the '-' is not a digit, so no digits are collected and the
  // entry is refused.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      number.digits += c;
      // Each digit after the point lowers the exponent by one, so "12.50" becomes digits "1250"
      // with exponent -2.
      if (point) --number.exponent;
    } else if (c == '.' && !point) {
      // A second point ends the scan like any other character, so "1.2.3" is later refused by the
      // end check.
      point = true;
    } else {
      break;
    }
  }
  // A lone sign or point, such as "-" or ".", has no digits and is refused. Both "5." and ".5"
  // pass.
  if (number.digits.empty()) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    // from_chars takes a leading '-' but not '+', so a plus is stepped over here. "1e" and "1e+"
    // then fail because no digits follow.
    if (i < text.size() && text[i] == '+') ++i;
    int exponent = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), exponent);
    if (error != std::errc() || end == text.data() + i) return std::nullopt;
    i = static_cast<std::size_t>(end - text.data());
    // Far beyond any single either way; kept small enough to add to.
    number.exponent += std::clamp(exponent, -1000, 1000);
  }
  // Trailing text such as "12abc" or "1e5x" makes the whole entry non-numeric.
  if (i != text.size()) return std::nullopt;
  return number;
}

// Rebuilds the digits as "digits e exponent" text and lets from_chars give the nearest Number, so
// "1.005" is read from "1005e-3". Out of range gives infinity for a positive typed exponent and 0
// for a negative one. The sign is applied last.
template <class Number>
Number ValueOf(const TypedNumber& number) {
  const std::string text = number.digits + "e" + std::to_string(number.exponent);
  Number value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec ==
      std::errc::result_out_of_range) {
    value = number.exponent > 0 ? std::numeric_limits<Number>::infinity() : 0;
  }
  return number.negative ? -value : value;
}

// resize both truncates and pads with blanks, so the result is always exactly width characters.
std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

// A non-multi-session event tags every section with its own Session. A multi-session event lists
// session 1's components first, then session 2's, and so on, each in component-list order.
std::vector<PropertySection> PropertySections(EventStore& store, int event) {
  const EventRecord& record = store.Events(event);
  std::vector<PropertySection> sections;
  if (record.EventKind != kKindMultiSession) {
    for (const int e : ComponentList(store, event)) sections.push_back({record.Session, e});
    return sections;
  }
  // The max with 1 keeps session 1 listed even when Sessions is 0.
  for (int s = 1; s <= std::max<int>(record.Sessions, 1); ++s) {
    for (const int e : SessionComponents(store, event, s)) sections.push_back({s, e});
  }
  return sections;
}

std::vector<int> PropertySessions(const EventRecord& event) {
  if (event.EventKind != kKindMultiSession) return {event.Session};
  std::vector<int> sessions;
  for (int s = 1; s <= std::max<int>(event.Sessions, 1); ++s) {
    sessions.push_back(s);
  }
  return sessions;
}

// True for every session of an ordinary event, and only for session 1 of a multi-session event.
bool AllPropertyColumns(const EventRecord& event, int session) {
  return event.EventKind != kKindMultiSession || session == 1;
}

std::vector<PropertyRow> LoadPropertyRows(const EventRecord& section, bool all_columns) {
  std::vector<PropertyRow> rows;
  // Teams is clamped to 0..kMaxTeams, so a damaged count can neither overrun the team tables nor
  // go negative. Row 0 holds team 1.
  for (int t = 1; t <= std::clamp<int>(section.Teams, 0, kMaxTeams); ++t) {
    PropertyRow& row = rows.emplace_back();
    row.missing = section.TeamMissing(t) != 0;
    row.adjust = PropertyValueText(section.TeamAdjust(t));
    // Later-session rows leave category, strat, exempt and carry at their defaults: empty text and
    // false.
    if (!all_columns) continue;
    row.category = Trim(section.TeamCategory(t));
    row.strat = Trim(section.TeamStratLevel(t));
    row.exempt = section.TeamGradingExempt(t) != 0;
    row.carry = PropertyValueText(section.TeamCarry(t));
  }
  return rows;
}

void StorePropertyRows(EventRecord& section, const std::vector<PropertyRow>& rows,
                       bool all_columns) {
  // Rows past kMaxTeams are ignored. Teams beyond rows.size() keep what they had.
  const int teams = std::min<int>(static_cast<int>(rows.size()), kMaxTeams);
  for (int t = 1; t <= teams; ++t) {
    const PropertyRow& row = rows[static_cast<std::size_t>(t - 1)];
    // Blank or non-numeric text stores 0, because RoundedEntry returns 0 for both.
    section.TeamAdjust(t) = RoundedEntry(row.adjust);
    // LoadPropertyRows treats any nonzero value as missing, so only the 0/nonzero distinction
    // matters when reading back.
    section.TeamMissing(t) = row.missing ? 99 : 0;
    if (!all_columns) continue;
    section.TeamCategory(t) = Padded(row.category, kCategoryWidth);
    // The strat text is upper-cased and cut to one character: "b" stores "B", and "" stores a
    // blank.
    section.TeamStratLevel(t) = Padded(ToUpper(row.strat), 1);
    section.TeamGradingExempt(t) = row.exempt ? 255 : 0;
    section.TeamCarry(t) = RoundedEntry(row.carry);
  }
}

// A blank entry is accepted and later stores 0. The bound is tested on the double of the typed
// digits, so "32768" passes while "32768.01" and "1e5" fail.
std::optional<std::string> AdjustProblem(const std::string& entry) {
  if (Trim(entry).empty()) return std::nullopt;
  const std::optional<TypedNumber> number = ParseTypedNumber(entry);
  if (!number) return entry + " is a Non-Numeric Entry";
  if (std::fabs(ValueOf<double>(*number)) > kLargestAdjust) return entry + " is an Invalid Adjust";
  return std::nullopt;
}

float RoundedEntry(const std::string& entry) {
  std::optional<TypedNumber> number = ParseTypedNumber(entry);
  if (!number) return 0;
  // Digits below the second decimal go; the first of them decides, halves away from zero.
  const int drop = -(number->exponent + 2);
  if (drop > 0) {
    const auto size = static_cast<int>(number->digits.size());
    // When every digit is below hundredths the result is 0 with no round-up. For "5e-5" drop is 3
    // and size is 1, so nothing rounds and 0 is stored.
    const bool up = drop <= size && number->digits[static_cast<std::size_t>(size - drop)] >= '5';
    number->digits.resize(static_cast<std::size_t>(std::max(size - drop, 0)));
    number->exponent = -2;
    std::string& digits = number->digits;
    // The leading '0' gives the carry somewhere to land. "99.995" becomes "09999" and then carries
    // to "10000", which is 100.00.
    digits.insert(0, 1, '0');
    if (up) {
      std::size_t i = digits.size();
      while (i-- > 0) {
        if (digits[i] != '9') {
          ++digits[i];
          break;
        }
        digits[i] = '0';
      }
    }
  }
  const auto value = ValueOf<float>(*number);
  // A negative entry that rounds to nothing, such as "-0.001", would give -0. Returning plain 0
  // avoids a stored negative zero.
  return value == 0 ? 0.0f : value;
}

std::string SingleText(float value) {
  // A single holds 7 significant digits.
  char text[32];
  // %g drops trailing zeros, so 1.10 prints as "1.1". Negative zero is printed as "0".
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value == 0 ? 0.0f : value));
  return text;
}

std::string PropertyValueText(float value) {
  return value == 0 ? std::string() : SingleText(value);
}

std::string PropertyTeamText(const EventRecord& section, int team) {
  char number[8];
  // %2d right-aligns team numbers below 10. Numbers of 100 or more take more than two characters.
  std::snprintf(number, sizeof number, "%2d", team);
  return std::string(number) + " " + Padded(section.TeamNames(team), kTeamNameWidth);
}

PropertiesOptions LoadPropertiesOptions(SettingsStore& settings) {
  PropertiesOptions options;
  LoadSettings<PropertiesOptions>(settings, kOptionsApp, kOptionsSection, kOptions, options);
  return options;
}

void SavePropertiesOptions(SettingsStore& settings, const PropertiesOptions& options) {
  SaveSettings<PropertiesOptions>(settings, kOptionsApp, kOptionsSection, kOptions, options);
}

// Only an explicit Yes gives up the changes. Any other answer keeps editing.
bool ConfirmCancelProperties(UserDialogs& dialogs) {
  return dialogs.Ask(
             "You will lose any changes that have been made ?\nAre you sure you wish to Cancel.",
             true) == Answer::Yes;
}

}  // namespace pontaro
