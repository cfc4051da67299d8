#include "FrontEnd.h"

#include "FormWindow.h"
#include "KeyCodes.h"
#include "runtime/Runtime.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <algorithm>
#include <vector>

namespace lindora::qt {

FrontEnd::FrontEnd(Runtime& runtime)
    : m_runtime(runtime)
    , m_pictures(runtime.pictures())
    , m_boxes([this] { sync(); }, [this] { restartRealTime(); })
{
    m_runtime.setModalBoxes(&m_boxes);
    m_driver.setTimerType(Qt::PreciseTimer);
    m_driver.setInterval(driverPollMs);
    connect(&m_driver, &QTimer::timeout, this, [this] { tick(); });
    m_releaseSettle.setSingleShot(true);
    m_releaseSettle.setInterval(keyReleaseSettleMs);
    connect(&m_releaseSettle, &QTimer::timeout, this, [this] { releaseHeldKey(); });
    qApp->installEventFilter(this);
}

FrontEnd::~FrontEnd()
{
    qApp->removeEventFilter(this);
    m_runtime.setModalBoxes(nullptr);
    for (auto& [name, window] : m_windows)
        delete window;
}

void FrontEnd::startClock()
{
    m_realTime.start();
    m_lastRealMs = 0;
    m_gameMs = m_runtime.now();
    m_driver.start();
    sync();
}

// Real time that passes while a box is open is no game time: a box opened by a
// timer's tick holds up the driver itself, so its time is dropped on closing.
void FrontEnd::restartRealTime()
{
    if (m_realTime.isValid())
        m_lastRealMs = m_realTime.elapsed();
}

void FrontEnd::tick()
{
    const std::int64_t real = m_realTime.elapsed();
    const std::int64_t passed = real - std::exchange(m_lastRealMs, real);
    // While a handler runs or a box is open, game time stands still.
    if (m_runtime.busy() || m_runtime.modalOpen())
        return;
    m_gameMs += passed;
    deliver([this](Runtime& runtime) { runtime.catchUpTo(m_gameMs); });
}

void FrontEnd::deliver(const std::function<void(Runtime&)>& input)
{
    if (m_quitting)
        return;
    try {
        input(m_runtime);
    } catch (const std::exception& error) {
        fail(error);
        return;
    }
    afterInput();
}

void FrontEnd::afterInput()
{
    if (m_quitting || m_runtime.busy())
        return;
    if (m_runtime.ended()) {
        m_quitting = true;
        m_driver.stop();
        for (auto& [name, window] : m_windows)
            window->hide();
        QCoreApplication::exit(0);
        return;
    }
    sync();
}

void FrontEnd::fail(const std::exception& error)
{
    m_quitting = true;
    m_driver.stop();
    QMessageBox::critical(nullptr, Runtime::Title, QString::fromUtf8(error.what()));
    QCoreApplication::exit(1);
}

FormWindow* FrontEnd::window(const std::string& form) const
{
    const auto found = m_windows.find(form);
    return found == m_windows.end() ? nullptr : found->second;
}

void FrontEnd::sync()
{
    // Windows of unloaded forms go; a form loaded anew gets a new window.
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        Form* form = m_runtime.loadedForm(it->first);
        if (!form || form->instance() != it->second->instance()) {
            it->second->hide();
            it->second->deleteLater();
            m_raisedSerial.erase(it->first);
            it = m_windows.erase(it);
        } else {
            ++it;
        }
    }

    std::vector<Form*> forms = m_runtime.loadedForms();
    for (Form* form : forms) {
        FormWindow*& window = m_windows[form->name()];
        if (!window)
            window = new FormWindow(*this, *form);
        else
            window->sync(*form);
        if (!form->visible() && window->isVisible())
            window->hide();
    }

    // The form shown last lies in front and is active.
    std::sort(forms.begin(), forms.end(),
              [](const Form* a, const Form* b) { return a->showSerial() < b->showSerial(); });
    for (Form* form : forms) {
        FormWindow* window = m_windows[form->name()];
        if (!form->visible())
            continue;
        std::uint64_t& raised = m_raisedSerial[form->name()];
        if (!window->isVisible() || raised != form->showSerial()) {
            raised = form->showSerial();
            window->show();
            window->raise();
            window->activateWindow();
        }
    }
}

bool FrontEnd::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !watched->isWidgetType())
        return false;
    // A key event travels from the focus widget up to its window; take it once.
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    if (widget != focus && !(focus == nullptr && widget->isWindow()))
        return false;
    auto* window = dynamic_cast<FormWindow*>(widget->window());
    Form* form = window ? window->form() : nullptr;
    const auto* key = static_cast<QKeyEvent*>(event);
    const std::int64_t which = keyIdentity(*key);

    // The X server repeats a held key as a release and a press at one moment; when
    // the press comes too late for Qt to mark the pair as a repeat, it is this one.
    if (press && m_heldRelease && m_heldRelease->key == which
        && m_heldRelease->timestamp == key->timestamp()) {
        m_keysDown[which] = m_heldRelease->instance;
        m_heldRelease.reset();
        m_releaseSettle.stop();
    } else {
        releaseHeldKey();
    }

    // A held key repeats its press; its release counts once, when it really comes
    // up, and only in the window that took its press.
    bool pressedHere = false;
    if (!key->isAutoRepeat()) {
        if (press) {
            m_keysDown[which] = form ? form->instance() : 0;
        } else if (auto down = m_keysDown.find(which); down != m_keysDown.end()) {
            pressedHere = form && down->second == form->instance();
            m_keysDown.erase(down);
        }
    }
    if (!form)
        return false;
    if (press) {
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).unicode() < 256)
            deliver([&](Runtime& runtime) { runtime.keyPress(*form, text.at(0).unicode()); });
    } else if (pressedHere) {
        const HeldRelease release{which, key->timestamp(), form->instance(), keyCodeOf(*key),
                                  shiftStateOf(*key)};
        // Only a key from the window system can be repeated by it.
        const bool mayRepeat = key->nativeScanCode() != 0 && key->timestamp() != 0;
        m_heldRelease = release;
        if (mayRepeat)
            m_releaseSettle.start();
        else
            releaseHeldKey();
    }
    return false;
}

void FrontEnd::releaseHeldKey()
{
    if (!m_heldRelease)
        return;
    const HeldRelease release = *std::exchange(m_heldRelease, std::nullopt);
    m_releaseSettle.stop();
    for (Form* form : m_runtime.loadedForms()) {
        if (form->instance() == release.instance) {
            deliver([&](Runtime& runtime) {
                runtime.keyUp(*form, release.keyCode, release.shift);
            });
        }
    }
}

} // namespace lindora::qt
