// Random play on the driven clock, seeded, for a number of events or seconds.
// usage: lindora_soak [--seed N] [--events N] [--seconds S]
// Prints events per second and the windows reached; exits 1 on the first failure.

#include "RandomPlay.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    std::uint64_t seed = 1;
    std::uint64_t events = 20000;
    double seconds = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (option == "--events")
            events = std::strtoull(argv[i + 1], nullptr, 10);
        else if (option == "--seconds")
            seconds = std::strtod(argv[i + 1], nullptr);
        else {
            std::fprintf(stderr, "usage: lindora_soak [--seed N] [--events N] [--seconds S]\n");
            return 2;
        }
    }
    if (seconds > 0 && events == 20000)
        events = UINT64_MAX;

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    lindora::soak::RandomPlay play(seed);
    while (play.events() < events && (seconds <= 0 || elapsed() < seconds)) {
        if (!play.step())
            break;
    }
    const double took = elapsed();
    std::printf("soak: seed %llu, %llu events in %.1f s, %.0f events/s, %llu games\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(play.events()),
                took, double(play.events()) / took, static_cast<unsigned long long>(play.games()));
    std::printf("windows seen:");
    for (const std::string& form : play.formsSeen())
        std::printf(" %s", form.c_str());
    std::printf("\n");
    if (!play.failure().empty()) {
        std::printf("FAILED: %s", play.failure().c_str());
        return 1;
    }
    return 0;
}
