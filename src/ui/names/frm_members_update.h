#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "base/program.h"
#include "members/nbo_match.h"

class QLabel;
class QTableWidget;

namespace pontaro {

// "Update Player Details": the national-list lines that may be one player of the
// database, best match first; the chosen line fills the player's national details.
class frmUpdatePlayer : public QDialog {
  Q_OBJECT

 public:
  frmUpdatePlayer(Program& program, int id, QWidget* parent = nullptr);

  int Candidates() const { return static_cast<int>(candidates_.size()); }
  const MemberRecord& Player() const { return player_; }
  // The player as saved, when a line was saved.
  const std::optional<MemberRecord>& Saved() const { return saved_; }
  // "Cancel All Updates" was pressed.
  bool StopAll() const { return stop_all_; }

 private:
  void SaveClick();

  Program& program_;
  MemberRecord player_;
  std::vector<NboCandidate> candidates_;
  std::optional<MemberRecord> saved_;
  bool stop_all_ = false;
  QTableWidget* grdMembers_;
};

// Shows the screen modally for player id. Nothing happens without a national list; a
// surname the list lacks is reported. Returns the player as saved.
std::optional<MemberRecord> UpdatePlayer(Program& program, int id, bool& stop_all, QWidget* parent);

}  // namespace pontaro
