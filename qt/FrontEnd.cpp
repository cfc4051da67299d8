#include "FrontEnd.h"

#include "FormWindow.h"
#include "KeyCodes.h"
#include "runtime/Runtime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <algorithm>
#include <climits>
#include <vector>

namespace lindora::qt {

namespace {

FrontEnd::RealClock elapsedRealTime()
{
    QElapsedTimer elapsed;
    elapsed.start();
    return [elapsed] { return elapsed.nsecsElapsed(); };
}

} // namespace

FrontEnd::FrontEnd(Runtime& runtime, RealClock realClock)
    : m_runtime(runtime)
    , m_pictures(runtime.pictures())
    , m_boxes([this] { sync(); })
    , m_realClock(realClock ? std::move(realClock) : elapsedRealTime())
{
    m_runtime.setModalBoxes(&m_boxes);
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, [this] { wake(); });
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
    m_clockStarted = true;
    m_gameMs = m_runtime.now();
    m_realNsAtGameMs = m_realClock();
    sync();
    armClock();
}

std::int64_t FrontEnd::gameTimeNow() const
{
    constexpr std::int64_t nsPerMs = 1'000'000;
    return m_gameMs + (m_realClock() - m_realNsAtGameMs + nsPerMs / 2) / nsPerMs;
}

void FrontEnd::holdClock()
{
    if (!m_clockStarted)
        return;
    m_gameMs = gameTimeNow();
    m_realNsAtGameMs = m_realClock();
}

void FrontEnd::resumeClock()
{
    if (m_clockStarted)
        m_realNsAtGameMs = m_realClock();
}

void FrontEnd::armClock()
{
    if (!m_clockStarted || m_quitting)
        return;
    const std::optional<std::int64_t> due = m_runtime.nextTickDue();
    if (!due) {
        m_wake.stop();
        return;
    }
    const std::int64_t wait = std::clamp<std::int64_t>(*due - gameTimeNow(), 0, INT_MAX);
    m_wake.start(int(wait));
}

std::optional<int> FrontEnd::msUntilWake() const
{
    if (!m_wake.isActive())
        return std::nullopt;
    return m_wake.remainingTime();
}

void FrontEnd::wake()
{
    // A box's own event loop may run this; the delivery that opened the box
    // sets the clock again when it closes.
    if (m_runtime.busy() || m_runtime.modalOpen())
        return;
    deliver([](Runtime&) {}); // the delivery itself moves the clock
}

void FrontEnd::deliver(const std::function<void(Runtime&)>& input)
{
    if (m_quitting)
        return;
    // Only the outermost delivery moves the clock: one made while a handler
    // or a box is open is ignored by the runtime anyway.
    const bool outermost = !m_runtime.busy() && !m_runtime.modalOpen();
    if (outermost)
        holdClock();
    try {
        // The game's clock reaches the present first: ticks due by now come
        // before the input, and a timer it switches on counts from now.
        if (outermost && m_clockStarted)
            m_runtime.catchUpTo(m_gameMs);
        input(m_runtime);
    } catch (const std::exception& error) {
        fail(error);
        return;
    }
    if (outermost)
        resumeClock(); // the time the handler and its boxes took is no game time
    afterInput();
}

void FrontEnd::deliverTo(const FormRef& target,
                         const std::function<void(Runtime&, Form&)>& input)
{
    deliver([&](Runtime& runtime) {
        if (Form* form = target.find(runtime))
            input(runtime, *form);
    });
}

void FrontEnd::deliverTo(const ElementRef& target,
                         const std::function<void(Runtime&, Element&)>& input)
{
    deliver([&](Runtime& runtime) {
        if (Element* element = target.find(runtime))
            input(runtime, *element);
    });
}

void FrontEnd::afterInput()
{
    if (m_quitting || m_runtime.busy())
        return;
    if (m_runtime.ended()) {
        m_quitting = true;
        m_wake.stop();
        for (auto& [name, window] : m_windows)
            window->hide();
        QCoreApplication::exit(0);
        return;
    }
    sync();
    armClock();
}

void FrontEnd::fail(const std::exception& error)
{
    m_quitting = true;
    m_wake.stop();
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
    // Taken before a held release is settled: that delivery may unload forms.
    const auto* window = dynamic_cast<const FormWindow*>(widget->window());
    const std::optional<FormRef> aimedAt =
        window ? std::optional(window->formRef()) : std::nullopt;
    const auto* key = static_cast<QKeyEvent*>(event);
    const std::int64_t which = keyIdentity(*key);

    // The X server repeats a held key as a release and a press at one moment; when
    // the press comes too late for Qt to mark the pair as a repeat, it is this one.
    if (press && m_heldRelease && m_heldRelease->key == which
        && m_heldRelease->timestamp == key->timestamp()) {
        m_heldRelease.reset();
        m_releaseSettle.stop();
    } else {
        releaseHeldKey();
    }

    if (!aimedAt)
        return false;
    if (press) {
        if (const std::optional<int> character = characterCodeOf(*key)) {
            deliverTo(*aimedAt, [&](Runtime& runtime, Form& form) {
                runtime.keyPress(form, *character);
            });
        }
    } else if (!key->isAutoRepeat()) {
        // A held key repeats its press; its release counts once, when it really
        // comes up, in the window that is active then.
        const HeldRelease release{which, key->timestamp(), *aimedAt, keyCodeOf(*key),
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
    deliverTo(release.form, [&](Runtime& runtime, Form& form) {
        runtime.keyUp(form, release.keyCode, release.shift);
    });
}

} // namespace lindora::qt
