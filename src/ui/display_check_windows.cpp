// missingDisplayMessage on Windows: a Windows desktop is the display, there
// is no variable to look for and nothing to refuse.
#include "ui/display_check.h"

namespace zarvo::ui {

std::optional<std::string> missingDisplayMessage(int, const char* const*) {
    return std::nullopt;
}

} // namespace zarvo::ui
