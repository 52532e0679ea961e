// The roof and canopy zone sizes the scheme pictures show, none of them
// rounded: parts of e (e/2, e/4, e/10), the width b - e/2 of the middle
// zone G, and the canopy strips b/10, d/10 and d/5.
#pragma once

namespace zarvo::calc {

// e * 0.5: the depth at which zone H ends.
double halfOfE(double e);
// e * 0.25: the width of a corner zone F.
double quarterOfE(double e);
// e * 0.1: the depth of the strip of zones F and G.
double tenthOfE(double e);
// b - e * 0.5: the width of zone G between the two corner zones.
double middleZoneWidth(double b, double e);

// 0.1 * side: the canopy's edge strips B (from b) and C (from d).
double canopyEdgeStrip(double side);
// d / 5: the duopitch canopy's ridge strip D.
double canopyRidgeStrip(double d);

} // namespace zarvo::calc
