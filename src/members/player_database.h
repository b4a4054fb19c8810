#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/program.h"
#include "members/member_record.h"

namespace pontaro {

// The operations of the Player Database screen, kept out of the screen so they can be
// tested: each works on program.paths.members_file and asks and tells through
// program.dialogs with the screen's own texts.

// The one row of the details grid, as typed.
struct PlayerDetails {
  std::string id;  // "Player ID"
  bool club_member = false;
  std::string tag;
  std::string first_name;
  std::string surname;
  std::string nbo_number;
  std::string county;
  std::string house;
  std::string post_code;
  std::string tel_home;
  std::string tel_mobile;
  std::string email;
  std::string partner;
  std::string notes;
  std::string handicap;
  int rank = 0;             // position in the organisation's rank list
  std::string strat = "A";  // "A" .. "D"
  int grade = 0;            // position in the grade list: 0 "--", 1 "AceS" ...
  int email_results = 0;    // position in "Only if Player", "Never", "Always"
};

// The grid filled from a stored player, and the record a grid row stands for.
PlayerDetails DetailsOf(const MemberRecord& record);
// Builds the record (trimmed texts, cleaned number). An e-mail address without "@"
// and "." is left out with a warning, and so is a handicap that is not a number.
MemberRecord RecordFromDetails(const PlayerDetails& details, UserDialogs& dialogs);

// "The surname may not hold control characters (...)" for the first text of the row
// that holds one; none when all are clean.
std::optional<std::string> ControlCharacterInPlayer(const PlayerDetails& details);

// Checks and saves the grid's player; with ask_first the user confirms first. True
// when the player was saved. A text holding a control character, or a clash of
// national numbers, is shown and stops; a clash of tags is saved only when the user
// agrees.
bool SavePlayer(Program& program, const PlayerDetails& details, bool ask_first);

// A number for a new player (the grid then starts empty with it); -1 after telling
// the user the file is full.
int NewPlayer(Program& program);

// One row of the player list.
struct PlayerListRow {
  int id = 0;
  std::string first_name;
  std::string surname;
  std::string tag;
  std::string nbo_number;
  std::string club_member;  // "Y" or "N"
  std::string sort_key;     // surname, a blank, first name

  std::string PidText() const;  // the id right-aligned in 4
};

// The list's column headings for the organisation nbo.
std::vector<std::string> PlayerListHeadings(const std::string& nbo);
// The live players in record order; with a letter, only those whose surname starts
// with it (any case).
std::vector<PlayerListRow> DisplayPlayers(const std::filesystem::path& file, char letter = 0);
// Files this large open filtered on "A".
inline constexpr int kFilterOnOpenRecords = 40000;
bool OpensFiltered(const std::filesystem::path& file);

// Deletes the selected player after asking. Returns true when deleted.
bool DeletePlayer(Program& program, int listed, std::optional<int> selected);

// "Change PID": moves the selected player to a number the user types. Returns the
// new id when moved.
std::optional<int> ChangePlayerId(Program& program, int listed, std::optional<int> selected);

// "Assign PIDs on Surname": after asking, backs the file up to the backups folder and
// rewrites it with the live players numbered 1, 2, 3 ... in surname order. Returns
// the backup's path when done.
std::optional<std::filesystem::path> ReassignPlayerIds(Program& program);

// The player file stored for this program folder ("Members" "MembersFile"), empty when none.
std::string StoredMembersFile(Program& program);
void StoreMembersFile(Program& program, const std::filesystem::path& file);

// "Change Database": after asking, lets the user choose another player file; accepts
// it only when every record n holds player n. True when the file was changed.
bool ChangePlayerDatabase(Program& program);

}  // namespace pontaro
