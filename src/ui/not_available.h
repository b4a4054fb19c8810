#pragma once

class QWidget;

namespace pontaro {

inline constexpr const char* kNotAvailableText = "Not available in this version";

// A control that leads to what this build lacks: disabled, its tooltip saying why.
void MarkNotAvailable(QWidget& control);

}  // namespace pontaro
