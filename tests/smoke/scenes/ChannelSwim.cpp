// The swim across the Channel in real windows, with the dialogue panel beside it.
//   ChannelSwim strokes: the waves stand still; the probe prints the swimmer's
//     Left whenever it changes ("left 880") and runs until it is stopped.
//   ChannelSwim swim: the swim as the cathedral scene starts it; exits 0 once
//     the swimmer has won (the tower scene shows), 1 after 120 seconds.

#include "FormNames.h"
#include "smoke/SceneProbe.h"

#include <cstdio>
#include <string>

using namespace lindora;
using namespace lindora::forms;

namespace {

void arriveAtSwim(Runtime& game)
{
    game.show(Form4::form);
    game.show(Form21::form);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "swim";
    if (mode == "swim") {
        return testing::runSceneProbe(
            argc, argv, arriveAtSwim,
            [](Runtime& game) {
                const Form* tower = game.loadedForm(Form22::form.name);
                return tower && tower->visible() && !game.loadedForm(Form21::form.name);
            },
            120);
    }

    std::string shown;
    auto report = [&](Runtime& game) {
        Form* swim = game.loadedForm(Form21::form.name);
        if (!swim)
            return false;
        const std::string now =
            "left " + std::to_string(int(swim->element(Form21::Image1.name).left())) + "\n";
        if (now != shown) {
            shown = now;
            std::fputs(now.c_str(), stdout);
            std::fflush(stdout);
        }
        return false;
    };
    auto stillWater = [](Runtime& game) {
        arriveAtSwim(game);
        game[Form21::Timer1].setEnabled(false);
        game[Form21::Timer3].setEnabled(false);
    };
    return testing::runSceneProbe(argc, argv, stillWater, report, 300);
}
