#include "calc/zone_geometry.h"

#include "core/numbers.h"

namespace zarvo::calc {

double halfOfE(double e) {
    return toDouble(static_cast<Ext>(e) * 0.5);
}

double quarterOfE(double e) {
    return toDouble(static_cast<Ext>(e) * 0.25);
}

double tenthOfE(double e) {
    return toDouble(static_cast<Ext>(e) * 0.1);
}

double middleZoneWidth(double b, double e) {
    return toDouble(b - static_cast<Ext>(e) * 0.5);
}

double canopyEdgeStrip(double side) {
    return toDouble(0.1 * static_cast<Ext>(side));
}

double canopyRidgeStrip(double d) {
    return toDouble(divide(d, 5.0));
}

} // namespace zarvo::calc
