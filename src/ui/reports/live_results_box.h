#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

#include "base/program.h"
#include "publish/live_results.h"
#include "publish/qr_code.h"
#include "publish/results_server.h"

class QCheckBox;
class QLabel;
class QPagedPaintDevice;
class QPushButton;

namespace pontaro {

// "Serve results on this network": while ticked, the current event's results pages are
// served (address and port from the settings) and followed to every stored result; the
// address and its QR code are shown beside the box, and a sheet for the tables prints.
class LiveResultsBox : public QWidget {
  Q_OBJECT

 public:
  explicit LiveResultsBox(Program& program, QWidget* parent = nullptr);
  ~LiveResultsBox() override;

  // The A4 sheet: "Scan for live results", the code and the address (nothing unless serving).
  void PaintSheet(QPagedPaintDevice& device) const;

 private:
  void SetServing(bool on);
  void Refresh();
  void PrintSheet();

  Program& program_;
  QCheckBox* serve_;
  QCheckBox* this_computer_only_;
  QLabel* address_;
  QLabel* code_image_;
  QPushButton* print_sheet_;
  QTimer refresh_timer_;
  std::unique_ptr<ResultsServer> server_;
  std::unique_ptr<LiveResults> live_;
  QString served_address_;
  std::optional<QrCode> code_;
};

}  // namespace pontaro
