#include "ui/start/form_position.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <charconv>
#include <optional>
#include <string>

namespace pontaro {
namespace {

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

}  // namespace

bool RestoreFormPosition(QWidget& window, SettingsStore& settings, const char* section) {
  const auto left = ParseInt(settings.Get("TS", section, "Left"));
  const auto top = ParseInt(settings.Get("TS", section, "Top"));
  if (!left || !top) return false;
  const QPoint position(*left, *top);
  // A position saved on a screen that is gone would hide the window.
  if (QGuiApplication::screenAt(position) == nullptr) return false;
  window.move(position);
  return true;
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

void StoreFormPosition(const QWidget& window, SettingsStore& settings, const char* section) {
  settings.Set("TS", section, "Left", std::to_string(window.x()));
  settings.Set("TS", section, "Top", std::to_string(window.y()));
}

}  // namespace pontaro
