#pragma once

class QWidget;

namespace pontaro {

// Escape in the window clicks its shown and enabled "cmdCancel" (else "cmdReturn")
// button, so leaving by key goes the same way as leaving by the button.
void LeaveOnEscape(QWidget& window);

// Escape and Ctrl+W close a viewer window.
void CloseOnEscapeOrCtrlW(QWidget& viewer);

}  // namespace pontaro
