// The two roof plans that the flat and monopitch pages share: the wind on the
// long side (a strip F-G-F along the windward long side, drawn upright) and
// the wind on the short side (the plan turned, the long side horizontal).
#pragma once

#include "ui/drawings/sections.h"
#include "ui/drawings/sketch_page.h"

namespace zarvo::ui::sketch {

// Fields of a plan with the wind on the long side; nullptr leaves a zone or
// a dimension without its field (a second e/4) or without the zone (no I,
// no e/2).
struct LongSidePlan {
    WindFrom wind;
    const char* zoneF;
    const char* zoneG;
    const char* zoneH;
    const char* zoneI;         // nullptr: H covers the rest of the roof
    const char* firstQuarter;  // e/4, the first corner zone F
    const char* secondQuarter; // e/4, the second corner zone F (may be nullptr)
    const char* middle;        // b − e/2, zone G
    const char* across;        // b
    const char* along;         // d
    const char* tenth;         // e/10
    const char* half;          // e/2 (nullptr: not drawn)
};

// Fields of a plan with the wind on the short side (from the right).
struct ShortSidePlan {
    const char* zoneF;
    const char* zoneG;
    const char* zoneH;
    const char* zoneI;
    const char* across; // b
    const char* along;  // d
    const char* tenth;  // e/10
    const char* half;   // e/2
};

// Each adds the plan with its zones, dimensions and wind arrow, and returns
// the lowest drawing coordinate it used.
double addLongSidePlan(SketchPage& page, const LongSidePlan& plan);
double addShortSidePlan(SketchPage& page, const ShortSidePlan& plan);

} // namespace zarvo::ui::sketch
