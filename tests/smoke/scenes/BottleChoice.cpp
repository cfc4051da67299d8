// The bottle choice in real windows: the dialogue panel and the inventory as
// the journey leaves them, and the office shown in front. Passes once the
// trembling has shown the window's own picture in the strip at the left edge,
// and the ending room has stood for a moment after the choice.

#include "FormNames.h"
#include "smoke/SceneProbe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

namespace {

using namespace lindora;
using namespace lindora::forms;

QWidget* shownWindow(const QString& caption)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == caption)
            return widget;
    }
    return nullptr;
}

// The parachute picture's cyan ground, at the top of the strip that the office
// uncovers while it stands 50 twips to the right.
bool stripShowsTheWindowPicture(QWidget& office)
{
    const QColor colour = office.grab().toImage().pixelColor(1, 5);
    return colour.red() < 80 && colour.green() > 200 && colour.blue() > 200;
}

} // namespace

int main(int argc, char** argv)
{
    bool stripSeen = false;
    bool coveredSeen = false;
    QElapsedTimer roomShown;
    return testing::runSceneProbe(
        argc, argv,
        [](Runtime& game) {
            game.show(Form4::form);
            for (const auto& element : game.form(Form4::form).elements()) {
                if (element->kind() == ElementKind::Timer)
                    element->setEnabled(false); // the intro has long been played
            }
            game.show(Form9::form);
            game.show(Form23::form);
        },
        [&](Runtime& game) {
            if (QWidget* office = shownWindow(QString::fromUtf8("Director-Ředitel"))) {
                const bool shifted = game[Form23::Image1].left() == 50;
                const bool strip = stripShowsTheWindowPicture(*office);
                stripSeen = stripSeen || (shifted && strip);
                coveredSeen = coveredSeen || (!shifted && !strip);
            }
            Form* room = game.loadedForm("Form24");
            if (!room || !room->visible() || game.form(Form23::form).visible())
                return false;
            if (!roomShown.isValid())
                roomShown.start();
            return stripSeen && coveredSeen && roomShown.elapsed() > 1500;
        },
        90);
}
