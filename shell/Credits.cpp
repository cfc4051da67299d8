// Form3, the credits window: the picture rises once and stops for good.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/GameHandlers.h"

namespace lindora {

using namespace forms;

namespace {

constexpr float scrollStep = 50;
constexpr float restingTop = 1320;

void Form3_Timer1_Timer(Runtime& runtime)
{
    Element& credits = runtime[Form3::Image1];
    credits.setTop(credits.top() - scrollStep);
    if (credits.top() <= restingTop)
        runtime[Form3::Timer1].setEnabled(false);
}

} // namespace

void bindCredits(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form3_Timer1_Timer);
}

} // namespace lindora
