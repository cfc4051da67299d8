/*
 * Drives the game: it keeps the layouts, the picture catalog, the loaded forms by name, and the
 * handlers bound under Form_Element_Event names. Front-end input first passes acceptsInput, then
 * goes through raise, which finds the handler and runs it inside dispatch. dispatch tracks nesting
 * depth, keeps forms unloaded mid-handler alive until the outermost handler returns, and stops End
 * there. Timers run on the millisecond clock m_now: advanceBy steps it through every due tick, and
 * catchUpTo jumps it forward, firing each overdue timer once.
 */
#include "Runtime.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <tuple>

namespace lindora {

namespace {

// Which events each kind of element raises in this game.
bool raisesEvent(ElementKind kind, std::string_view event)
{
    // Used only when a handler is bound; a kind that raises nothing, such as TextBox, can have no
    // handler at all.
    switch (kind) {
    case ElementKind::Image:
    case ElementKind::PictureBox:
        return event == "Click" || event == "DragDrop";
    case ElementKind::Label:
    case ElementKind::CommandButton:
        return event == "Click";
    case ElementKind::Timer:
        return event == "Timer";
    default:
        return false;
    }
}

} // namespace

int Runtime::effectiveInterval(int interval)
{
    // An interval of zero or less gives 0, which keeps the timer from firing. A positive interval
    // is raised to at least TimerResolutionMs.
    return interval <= 0 ? 0 : std::max(interval, TimerResolutionMs);
}

Runtime::Runtime(std::vector<FormLayout> layouts, PictureCatalog pictures)
    : m_layouts(std::move(layouts))
    , m_pictures(std::move(pictures))
{
}

const FormLayout& Runtime::layout(std::string_view form) const
{
    for (const FormLayout& layout : m_layouts) {
        if (layout.name == form)
            return layout;
    }
    throw std::out_of_range("no form named " + std::string(form));
}

void Runtime::validateHandlerName(const std::string& name) const
{
    const auto first = name.find('_');
    // With no first underscore the search starts at npos and also yields npos, so one check covers
    // both cases.
    const auto second = name.find('_', first == std::string::npos ? first : first + 1);
    if (first == std::string::npos || second == std::string::npos)
        throw std::invalid_argument("handler name " + name + " is not Form_Element_Event");
    // "Form1_Image3_Click" splits into Form1, Image3 and Click. The element part cannot hold an
    // underscore; the event part takes the rest of the name.
    const std::string formName = name.substr(0, first);
    const std::string element = name.substr(first + 1, second - first - 1);
    const std::string event = name.substr(second + 1);
    // An unknown form throws std::out_of_range here, not invalid_argument.
    const FormLayout& form = layout(formName);
    if (element == "Form") {
        if (event == "Load" || event == "KeyPress" || event == "KeyUp" || event == "Click")
            return;
        throw std::invalid_argument("forms raise no " + event + ": " + name);
    }
    const auto found = std::find_if(form.elements.begin(), form.elements.end(),
                                    [&](const ElementLayout& e) { return e.name == element; });
    if (found == form.elements.end())
        throw std::invalid_argument(formName + " has no element " + element + ": " + name);
    if (!raisesEvent(found->kind, event))
        throw std::invalid_argument(element + " raises no " + event + ": " + name);
}

void Runtime::bind(const std::string& name, Handler handler)
{
    validateHandlerName(name);
    // Checking at bind time makes a mistyped name, or a second handler for one event, fail at once
    // instead of never firing.
    if (m_handlers.contains(name))
        throw std::invalid_argument("handler " + name + " is bound twice");
    m_handlers.emplace(name, std::move(handler));
}

void Runtime::bind(const std::string& name, void (*handler)(Runtime&))
{
    bind(name, [handler](Runtime& runtime, const EventArgs&) { handler(runtime); });
}

Form& Runtime::form(std::string_view name)
{
    // Lookup order matters. A live instance comes first, then one unloaded in the current
    // dispatch, newest first, so a handler that unloads a form and keeps writing to it reaches the
    // dead instance. Only after that is the form loaded, which raises its Load.
    if (const auto found = m_loaded.find(name); found != m_loaded.end())
        return *found->second;
    for (auto dead = m_unloadedThisDispatch.rbegin(); dead != m_unloadedThisDispatch.rend(); ++dead) {
        if ((*dead)->name() == name)
            return **dead;
    }
    return load(layout(name));
}

Form* Runtime::loadedForm(std::string_view name) const
{
    const auto found = m_loaded.find(name);
    return found == m_loaded.end() ? nullptr : found->second.get();
}

std::vector<Form*> Runtime::loadedForms() const
{
    std::vector<Form*> forms;
    for (const auto& [name, form] : m_loaded)
        forms.push_back(form.get());
    // Sorting by trailing number puts Form2 before Form10.
    std::sort(forms.begin(), forms.end(),
              [](const Form* a, const Form* b) { return a->number() < b->number(); });
    return forms;
}

Form& Runtime::load(const FormLayout& layout)
{
    auto instance = std::make_unique<Form>(*this, layout, m_nextInstance++);
    Form& form = *instance;
    m_loaded[layout.name] = std::move(instance);
    // Design-enabled timers start before Load runs, so Load can still stop them.
    for (const auto& element : form.elements()) {
        if (element->kind() == ElementKind::Timer && element->design().enabled)
            element->setEnabled(true);
    }
    raise(form, "Form", "Load");
    return form;
}

void Runtime::show(FormId id)
{
    Form& shown = form(id);
    // A form unloaded during this dispatch stays dead and is not shown.
    if (!shown.alive())
        return;
    shown.m_visible = true;
    // The most recently shown form holds the highest serial.
    shown.m_showSerial = ++m_showCounter;
    shown.changed();
}

void Runtime::hide(FormId id)
{
    Form& hidden = form(id);
    hidden.m_visible = false;
    hidden.changed();
}

void Runtime::unload(FormId id)
{
    const auto found = m_loaded.find(id.name);
    // Unloading a form that is not loaded does nothing.
    if (found == m_loaded.end())
        return;
    std::unique_ptr<Form> instance = std::move(found->second);
    m_loaded.erase(found);
    instance->m_alive = false;
    instance->m_visible = false;
    for (const auto& element : instance->elements())
        element->m_enabled = false;
    // Inside a handler the dead instance is parked until the outermost dispatch ends, so
    // references the handler still holds stay valid. Outside a handler it is destroyed when this
    // function returns.
    if (m_depth > 0)
        m_unloadedThisDispatch.push_back(std::move(instance));
}

void Runtime::end()
{
    m_ended = true;
    // The flag blocks every later raise and dispatch. The exception unwinds the running handlers
    // up to the outermost dispatch, which swallows it.
    throw EndRequested{};
}

void Runtime::messageBox(const std::string& prompt)
{
    if (!m_boxes)
        throw std::logic_error("no modal boxes for: " + prompt);
    // While a box is open, acceptsInput, closeBox and catchUpTo refuse to act. The flag is cleared
    // whether the box returns or throws.
    m_modalOpen = true;
    try {
        m_boxes->message(Title, prompt);
    } catch (...) {
        m_modalOpen = false;
        throw;
    }
    m_modalOpen = false;
}

std::string Runtime::inputBox(const std::string& prompt)
{
    if (!m_boxes)
        throw std::logic_error("no modal boxes for: " + prompt);
    m_modalOpen = true;
    std::string answer;
    try {
        answer = m_boxes->input(Title, prompt);
    } catch (...) {
        m_modalOpen = false;
        throw;
    }
    m_modalOpen = false;
    return answer;
}

template <typename Step> void Runtime::dispatch(Step&& step)
{
    if (m_ended)
        return;
    // A guard object counts the depth, so the count drops even when a handler throws. Leaving the
    // outermost level releases the parked unloaded forms.
    struct Depth {
        Runtime& runtime;
        explicit Depth(Runtime& r) : runtime(r) { ++runtime.m_depth; }
        ~Depth()
        {
            if (--runtime.m_depth == 0)
                runtime.m_unloadedThisDispatch.clear();
        }
    };
    const bool outermost = m_depth == 0;
    try {
        Depth depth(*this);
        step();
    } catch (const EndRequested&) {
        // Only the outermost level swallows End; inner levels rethrow so every enclosing handler
        // stops too. Other exceptions pass through.
        if (!outermost)
            throw;
    }
}

void Runtime::raise(Form& form, std::string_view element, std::string_view event,
                    const EventArgs& args)
{
    if (!form.alive() || m_ended)
        return;
    std::string name = form.name();
    name.append("_").append(element).append("_").append(event);
    const auto found = m_handlers.find(name);
    // An event with no bound handler is ignored.
    if (found == m_handlers.end())
        return;
    const Handler& handler = found->second;
    dispatch([&] { handler(*this, args); });
}

bool Runtime::acceptsInput(const Form& form) const
{
    // m_depth == 0 turns away input that arrives while a handler is running.
    return !m_ended && !m_modalOpen && m_depth == 0 && form.alive() && form.visible()
        && form.inUse();
}

void Runtime::click(Element& element)
{
    if (!acceptsInput(element.form()) || !element.visible())
        return;
    raise(element.form(), element.name(), "Click");
}

bool Runtime::canDrag(const Element& element) const
{
    // Only visible Images set to automatic drag can be dragged, and only while their form takes
    // input.
    return element.kind() == ElementKind::Image && element.automaticDrag() && element.visible()
        && acceptsInput(element.form());
}

void Runtime::drop(Element& source, Form& target, float x, float y, std::string_view container)
{
    if (!acceptsInput(target) || !source.form().alive())
        return;
    Element* hit = target.elementAt(x, y, container);
    if (!hit)
        return;
    EventArgs args;
    args.source = &source;
    // The position is given relative to the element hit: a drop at (500, 300) on an element at
    // left 400, top 200 gives (100, 100).
    args.x = x - hit->left();
    args.y = y - hit->top();
    raise(target, hit->name(), "DragDrop", args);
}

void Runtime::keyPress(Form& form, int keyAscii)
{
    if (!acceptsInput(form))
        return;
    EventArgs args;
    args.keyAscii = keyAscii;
    raise(form, "Form", "KeyPress", args);
}

void Runtime::keyUp(Form& form, int keyCode, int shift)
{
    if (!acceptsInput(form))
        return;
    EventArgs args;
    args.keyCode = keyCode;
    args.shift = shift;
    raise(form, "Form", "KeyUp", args);
}

void Runtime::closeBox(Form& form)
{
    // These are the same refusals as for input, except that the close box also works on a hidden
    // or not-in-use form.
    if (m_ended || m_modalOpen || m_depth > 0 || !form.alive())
        return;
    // Closing a form listed in m_closeUnloads just unloads it. Closing any other form ends the
    // game by flag alone, since no handler is running to unwind.
    if (m_closeUnloads.contains(form.name())) {
        unload(FormId{form.name()});
        return;
    }
    m_ended = true;
}

Element* Runtime::nextDueTimer(std::int64_t limit, const TickedSet* skip) const
{
    Element* next = nullptr;
    // Ties on time go to the lower form number, then the lower timer number: with both due at
    // 1000, Form1's Timer5 fires before Form2's Timer1.
    auto order = [](const Element* timer) {
        return std::make_tuple(timer->nextTick(), timer->form().number(),
                               trailingNumber(timer->name()));
    };
    for (const auto& [name, form] : m_loaded) {
        for (const auto& element : form->elements()) {
            if (element->kind() != ElementKind::Timer || !element->enabled()
                || effectiveInterval(element->interval()) == 0 || element->nextTick() > limit
                || (skip && skip->contains({form->instance(), element->name()})))
                continue;
            if (!next || order(element.get()) < order(next))
                next = element.get();
        }
    }
    return next;
}

void Runtime::fireTimer(Element& timer, std::int64_t nextTick)
{
    // The next tick is stored before the handler runs, so a handler that stops or restarts the
    // timer overrides it.
    timer.m_nextTick = nextTick;
    raise(timer.form(), timer.name(), "Timer");
}

void Runtime::advanceBy(std::int64_t ms)
{
    // m_now steps to each tick before it fires, so handlers see that tick's time. With an
    // effective interval of 100 and the next tick at 100, advanceBy(250) from 0 fires at 100 and
    // 200, leaving the next tick at 300 and now at 250.
    const std::int64_t target = m_now + ms;
    while (!m_ended) {
        Element* timer = nextDueTimer(target);
        if (!timer)
            break;
        m_now = timer->nextTick();
        fireTimer(*timer, m_now + effectiveInterval(timer->interval()));
    }
    m_now = target;
}

void Runtime::catchUpTo(std::int64_t time)
{
    // The clock only moves forward, and never while a handler runs or a box is open; a later call
    // catches up instead.
    if (time <= m_now || m_depth > 0 || m_modalOpen)
        return;
    // The clock jumps straight to time, and each timer fires at most once per call, so missed
    // ticks are dropped rather than replayed.
    m_now = time;
    TickedSet ticked;
    while (!m_ended) {
        Element* next = nextDueTimer(time, &ticked);
        if (!next)
            break;
        // Keying by instance as well as name makes the timer of a form reloaded mid-call a
        // separate timer.
        ticked.insert({next->form().instance(), next->name()});
        const std::int64_t interval = effectiveInterval(next->interval());
        std::int64_t nextTick = next->nextTick() + interval;
        // With the next tick at 100, an interval of 100 and time 450, 200 would still be overdue,
        // so the next tick becomes 550.
        if (nextTick <= time)
            nextTick = time + interval;
        fireTimer(*next, nextTick);
    }
}

std::optional<std::int64_t> Runtime::nextTickDue() const
{
    // Gives the earliest tick of any running timer, which may already lie in the past, or none
    // when no timer runs.
    const Element* next = nextDueTimer(std::numeric_limits<std::int64_t>::max());
    if (!next)
        return std::nullopt;
    return next->nextTick();
}

} // namespace lindora
