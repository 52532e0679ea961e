// The object name of the widget that runs a handler: the handler's control
// in its window's name table.
#pragma once

#include "app/window_names.h"

#include <QString>

#include <string_view>

namespace zarvo::ui {

inline QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

template <class Window> QString controlName(void (Window::*handler)()) {
    return latin1(handlerName(handler).control);
}

} // namespace zarvo::ui
