#pragma once

#include <vector>

#include "store/event_record.h"
#include "ui/start/program_screen.h"

class QComboBox;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace pontaro {

// "Line Movement Between Sessions": which positions of each section move to which
// positions of the next session's sections, edited one session at a time.
class frmLink : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmLink(Program& program, QWidget* parent = nullptr);

  // Fills the session lists for the current multi-session event and shows session 1.
  void Open();

 signals:
  // "Return" left the screen (the event and its components are written); the event
  // menu comes back.
  void returned();

 private:
  struct SectionItem {
    QString name;
    int teams = 0;
  };

  void SessionChosen(int index);
  void FillTeams(QListWidget* list, QComboBox* low, QComboBox* high);
  void LoadGrid(int s);
  void AddRow(const LinkEntry& link, const QString& from_name, const QString& to_name);
  void AddClick();
  void SaveClick();
  void NoChangeClick();
  void DisplayLinksClick();
  void ReturnClick();
  int Session() const;

  QComboBox* cboSession_;
  QComboBox* cboNextSession_;
  QListWidget* lstSect_;
  QListWidget* lstNextSect_;
  QComboBox* cboFromLow_;
  QComboBox* cboFromHigh_;
  QComboBox* cboToLow_;
  QComboBox* cboToHigh_;
  QTreeWidget* lvwLink_;
  int event_ = 0;  // the multi-session event whose links are edited
};

}  // namespace pontaro
