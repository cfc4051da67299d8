#pragma once

#include <string>

namespace lindora {

// The two modal boxes of the game. The front end shows real dialogs; tests
// answer them. Both carry the application's title.
class ModalBoxes {
public:
    virtual ~ModalBoxes() = default;

    // A message with one OK button and no icon.
    virtual void message(const std::string& title, const std::string& prompt) = 0;

    // A prompt with a text field, OK and Cancel: the typed text, "" on Cancel.
    virtual std::string input(const std::string& title, const std::string& prompt) = 0;
};

} // namespace lindora
