#pragma once

#include "runtime/ModalBoxes.h"

#include <functional>

namespace lindora::qt {

// The message box and the input box as modal Qt dialogs. A box opens from
// inside a handler: `beforeOpen` lets the front end show what the handler has
// done so far (the line the box asks about), `afterClose` lets it leave the
// time the box was open out of the game's clock.
class QtModalBoxes : public ModalBoxes {
public:
    QtModalBoxes(std::function<void()> beforeOpen, std::function<void()> afterClose);

    void message(const std::string& title, const std::string& prompt) override;
    std::string input(const std::string& title, const std::string& prompt) override;

private:
    std::function<void()> m_beforeOpen;
    std::function<void()> m_afterClose;
};

} // namespace lindora::qt
