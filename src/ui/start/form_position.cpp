/*
 * Chooses where a window opens and keeps it on screen. PlaceWindow centres the window on its
 * opener, or else uses a remembered top-left corner on a screen that still exists, or else centres
 * it on the primary screen. It then shrinks the window to the screen's available area if needed
 * and clamps it into that area. The remembered corner is kept as TS settings under the given
 * section: StoreFormPosition writes it and StoredFormPosition reads it back.
 */
#include "ui/start/form_position.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <charconv>
#include <string>

namespace pontaro {
namespace {

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Only text that is wholly an integer counts: "12x" stops before its end and is rejected, and so
  // is empty text.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

// The window this one is opened from: its parent's window, else the one in front.
const QWidget* Opener(const QWidget& window) {
  const QWidget* opener = window.parentWidget() != nullptr ? window.parentWidget()->window()
                                                           : QApplication::activeWindow();
  // The window itself, or an opener that is hidden, gives nothing to centre on.
  if (opener == nullptr || opener == &window || !opener->isVisible()) return nullptr;
  return opener;
}

QScreen* ScreenHolding(const QRect& frame) {
  // The screen under the frame's centre comes first, then the one under its top-left corner, then
  // the primary screen.
  if (QScreen* screen = QGuiApplication::screenAt(frame.center())) return screen;
  if (QScreen* screen = QGuiApplication::screenAt(frame.topLeft())) return screen;
  return QGuiApplication::primaryScreen();
}

int Clamp(int start, int length, int area_start, int area_length) {
  // Larger than the area: its top or left edge stays in view.
  if (length >= area_length) return area_start;
  // For example, start 1800, length 400 and area 0..1920 give at most 1920 - 400 = 1520, so the
  // window moves left to 1520.
  return std::clamp(start, area_start, area_start + area_length - length);
}

}  // namespace

std::optional<QPoint> StoredFormPosition(SettingsStore& settings, const char* section) {
  const auto left = ParseInt(settings.Get("TS", section, "Left"));
  const auto top = ParseInt(settings.Get("TS", section, "Top"));
  // A position is returned only when both Left and Top parse.
  if (!left || !top) return {};
  return QPoint(*left, *top);
}

void StoreFormPosition(const QWidget& window, SettingsStore& settings, const char* section) {
  settings.Set("TS", section, "Left", std::to_string(window.x()));
  settings.Set("TS", section, "Top", std::to_string(window.y()));
}

void PlaceWindow(QWidget& window, std::optional<QPoint> remembered) {
  // A window never explicitly resized first takes its size hint, so the frame measured next is
  // real.
  if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
  QRect frame = window.frameGeometry();
  QScreen* screen = nullptr;
  if (const QWidget* opener = Opener(window)) {
    frame.moveCenter(opener->frameGeometry().center());
    screen = ScreenHolding(opener->frameGeometry());
  } else if (remembered && QGuiApplication::screenAt(*remembered) != nullptr) {
    // A place remembered on a screen that is gone would hide the window.
    frame.moveTopLeft(*remembered);
    screen = QGuiApplication::screenAt(*remembered);
  } else {
    screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    frame.moveCenter(screen->availableGeometry().center());
  }
  const QRect area = screen->availableGeometry();
  // Frame minus client size is the title bar and borders. With area 1920x1040, an extra of 16x39
  // and a 2000x1100 window, the window shrinks to 1904x1001.
  const QSize frame_extra = frame.size() - window.size();
  if (frame.width() > area.width() || frame.height() > area.height()) {
    window.resize(window.size().boundedTo(area.size() - frame_extra));
    frame.setSize(window.size() + frame_extra);
  }
  window.move(Clamp(frame.x(), frame.width(), area.x(), area.width()),
              Clamp(frame.y(), frame.height(), area.y(), area.height()));
}

}  // namespace pontaro
