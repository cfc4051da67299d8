#pragma once

#include "runtime/ModalBoxes.h"

#include <functional>

namespace lindora::qt {

// The message box and the input box as modal Qt dialogs. A box opens from
// inside a handler: `beforeOpen` lets the front end show what the handler has
// done so far (the line the box asks about).
class QtModalBoxes : public ModalBoxes {
public:
    explicit QtModalBoxes(std::function<void()> beforeOpen);

    void message(const std::string& title, const std::string& prompt) override;
    std::string input(const std::string& title, const std::string& prompt) override;

private:
    std::function<void()> m_beforeOpen;
};

} // namespace lindora::qt
