// Random play, seeded, for a number of events or seconds: straight into the
// runtime on the driven clock, or with --front-end through the real windows on
// Qt's offscreen platform.
// usage: lindora_soak [--front-end] [--seed N] [--events N] [--seconds S]
// Prints events per second and the windows reached; exits 1 on the first failure.

#include "FrontEndPlay.h"
#include "RandomPlay.h"
#include "qt/Application.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    bool throughFrontEnd = false;
    std::uint64_t seed = 1;
    std::uint64_t events = 20000;
    double seconds = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (option == "--front-end") {
            throughFrontEnd = true;
            continue;
        }
        if (option == "--seed" && value)
            seed = std::strtoull(value, nullptr, 10);
        else if (option == "--events" && value)
            events = std::strtoull(value, nullptr, 10);
        else if (option == "--seconds" && value)
            seconds = std::strtod(value, nullptr);
        else {
            std::fprintf(stderr,
                         "usage: lindora_soak [--front-end] [--seed N] [--events N] [--seconds S]\n");
            return 2;
        }
        ++i;
    }
    if (seconds > 0 && events == 20000)
        events = UINT64_MAX;

    std::optional<QApplication> app;
    std::unique_ptr<lindora::soak::Play> play;
    if (throughFrontEnd) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(argc, argv);
        lindora::qt::setUpApplication();
        play = std::make_unique<lindora::soak::FrontEndPlay>(seed);
    } else {
        play = std::make_unique<lindora::soak::RandomPlay>(seed);
    }

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    while (play->events() < events && (seconds <= 0 || elapsed() < seconds)) {
        if (!play->step())
            break;
    }
    const double took = elapsed();
    std::printf("soak%s: seed %llu, %llu events in %.1f s, %.0f events/s, %llu games\n",
                throughFrontEnd ? " through the front end" : "",
                static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(play->events()), took,
                double(play->events()) / took, static_cast<unsigned long long>(play->games()));
    std::printf("windows seen:");
    for (const std::string& form : play->formsSeen())
        std::printf(" %s", form.c_str());
    std::printf("\n");
    const std::string failure = play->failure();
    play.reset(); // its windows go before the application
    if (!failure.empty()) {
        std::printf("FAILED: %s", failure.c_str());
        return 1;
    }
    return 0;
}
