#pragma once

namespace lindora::qt {

// What every program that shows the game's windows does once its QApplication
// exists: the bundled fonts become known, and text is handled as UTF-8 whatever
// the locale (unset, C, POSIX or a UTF-8 one), so that the Czech captions reach
// both of the window system's title properties intact.
void setUpApplication();

} // namespace lindora::qt
