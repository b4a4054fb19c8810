#pragma once

#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "names/lineups.h"
#include "names/name_lookup.h"
#include "ui/reports/grid_window.h"
#include "ui/start/program_screen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace pontaro {

// "PLAYER LINE UP": which squad members of a team sit in each pair in one round. Each
// change is written through at once to every board of the round.
class frmSeating : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmSeating(Program& program, QWidget* parent = nullptr);

  // Fills the lists for the current event (first session, section, team and round).
  void Open();
  // The line-up report window last shown by "Print LineUps", if still open.
  frmFlex* ReportWindow() const { return report_.data(); }

 signals:
  // "Return to Event Menu": a multi-session event has its full component list back.
  void returnToEventMenu();

 private:
  // One section frame: the team's North-South and East-West pairs there.
  struct Frame {
    QGroupBox* box = nullptr;
    QLabel* ns_opponent = nullptr;
    QLabel* ew_opponent = nullptr;
    QLabel* ns_table = nullptr;
    QLabel* ew_table = nullptr;
    QLabel* ns_boards = nullptr;
    QLabel* ew_boards = nullptr;
    QListWidget* ns_pair = nullptr;
    QListWidget* ew_pair = nullptr;
    QListWidget* ns_squad = nullptr;
    QListWidget* ew_squad = nullptr;
    int section = 0;  // where the North-South pair sits
    int partner = 0;  // where the East-West pair sits
  };

  Frame MakeFrame(int index);
  void SessionChanged();
  void SectionChanged();
  void ShowLineUp();
  void ShowFrame(Frame& frame, int team, int round);
  void SquadClicked(Frame& frame, bool ns, QListWidgetItem* item);
  void PairClicked(Frame& frame, bool ns, QListWidgetItem* item);
  void SavePair(Frame& frame, bool ns);
  void RefillSquads(Frame& frame);
  void InitialiseClick();
  void CopyRound1Click();
  void CopyTeamClick();
  void PrintClick();
  void ReturnClick();
  int Team() const;
  int Round() const;
  int Session() const;
  bool TeamOf8();

  std::unique_ptr<NameLookup> lookup_;
  QComboBox* cboSession_;
  QComboBox* cboSection_;
  QComboBox* cboTeam_;
  QComboBox* cboRound_;
  QCheckBox* chkAllTeams_;
  QCheckBox* chkAllSessions_;
  std::array<Frame, 2> frames_;
  int event_ = 0;                                   // the event whose seating is shown
  std::vector<int> sections_;                       // of the chosen session
  std::array<std::vector<std::string>, 2> squads_;  // squad entries per frame
  QPointer<frmFlex> report_;
  bool filling_ = false;
};

}  // namespace pontaro
