#pragma once

#include "runtime/ModalBoxes.h"

namespace lindora::qt {

// The message box and the input box as modal Qt dialogs.
class QtModalBoxes : public ModalBoxes {
public:
    void message(const std::string& title, const std::string& prompt) override;
    std::string input(const std::string& title, const std::string& prompt) override;
};

} // namespace lindora::qt
