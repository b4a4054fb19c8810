#pragma once

#include <QCoreApplication>
#include <QProgressBar>

#include "members/member_csv_import.h"

namespace pontaro {

// An import's progress on a screen's bar; each line lets the screen repaint and answer.
class ImportProgressBar : public ImportProgress {
 public:
  explicit ImportProgressBar(QProgressBar* bar) : bar_(bar) {}

  void Start(int minimum, int maximum, int value) override {
    bar_->setRange(minimum, maximum);
    bar_->setValue(value);
    bar_->show();
  }
  void SetValue(int value) override { bar_->setValue(value); }
  void Step() override { QCoreApplication::processEvents(); }
  void Hide() override { bar_->hide(); }

 private:
  QProgressBar* bar_;
};

}  // namespace pontaro
