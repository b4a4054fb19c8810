/*
 * Backs the players screen. It turns a member record into the screen's text fields and back,
 * validates and saves players, and adds, lists, deletes, renumbers and reorders them. It also
 * chooses which members file the program uses. Each action takes the Program for its dialogs,
 * settings and paths, works on program.paths.members_file through the member-file functions, and
 * gets the listed count and selected id from the screen. RecordFromDetails trims every text field
 * and clamps numbers to what the record's fields hold. The chosen members file is stored per
 * program folder.
 */
#include "members/player_database.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "base/file_helpers.h"
#include "base/settings_table.h"
#include "base/text.h"
#include "members/member_file.h"

namespace pontaro {

namespace fs = std::filesystem;

namespace {

// The id the change-id box allows, one above what new players get.
constexpr int kMaxChangedId = kMaxMemberId + 1;

// Under the program folder's own application: each folder keeps its own player file.
constexpr const char* kMembersFileSection = "Members";
constexpr const char* kMembersFileKey = "MembersFile";
// The last folder used in the change-database file box, so the box opens there next time.
constexpr StoredSetting kChangeDatabaseFolder{"KVR", "Members", "InitDirD", ""};

// The numeric value of a cell; none when it is not a number as a whole.
std::optional<float> Number(const std::string& cell) {
  std::string text = Trim(cell);
  // from_chars takes no leading '+', so it is removed first: "+2.5" reads as 2.5. The whole
  // trimmed cell must be used, so "2.5x" and "" both give none.
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string Names(const MemberRecord& record) {
  return record.FirstName + " " + record.Surname;
}

// The hidden list column the reassignment sorts on.
std::string SortKey(const MemberRecord& record) {
  // The key is compared later as a plain std::string, so the order follows character codes: upper
  // case sorts before lower case, and "Zane" comes before "de Vries".
  return Trim(record.Surname) + " " + Trim(record.FirstName);
}

// Zero-pads to at least two digits: 7 gives "07", and 12 stays "12".
std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

// The handicap is formatted with %g, which drops trailing zeros: 12.5 gives "12.5" and 3.0 gives
// "3". Club member is true only for "Y".
PlayerDetails DetailsOf(const MemberRecord& record) {
  PlayerDetails details;
  details.id = std::to_string(record.PlayerID);
  details.club_member = record.ClubMember == "Y";
  details.tag = record.Tag;
  details.first_name = record.FirstName;
  details.surname = record.Surname;
  details.nbo_number = record.NBONumber;
  details.county = record.County;
  details.house = record.House;
  details.post_code = record.PostCode;
  details.tel_home = record.TelHome;
  details.tel_mobile = record.TelMobile;
  details.email = record.Email;
  details.partner = record.Partner;
  details.notes = record.Notes;
  char handicap[32];
  std::snprintf(handicap, sizeof handicap, "%g", static_cast<double>(record.Handicap));
  details.handicap = handicap;
  details.rank = record.MPRank;
  details.strat = record.StratLevel;
  details.grade = record.Grade;
  details.email_results = record.EmailResults;
  return details;
}

// Starts from InitialiseMember, so a field left unset here (a rejected e-mail or handicap) keeps
// that default. A non-numeric id becomes 0.
MemberRecord RecordFromDetails(const PlayerDetails& details, UserDialogs& dialogs) {
  MemberRecord record;
  InitialiseMember(record);
  record.PlayerID = ToInt(details.id).value_or(0);
  record.County = Trim(details.county);
  record.FirstName = Trim(details.first_name);
  record.Surname = Trim(details.surname);
  record.Tag = Trim(details.tag);
  record.House = Trim(details.house);
  record.PostCode = Trim(details.post_code);
  record.TelHome = Trim(details.tel_home);
  record.TelMobile = Trim(details.tel_mobile);
  record.Notes = Trim(details.notes);
  record.Partner = Trim(details.partner);
  record.NBONumber = NormaliseMemberNumber(details.nbo_number);
  const std::string email = Trim(details.email);
  // Any text with an '@' and a '.' anywhere is accepted. Otherwise a non-empty address draws a
  // warning and Email is left unset.
  if (email.find('@') != std::string::npos && email.find('.') != std::string::npos) {
    record.Email = email;
  } else if (!email.empty()) {
    dialogs.Message("Warning - Invalid Email Address (must have an @ and .)");
  }
  // The clamps keep each cast in range: a rank of 40000 becomes 32767, the int16_t maximum, a
  // grade of 20 becomes 16, and negatives become 0.
  record.EmailResults = static_cast<uint8_t>(std::clamp(details.email_results, 0, 2));
  record.MPRank = static_cast<int16_t>(std::clamp(details.rank, 0, 32767));
  record.Grade = static_cast<uint8_t>(std::clamp(details.grade, 0, 16));
  record.StratLevel = Trim(details.strat).empty() ? "A" : Trim(details.strat);
  // A non-empty handicap that isn't a number draws a warning; an empty one is left unset without a
  // word.
  if (const std::optional<float> handicap = Number(details.handicap)) {
    record.Handicap = *handicap;
  } else if (!Trim(details.handicap).empty()) {
    dialogs.Message("Warning - Invalid Handicap - will be set to 0");
  }
  record.ClubMember = details.club_member ? "Y" : "N";
  return record;
}

std::optional<std::string> ControlCharacterInPlayer(const PlayerDetails& details) {
  // Each field is paired with a label that names it for ControlCharacterProblem.
  return ControlCharacterProblem({{"first name", details.first_name},
                                  {"surname", details.surname},
                                  {"tag", details.tag},
                                  {"national number", details.nbo_number},
                                  {"county", details.county},
                                  {"house", details.house},
                                  {"post code", details.post_code},
                                  {"home telephone", details.tel_home},
                                  {"mobile telephone", details.tel_mobile},
                                  {"e-mail address", details.email},
                                  {"partner", details.partner},
                                  {"notes", details.notes},
                                  {"handicap", details.handicap}});
}

// The checks run in a fixed order and stop at the first failure: the id is numeric, the id is
// positive, there are no control characters, ValidDetails passes against the file, and then the
// optional confirmation. Only after all of them is the record built and saved. RecordFromDetails
// may still show e-mail or handicap warnings at that point.
bool SavePlayer(Program& program, const PlayerDetails& details, bool ask_first) {
  UserDialogs& dialogs = program.dialogs;
  const std::optional<int> id = ToInt(details.id);
  if (!id) {
    dialogs.Message("You must Add Player or Select a current Player entry to save Player details");
    return false;
  }
  if (*id <= 0) {
    dialogs.Message("You must edit current Player entry or Create New Player to set a Player ID");
    return false;
  }
  if (const auto problem = ControlCharacterInPlayer(details)) {
    dialogs.Message(*problem);
    return false;
  }
  const fs::path& file = program.paths.members_file;
  const DetailsCheck check = ValidDetails(file, dialogs, details.first_name, details.surname,
                                          details.tag, details.nbo_number, *id);
  const std::string holder =
      "Player " + std::to_string(check.id) + " " + check.first_name + " " + check.surname;
  switch (check.code) {
    case DetailsCheck::kNamesMissing:
      // Returns without a message of its own.
      return false;
    // A national number held by another player always stops the save. A shared tag stops it only
    // when the user doesn't answer Yes, and No is the default.
    case DetailsCheck::kNumberInUse:
      dialogs.Message(holder + " already has " + program.nbo + " No " +
                      NormaliseMemberNumber(details.nbo_number));
      return false;
    case DetailsCheck::kTagInUse:
      if (dialogs.Ask(holder + " already has Tag " + Trim(details.tag) + ".\n" +
                          "Confirm you wish to save " + Trim(details.first_name) + " " +
                          Trim(details.surname) + " with the same Tag?",
                      false) != Answer::Yes) {
        return false;
      }
      break;
    default:
      break;
  }
  if (ask_first &&
      dialogs.Ask("Save " + Trim(details.first_name) + " " + Trim(details.surname) + " Details ?",
                  false) != Answer::Yes) {
    return false;
  }
  MemberRecord record = RecordFromDetails(details, dialogs);
  SaveMember(file, record);
  return true;
}

// FreeRecord gives -1 when the file is full; the message is shown and -1 is still returned.
int NewPlayer(Program& program) {
  const int id = FreeRecord(program.paths.members_file);
  if (id == -1) {
    program.dialogs.Message("Player Database Full: = " + std::to_string(kMaxMemberId + 1));
  }
  return id;
}

std::string PlayerListRow::PidText() const {
  const std::string text = std::to_string(id);
  // Right-aligns to four characters: 7 gives "   7", and ids of four or more digits are unchanged.
  return text.size() >= 4 ? text : std::string(4 - text.size(), ' ') + text;
}

std::vector<std::string> PlayerListHeadings(const std::string& nbo) {
  // The order matches the PlayerListRow fields; the last, "SortKey", is the hidden column.
  return {"PID", "Forename", "Surname", "Tag", nbo + " No", "CM", "SortKey"};
}

// A letter of 0 lists every live player. Otherwise only trimmed surnames starting with that letter
// are listed, ignoring case, so 's' and 'S' both list "Smith"; blank surnames are left out.
std::vector<PlayerListRow> DisplayPlayers(const fs::path& file, char letter) {
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  std::vector<PlayerListRow> rows;
  ForEachMember(file, [&](const MemberRecord& record) {
    if (!record.IsLive()) return;
    if (letter != 0) {
      const std::string surname = Trim(record.Surname);
      if (surname.empty() || std::toupper(static_cast<unsigned char>(surname.front())) != wanted) {
        return;
      }
    }
    // Only "N" shows as N; "Y", blank or any other value shows as Y.
    rows.push_back({record.PlayerID, record.FirstName, record.Surname, record.Tag, record.NBONumber,
                    record.ClubMember == "N" ? "N" : "Y", SortKey(record)});
  });
  return rows;
}

bool OpensFiltered(const fs::path& file) {
  return MemberRecordCount(file) > kFilterOnOpenRecords;
}

// listed is the screen's row count and selected its chosen id, and a missing either stops with a
// message. A record GetMember can't read returns false with no message. The confirmation defaults
// to Yes.
bool DeletePlayer(Program& program, int listed, std::optional<int> selected) {
  UserDialogs& dialogs = program.dialogs;
  if (listed == 0) {
    dialogs.Message("Player Database Empty");
    return false;
  }
  if (!selected) {
    dialogs.Message("Please select Player from List");
    return false;
  }
  MemberRecord record;
  record.PlayerID = *selected;
  if (!GetMember(program.paths.members_file, record)) return false;
  if (dialogs.Ask("Delete " + Names(record) + " from the Player's Database?", true) !=
      Answer::Yes) {
    return false;
  }
  DeleteMember(program.paths.members_file, *selected);
  return true;
}

std::optional<int> ChangePlayerId(Program& program, int listed, std::optional<int> selected) {
  UserDialogs& dialogs = program.dialogs;
  if (listed == 0) {
    dialogs.Message("Player Database empty?");
    return std::nullopt;
  }
  if (!selected) {
    dialogs.Message("Please select an entry");
    return std::nullopt;
  }
  const int old_id = *selected;
  const std::optional<std::string> answer =
      dialogs.Input("Change PID Number " + std::to_string(old_id) + " to what number?");
  if (!answer || Trim(*answer).empty()) return std::nullopt;
  const std::optional<int> new_id = ToInt(*answer);
  if (!new_id) {
    dialogs.Message("Please enter a numeric PID number");
    return std::nullopt;
  }
  // Accepted ids run from 1 to kMaxChangedId and must differ from the current one. With an old id
  // of 5, the entries "5", "0" and "-3" are all rejected.
  if (*new_id <= 0 || *new_id > kMaxChangedId || *new_id == old_id) {
    dialogs.Message("Please enter a valid new PID number");
    return std::nullopt;
  }

  const fs::path& file = program.paths.members_file;
  MemberRecord holder;
  holder.PlayerID = *new_id;
  // Only a live holder of the new id draws a warning; a holder that isn't live doesn't stop the
  // move.
  if (GetMember(file, holder) && holder.IsLive() &&
      dialogs.AskOkCancel("Warning - " + Names(holder) + " already has this PID ?") != Answer::Ok) {
    return std::nullopt;
  }

  MoveMember(file, old_id, *new_id);
  return new_id;
}

std::optional<fs::path> ReassignPlayerIds(Program& program) {
  if (program.dialogs.Ask("Reassign Player Ids in alphabetic surname order?", true) !=
      Answer::Yes) {
    return std::nullopt;
  }
  const fs::path& file = program.paths.members_file;
  const LocalDateTime now = program.clock.Now();
  // The local time is written as year-month-day-hourminute, with every part after the year in two
  // digits. Because of overwrite_existing, a second run in the same minute replaces that backup.
  const std::string stamp = std::to_string(now.year) + "-" + TwoDigits(now.month) + "-" +
                            TwoDigits(now.day) + "-" + TwoDigits(now.hour) + TwoDigits(now.minute);
  MakeFolder(program.paths.backups_folder);
  const fs::path backup = program.paths.backups_folder / ("Members" + stamp + ".dat");
  // The copy is taken before anything is rewritten, so the returned backup holds the file as it
  // was.
  fs::copy_file(file, backup, fs::copy_options::overwrite_existing);

  struct Keyed {
    std::string key;
    MemberRecord record;
  };
  std::vector<Keyed> players;
  // Only records that LiveMembers yields go into the new file.
  for (MemberRecord& record : LiveMembers(file)) {
    std::string key = SortKey(record);
    players.push_back({std::move(key), std::move(record)});
  }
  // The sort is stable, so players with the same surname and first name keep their file order.
  std::stable_sort(players.begin(), players.end(),
                   [](const Keyed& a, const Keyed& b) { return a.key < b.key; });

  std::vector<MemberRecord> ordered;
  for (Keyed& player : players) ordered.push_back(std::move(player.record));
  MakeFolder(program.paths.reports_folder);
  // The sorted set goes to a temporary file first, which is then copied over the members file.
  const fs::path temp = program.paths.reports_folder / "TempFile.dat";
  WriteMemberFile(temp, std::move(ordered));
  fs::copy_file(temp, file, fs::copy_options::overwrite_existing);
  program.dialogs.Message("Reassignment complete - Previous Member File saved in\n" +
                          backup.string());
  return backup;
}

std::string StoredMembersFile(Program& program) {
  // Keyed under FolderApp, so each program folder has its own stored file; empty when none is
  // stored.
  return program.settings.Get(program.FolderApp(), kMembersFileSection, kMembersFileKey, "");
}

void StoreMembersFile(Program& program, const std::filesystem::path& file) {
  program.settings.Set(program.FolderApp(), kMembersFileSection, kMembersFileKey, file.string());
}

bool ChangePlayerDatabase(Program& program) {
  UserDialogs& dialogs = program.dialogs;
  if (dialogs.Ask("Please confirm the change of Player Database. It should be a DAT type file.\n"
                  "Be careful since you may corrupt an unsuitable file.",
                  true) != Answer::Yes) {
    return false;
  }
  const std::string start = ReadSetting(program.settings, kChangeDatabaseFolder);
  const std::string chosen =
      dialogs.ChooseOpenFile("DAT Files (*.dat)|*.dat|All Files (*.*)|*.*", start);
  if (chosen.empty()) return false;
  const fs::path path(chosen);
  // The folder is remembered before the file is checked, so even a rejected file's folder is where
  // the box opens next time.
  WriteSetting(program.settings, kChangeDatabaseFolder, path.parent_path().string());
  if (!IsValidMemberFile(path)) {
    dialogs.Message("Error: This does not have correct structure for a valid Members File!");
    return false;
  }
  // The path is both stored and set in program.paths, so the rest of this session and later starts
  // use the new file.
  StoreMembersFile(program, path);
  program.paths.members_file = path;
  return true;
}

}  // namespace pontaro
