#pragma once

#include <filesystem>
#include <string>

#include "base/program.h"

namespace pontaro {

// The progress bar an import drives. The screens show it on a QProgressBar and let the
// message loop run in Step; tests and the command line use NoProgress.
class ImportProgress {
 public:
  virtual ~ImportProgress() = default;
  // Shows the bar with its range and first value.
  virtual void Start(int minimum, int maximum, int value) = 0;
  virtual void SetValue(int value) = 0;
  // Called once per line worked through: the place to keep the screen responsive.
  virtual void Step() {}
  virtual void Hide() = 0;
};

class NoProgress : public ImportProgress {
 public:
  void Start(int, int, int) override {}
  void SetValue(int) override {}
  void Hide() override {}
};

// The ids a CSV import may write: a PID column or the next free number past this one
// is refused.
inline constexpr int kMaxImportId = 350000;

// Adds the players of a CSV text (a header line of column keywords, then one player a
// line) to the player file and returns the number of records written. done becomes true
// when the lines were worked through (also when the file filled up or an unexpected
// error stopped the work) and stays false when the text was refused or the user
// cancelled. With ignore_ids a PID column is ignored and the players are numbered on
// from the end of the file; without it a PID column, when there is one, numbers every
// player. Control characters in the fields are left out. Warnings go to "Import.txt" in the reports
// folder, which is shown when it has any and deleted otherwise.
int ImportCSV(Program& program, const std::string& text, ImportProgress& progress, bool& done,
              bool ignore_ids);

// Where a replaced player file is kept: backups folder / "Members" + yyyy-mm-dd +
// "-hhmm" of the program's clock.
std::filesystem::path MembersBackupPath(Program& program);

// Copies the player file to backup and deletes it; false (nothing done) when there is
// no player file.
bool BackUpAndRemoveMembers(Program& program, const std::filesystem::path& backup);
// Puts the backup back over the player file and deletes the backup.
void RestoreMembers(Program& program, const std::filesystem::path& backup);

// Imports a CSV file; with replace the player file is backed up (MembersBackupPath) and
// emptied first, and put back when the import did not run.
void ImportCsvFile(Program& program, const std::filesystem::path& path, bool replace,
                   bool ignore_ids, ImportProgress& progress);

// "Import PD from CSV File": asks whether to replace the current players, lets the user
// pick the file and imports it, putting the old player file back when the import did
// not run. True when an import was attempted (the list is to be refilled).
bool ImportPlayersFromCsvFile(Program& program, ImportProgress& progress);

}  // namespace pontaro
