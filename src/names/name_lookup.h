#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/program.h"
#include "members/member_record.h"

namespace pontaro {

// The names screen's options: "KVR" "Names" "chkConvertPC" / "chkAZOrder" and "TS"
// "Names" "chkRound1Lineup" / "chkNBOInput" / "InitDir".
struct NamesOptions {
  bool proper_case = true;
  bool az_order = false;
  bool round1_lineup = false;
  bool nbo_input = false;  // no player-id look-up of typed numbers ("PID Check Disabled")
  std::string init_dir;
};
NamesOptions LoadNamesOptions(SettingsStore& settings);
// Saves the three check boxes; "InitDir" is saved when a CSV import picks its file.
void SaveNamesOptions(SettingsStore& settings, const NamesOptions& options);
void SaveNamesImportFolder(SettingsStore& settings, const std::string& folder);

// What the scoring-unit screen says of the numbers players enter: "Handle " + NBO +
// " Numbers only" when typed numbers are membership numbers, else "Handle both PIDs and "
// + NBO + " Numbers".
std::string MemberNumberHandling(const std::string& nbo, const NamesOptions& options);

// What DecodeName made of a typed entry: the name to show and, when the entry was a
// membership number that decoded, that number (what the cell then stores).
struct DecodedName {
  std::string name;
  std::string id;
};

// The name look-ups shared by the names screen, the reports and the results file.
// The player-database tables and the national-list tables are read on first use and
// kept for the life of the object; a missing file simply finds nothing.
class NameLookup {
 public:
  explicit NameLookup(Program& program);

  const NamesOptions& Options() const { return options_; }

  // The look-up of a typed entry: a number as a player-database record (unless the
  // PID check is off), a membership number, a national-list number; a short code;
  // else the entry itself. A number nothing decodes becomes its first 10 characters
  // and "...???". With add_found a player found only in the national list is added
  // to the player database.
  DecodedName DecodeName(const std::string& entry, bool proper_case, bool add_found);

  // The shown form of a stored entry: a membership number (or national-list number)
  // becomes the name; anything else stays. Proper-cased when "chkConvertPC" is on,
  // else trimmed.
  std::string DecodeNumber(const std::string& entry);

  // The player an entry stands for: PlayerID 0 when not in the player database.
  MemberRecord GetNameDetails(const std::string& entry);

  // Forgets the tables so the next look-up reads the files again.
  void Reset();

 private:
  struct NboName {
    std::string first_name;
    std::string surname;
  };

  void SetDictPDList();
  void SetDictNBOList();
  void AddFoundPlayer(const std::string& first_name, const std::string& surname,
                      const std::string& number);
  void Remember(const MemberRecord& record);

  Program& program_;
  NamesOptions options_;
  bool pd_loaded_ = false;
  bool nbo_loaded_ = false;
  int member_records_ = 0;
  // Keys upper-cased, so look-ups ignore case.
  std::map<std::string, std::string> name_by_number_;
  std::map<std::string, std::string> name_by_code_;
  std::map<std::string, int> id_by_number_;
  std::map<std::string, int> id_by_name_;
  std::map<std::string, NboName> nbo_names_;
};

// The look-up key of an entry: membership-number normalisation, upper case.
std::string NameKey(const std::string& entry);
// Digits only (and at least one).
bool IsNumericEntry(const std::string& key);

// How a player cell is coloured: not in the player database ("Visitor", yellow),
// in it but not a club member ("Club NonMember", cyan), else plain.
enum class NameColour { Plain, Visitor, NonMember };
NameColour ColourOf(NameLookup& lookup, const std::string& cell_text);

}  // namespace pontaro
