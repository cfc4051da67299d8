/*
 * Creates references to a form or an element by name and instance, and resolves them in the
 * runtime. A reference resolves to null when the form is no longer loaded or was loaded again as
 * another instance.
 */
#include "InputTarget.h"

#include "runtime/Runtime.h"

namespace lindora::qt {

FormRef FormRef::of(const Form& form)
{
    return {form.name(), form.instance()};
}

Form* FormRef::find(const Runtime& runtime) const
{
    Form* loaded = runtime.loadedForm(form);
    // A name match alone is not enough; the instance must match too.
    return loaded && loaded->instance() == instance ? loaded : nullptr;
}

ElementRef ElementRef::of(const Element& element)
{
    return {FormRef::of(element.form()), element.name()};
}

Element* ElementRef::find(const Runtime& runtime) const
{
    Form* loaded = form.find(runtime);
    return loaded ? loaded->findElement(element) : nullptr;
}

} // namespace lindora::qt
