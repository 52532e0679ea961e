#include "ui/display_check.h"

#include <cstdlib>
#include <string_view>

namespace zarvo::ui {

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

std::optional<std::string> missingDisplayMessage(int argc, const char* const* argv) {
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM")) {
        return std::nullopt;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "-platform") {
            return std::nullopt;
        }
    }
    return "zarvo: this is a windowed program and needs a display, but none was found\n"
           "(DISPLAY and WAYLAND_DISPLAY are not set). Start it on a desktop, or under a\n"
           "virtual X server:  xvfb-run -a -s \"-screen 0 1600x900x24\" zarvo\n"
           "or with nothing shown:  QT_QPA_PLATFORM=offscreen zarvo\n"
           "zarvo-cli runs the same program without a display (zarvo-cli --help).\n";
}

} // namespace zarvo::ui
