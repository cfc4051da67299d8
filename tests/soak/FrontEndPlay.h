#pragma once

#include "Play.h"

#include <QTimer>
#include <memory>

namespace lindora::qt {
class FrontEnd;
}

class QWidget;

namespace lindora::soak {

// Plays the game with random input through its real windows, on Qt's
// offscreen platform: clicks on any spot and button, drops of the items a
// player can pick up, keys (repeated ones too), close boxes, and real time
// passing in leaps the front end has not yet caught up with, so input meets
// overdue ticks that unload its very window. The boxes are the game's real
// dialogs, answered as they open, with any text in the input box. After every
// event it checks that no error ended the game, that a window is visible while
// the game runs, and that each visible form is shown by a window of its own.
class FrontEndPlay : public Play {
public:
    explicit FrontEndPlay(std::uint64_t seed);
    ~FrontEndPlay() override;

private:
    Runtime& game() override { return *m_game; }
    void newGame(std::size_t journeyPoint) override;
    void endGame();
    void play() override;
    void click();
    void drop();
    void key();
    void closeWindow();
    void letTimePass();
    void wake();
    void runEventLoop();
    void answerOpenBox();
    void check() override;

    QWidget* windowOf(const Form& form) const;
    // The widget that shows an element: its own, or the surface it is drawn on.
    QWidget* surfaceOf(const Element& element) const;

    std::unique_ptr<Runtime> m_game;
    std::unique_ptr<qt::FrontEnd> m_frontEnd;
    std::int64_t m_realNs = 0;
    QTimer m_boxAnswerer;
};

} // namespace lindora::soak
