#pragma once

#include <filesystem>
#include <memory>

#include "masterpoints/dc_file.h"
#include "output/print_file.h"
#include "ui/start/program_screen.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTreeWidget;

namespace pontaro {

// "Electronic Masterpoints": direct credit files of the events' awards, and certificates
// for the players the files cannot credit.
class frmMasterpoints : public ProgramScreen {
  Q_OBJECT

 public:
  explicit frmMasterpoints(Program& program, QWidget* parent = nullptr);

  // The notice, the settings, the counters and the lists.
  void Open();
  // Where printed certificates go; the screen's own printer until a test sets another.
  void SetOutputs(OutputWindows* windows) { windows_ = windows; }

 signals:
  void returnToMainMenu();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ListEvents();
  void ListDCFiles();
  void ListDCFileEvents();
  void EventChosen();
  // The selected current event, after the list checks; 0 when there is none.
  int ChosenEvent();
  DCClub Club() const;
  void SetDCFileNameClick();
  void AddClick();
  void DeleteClick();
  void FinaliseClick();
  void PrintCertificatesClick();
  void SerialEntered();
  void StartNoEntered();
  void ReturnClick();
  void UseFile(const std::filesystem::path& file);

  std::filesystem::path folder_;
  std::unique_ptr<OutputWindows> own_windows_;
  OutputWindows* windows_ = nullptr;
  QLineEdit* txtClubName_;
  QLineEdit* txtClubNo_;
  QLineEdit* txtSerialNo_;
  QLineEdit* txtDCFileName_;
  QTreeWidget* lstEvents_;
  QTreeWidget* lstMembers_;
  QListWidget* lstNonMembers_;
  QListWidget* lstDCFiles_;
  QTreeWidget* lstDCEvents_;
  QLineEdit* txtPrefix_;
  QLineEdit* txtStartNo_;
  QRadioButton* optScreen_;
  QRadioButton* optPrinter_;
  QCheckBox* chkNonTAV_;
  QPushButton* cmdSetDCFileName_;
  QPushButton* cmdAddToDCFile_;
  QPushButton* cmdDeleteFromDCFile_;
  QPushButton* cmdFinaliseDCFile_;
};

}  // namespace pontaro
