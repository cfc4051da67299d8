#pragma once

#include "runtime/ModalBoxes.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace lindora::testing {

// Answers the game's modal boxes: records every message, types the queued answers.
// `whileOpen` lets a test look at the game while a message box is open.
class ScriptedBoxes : public ModalBoxes {
public:
    void message(const std::string& title, const std::string& prompt) override
    {
        titles.push_back(title);
        messages.push_back(prompt);
        if (whileOpen)
            whileOpen();
    }
    std::string input(const std::string& title, const std::string& prompt) override
    {
        titles.push_back(title);
        prompts.push_back(prompt);
        if (answers.empty())
            return {};
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<std::string> titles;
    std::vector<std::string> messages;
    std::vector<std::string> prompts;
    std::deque<std::string> answers;
    std::function<void()> whileOpen;
};

} // namespace lindora::testing
