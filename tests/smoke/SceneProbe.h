#pragma once

// The game in real windows, started at one point of the journey: the scene
// probes under smoke/scenes/ each set up their point and say when their check
// has passed. The probe exits 0 then, or 1 after the given seconds.

#include "qt/Application.h"
#include "qt/Desktop.h"
#include "qt/FrontEnd.h"
#include "runtime/Runtime.h"
#include "shell/GameHandlers.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace lindora::testing {

inline int runSceneProbe(int argc, char** argv, const std::function<void(Runtime&)>& arrive,
                         const std::function<bool(Runtime&)>& passed, int seconds = 60)
{
    const auto app = qt::openOnDesktop(argc, argv);
    QApplication::setApplicationName(Runtime::Title);
    qt::setUpApplication();
    auto runtime = Runtime::withEmbeddedAssets();
    bindGame(*runtime);
    qt::FrontEnd frontEnd(*runtime);
    frontEnd.deliver(arrive);
    frontEnd.startClock();

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (passed(*runtime))
            QCoreApplication::exit(0);
    });
    poll.start(100);
    QTimer::singleShot(seconds * 1000, [] { QCoreApplication::exit(1); });
    return app->exec();
}

} // namespace lindora::testing
