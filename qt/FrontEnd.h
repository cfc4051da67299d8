#pragma once

#include "InputTarget.h"
#include "Pictures.h"
#include "QtModalBoxes.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace lindora {
class Runtime;
}

namespace lindora::qt {

class FormWindow;

// Shows the runtime as real windows, feeds it real input and moves its clock
// with real time. After every delivery it brings the windows up to date; when
// the game ends it quits the application with status 0.
//
// The clock sleeps: one single-shot timer wakes the front end when the next
// game tick is due and is set again after every delivery; while no game timer
// runs, nothing wakes it. Game time stands still while a handler runs or a
// box is open.
class FrontEnd : public QObject {
public:
    // How long a key's release waits for a press that would make it part of
    // the X server's automatic repeat rather than a real release.
    static constexpr int keyReleaseSettleMs = 30;

    // Real time in ns from a fixed start; tests move it by hand.
    using RealClock = std::function<std::int64_t()>;

    explicit FrontEnd(Runtime& runtime, RealClock realClock = {});
    ~FrontEnd() override;

    Runtime& runtime() const { return m_runtime; }
    Pictures& pictures() { return m_pictures; }

    // Starts moving the game's clock with real time.
    void startClock();

    // Runs one piece of input through the runtime, then updates the windows.
    // The game's clock reaches the present first: ticks due by now come before
    // the input, and may unload forms, so input must look up what it acts on
    // only when it runs.
    void deliver(const std::function<void(Runtime&)>& input);
    // Input aimed at one window or one element of it: dropped when the form it
    // was meant for is gone by the time it runs.
    void deliverTo(const FormRef& target, const std::function<void(Runtime&, Form&)>& input);
    void deliverTo(const ElementRef& target, const std::function<void(Runtime&, Element&)>& input);
    void afterInput();

    // The window of a loaded form, if it has one.
    FormWindow* window(const std::string& form) const;

    // Real milliseconds until the clock wakes next; nullopt while it sleeps
    // with nothing due.
    std::optional<int> msUntilWake() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wake();
    void armClock();
    // Game time at this real moment, and banking it before input runs.
    std::int64_t gameTimeNow() const;
    void holdClock();
    void resumeClock();
    void sync();
    void fail(const std::exception& error);
    void releaseHeldKey();

    Runtime& m_runtime;
    Pictures m_pictures;
    QtModalBoxes m_boxes;
    std::map<std::string, FormWindow*> m_windows;
    std::map<std::string, std::uint64_t> m_raisedSerial;
    struct HeldRelease {
        std::int64_t key = 0;
        std::uint64_t timestamp = 0;
        FormRef form;
        int keyCode = 0;
        int shift = 0;
    };
    std::optional<HeldRelease> m_heldRelease;
    QTimer m_releaseSettle;
    QTimer m_wake;
    RealClock m_realClock;
    bool m_clockStarted = false;
    std::int64_t m_gameMs = 0;            // game time at the real moment below
    std::int64_t m_realNsAtGameMs = 0;
    bool m_quitting = false;
};

} // namespace lindora::qt
