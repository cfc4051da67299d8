#pragma once

#include <QKeyEvent>
#include <cstdint>
#include <optional>

namespace lindora::qt {

// The key code a KeyUp handler receives: the classic virtual-key numbers
// (letters 65-90, digits 48-57, arrows 37-40, Enter 13, Space 32, ...).
int keyCodeOf(const QKeyEvent& event);

// The character code a KeyPress handler receives, in the Central European code
// page (so a Czech keyboard's "ě" gives 236, a character outside it "?"); none
// for a key that gives no character (an arrow, Shift, Delete).
std::optional<int> characterCodeOf(const QKeyEvent& event);

// The shift state: 1 Shift, 2 Ctrl, 4 Alt.
int shiftStateOf(const QKeyEvent& event);

// Which physical key an event is about, the same for its press and its release
// whatever the modifiers: the scan code where the platform gives one, else the key.
std::int64_t keyIdentity(const QKeyEvent& event);

} // namespace lindora::qt
