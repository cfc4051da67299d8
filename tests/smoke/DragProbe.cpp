// The shop with the rock in item slot 1, in real windows: exits 0 once a drop
// on the beggar's bowl has spilled the coin, 1 if none came within 30 seconds.

#include "FormNames.h"
#include "qt/Application.h"
#include "qt/Desktop.h"
#include "qt/FrontEnd.h"
#include "runtime/Runtime.h"
#include "shell/GameHandlers.h"
#include "shell/Inventory.h"

#include <QTimer>

using namespace lindora;
using namespace lindora::forms;

int main(int argc, char** argv)
{
    const auto app = qt::openOnDesktop(argc, argv);
    qt::setUpApplication();
    auto runtime = Runtime::withEmbeddedAssets();
    bindGame(*runtime);
    qt::FrontEnd frontEnd(*runtime);
    frontEnd.deliver([](Runtime& game) {
        game.show(Form9::form);
        itemSlot(game, 1).setVisible(true);
        itemSlot(game, 1).setTag("kamen");
        game.show(Form8::form);
    });
    frontEnd.startClock();

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        Form* shop = runtime->loadedForm(Form8::form.name);
        if (shop && shop->element(Form8::Image5.name).visible())
            QCoreApplication::exit(0);
    });
    poll.start(100);
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    return app->exec();
}
