#pragma once

#include <QTimer>
#include <filesystem>
#include <memory>

#include "ui/program_screen.h"
#include "units/sqlite_unit_database.h"
#include "units/unit_poller.h"

class QLabel;
class QListWidget;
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

  // Shows the screen and starts receiving from the database (BMStartReceiving).
  void Open(const std::filesystem::path& database);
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
};

}  // namespace pontaro
