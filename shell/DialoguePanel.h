#pragma once

#include <string>

namespace lindora {

class Runtime;

// How every scene speaks: the Czech line goes into the panel's lower box Text2,
// the English line into the upper box Text1. Each write replaces the whole text.
void linePair(Runtime& runtime, const std::string& czech, const std::string& english);

// The same pair, written English first (only the intro does this).
void linePairEnglishFirst(Runtime& runtime, const std::string& english, const std::string& czech);

// A line in Czech only: the English box keeps the last English line written.
void czechLine(Runtime& runtime, const std::string& czech);

} // namespace lindora
