/*
 * Fills codes.event_codes with each country's list of event codes. Three lists are fixed in the
 * code, and each entry's two-character code is cut from the front of its description. The Scottish
 * list is read from a CSV file in the shared-data folder, and only when its first line begins with
 * "MEMPAD". Each call replaces all four lists.
 */
#include "app/event_codes.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "base/file_helpers.h"

namespace pontaro {
namespace {

// Entries whose description begins with the code and a blank.
std::vector<EventCodeEntry> CodedList(std::initializer_list<const char*> descriptions) {
  std::vector<EventCodeEntry> entries;
  for (const char* description : descriptions) {
    const std::string text = description;
    // "0E Basic Duplicates (Green Points)" gives code "0E" and keeps the whole text as its
    // description; the remaining three fields stay empty.
    entries.push_back({text.substr(0, 2), text, {}, {}, {}});
  }
  return entries;
}

// Splits into at most max_fields fields, and the last field keeps any remaining separators:
// "A,B,C,D,E" with 4 gives "A", "B", "C" and "D,E". A line with no separator gives a single field.
std::vector<std::string> SplitAtMost(const std::string& line, char separator,
                                     std::size_t max_fields) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (fields.size() + 1 < max_fields) {
    const std::size_t at = line.find(separator, start);
    if (at == std::string::npos) break;
    fields.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

std::vector<EventCodeEntry> ScottishList(const std::filesystem::path& file) {
  // A missing file or a wrong header gives one default entry, so the Scottish list is never empty.
  const std::vector<EventCodeEntry> unusable(1);
  if (!FileExists(file)) return unusable;
  const std::vector<std::string> lines = SetFileLines(file, false);
  // rfind at position 0 tests only whether the first line begins with "MEMPAD"; that line is then
  // skipped as a header.
  if (lines.empty() || lines[0].rfind("MEMPAD", 0) != 0) return unusable;

  std::vector<EventCodeEntry> entries;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // Empty lines and lines made only of blanks are skipped.
    if (lines[i].find_first_not_of(' ') == std::string::npos) continue;
    std::vector<std::string> fields = SplitAtMost(lines[i], ',', 4);
    // Padding to four fields lets a short line give empty fields: "X1,Open" gives code "X1",
    // field2 "Open", field3 "" and name "Open/". The fourth field is not used.
    fields.resize(4);
    EventCodeEntry entry;
    entry.code = fields[0];
    entry.field2 = fields[1];
    entry.field3 = fields[2];
    entry.name = fields[1] + "/" + fields[2];
    // The Details screen shows field 2 as the entry's description.
    entry.description = fields[1];
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

void InitialiseEventCodes(CodeTables& codes, const std::filesystem::path& shared_data_folder) {
  // "10 Normal Club Session" sits first as the default and again in its numeric place.
  codes.event_codes["England"] = CodedList({
      "10 Normal Club Session",
      "02 Null Session",
      "03 Annual Club Free Session",
      "04 Teaching / Supervised Play (No MPs, No KPR)",
      "06 Children In Need Sim Pairs",
      "07 Special Sim Pairs (Non-TAV Clubs only)",
      "10 Normal Club Session",
      "11 Charged Novice Event, no MPs or KPR",
      "20 County Event",
      "21 League/Knockout Event",
      "22 Approved Novice Session",
      "30 Licensed Affiliated Event",
      "40 Licensed Affiliated Charity Event",
      "50 Blue Point Event",
      "60 Licensed County Green Point Event",
      "70 Commercial Event in England",
      "71 Commercial Event outside of England",
      "99 TAV Event (TAV Staff use only)",
  });
  codes.event_codes["Australia"] = CodedList({
      "0E Basic Duplicates (Green Points)",
      "0F Supervised Duplicates (Blue/Green Points)",
      "B4 Special Duplicates (Red Points)",
      "B5 InterClub Tournaments (Red Points)",
  });
  codes.event_codes["Cyprus"] = CodedList({
      "00 Normal Club Game",
      "01 Open Pairs Final",
      "02 Open Pairs Qualifier",
      "03 Swiss Pairs",
      "04 Open Teams Round Robin",
      "05 Open Teams Knockout",
      "06 Open Teams Swiss",
      "07 Open Teams BAM",
      "08 Festival Pairs",
      "09 Festival Teams",
      "10 Mixed Pairs",
      "11 InterClub League",
      "12 Club Gold Point Event",
  });
  // The file name comes from kScottishEventCodesFile; reading it happens on every call, so a newer
  // copy in the folder is picked up.
  codes.event_codes["Scotland"] = ScottishList(shared_data_folder / kScottishEventCodesFile);
}

}  // namespace pontaro
