#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "events/event_import.h"
#include "ui/start/program_screen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace pontaro {

inline constexpr const char* kImportLegendText =
    "Folder must contain files TSEvents.dat, TSBoards.dat && TSContracts.dat";

// "Import/Export Event": events copied in from another set of event files, the current
// files exported, and new events from a unit database.
class frmImportEvent : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmImportEvent(Program& program, QWidget* parent = nullptr);

  // The current files' path and their events, as opening the screen shows them.
  void Open();

 signals:
  void returnToMainMenu();

 private:
  void ListCurrentEvents();
  void ListSelectedEvents();
  void SelectFolderClick();
  void AddEventClick();
  void ReplaceEventClick();
  void ExportClick();
  void ImportUnitDatabaseClick();
  void SelectedHeaderClicked(int column);
  std::optional<int> SelectedNumber(const QTreeWidget* list) const;

  std::optional<std::filesystem::path> foreign_folder_;
  std::vector<ImportListRow> foreign_rows_;
  int sort_column_ = -1;
  bool sort_ascending_ = true;
  QLabel* lblCurrentFile_;
  QLabel* lblStatus_;
  QLineEdit* txtFolder_;
  QTreeWidget* lstCurrentEvents_;
  QTreeWidget* lstSelectedEvents_;
  QComboBox* cboCopies_;
  QPushButton* cmdAddEvent_;
  QPushButton* cmdReplaceEvent_;
};

}  // namespace pontaro
