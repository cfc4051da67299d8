#pragma once

#include <QKeyEvent>

namespace lindora::qt {

// The key code a KeyUp handler receives: the classic virtual-key numbers
// (letters 65-90, digits 48-57, arrows 37-40, Enter 13, Space 32, ...).
int keyCodeOf(const QKeyEvent& event);

// The shift state: 1 Shift, 2 Ctrl, 4 Alt.
int shiftStateOf(const QKeyEvent& event);

} // namespace lindora::qt
