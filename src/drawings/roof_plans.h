// The two roof plans that the flat and monopitch pages share: the wind on the
// long side (a strip F-G-F along the windward long side, drawn upright) and
// the wind on the short side (the plan turned, the long side horizontal).
#pragma once

#include "drawings/sections.h"
#include "drawings/sketch_page.h"

namespace zarvo::drawings::sketch {

// A plan with the wind on the long side: zones F, G, H (and I) with their
// pressures, e/4, b − e/2, b, e/10 (e/2) and d. What a plan leaves out:
struct LongSidePlan {
    WindFrom wind;
    bool zoneI;         // false: H covers the rest of the roof
    bool secondQuarter; // the second corner zone's e/4 has a field
    bool half;          // e/2 is drawn
};

// A plan with the wind on the short side (from the right) has zones F to I,
// b, e/10, e/2 and d, each with its field.

// Each adds the plan with its zones, dimensions and wind arrow, and returns
// the lowest drawing coordinate it used.
double addLongSidePlan(SketchPage& page, const LongSidePlan& plan);
double addShortSidePlan(SketchPage& page);

} // namespace zarvo::drawings::sketch
