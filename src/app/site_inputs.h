// The site's fields, which the main window and the wind-profile window both
// have under the same names, read for the calculation core.
#pragma once

#include "calc/input.h"
#include "calc/peak_pressure.h"

namespace zarvo {

template <class Window> calc::Site readSite(const Window& window) {
    calc::Site site;
    site.qb0 = calc::readInput(window.qb0_Edit.text());
    site.kr = calc::readInput(window.kr_Edit.text());
    site.cdir = calc::readInput(window.cdir_Edit.text());
    site.cseason = calc::readInput(window.cseason_Edit.text());
    site.z0 = calc::readInput(window.z0_Edit.text());
    site.zmin = calc::readInput(window.zmin_Edit.text());
    return site;
}

} // namespace zarvo
