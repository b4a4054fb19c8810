#pragma once

#include <QWidget>
#include <filesystem>

#include "output/scroll_page.h"

class QTextBrowser;
class QTimer;

namespace pontaro {

// The scrolling display: shows a results page and scrolls it itself, step by step, pausing
// at the top and the bottom, then reads the page afresh for the next pass.
class frmScroll : public QWidget {
  Q_OBJECT

 public:
  frmScroll(const ScrollSettings& settings, QWidget* parent = nullptr);

  void Navigate(const std::filesystem::path& file);
  QTextBrowser* View() const { return brwScroll_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Load();
  void Step();
  void FitFont();

  ScrollSettings settings_;
  QTextBrowser* brwScroll_;
  QTimer* timer_;
  std::filesystem::path file_;
  int line_length_ = 0;
  bool at_bottom_ = false;
};

}  // namespace pontaro
