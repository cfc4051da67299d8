// The frog race in real windows, with the inventory beside it.
//   FrogRace steps: the rivals stand still; the probe prints the player frog's
//     Left and picture whenever they change ("left 40", "picture frog_player_hop")
//     and how many repeated key presses the race window has seen ("repeats 12"),
//     and runs until it is stopped.
//   FrogRace race: the race as the pagoda scene starts it; exits 0 once the
//     player has won (the cathedral scene shows), 1 after 60 seconds.

#include "FormNames.h"
#include "smoke/SceneProbe.h"

#include <QKeyEvent>
#include <QWidget>

#include <cstdio>
#include <string>

using namespace lindora;
using namespace lindora::forms;

namespace {

// Counts the presses that the keyboard's automatic repeat sends while a key is held.
class RepeatCounter : public QObject {
public:
    int repeats = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()
            && static_cast<QKeyEvent*>(event)->isAutoRepeat())
            ++repeats;
        return false;
    }
};

void arriveAtRace(Runtime& game)
{
    game.show(Form9::form);
    game.show(Form19::form);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "race";
    if (mode == "race") {
        return testing::runSceneProbe(argc, argv, arriveAtRace, [](Runtime& game) {
            const Form* cathedral = game.loadedForm(Form20::form.name);
            return cathedral && cathedral->visible() && !game.loadedForm(Form19::form.name);
        });
    }

    RepeatCounter counter;
    std::string shown;
    auto report = [&](Runtime& game) {
        if (shown.empty())
            qApp->installEventFilter(&counter);
        Form* race = game.loadedForm(Form19::form.name);
        if (!race)
            return false;
        const Element& frog = race->element(Form19::Image6.name);
        const std::string now = "left " + std::to_string(int(frog.left())) + "\npicture "
            + frog.picture() + "\nrepeats " + std::to_string(counter.repeats) + "\n";
        if (now != shown) {
            shown = now;
            std::fputs(now.c_str(), stdout);
            std::fflush(stdout);
        }
        return false;
    };
    auto standStill = [](Runtime& game) {
        arriveAtRace(game);
        for (const ElementId timer : {Form19::Timer1, Form19::Timer2, Form19::Timer4, Form19::Timer5,
                                      Form19::Timer6, Form19::Timer7, Form19::Timer8, Form19::Timer9,
                                      Form19::Timer10, Form19::Timer11})
            game[timer].setEnabled(false);
    };
    return testing::runSceneProbe(argc, argv, standStill, report, 300);
}
