#pragma once

#include <QLatin1String>
#include <utility>

namespace pontaro {

// A new widget (or action) built from args and given the object name by which tests
// and the screens' own code find it.
template <class Widget, class... Args>
Widget* NewNamed(const char* name, Args&&... args) {
  auto* widget = new Widget(std::forward<Args>(args)...);
  widget->setObjectName(QLatin1String(name));
  return widget;
}

}  // namespace pontaro
