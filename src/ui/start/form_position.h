#pragma once

#include "platform/settings_store.h"

class QWidget;

namespace pontaro {

// Every window opens where the last one closed: TS/FormPosition/Left and Top
// (the grid window keeps its own section, TS/FormFlexPosition).
inline constexpr const char* kFormPositionSection = "FormPosition";
inline constexpr const char* kFormFlexPositionSection = "FormFlexPosition";

// Moves the window to the stored position when one is stored and lies on a screen;
// false when it did not.
bool RestoreFormPosition(QWidget& window, SettingsStore& settings,
                         const char* section = kFormPositionSection);
// Centres the window on the main screen.
void CentreOnScreen(QWidget& window);
void StoreFormPosition(const QWidget& window, SettingsStore& settings,
                       const char* section = kFormPositionSection);

}  // namespace pontaro
