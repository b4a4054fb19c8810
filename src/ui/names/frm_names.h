#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "names/name_lookup.h"
#include "names/names_actions.h"
#include "names/names_grid.h"
#include "ui/reports/grid_window.h"
#include "ui/start/program_screen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidgetSelectionRange;
class QTableWidget;

namespace pontaro {

class EditableGrid;

// "Enter Names": each team's name and squad, section by section. Players are typed by
// name, number or short code into the grid, or picked from the player list; the grid
// is written to the event by "OK".
class frmNames : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmNames(Program& program, QWidget* parent = nullptr);

  // Saves the event, loads the options and the player list and shows session 1's first
  // section.
  void Open();
  // The national-list search "Add Visitors" and "Update Player" run; by default the
  // "Update Player Details" screen.
  void SetPlayerSearch(PlayerSearch search) { search_ = std::move(search); }
  // The "Print Names" window, while it is open.
  frmFlex* ReportWindow() const { return report_.data(); }

 signals:
  // "OK" (names saved) or "Cancel" (event read back from disk).
  void returnToEventMenu();
  // "Player Database".
  void playerDatabaseRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildGrid();
  void ShowCell(int row, int column);
  void ColourCell(int row, int column);
  void ShowDetails(int row, int column);
  bool Editable(int row, int column) const;
  // The typed text of the cell being edited becomes its decoded player.
  void CommitCell(int row, int column);
  void MoveToNext();
  void FollowWithBox();
  void SetCellText(int row, int column, const std::string& text);
  void FillPlayerList(char letter);
  void PlayerListClicked(int row);
  void PartnerClicked();
  void CellTyped(int row, int column, const QString& text);
  void CurrentCellChanged(int row, int column, int previous_row, int previous_column);
  // Checks duplicates and stores the shown section; false when the scorer cancelled.
  bool LeaveSection();
  void StoreShownNames();
  void SessionChosen();
  void SectionChosen();
  void AddVisitorsClick();
  void UpdatePlayerClick();
  void SetTeamNamesClick();
  void ClearNamesClick();
  void PrintNamesClick();
  void ImportClick();
  void KestrelFoursClick();
  void MaxPlayersChosen();
  void TeamNamesToggled(bool on);
  void CancelClick();
  void OkClick();
  NamesOptions ShownOptions() const;
  int Session() const;
  bool ReadOnly() const;

  std::unique_ptr<NameLookup> lookup_;
  NamesGrid grid_;
  std::vector<int> sections_;
  int section_ = 0;
  int session_ = 1;
  bool filling_ = false;
  bool loaded_ = false;
  PlayerSearch search_;
  QPointer<frmFlex> report_;
  std::string partner_;
  std::vector<MemberRecord> listed_;

  QLabel* lblTitle_;
  QComboBox* cboSession_;
  QComboBox* cboSection_;
  EditableGrid* grdNames_;
  QTableWidget* lstPlayers_;
  QPushButton* cmdPartner_;
  QPushButton* cmdKF4_;
  QCheckBox* chkConvertPC_;
  QCheckBox* chkAZOrder_;
  QCheckBox* chkRound1Lineup_;
  QCheckBox* chkTeamNames_;
  QComboBox* cboMaxPlayers_;
  QLabel* lblPIDCheck_;
  QLabel* lblName_;
  QLabel* lblClubId_;
  QLabel* lblNBONo_;
  QLabel* lblNBOCaption_;
  QLabel* lblCounty_;
  QLabel* lblMPRank_;
  QLabel* lblGrade_;
  QLabel* lblStrat_;
  QLabel* lblHandicap_;
};

}  // namespace pontaro
