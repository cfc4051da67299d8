// Form6, the road crossing: five lanes of traffic, four move buttons and the
// referee that corrects, tests for hits and tests for the far side.

#include "FormNames.h"
#include "runtime/Runtime.h"
#include "shell/DialoguePanel.h"
#include "shell/GameHandlers.h"

namespace lindora {

using namespace forms;

namespace {

constexpr float columnStep = 600;
constexpr float rowStep = 840;

// A lane's vehicle moves by its step at each tick and jumps to the other edge
// once it reaches its bound (the bounds are not strict).
struct Lane {
    ElementId vehicle;
    float step;
    float bound;
    float wrappedLeft;
};

constexpr Lane lane1{Form6::Image2, +1, 9000, -1050};
constexpr Lane lane2{Form6::Image3, -10, -180, 8760};
constexpr Lane lane3{Form6::Image4, +10, 8880, -1080};
constexpr Lane lane4{Form6::Image5, -50, -3360, 8760};
constexpr Lane lane5{Form6::Image6, +50, 8880, -3480};

void drive(Runtime& runtime, const Lane& lane)
{
    Element& vehicle = runtime[lane.vehicle];
    vehicle.setLeft(vehicle.left() + lane.step);
    const bool pastBound = lane.step > 0 ? vehicle.left() >= lane.bound
                                         : vehicle.left() <= lane.bound;
    if (pastBound)
        vehicle.setLeft(lane.wrappedLeft);
}

bool overlaps(const Element& a, const Element& b)
{
    return a.top() + a.height() > b.top() && b.top() + b.height() > a.top()
        && a.left() + a.width() > b.left() && b.left() + b.width() > a.left();
}

void Form6_Form_Load(Runtime& runtime)
{
    runtime[Form6::Timer7].setEnabled(true);
}

void Form6_Command1_Click(Runtime& runtime)
{
    Element& figure = runtime[Form6::Image1];
    figure.setLeft(figure.left() - columnStep);
}

void Form6_Command2_Click(Runtime& runtime)
{
    Element& figure = runtime[Form6::Image1];
    figure.setLeft(figure.left() + columnStep);
}

void Form6_Command3_Click(Runtime& runtime)
{
    Element& figure = runtime[Form6::Image1];
    figure.setTop(figure.top() + rowStep);
}

void Form6_Command4_Click(Runtime& runtime)
{
    Element& figure = runtime[Form6::Image1];
    figure.setTop(figure.top() - rowStep);
}

void Form6_Timer1_Timer(Runtime& runtime) { drive(runtime, lane1); }
void Form6_Timer2_Timer(Runtime& runtime) { drive(runtime, lane2); }
void Form6_Timer3_Timer(Runtime& runtime) { drive(runtime, lane3); }
void Form6_Timer4_Timer(Runtime& runtime) { drive(runtime, lane4); }
void Form6_Timer5_Timer(Runtime& runtime) { drive(runtime, lane5); }

// The referee: puts a figure moved out of its field back by one step, then
// tests the vehicles from the far lane down, then the far side.
void Form6_Timer7_Timer(Runtime& runtime)
{
    Element& figure = runtime[Form6::Image1];
    if (figure.left() <= 3720)
        figure.setLeft(figure.left() + columnStep);
    if (figure.left() >= 8520)
        figure.setLeft(figure.left() - columnStep);
    if (figure.top() >= 6280)
        figure.setTop(figure.top() - rowStep);
    if (figure.top() <= -300)
        figure.setTop(figure.top() + rowStep);

    for (const ElementId vehicle : {Form6::Image6, Form6::Image5, Form6::Image4, Form6::Image3,
                                    Form6::Image2}) {
        if (figure.visible() && overlaps(figure, runtime[vehicle])) {
            runtime.messageBox("ONE DAY LAYTER:O JEDEN DEN POZDEĚJI");
            runtime.show(Form5::form);
            runtime.unload(Form6::form);
            return;
        }
    }

    if (figure.top() <= 600) {
        linePair(runtime, "Uf, to bylo štěstí.", "Uf, it was luck.");
        runtime.show(Form7::form);
        runtime.unload(Form6::form);
    }
}

} // namespace

void bindRoadCrossing(Runtime& runtime)
{
    BIND_HANDLER(runtime, Form6_Form_Load);
    BIND_HANDLER(runtime, Form6_Command1_Click);
    BIND_HANDLER(runtime, Form6_Command2_Click);
    BIND_HANDLER(runtime, Form6_Command3_Click);
    BIND_HANDLER(runtime, Form6_Command4_Click);
    BIND_HANDLER(runtime, Form6_Timer1_Timer);
    BIND_HANDLER(runtime, Form6_Timer2_Timer);
    BIND_HANDLER(runtime, Form6_Timer3_Timer);
    BIND_HANDLER(runtime, Form6_Timer4_Timer);
    BIND_HANDLER(runtime, Form6_Timer5_Timer);
    BIND_HANDLER(runtime, Form6_Timer7_Timer);
}

} // namespace lindora
