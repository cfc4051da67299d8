// The CPU time of the whole game replayed on the driven clock: from "NEW" on
// the main menu to the credits, every scene through its main path, as often
// as asked (default 20 runs). Prints the CPU time of each run and the median.

#include "Journey.h"
#include "shell/GameHandlers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

using namespace lindora;
using namespace lindora::testing;

namespace {

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// One game from the main menu to the credits' last tick; its game time in ms.
std::int64_t playOnce()
{
    auto runtime = Runtime::withEmbeddedAssets();
    ScriptedBoxes boxes;
    bindGame(*runtime);
    runtime->setModalBoxes(&boxes);
    startGame(*runtime);
    Player player(*runtime, boxes);
    playJourney(player, journey().size());
    player.advance(183 * Runtime::effectiveInterval(10));
    if (!runtime->loadedForm("Form3") || runtime->ended()) {
        std::fprintf(stderr, "the replay did not reach the credits\n");
        std::exit(1);
    }
    return runtime->now();
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    std::vector<double> times;
    std::int64_t gameMs = 0;
    for (int run = 0; run < runs; ++run) {
        const double start = cpuSeconds();
        gameMs = playOnce();
        times.push_back(cpuSeconds() - start);
    }
    std::sort(times.begin(), times.end());
    std::printf("whole game replayed: %.1f s of game time\n", double(gameMs) / 1000);
    std::printf("CPU per replay: median %.1f ms, min %.1f ms, max %.1f ms over %d runs\n",
                times[times.size() / 2] * 1000, times.front() * 1000, times.back() * 1000, runs);
}
