// The model of the help window: a fixed text (app/help_text.h) and the
// button that closes the window.
#pragma once

#include "app/help_names.h"
#include "app/help_text.h"
#include "core/form.h"

#include <array>
#include <string_view>

namespace zarvo {

class HelpWindowModel : public Form {
public:
    HelpWindowModel() : Form(help_names::window) {}

    void exit(); // "Изход"

    // The list's items; nothing in the program changes them.
    const std::array<std::string_view, 82>& lines() const { return HelpText; }
};

} // namespace zarvo
