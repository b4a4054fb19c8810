#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "members/player_database.h"
#include "names/member_list_print.h"
#include "ui/start/program_screen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace pontaro {

class frmFlex;
class MemberSettingsPanel;
class MemberTransfersPanel;
class WebsSiteBox;

// "Player Database": the list of the club's players and the details grid of one of
// them, with finding, adding, editing, deleting and renumbering players.
class frmMembers : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmMembers(Program& program, QWidget* parent = nullptr);

  // Lists the players (on "A" alone for a very large file) and clears the grid.
  void Open();
  // Loads the listed player into the details grid.
  void SelectPlayer(int id);
  // The printed list's grid window, while it is open.
  frmFlex* ReportWindow() const { return report_.data(); }

 signals:
  // "Return to Main Menu".
  void returnToMainMenu();

 private:
  void DisplayPlayers(std::optional<int> select_id, char letter);
  // The captions and lists that follow the chosen national organisation.
  void ShowOrganisation();
  void ShowDetails(const PlayerDetails& details);
  PlayerDetails GridDetails() const;
  std::optional<int> SelectedId() const;
  int RowOf(int id) const;
  // Asks to save an edited grid before it is replaced; false when that save failed.
  void KeepEdits();
  void ListClicked(int row);
  void FindTyped(const QString& text);
  void NewClick();
  void SaveClick();
  void DeleteClick();
  void ChangeIdClick();
  void ReassignClick();
  void ChangeDatabaseClick();
  void UpdateDetailsClick();
  void ImportCsvClick();
  void PrintClick(MemberListKind kind);
  void ReturnClick();

  QTableWidget* lstMembers_;
  QTableWidget* grdDetails_;
  QComboBox* cboRank_;
  QComboBox* cboStrat_;
  QComboBox* cboGrade_;
  QComboBox* cboEmailResults_;
  QLabel* lblCount_;
  QLineEdit* txtFind_;
  QCheckBox* chkRank_;
  QCheckBox* chkHouse_;
  QCheckBox* chkEmail_;
  QCheckBox* chkPartner_;
  QCheckBox* chkNotes_;
  QCheckBox* chkNoNonMembers_;
  QPushButton* cmdImportCSV_;
  QProgressBar* prgImport_;
  WebsSiteBox* webs_site_;
  MemberSettingsPanel* settings_panel_;
  MemberTransfersPanel* transfers_panel_;
  QPointer<frmFlex> report_;
  char letter_ = 0;
  bool edited_ = false;
  bool filling_ = false;
};

}  // namespace pontaro
