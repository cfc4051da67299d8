#pragma once

#include "Pictures.h"
#include "QtModalBoxes.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace lindora {
class Runtime;
}

namespace lindora::qt {

class FormWindow;

// Shows the runtime as real windows, feeds it real input and moves its clock
// with real time. After every delivery it brings the windows up to date; when
// the game ends it quits the application with status 0.
class FrontEnd : public QObject {
public:
    // How often the real-time driver looks at the clock; well below the
    // runtime's timer resolution, so that no tick is late by a whole period.
    static constexpr int driverPollMs = 4;

    explicit FrontEnd(Runtime& runtime);
    ~FrontEnd() override;

    Runtime& runtime() const { return m_runtime; }
    Pictures& pictures() { return m_pictures; }

    // Starts moving the game's clock with real time.
    void startClock();

    // Runs one piece of input through the runtime, then updates the windows.
    void deliver(const std::function<void(Runtime&)>& input);
    void afterInput();

    // The window of a loaded form, if it has one.
    FormWindow* window(const std::string& form) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();
    void restartRealTime();
    void sync();
    void fail(const std::exception& error);

    Runtime& m_runtime;
    Pictures m_pictures;
    QtModalBoxes m_boxes;
    std::map<std::string, FormWindow*> m_windows;
    std::map<std::string, std::uint64_t> m_raisedSerial;
    QTimer m_driver;
    QElapsedTimer m_realTime;
    std::int64_t m_lastRealMs = 0;
    std::int64_t m_gameMs = 0;
    bool m_quitting = false;
};

} // namespace lindora::qt
