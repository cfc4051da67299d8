// The cart scene in real windows, the intro played: exits 0 once the riddle has
// been answered right and the pyramid entrance is shown with the sphinx scene
// unloaded, provided the game's clock stood still while the riddle's box was
// open, the panel showed the riddle over the box, and the riddle came again no
// sooner than its timer's 2000 ms after a wrong answer closed the box.

#include "FormNames.h"
#include "smoke/SceneProbe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

using namespace lindora;
using namespace lindora::forms;

namespace {

constexpr std::int64_t riddleIntervalMs = 2000;
// The probe looks every 100 ms, so it may see a box open or close that late.
constexpr std::int64_t pollSlackMs = 200;
const QString riddleEnglish = QString::fromUtf8(
    "In the morning it walks for four, at noon for two, at the ewening for three. What is it?");

// Whether a text box on the screen shows the riddle's English line.
bool riddleOnScreen()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* box = qobject_cast<QPlainTextEdit*>(widget);
        if (box && box->isVisible() && box->toPlainText() == riddleEnglish)
            return true;
    }
    return false;
}

// Watches the riddle's box from outside: when it opens and closes in real
// time, and the game clock while it is open.
struct BoxWatch {
    QElapsedTimer real;
    bool open = false;
    std::int64_t clockWhenOpened = 0;
    std::int64_t closedAt = -1;
    bool clockMoved = false;
    bool askedTooSoon = false;
    bool riddleHidden = false;

    void look(Runtime& game)
    {
        const bool nowOpen = game.modalOpen();
        if (nowOpen && !open) {
            clockWhenOpened = game.now();
            if (closedAt >= 0 && real.elapsed() - closedAt < riddleIntervalMs - pollSlackMs)
                askedTooSoon = true;
        }
        if (nowOpen && game.now() != clockWhenOpened)
            clockMoved = true;
        if (nowOpen && !riddleOnScreen())
            riddleHidden = true;
        if (!nowOpen && open)
            closedAt = real.elapsed();
        open = nowOpen;
    }
};

} // namespace

int main(int argc, char** argv)
{
    BoxWatch watch;
    watch.real.start();
    auto arrive = [](Runtime& game) {
        game.show(Form4::form);
        game[Form4::Timer1].setEnabled(false);
        game[Form4::Image1].setVisible(false);
        game.show(Form13::form);
    };
    auto passed = [&watch](Runtime& game) {
        watch.look(game);
        const char* fault = watch.clockMoved
            ? "the game clock moved while the riddle's box was open, or the box came again at once"
            : watch.askedTooSoon ? "the riddle came again too soon after its box closed"
            : watch.riddleHidden ? "the panel did not show the riddle while its box was open"
                                 : nullptr;
        if (fault) {
            qWarning("%s", fault);
            QCoreApplication::exit(1);
            return false;
        }
        Form* entrance = game.loadedForm(Form15::form.name);
        return entrance && entrance->visible() && !game.loadedForm(Form14::form.name);
    };
    return testing::runSceneProbe(argc, argv, arrive, passed);
}
