#pragma once

#include "EventArgs.h"
#include "Form.h"
#include "Ids.h"
#include "Layout.h"
#include "ModalBoxes.h"
#include "PictureCatalog.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Binds a handler function under its own name: BIND_HANDLER(runtime, Form8_Image4_DragDrop).
#define BIND_HANDLER(runtime, handler) (runtime).bind(#handler, handler)

namespace lindora {

class Runtime;

using Handler = std::function<void(Runtime&, const EventArgs&)>;

// The forms runtime: one default instance per form, loaded on first reference;
// handlers bound by name and run one at a time; timers on a clock that either
// tests drive or the front end moves with real time; modal boxes; the end.
class Runtime {
public:
    static constexpr int TwipsPerPixel = 15;
    // No timer ticks faster than this, in ms; see the README.
    static constexpr int TimerResolutionMs = 15;
    static constexpr const char* Title = "Lindora";

    static int effectiveInterval(int interval);

    Runtime(std::vector<FormLayout> layouts, PictureCatalog pictures);
    // The game's own layouts and pictures, as embedded in the program.
    static std::unique_ptr<Runtime> withEmbeddedAssets();

    const PictureCatalog& pictures() const { return m_pictures; }
    const FormLayout& layout(std::string_view form) const; // throws on an unknown form
    const std::vector<FormLayout>& layouts() const { return m_layouts; }

    // Handlers, named FormN_Element_Event or FormN_Form_Event. A name that does
    // not fit a layout's form, element and event kind throws.
    void bind(const std::string& name, Handler handler);
    void bind(const std::string& name, void (*handler)(Runtime&));
    // A form whose close box unloads it; every other close box ends the game.
    void closeBoxUnloads(FormId form) { m_closeUnloads.insert(std::string(form.name)); }

    // The default instances, loaded on first reference. Within the handler that
    // unloaded a form, a reference reaches the dead instance and changes nothing.
    Form& form(FormId id) { return form(id.name); }
    Form& form(std::string_view name);
    Element& operator[](ElementId id) { return form(id.form).element(id.name); }
    Form* loadedForm(std::string_view name) const; // null when not loaded
    std::vector<Form*> loadedForms() const;

    void show(FormId id);
    void hide(FormId id);
    void unload(FormId id);
    // Ends the program at once; only from a handler.
    [[noreturn]] void end();

    void messageBox(const std::string& prompt);
    std::string inputBox(const std::string& prompt);
    void setModalBoxes(ModalBoxes* boxes) { m_boxes = boxes; }
    bool modalOpen() const { return m_modalOpen; }
    bool busy() const { return m_depth > 0; }

    bool ended() const { return m_ended; }

    // Input, as the front end (or a test) delivers it. Each is ignored while a
    // handler runs or a box is open, after the end, and on a form out of use.
    void click(Element& element);
    bool canDrag(const Element& element) const;
    void drop(Element& source, Form& target, float x, float y, std::string_view container = {});
    void keyPress(Form& form, int keyAscii);
    void keyUp(Form& form, int keyCode, int shift);
    void closeBox(Form& form);

    // The clock, in ms since the start.
    std::int64_t now() const { return m_now; }
    // Tests: every tick due up to now + ms fires, in order.
    void advanceBy(std::int64_t ms);
    // Real time: moves the clock to `time`; a timer that is late ticks once and
    // goes on from now, so a stall never brings a burst of catch-up ticks.
    void catchUpTo(std::int64_t time);
    // When the earliest tick of any running timer is due; none while no timer
    // runs. A real-time driver sleeps until then.
    std::optional<std::int64_t> nextTickDue() const;

private:
    struct EndRequested {};

    void raise(Form& form, std::string_view element, std::string_view event,
               const EventArgs& args = {});
    bool acceptsInput(const Form& form) const;
    template <typename Step> void dispatch(Step&& step);
    Form& load(const FormLayout& layout);
    using TickedSet = std::set<std::pair<std::uint64_t, std::string>>; // instance, timer
    Element* nextDueTimer(std::int64_t limit, const TickedSet* skip = nullptr) const;
    void fireTimer(Element& timer, std::int64_t nextTick);
    void validateHandlerName(const std::string& name) const;

    std::vector<FormLayout> m_layouts;
    PictureCatalog m_pictures;
    std::map<std::string, Handler, std::less<>> m_handlers;
    std::set<std::string, std::less<>> m_closeUnloads;
    std::map<std::string, std::unique_ptr<Form>, std::less<>> m_loaded;
    std::vector<std::unique_ptr<Form>> m_unloadedThisDispatch;
    ModalBoxes* m_boxes = nullptr;
    std::uint64_t m_nextInstance = 1;
    std::uint64_t m_showCounter = 0;
    std::int64_t m_now = 0;
    int m_depth = 0;
    bool m_modalOpen = false;
    bool m_ended = false;
};

} // namespace lindora
