/*
 * Shows a results page in a text browser without scroll bars that covers the primary screen's
 * available area, and scrolls it on a timer. Navigate names the file and Load reads it. Each timer
 * tick runs Step, which moves down settings_.lines units every settings_.speed milliseconds and
 * pauses settings_.wait tenths of a second at the bottom. The tick after that pause reloads the
 * file, which pauses at the top again. FitFont sizes the font whenever the page or the window
 * changes.
 */
#include "ui/reports/frm_scroll.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "output/print_file_scroll.h"
#include "settings/ansi_text.h"
#include "ui/window_keys.h"

namespace pontaro {

frmScroll::frmScroll(const ScrollSettings& settings, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      brwScroll_(new QTextBrowser(this)),
      timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("frmScroll"));
  CloseOnEscapeOrCtrlW(*this);
  brwScroll_->setObjectName(QStringLiteral("brwScroll"));
  brwScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  brwScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(timer_, &QTimer::timeout, this, &frmScroll::Step);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(screen->availableGeometry());
  }
}

void frmScroll::Navigate(const std::filesystem::path& file) {
  file_ = file;
  Load();
}

void frmScroll::Load() {
  std::ifstream in(file_, std::ios::binary);
  const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const ScrollContent content = ScrollPageContent(page);
  line_length_ = content.line_length;
  brwScroll_->setHtml(ToQString(content.html));
  FitFont();
  brwScroll_->verticalScrollBar()->setValue(0);
  // Cleared so that the next tick scrolls instead of reloading; the top pause lasts wait tenths of
  // a second, at least 100 ms.
  at_bottom_ = false;
  // Pause at the top before the pass starts.
  timer_->start(std::max(settings_.wait, 1) * 100);
}

void frmScroll::Step() {
  QScrollBar* bar = brwScroll_->verticalScrollBar();
  if (at_bottom_) {
    Load();  // a new pass over a fresh copy of the page
    return;
  }
  // At the end, the view pauses as long as at the top; the following tick reloads.
  if (bar->value() >= bar->maximum()) {
    at_bottom_ = true;
    timer_->start(std::max(settings_.wait, 1) * 100);
    return;
  }
  // Each step moves at least one unit and restarts the timer for speed milliseconds, at least 1.
  bar->setValue(bar->value() + std::max(settings_.lines, 1));
  timer_->start(std::max(settings_.speed, 1));
}

void frmScroll::FitFont() {
  // As the page itself does: the widest line fills the window.
  if (line_length_ <= 0) return;
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  // The pixel size is width×16/(line_length×10), at least 8: a 1000-pixel view with 80-character
  // lines gives 20.
  font.setPixelSize(std::max(8, brwScroll_->viewport()->width() * 16 / (line_length_ * 10)));
  brwScroll_->document()->setDefaultFont(font);
}

void frmScroll::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // 150 twips less than the window each way.
  const int margin = logicalDpiX() * 150 / 1440;
  brwScroll_->setGeometry(0, 0, std::max(0, width() - margin), std::max(0, height() - margin));
  FitFont();
}

}  // namespace pontaro
