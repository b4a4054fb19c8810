#pragma once

#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/start/program_screen.h"
#include "ui/units/live_outputs.h"
#include "units/unit_database_sqlite.h"
#include "units/unit_live_output.h"
#include "units/unit_poller.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace pontaro {

class UploadSettingsBox;

// The scoring-unit screen's receiving side: the results list, status list, anomalies,
// player-numbers grid and upload log, and the two timers that drive the core poller.
class frmBridgeUnit : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmBridgeUnit(Program& program, QWidget* parent = nullptr);
  ~frmBridgeUnit() override;

  // Shows the screen with the saved display choice and starts receiving from the
  // database (BMStartReceiving) for the sections the units play in session.
  void Open(const std::filesystem::path& database, int session);
  // Where the live ranking goes, as ticked on the screen.
  LiveDisplay SelectedDisplay() const { return live_->SelectedDisplay(); }
  LiveOutputs* live_outputs() { return live_; }
  UnitPoller* poller() { return poller_.get(); }

 public slots:
  void ResultsTimerTick();
  void PlayerNumbersTimerTick();
  // Reloads the player-numbers grid from the database (BMShowPlayerNames), e.g. after
  // names were sent to the units.
  void ShowPlayerNames();

 signals:
  // "Return": receiving stopped, back to the event menu.
  void returnRequested();
  // "Restart" confirmed: receiving stopped, a new database may be created.
  void restarted();

 private:
  void ShowCurrentPage();
  void ShowResults();
  void ShowStatus();
  void ShowAnomalies();
  void PrintAnomalies();
  void ApplyReceiveOptions();
  void SortPlayerNumbers(int column);
  void SetReadButtonsEnabled(bool enabled);
  void SyncTimers();
  // One tick at a time: both timers stay off while the work runs (it may wait on a
  // message to the scorer) and follow the poller's intervals afterwards.
  void WithTimersStopped(const std::function<void()>& work);
  // The potential anomalies, followed by the results that matched no line.
  std::vector<std::string> Anomalies();
  void ReadAll();
  void ReadPlayerNumbers();
  // "Draw Next Round" of a Swiss event at the end of a round, then the units' movement
  // updated from the new round.
  void DrawNextRound();
  void Restart();
  void Leave();
  void SetOutputsBusy(bool running);

  SqliteUnitDatabase database_;
  std::unique_ptr<UnitPoller> poller_;
  QTimer results_timer_;
  QTimer numbers_timer_;
  QLabel* status_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QTableWidget* results_ = nullptr;
  QTableWidget* status_list_ = nullptr;
  QListWidget* anomalies_ = nullptr;
  LiveOutputs* live_ = nullptr;
  UploadSettingsBox* upload_settings_ = nullptr;
  QComboBox* receive_round_ = nullptr;
  QCheckBox* add_visitors_ = nullptr;
  QWidget* status_page_ = nullptr;
  QComboBox* status_round_ = nullptr;
  QRadioButton* opt_missing_ = nullptr;
  QRadioButton* opt_round_data_ = nullptr;
  QLabel* entries_ = nullptr;
  QWidget* anomalies_page_ = nullptr;
  QWidget* players_page_ = nullptr;
  QTableWidget* players_ = nullptr;
  QLabel* member_numbers_ = nullptr;  // how the numbers players enter are handled
  QLabel* players_caption_ = nullptr;
  QLabel* name_source_ = nullptr;
  int players_sort_column_ = -1;
  Qt::SortOrder players_sort_order_ = Qt::AscendingOrder;
  QPushButton* read_all_ = nullptr;
  QPushButton* read_numbers_ = nullptr;
  QPushButton* draw_next_round_ = nullptr;
};

}  // namespace pontaro
