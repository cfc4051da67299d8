// Form24, the ending room: ten seconds after it loads, the credits.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/GameHandlers.h"

namespace lindora {

using namespace forms;

namespace {

void Form24_Timer1_Timer(Runtime& runtime)
{
    runtime.hide(Form4::form);
    runtime.hide(Form9::form);
    runtime.hide(Form24::form);
    runtime.show(Form3::form);
    runtime[Form24::Timer1].setEnabled(false);
}

} // namespace

void bindEndingRoom(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form24_Timer1_Timer);
}

} // namespace lindora
