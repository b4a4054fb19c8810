#pragma once

#include <QTimer>
#include <filesystem>
#include <memory>

#include "ui/program_screen.h"
#include "units/sqlite_unit_database.h"
#include "units/unit_live_output.h"
#include "units/unit_poller.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace pontaro {

// The scoring-unit screen's receiving side: the results list, status list, anomalies,
// player numbers and upload log, and the two timers that drive the core poller.
class frmBridgeUnit : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmBridgeUnit(Program& program, QWidget* parent = nullptr);
  ~frmBridgeUnit() override;

  // Shows the screen with the saved display choice and starts receiving from the
  // database (BMStartReceiving).
  void Open(const std::filesystem::path& database);
  // Where the live ranking goes, as ticked on the screen.
  LiveDisplay SelectedDisplay() const;
  UnitPoller* poller() { return poller_.get(); }

 public slots:
  void ResultsTimerTick();
  void PlayerNumbersTimerTick();

 signals:
  // "Return": receiving stopped, back to the event menu.
  void returnRequested();

 private:
  void ShowResults();
  void ShowStatus();
  void ShowAnomalies();
  void SyncTimers();
  void ReadAll();
  void ReadPlayerNumbers();
  void Restart();
  void Leave();
  void LiveOutputAfterBatch();
  void UploadRanks();

  SqliteUnitDatabase database_;
  std::unique_ptr<UnitPoller> poller_;
  QTimer results_timer_;
  QTimer numbers_timer_;
  QLabel* status_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QTableWidget* results_ = nullptr;
  QTableWidget* status_list_ = nullptr;
  QListWidget* anomalies_ = nullptr;
  QListWidget* log_ = nullptr;
  QRadioButton* opt_notepad_ = nullptr;
  QRadioButton* opt_web_ = nullptr;
  QRadioButton* opt_scroll_ = nullptr;
  QCheckBox* cycle_ranks_ = nullptr;
  QCheckBox* cycle_cross_table_ = nullptr;
  QCheckBox* cycle_matches_ = nullptr;
  QCheckBox* web_update_ = nullptr;
  bool scroll_running_ = false;  // the scrolling display is still showing its page
};

}  // namespace pontaro
