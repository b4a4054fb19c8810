#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "output/grid_model.h"
#include "scoring/score_entry.h"
#include "scoring/score_entry_undo.h"
#include "ui/start/program_screen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QStatusBar;
class QTableWidget;

namespace pontaro {

class EditableGrid;
class frmScoreTable;

inline constexpr const char* kClearScoresQuestion =
    "Pls confirm you want to clear all the displayed scores on this board?";

// The score-entry screen: the scorer picks a board and types its results line by line
// into the box laid over the results grid. Every entry is judged, stored and saved by
// the entry operation; the screen shows what it did.
class frmScores : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmScores(Program& program, QWidget* parent = nullptr);
  ~frmScores() override;

  // Caption, lists and options from the current event; the remembered session and
  // section are chosen again. Shows the window.
  void Open();

  // Board now shown; 0 when none.
  int CurrentBoard() const { return board_; }
  // Event number of the section shown.
  int CurrentSection() const;
  // Table line shown in a row of the results grid (rows from 1).
  int LineOfRow(int row) const;
  // Rescores the board and shows it again: information grid, missing scores, results.
  void UpdateBoard(int board);
  // One key typed into the entry box at a row of the grid; true when it was used up.
  bool txtScore_KeyPress(int row, char key);
  // The results grid as printed by "Print Board", and the line printed under its title.
  GridModel BoardGrid() const;
  std::string PrintSubtitle() const;
  // "Undo Last Entry" (Ctrl+Z): the last entry that changed the board is taken back
  // and the event saved as it was before it.
  void UndoClick();
  // What sounds before an error message (the system's beep unless replaced).
  void SetWarningBeep(std::function<void()> beep) { beep_ = std::move(beep); }

 signals:
  // "Return": back to the event menu.
  void returned();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  void AddStatusLine();
  void FillSessions();
  void SessionChosen(int index);
  void SectionChosen(int index);
  void BoardChosen(int index);
  void SelectBoard(int board);
  // Fills the grids and the missing scores from a rescored board.
  void ShowBoard(const BoardScores& scores);
  void FillMissing();
  void PlaceEntryBox();
  void MoveToRow(int row);
  void Enter(int row, const std::string& text);
  void Refuse(const std::string& message);
  int RowOfLine(int line) const;
  void ForgetUndo();
  ScoreEntryOptions Options() const;
  void ShowOptions(const ScoreEntryOptions& options);
  WeightedRows WeightedBox() const;
  void ShowWeighted(const WeightedRows& rows);
  void OrderClicked();
  void HelpClick();
  void PrintClick();
  void ClearClick();
  void ReturnClick();

  ScoringScope scope_;  // the chosen session: its sections and the event's method
  int board_ = 0;
  std::vector<int> row_lines_;  // table line of grid row r at [r - 1]
  LastEntry last_;
  // What "Undo Last Entry" puts back; kept within one session and section.
  std::optional<EntryUndo> undo_;
  int remembered_session_ = 0;
  int remembered_section_ = 0;
  bool filling_ = false;
  std::function<void()> beep_;

  QComboBox* cboSession_;
  QComboBox* cboSection_;
  QListWidget* lstBoard_;
  QListWidget* lstMissing_;
  QTableWidget* grdInfo_;
  EditableGrid* grdScores_;
  QLineEdit* txtScore_;
  std::array<QComboBox*, kMaxWeightedScores> cboPercent_{};
  std::array<QLineEdit*, kMaxWeightedScores> txtWeighted_{};
  std::array<QComboBox*, kMaxWeightedScores> cboSide_{};
  QCheckBox* chkAutoBoard_;
  QCheckBox* chkPrompt_;
  QCheckBox* chkOmitZero_;
  QCheckBox* chkOmitVul_;
  QCheckBox* chkNSOrder_;
  QCheckBox* chkUSStyle_;
  QLabel* lblOrder_;
  QStatusBar* sbrStatus_ = nullptr;
  QPushButton* cmdUndo_ = nullptr;
  frmScoreTable* help_ = nullptr;
};

}  // namespace pontaro
