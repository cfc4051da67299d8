// Lindora: the princess's journey for the seven bottles of the magic drink.

#include "qt/Application.h"
#include "qt/Desktop.h"
#include "qt/FrontEnd.h"
#include "runtime/Runtime.h"
#include "shell/GameHandlers.h"

int main(int argc, char** argv)
{
    const auto app = lindora::qt::openOnDesktop(argc, argv);
    QApplication::setApplicationName(lindora::Runtime::Title);
    lindora::qt::setUpApplication();

    auto runtime = lindora::Runtime::withEmbeddedAssets();
    // Handlers are bound to the runtime before the front end wraps it, and the game starts through
    // deliver, the same path input takes, only once both are ready.
    lindora::bindGame(*runtime);
    lindora::qt::FrontEnd frontEnd(*runtime);
    frontEnd.deliver([](lindora::Runtime& game) { lindora::startGame(game); });
    frontEnd.startClock();
    return app->exec();
}
