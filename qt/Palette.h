#pragma once

#include "runtime/Color.h"

#include <QColor>
#include <optional>

namespace lindora::qt {

// A layout colour as the screen shows it; system colours from the window
// system's standard scheme.
QColor toQColor(Color color);
QColor toQColor(std::optional<Color> color, Color fallback);

} // namespace lindora::qt
