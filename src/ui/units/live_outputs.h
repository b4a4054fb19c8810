#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "output/print_file.h"
#include "units/unit_live_output.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace pontaro {

// The scoring-unit screen's live outputs: where the ranking is shown, which outputs cycle
// after each batch, the ranks options, and the upload log page. It hands out two widgets
// for the screen to place; both are children of the screen given on construction.
class LiveOutputs : public QObject {
  Q_OBJECT

 public:
  explicit LiveOutputs(Program& program, QWidget* screen);
  ~LiveOutputs() override;

  // Display choice, cycle boxes and the "Display" ranks options.
  QWidget* OptionsBox() const { return options_box_; }
  // The upload log with "Clear Log" and "Test Upload".
  QWidget* UploadLogPage() const { return upload_page_; }
  // Puts the upload settings box on the upload log page, below the log.
  void AddUploadSettings(QWidget* settings);

  // Replaces the upload (default: the FTP client with the stored upload settings).
  void SetUploader(LiveUploader uploader) { uploader_ = std::move(uploader); }
  // Where the browser and scroller windows go (default: the program's own windows).
  void SetOutputWindows(OutputWindows* windows) { windows_ = windows; }
  // The receiving side's opponent map, for the current-match column.
  void SetReceiveState(const ReceiveState* state) { state_ = state; }

  // The stored display choice (on opening) and back to the settings (on leaving).
  void LoadDisplay();
  void SaveDisplay();
  LiveDisplay SelectedDisplay() const;
  RanksOptions SelectedRanksOptions() const;

  // After a batch stored something: the first cycling output ("Ranks", "CrossTable",
  // "Matches", "Travellers"), else the upload alone when "Web Update" is ticked.
  void AfterBatch(const ReceiveState& state);
  // "Test Upload": the ranks page to the web server, no display.
  void TestUpload();
  // A line at the end of the upload log; safe from any thread.
  void AppendLog(const std::string& line);

  bool running() const { return running_; }
  bool scroll_running() const { return scroll_timer_.isActive(); }

 signals:
  // An output starts (true) or has ended (false): the screen disables its output buttons
  // and "Return" and pauses its timers meanwhile.
  void busy(bool running);

 private:
  class Run;

  void BuildOptionsBox(QWidget* screen);
  void BuildUploadPage(QWidget* screen);
  void RanksTicked();
  void MatchesTicked();
  LiveOutput PrintRanks(PrintRanksCall call);
  void Show(const LiveOutput& output);
  void StartScroll(const LiveOutput& output);
  bool Trap(const char* procedure, const std::function<void()>& output);

  Program& program_;
  std::unique_ptr<OutputWindows> own_windows_;
  OutputWindows* windows_ = nullptr;
  LiveUploader uploader_;
  const ReceiveState* state_ = nullptr;
  ReceiveState no_state_;
  bool running_ = false;
  QTimer scroll_timer_;

  QWidget* options_box_ = nullptr;
  QWidget* upload_page_ = nullptr;
  QVBoxLayout* upload_layout_ = nullptr;
  QRadioButton* opt_notepad_ = nullptr;
  QRadioButton* opt_web_ = nullptr;
  QRadioButton* opt_scroll_ = nullptr;
  QCheckBox* cycle_ranks_ = nullptr;
  QCheckBox* cycle_cross_table_ = nullptr;
  QCheckBox* cycle_matches_ = nullptr;
  QCheckBox* cycle_travellers_ = nullptr;
  QCheckBox* web_update_ = nullptr;
  QCheckBox* current_match_ = nullptr;
  QCheckBox* team_match_scores_ = nullptr;
  QCheckBox* round_match_scores_ = nullptr;
  QCheckBox* team_names_only_ = nullptr;
  QCheckBox* exclude_adjusts_ = nullptr;
  QListWidget* log_ = nullptr;
  QPushButton* clear_log_ = nullptr;
  QPushButton* test_upload_ = nullptr;
};

}  // namespace pontaro
