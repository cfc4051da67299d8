// Form4, the dialogue panel: the two text boxes every scene writes into, the
// intro dialogue and the button that ends the game.

#include "shell/DialoguePanel.h"

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/GameHandlers.h"
#include "shell/TimerChain.h"

namespace lindora {

using namespace forms;

// Writes Czech first, then English, the reverse of linePairEnglishFirst. Once both writes are
// done, the boxes end up the same either way.
void linePair(Runtime& runtime, const std::string& czech, const std::string& english)
{
    runtime[Form4::Text2].setText(czech);
    runtime[Form4::Text1].setText(english);
}

void linePairEnglishFirst(Runtime& runtime, const std::string& english, const std::string& czech)
{
    runtime[Form4::Text1].setText(english);
    runtime[Form4::Text2].setText(czech);
}

void czechLine(Runtime& runtime, const std::string& czech)
{
    runtime[Form4::Text2].setText(czech);
}

namespace {

// Ends the whole runtime, not just the panel.
void Form4_Command1_Click(Runtime& runtime)
{
    runtime.end();
}

// Whenever the panel loads, the inventory window comes up with it.
void Form4_Form_Load(Runtime& runtime)
{
    runtime.show(Form9::form);
}

// Timer1 to Timer6 each write one line and pass on to the next timer, so each intro line stays in
// the panel until the next timer fires.
void Form4_Timer1_Timer(Runtime& runtime)
{
    linePair(runtime, "Co je s tebou?", "What´s wrong with you?");
    passOn(runtime, Form4::Timer1, Form4::Timer2);
}

void Form4_Timer2_Timer(Runtime& runtime)
{
    // The intro's second and third steps pass English first; only the order of the writes differs.
    linePairEnglishFirst(runtime, "Bad luck was transfered to your prince.",
                         "Kletba byla přenesena na tvého prince.");
    passOn(runtime, Form4::Timer2, Form4::Timer3);
}

void Form4_Timer3_Timer(Runtime& runtime)
{
    linePairEnglishFirst(runtime, "I wish I´d do something for you.",
                         "Kéž bych tak pro tebe něco mohla udělat.");
    passOn(runtime, Form4::Timer3, Form4::Timer4);
}

void Form4_Timer4_Timer(Runtime& runtime)
{
    linePair(runtime, "Musíš najit 7 lahví kouzelného nápoje.",
             "You must found 7 bottles magic drink.");
    passOn(runtime, Form4::Timer4, Form4::Timer5);
}

void Form4_Timer5_Timer(Runtime& runtime)
{
    linePair(runtime, "Ale kde?", "But where?");
    passOn(runtime, Form4::Timer5, Form4::Timer6);
}

void Form4_Timer6_Timer(Runtime& runtime)
{
    linePair(runtime,
             "Na celém světě. Na každé místo se dostaneš vyřešením magicke hádanky.",
             "At all the world. You´ll get to every place sorting out magic riddle.");
    passOn(runtime, Form4::Timer6, Form4::Timer7);
}

// The last link writes no line. It hides Image1, shows the city map and turns itself off without
// enabling another timer, which ends the chain. The panel stays loaded so that later scenes can
// write into it.
void Form4_Timer7_Timer(Runtime& runtime)
{
    runtime[Form4::Image1].setVisible(false);
    runtime.show(Form5::form);
    runtime[Form4::Timer7].setEnabled(false);
}

} // namespace

void bindDialoguePanel(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form4_Command1_Click);
    BIND_HANDLER(runtime, Form4_Form_Load);
    BIND_HANDLER(runtime, Form4_Timer1_Timer);
    BIND_HANDLER(runtime, Form4_Timer2_Timer);
    BIND_HANDLER(runtime, Form4_Timer3_Timer);
    BIND_HANDLER(runtime, Form4_Timer4_Timer);
    BIND_HANDLER(runtime, Form4_Timer5_Timer);
    BIND_HANDLER(runtime, Form4_Timer6_Timer);
    BIND_HANDLER(runtime, Form4_Timer7_Timer);
}

} // namespace lindora
