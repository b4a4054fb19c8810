#pragma once

#include <QTimer>
#include <QWidget>

#include "base/program.h"

namespace pontaro {

// The start window: product, supplier and version, centred and on top, for two seconds.
class frmSplash : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kShowMilliseconds = 2000;

  explicit frmSplash(const Program& program, int show_milliseconds = kShowMilliseconds,
                     QWidget* parent = nullptr);

 signals:
  // The time is up and the window has closed.
  void done();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QTimer timer_;
};

}  // namespace pontaro
