// The names a window's handlers have outside the program. Each window has
// one name table (app/*_names.h and .cpp): its own name, its components'
// names and, for every handler a user's action runs, the control that raises
// it, the handler's name for the driver ("--do WINDOW::NAME") and the member
// function it calls. The application registers the handlers from these
// tables and the views connect to a handler by its member function.
#pragma once

#include "core/components.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace zarvo {

template <class Window> struct HandlerName {
    std::string_view control; // the widget's object name
    std::string_view name;    // the handler's name for the driver
    void (Window::*handler)();
    // A check box's click toggles this box before the handler runs.
    CheckBox Window::*toggles = nullptr;
    // Without a handler: the one that like controls share, run as
    // shared(window, item) with this control's item (a scheme button's
    // scheme, by its place in the catalogue).
    void (*shared)(Window&, std::size_t) = nullptr;
    std::size_t item = 0;
};

// The entry of `handler` in its window's table (found by argument-dependent
// lookup of the window's handlerNames()). A handler a view connects is always
// in the table: a missing one is a fault in the program.
template <class Window> const HandlerName<Window>& handlerName(void (Window::*handler)()) {
    for (const HandlerName<Window>& entry : handlerNames(static_cast<const Window*>(nullptr))) {
        if (entry.handler != nullptr && entry.handler == handler) {
            return entry;
        }
    }
    throw std::logic_error("a handler is missing from its window's name table");
}

} // namespace zarvo
