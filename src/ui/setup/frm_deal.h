#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ui/start/program_screen.h"

class QButtonGroup;
class QLabel;
class QTreeWidget;

namespace pontaro {

// "Import Deal": the hand-record file of each session of the current event. Files are
// copied into the Deals folder as they are chosen; OK records the names on the
// sessions' section events and saves.
class frmDeal : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmDeal(Program& program, QWidget* parent = nullptr);

  // Fills the rows from the current event.
  void Open();

 signals:
  // OK or Cancel: the Details screen comes back.
  void returned();
  // The double-dummy analysis of an imported file is kept (or failed, and said so).
  void analysed();

 private:
  void ImportClick();
  void DeleteClick();
  void PrintClick();
  void OkClick();
  void CancelClick();
  // Analyses the file's deals on a worker thread and keeps the result beside it.
  void Analyse(const std::filesystem::path& deal_file);
  // The highlighted row's index, or the first row's.
  int Row() const;
  std::vector<std::string> Names() const;

  QTreeWidget* lstDeals_;
  QButtonGroup* optType_;
  QLabel* lblAnalysis_;
};

}  // namespace pontaro
