// Form5, the city map: the first place of the journey, and where every try at
// the road crossing starts.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"

namespace lindora {

using namespace forms;

namespace {

void Form5_Form_Load(Runtime& runtime)
{
    runtime[Form4::Text2].setText("");
    runtime[Form4::Text1].setText("");
}

void Form5_Image1_Click(Runtime& runtime)
{
    linePair(runtime, "Nejbližší obchod je támhle naproti. Tak jdeme.",
             "The nearest shop is over there. Let´s go.");
    runtime.form(Form5::form).setInUse(false);
    runtime.unload(Form5::form);
    runtime.show(Form6::form);
}

} // namespace

void bindCityMap(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form5_Form_Load);
    BIND_HANDLER(runtime, Form5_Image1_Click);
}

} // namespace lindora
