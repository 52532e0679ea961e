// The site's fields, which the main window and the wind-profile window both
// have under the same names, read for the calculation core.
#pragma once

#include "calc/input.h"
#include "calc/peak_pressure.h"

namespace zarvo {

template <class Window> calc::Site readSite(const Window& window) {
    calc::Site site;
    site.qb0 = calc::readInput(window.qb0Field.text());
    site.kr = calc::readInput(window.krField.text());
    site.cdir = calc::readInput(window.cdirField.text());
    site.cseason = calc::readInput(window.cseasonField.text());
    site.z0 = calc::readInput(window.z0Field.text());
    site.zmin = calc::readInput(window.zminField.text());
    return site;
}

} // namespace zarvo
