#pragma once

#include <QPoint>
#include <optional>

#include "platform/settings_store.h"

class QWidget;

namespace pontaro {

// Every window remembers where the last one closed: TS/FormPosition/Left and Top
// (the grid window keeps its own section, TS/FormFlexPosition).
inline constexpr const char* kFormPositionSection = "FormPosition";
inline constexpr const char* kFormFlexPositionSection = "FormFlexPosition";

std::optional<QPoint> StoredFormPosition(SettingsStore& settings,
                                         const char* section = kFormPositionSection);
void StoreFormPosition(const QWidget& window, SettingsStore& settings,
                       const char* section = kFormPositionSection);

// Where every window opens: centred on the window it comes from (its parent, else the
// active window), else at the remembered place when that is still on a present screen,
// else in the middle of the main screen; always wholly on one screen, shrunk to it
// when it is larger.
void PlaceWindow(QWidget& window, std::optional<QPoint> remembered = std::nullopt);

}  // namespace pontaro
