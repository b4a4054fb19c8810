/*
 * Reads and writes the names screen's settings and turns typed or stored player entries into names
 * and records. NameLookup loads the player database into four case-insensitive maps (by membership
 * number, short code and name) on first use, and loads the national list into a fifth map only
 * when a numeric entry is not found in the database. DecodeName tries, in order, a record number,
 * a database membership number, the national list, the national names file (for ACBL), and finally
 * the entry itself. Reset clears the tables, and callers use it after writing to the member file
 * so the next look-up rereads it.
 */
#include "names/name_lookup.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/file_helpers.h"
#include "base/name_text.h"
#include "base/settings_table.h"
#include "base/text.h"
#include "members/member_file.h"
#include "members/player_update.h"
#include "platform/national_names_file.h"
#include "platform/national_names_folder.h"

namespace pontaro {
namespace {

// Settings stores and the section used: shared options live under kKvr, the program's own under
// kTs, both in section kSection.
constexpr const char* kKvr = "KVR";
constexpr const char* kTs = "TS";
constexpr const char* kSection = "Names";

// The check boxes the screen saves, shared with the other scorer programs and our own.
constexpr SettingField<NamesOptions> kSharedOptions[] = {
    {"chkConvertPC", "1", &NamesOptions::proper_case},
    {"chkAZOrder", "0", &NamesOptions::az_order},
};
constexpr SettingField<NamesOptions> kOwnOptions[] = {
    {"chkRound1Lineup", "0", &NamesOptions::round1_lineup},
};
// Set outside this program; read only.
constexpr SettingField<NamesOptions> kNboInput[] = {
    {"chkNBOInput", "0", &NamesOptions::nbo_input},
};
// Saved when a CSV import picks its file.
constexpr SettingField<NamesOptions> kImportFolder[] = {
    {"InitDir", "", &NamesOptions::init_dir},
};

// Trims each part and joins them with one space; an empty first name leaves a leading space.
std::string FullName(const std::string& first_name, const std::string& surname) {
  return Trim(first_name) + " " + Trim(surname);
}

// The pointer points into the map and stays valid only until the map changes or Reset clears it.
template <class Value>
const Value* Find(const std::map<std::string, Value>& table, const std::string& key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

// The first record of a key wins, as the player list is read in record order.
template <class Value>
void AddKey(std::map<std::string, Value>& table, const std::string& key, const Value& value) {
  // emplace never overwrites, so a later record with the same key is ignored; empty keys are not
  // stored.
  if (!key.empty()) table.emplace(key, value);
}

}  // namespace

std::string MemberNumberHandling(const std::string& nbo, const NamesOptions& options) {
  return options.nbo_input ? "Handle " + nbo + " Numbers only"
                           : "Handle both PIDs and " + nbo + " Numbers";
}

// The nbo_input and init_dir fields are loaded here but never saved by SaveNamesOptions.
NamesOptions LoadNamesOptions(SettingsStore& settings) {
  NamesOptions options;
  LoadSettings<NamesOptions>(settings, kKvr, kSection, kSharedOptions, options);
  LoadSettings<NamesOptions>(settings, kTs, kSection, kOwnOptions, options);
  LoadSettings<NamesOptions>(settings, kTs, kSection, kNboInput, options);
  LoadSettings<NamesOptions>(settings, kTs, kSection, kImportFolder, options);
  return options;
}

void SaveNamesOptions(SettingsStore& settings, const NamesOptions& options) {
  SaveSettings<NamesOptions>(settings, kKvr, kSection, kSharedOptions, options);
  SaveSettings<NamesOptions>(settings, kTs, kSection, kOwnOptions, options);
}

// A default options object carries only the folder, and only the InitDir field is written.
void SaveNamesImportFolder(SettingsStore& settings, const std::string& folder) {
  NamesOptions options;
  options.init_dir = folder;
  SaveSettings<NamesOptions>(settings, kTs, kSection, kImportFolder, options);
}

std::string NameKey(const std::string& entry) {
  return AnsiUpper(NormaliseMemberNumber(entry));
}

bool IsNumericEntry(const std::string& key) {
  return !key.empty() &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

NameLookup::NameLookup(Program& program)
    : program_(program), options_(LoadNamesOptions(program.settings)) {}

void NameLookup::Reset() {
  // The flags are cleared along with the maps so the next look-up rereads both files; options_
  // stays as loaded at construction.
  pd_loaded_ = nbo_loaded_ = false;
  member_records_ = 0;
  name_by_number_.clear();
  name_by_code_.clear();
  id_by_number_.clear();
  id_by_name_.clear();
  nbo_names_.clear();
}

void NameLookup::Remember(const MemberRecord& record) {
  const std::string name = FullName(record.FirstName, record.Surname);
  // The number is normalised by NameKey, so it matches keys built from typed entries.
  const std::string number = NameKey(record.NBONumber);
  AddKey(name_by_number_, number, name);
  AddKey(name_by_code_, AnsiUpper(Trim(record.Tag)), name);
  AddKey(id_by_number_, number, static_cast<int>(record.PlayerID));
  AddKey(id_by_name_, Trim(AnsiUpper(name)), static_cast<int>(record.PlayerID));
}

void NameLookup::SetDictPDList() {
  // The flag is set before the file check, so a missing file is not retried until Reset.
  if (pd_loaded_) return;
  pd_loaded_ = true;
  const auto& file = program_.paths.members_file;
  if (file.empty() || !FileExists(file)) return;
  ForEachMember(file, [&](const MemberRecord& record) {
    // Every record is counted, live or not; DecodeName uses the count as the highest number that
    // can be a record number.
    ++member_records_;
    if (record.IsLive()) Remember(record);
  });
}

void NameLookup::SetDictNBOList() {
  if (nbo_loaded_) return;
  nbo_loaded_ = true;
  const auto& file = program_.paths.member_list_download;
  for (const std::string& line : ReadNboList(file)) {
    // At most four fields: a fourth keeps the rest of the line, commas and all.
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Split into at most four fields, for example "123,Ann,Lee,x,y" gives ["123", "Ann", "Lee",
    // "x,y"]. Field 0 is the key, field 1 the first name and field 2 the surname; a line with no
    // comma is skipped.
    while (fields.size() < 3) {
      const std::size_t comma = line.find(',', start);
      if (comma == std::string::npos) break;
      fields.push_back(line.substr(start, comma - start));
      start = comma + 1;
    }
    fields.push_back(line.substr(start));
    if (fields.size() < 2) continue;
    AddKey(nbo_names_, NameKey(fields[0]),
           NboName{Trim(fields[1]), fields.size() > 2 ? Trim(fields[2]) : std::string()});
  }
}

void NameLookup::AddFoundPlayer(const std::string& first_name, const std::string& surname,
                                const std::string& number) {
  const auto& file = program_.paths.members_file;
  if (file.empty()) return;
  MemberRecord record;
  InitialiseMember(record);
  record.FirstName = first_name;
  record.Surname = surname;
  record.NBONumber = number;
  // Only a successful add is counted and remembered, so later look-ups find the player without a
  // Reset.
  if (AddMember(file, record) > 0) {
    ++member_records_;
    Remember(record);
  }
}

DecodedName NameLookup::DecodeName(const std::string& entry, bool proper_case, bool add_found) {
  SetDictPDList();
  DecodedName result;
  // A blank entry comes back exactly as given, not proper-cased.
  if (Trim(entry).empty()) {
    result.name = entry;
    return result;
  }
  const std::string key = NameKey(entry);
  std::optional<std::string> found;
  if (IsNumericEntry(key)) {
    // A number too long for a record number cannot be one.
    if (!options_.nbo_input && key.size() <= 9 && std::stol(key) <= member_records_) {
      MemberRecord record;
      record.PlayerID = static_cast<int32_t>(std::stol(key));
      if (GetMember(program_.paths.members_file, record) && record.IsLive()) {
        found = FullName(record.FirstName, record.Surname);
      }
    }
    if (!found) {
      if (const std::string* name = Find(name_by_number_, key)) {
        found = *name;
        result.id = key;
      }
    }
    if (!found) {
      SetDictNBOList();
      if (const NboName* nbo = Find(nbo_names_, key)) {
        found = nbo->first_name + " " + nbo->surname;
        result.id = key;
        if (add_found) AddFoundPlayer(nbo->first_name, nbo->surname, key);
      }
    }
    // Where the units' maker keeps the national names, its file knows the numbers too.
    if (!found && program_.nbo == "ACBL") {
      if (auto name = NationalNameOf(NationalNamesFile(program_.settings), key)) {
        found = std::move(name);
        result.id = key;
        if (add_found) {
          const SplitNameParts parts = SplitName(*found);
          AddFoundPlayer(parts.first_name, parts.surname, key);
        }
      }
    }
    if (!found) found = entry.substr(0, 10) + "...???";
  } else {
    // A non-numeric entry is looked up as a short code and otherwise shown as typed.
    const std::string* code_name = Find(name_by_code_, AnsiUpper(Trim(entry)));
    found = code_name ? *code_name : entry;
  }
  result.name = proper_case ? ProperCelt(*found) : *found;
  return result;
}

std::string NameLookup::DecodeNumber(const std::string& entry) {
  std::string name = entry;
  const std::string key = NameKey(entry);
  // Unlike DecodeName, no record-number look-up: only the database's membership numbers, then the
  // national list.
  if (IsNumericEntry(key)) {
    SetDictPDList();
    if (const std::string* member = Find(name_by_number_, key)) {
      name = *member;
    } else {
      SetDictNBOList();
      if (const NboName* nbo = Find(nbo_names_, key)) name = nbo->first_name + " " + nbo->surname;
    }
  }
  return options_.proper_case ? ProperCelt(name) : Trim(name);
}

MemberRecord NameLookup::GetNameDetails(const std::string& entry) {
  SetDictPDList();
  MemberRecord record;
  InitialiseMember(record);
  // Any entry not found returns this blank record, with the number or the split name filled in, so
  // callers test PlayerID for 0.
  record.PlayerID = 0;
  const std::string key = NameKey(entry);
  if (IsNumericEntry(key)) {
    if (const int* id = Find(id_by_number_, key)) {
      MemberRecord found;
      found.PlayerID = *id;
      // A failed read falls through to the blank record with the number filled in.
      if (GetMember(program_.paths.members_file, found)) return found;
    }
    record.NBONumber = key;
    return record;
  }
  const SplitNameParts parts = SplitName(entry);
  if (const int* id = Find(id_by_name_, AnsiUpper(Trim(parts.first_name + " " + parts.surname)))) {
    MemberRecord found;
    found.PlayerID = *id;
    if (GetMember(program_.paths.members_file, found)) return found;
  }
  record.FirstName = parts.first_name;
  record.Surname = parts.surname;
  return record;
}

NameColour ColourOf(NameLookup& lookup, const std::string& cell_text) {
  if (Trim(cell_text).empty()) return NameColour::Plain;
  const MemberRecord record = lookup.GetNameDetails(cell_text);
  // PlayerID 0 means the entry was not found in the player database.
  if (record.PlayerID == 0) return NameColour::Visitor;
  return record.ClubMember == "Y" ? NameColour::Plain : NameColour::NonMember;
}

}  // namespace pontaro
