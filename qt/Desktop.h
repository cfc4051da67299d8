#pragma once

#include <QApplication>

#include <memory>

namespace lindora::qt {

// The program's QApplication, on the player's desktop.
// The game's windows place themselves on the screen, which X11 allows and Wayland
// does not: whenever an X display is there (on a Wayland desktop, through XWayland)
// the game uses X11, unless the player chose a platform (QT_QPA_PLATFORM, -platform).
// With no display at all, or one that does not answer, it says in one line that
// the game needs a graphical desktop and ends the program with status 1.
std::unique_ptr<QApplication> openOnDesktop(int& argc, char** argv);

} // namespace lindora::qt
