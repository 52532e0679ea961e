// Whether the program has a display to show its windows on. Without one Qt
// would abort at start; the program says so in plain words instead.
#pragma once

#include <optional>
#include <string>

namespace zarvo::ui {

// The message for the user when no display is named (no DISPLAY, no
// WAYLAND_DISPLAY, no QT_QPA_PLATFORM and no -platform argument); nothing
// when there is one.
std::optional<std::string> missingDisplayMessage(int argc, const char* const* argv);

} // namespace zarvo::ui
