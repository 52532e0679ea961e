// The model of the about window: fixed texts and the one button that closes
// it.
#pragma once

#include "app/about_names.h"
#include "core/form.h"

#include <string_view>

namespace zarvo {

class AboutWindowModel : public Form {
public:
    AboutWindowModel() : Form(about_names::window) {}

    void exit(); // "Затвори", the only way to close the window

    static constexpr std::string_view kProduct = "Zarvo EN 1991-1-4";
    static constexpr std::string_view kVersion = "v.5.0";
    static constexpr std::string_view kDisclaimer =
        "Автора не носи отговорност за грешки в програмата!";
};

} // namespace zarvo
