#pragma once

#include "runtime/Runtime.h"

namespace lindora {

// One link of a timer chain: this timer has done its step and goes off, and
// the next one starts counting. A next timer that is counting already keeps
// its schedule.
inline void passOn(Runtime& runtime, ElementId self, ElementId next)
{
    runtime[self].setEnabled(false);
    runtime[next].setEnabled(true);
}

} // namespace lindora
