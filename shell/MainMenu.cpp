// Form1, the main menu, and Form2, the instructions window (which has no code).

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/GameHandlers.h"

namespace lindora {

using namespace forms;

namespace {

// Shows the dialogue panel, which brings the inventory with it on load, and calls setInUse(false)
// on the menu form. The menu is neither hidden nor unloaded here.
void newGame(Runtime& runtime)
{
    runtime.show(Form4::form);
    runtime.form(Form1::form).setInUse(false);
}

void showInstructions(Runtime& runtime)
{
    runtime.show(Form2::form);
}

// Ends the whole runtime from the menu.
void Form1_Command1_Click(Runtime& runtime)
{
    runtime.end();
}

// Five elements all start a new game; the journey test clicks Label5.
void Form1_Image3_Click(Runtime& runtime) { newGame(runtime); }
void Form1_Label3_Click(Runtime& runtime) { newGame(runtime); }
void Form1_Label4_Click(Runtime& runtime) { newGame(runtime); }
void Form1_Label5_Click(Runtime& runtime) { newGame(runtime); }
void Form1_Label6_Click(Runtime& runtime) { newGame(runtime); }

// Three elements open the instructions. Form2 can be closed and opened again, since bindGame lets
// its close box unload it.
void Form1_Image1_Click(Runtime& runtime) { showInstructions(runtime); }
void Form1_Label1_Click(Runtime& runtime) { showInstructions(runtime); }
void Form1_Label7_Click(Runtime& runtime) { showInstructions(runtime); }

} // namespace

void bindMainMenu(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form1_Command1_Click);
    BIND_HANDLER(runtime, Form1_Image3_Click);
    BIND_HANDLER(runtime, Form1_Label3_Click);
    BIND_HANDLER(runtime, Form1_Label4_Click);
    BIND_HANDLER(runtime, Form1_Label5_Click);
    BIND_HANDLER(runtime, Form1_Label6_Click);
    BIND_HANDLER(runtime, Form1_Image1_Click);
    BIND_HANDLER(runtime, Form1_Label1_Click);
    BIND_HANDLER(runtime, Form1_Label7_Click);
}

} // namespace lindora
