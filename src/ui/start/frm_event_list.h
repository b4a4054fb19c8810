#pragma once

#include <vector>

#include "events/event_list.h"
#include "ui/start/program_screen.h"

class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pontaro {

inline constexpr const char* kEventListTitle = "Event History";
inline constexpr const char* kSelectionHint =
    "To select consecutive events click first - shift - click last";

// The event list ("Event History"): every stored event, and the way to create,
// open, delete and combine them. A click adds a row to the selection or takes it
// out again; shift-click selects the rows between.
class frmEventList : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmEventList(Program& program, QWidget* parent = nullptr);

  // Reads the event file afresh, as opening the window does.
  void Reload();
  const EventList& List() const { return list_; }
  // The selected event numbers, top row first.
  std::vector<int> SelectedEvents() const;

 signals:
  // A created or retrieved event is now current.
  void eventOpened();
  void mainMenuRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Shows the list's rows, selecting the events given and scrolling to show.
  void Fill(const std::vector<int>& select = {}, int show = 0);
  void HeaderClicked(int column);
  void DateOrderToggled(bool checked);
  void CreateEvent();
  void RetrieveEvent();
  // Double-click or Enter on a row: that event alone is retrieved.
  void RetrieveRow(QTreeWidgetItem* item);
  void DeleteEvents();
  void CombineEvents(int kind);
  void PrintList();
  void ShowHelp();

  EventList list_;
  QTreeWidget* lvwEvents_;
  QCheckBox* chkDateOrder_;
  QPushButton* cmdCreateEvent_;
  QPushButton* cmdRetrieveEvent_;
  QPushButton* cmdDeleteEvent_;
  QPushButton* cmdMergeSections_;
  QPushButton* cmdCombineSessions_;
  QPushButton* cmdPrintList_;
  QPushButton* cmdReturn_;
};

}  // namespace pontaro
