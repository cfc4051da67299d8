#include "FrontEndPlay.h"

#include "qt/Canvas.h"
#include "qt/FormWindow.h"
#include "qt/FrontEnd.h"

#include <QApplication>
#include <QDropEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>

namespace lindora::soak {

namespace {

constexpr std::int64_t nsPerMs = 1'000'000;

// The keys a player may press in any window: letters, the race's and the
// swim's keys, arrows, and a Czech letter.
constexpr Qt::Key keys[] = {Qt::Key_A, Qt::Key_Z, Qt::Key_Space, Qt::Key_Return,
                            Qt::Key_Escape, Qt::Key_Left, Qt::Key_Up, Qt::Key(0x011A)};

std::string nameOf(const Element& element)
{
    return element.form().name() + "." + element.name();
}

} // namespace

FrontEndPlay::FrontEndPlay(std::uint64_t seed)
    : Play(seed)
{
    QObject::connect(&m_boxAnswerer, &QTimer::timeout, [this] { answerOpenBox(); });
    m_boxAnswerer.start(0);
    newGame(0);
}

FrontEndPlay::~FrontEndPlay()
{
    endGame();
}

void FrontEndPlay::newGame(std::size_t journeyPoint)
{
    endGame();
    m_game = gameAt(journeyPoint);
    m_realNs = 0;
    m_frontEnd = std::make_unique<qt::FrontEnd>(*m_game, [this] { return m_realNs; });
    m_frontEnd->startClock();
}

void FrontEndPlay::endGame()
{
    runEventLoop(); // windows the front end let go of are deleted while it still stands
    m_frontEnd.reset();
    m_game.reset();
    // An ended game quits the application, and a quit application opens no
    // more boxes; the application's own loop, run once, takes the quit back.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void FrontEndPlay::play()
{
    static constexpr Event<FrontEndPlay> events[] = {
        {300, &FrontEndPlay::click},        {150, &FrontEndPlay::drop},
        {250, &FrontEndPlay::letTimePass},  {80, &FrontEndPlay::wake},
        {120, &FrontEndPlay::key},          {95, &FrontEndPlay::runEventLoop},
        {5, &FrontEndPlay::closeWindow},
    };
    playOneOf(*this, events);
}

QWidget* FrontEndPlay::windowOf(const Form& form) const
{
    return m_frontEnd->window(form.name());
}

QWidget* FrontEndPlay::surfaceOf(const Element& element) const
{
    QWidget* window = windowOf(element.form());
    if (!window || element.container().empty())
        return window;
    return window->findChild<QWidget*>(QString::fromStdString(element.container()));
}

void FrontEndPlay::click()
{
    Form* form = randomVisibleForm(*m_game);
    QWidget* window = form ? windowOf(*form) : nullptr;
    if (!window)
        return;
    Element* element = below(6) == 0 ? nullptr : randomElement(*form);
    QWidget* surface = element ? surfaceOf(*element) : window;
    if (!surface)
        return;
    const QPoint at = element ? qt::Canvas::toPixels(element->rect()).center()
                              : QPoint(below(window->width()), below(window->height()));
    note("click " + (element ? nameOf(*element) : form->name()) + " at " + std::to_string(at.x())
         + "," + std::to_string(at.y()));
    QTest::mouseClick(surface, Qt::LeftButton, {}, at);
}

// An item dragged across windows arrives as a drop on the surface under the
// mouse, as Qt's drag and drop delivers it.
void FrontEndPlay::drop()
{
    const std::vector<Element*> draggable = draggableItems(*m_game);
    Form* target = randomVisibleForm(*m_game);
    Element* over = target ? randomElement(*target) : nullptr;
    QWidget* surface = over ? surfaceOf(*over) : nullptr;
    if (draggable.empty() || !surface) {
        click();
        return;
    }
    const Element& item = *draggable[std::size_t(below(int(draggable.size())))];
    QPoint at = qt::Canvas::toPixels(over->rect()).center();
    if (QWidget* child = surface->childAt(at)) {
        for (QWidget* under = child; under != surface; under = under->parentWidget()) {
            if (dynamic_cast<qt::Canvas*>(under)) {
                at = under->mapFrom(surface, at);
                surface = under;
                break;
            }
        }
    }
    note("drop " + nameOf(item) + " on " + nameOf(*over));
    std::unique_ptr<QMimeData> data(qt::Canvas::dragData(qt::ElementRef::of(item)));
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(surface, &enter);
    QDropEvent dropped(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(surface, &dropped);
}

// Keys go where the keyboard's focus is; a held key comes as the window
// system repeats it: release and press pairs with one timestamp.
void FrontEndPlay::key()
{
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        Form* form = randomVisibleForm(*m_game);
        target = form ? windowOf(*form) : nullptr;
    }
    if (!target)
        return;
    const Qt::Key key = keys[below(int(std::size(keys)))];
    const QString text = key == Qt::Key(0x011A) ? QStringLiteral(u"ě")
        : key == Qt::Key_Space                  ? QStringLiteral(" ")
        : key == Qt::Key_Return                 ? QStringLiteral("\r")
        : key < 0x100                           ? QString(QChar(key)).toLower()
                                                : QString();
    constexpr quint32 scanCode = 38;
    const auto timestamp = ulong(m_events);
    auto send = [&](QEvent::Type type) {
        QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, text);
        event.setTimestamp(timestamp);
        QApplication::sendEvent(target, &event);
    };
    switch (below(4)) {
    case 0:
        note("key press " + std::to_string(key));
        send(QEvent::KeyPress);
        break;
    case 1:
        note("key release " + std::to_string(key));
        send(QEvent::KeyRelease);
        break;
    case 2:
        note("key held " + std::to_string(key));
        send(QEvent::KeyRelease);
        send(QEvent::KeyPress);
        break;
    default:
        note("key typed " + std::to_string(key));
        send(QEvent::KeyPress);
        send(QEvent::KeyRelease);
        break;
    }
}

void FrontEndPlay::closeWindow()
{
    Form* form = randomVisibleForm(*m_game);
    if (QWidget* window = form ? windowOf(*form) : nullptr) {
        note("close box of " + form->name());
        window->close();
    }
}

// Real time passes while no event is handled: the ticks due in it are overdue
// when the next input or wake-up comes.
void FrontEndPlay::letTimePass()
{
    const std::int64_t ms = randomWhile();
    note("real time passes: " + std::to_string(ms) + " ms");
    m_realNs += ms * nsPerMs;
}

// What the front end's own wake-up does when a tick is due.
void FrontEndPlay::wake()
{
    note("wake-up");
    m_frontEnd->deliver([](Runtime&) {});
}

void FrontEndPlay::runEventLoop()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs inside the event loop of an open box: input to the windows must change
// nothing, then the box is answered.
void FrontEndPlay::answerOpenBox()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !m_game)
        return;
    const std::uint64_t before = revisions(*m_game);
    click();
    key();
    if (revisions(*m_game) != before)
        fail("input changed the game while a box was open");

    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (box->icon() == QMessageBox::Critical)
            fail("the game stopped on an error: " + box->text().toStdString());
        note("message box: " + box->text().left(60).toStdString());
        box->accept();
    } else if (auto* dialog = qobject_cast<QInputDialog*>(modal)) {
        const std::string answer = randomAnswer();
        const bool cancelled = below(4) == 0;
        note("input box <- " + std::to_string(answer.size()) + " bytes"
             + (cancelled ? ", cancelled" : ""));
        dialog->setTextValue(QString::fromStdString(answer));
        if (cancelled)
            dialog->reject();
        else
            dialog->accept();
    } else {
        modal->close();
    }
}

void FrontEndPlay::check()
{
    if (m_game->ended())
        return;
    checkAWindowIsVisible(*m_game);
    for (const Form* form : m_game->loadedForms()) {
        if (!form->visible())
            continue;
        const qt::FormWindow* window = m_frontEnd->window(form->name());
        if (!window || window->instance() != form->instance() || !window->isVisible())
            fail(form->name() + " is shown but has no window of its own on the screen");
    }
}

} // namespace lindora::soak
