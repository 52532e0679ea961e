#include "calc/wall_zones.h"

namespace zarvo::calc {

double distanceE(double h, double b) {
    const double twiceH = toDouble(2.0 * static_cast<Ext>(h));
    return twiceH < b ? twiceH : b;
}

Ext heightDepthRatio(double h, double d) {
    return divide(h, d);
}

double shownHeightDepthRatio(double h, double d) {
    return roundTo(heightDepthRatio(h, d), 2);
}

WallExtents wallExtents(double e, double d, WindDirection direction) {
    const Ext depth = d;
    const Ext fifthOfE = divide(e, 5.0);
    if (e <= depth) {
        return {1, toDouble(fifthOfE), toDouble(0.8 * static_cast<Ext>(e)), toDouble(depth - e)};
    }
    const Ext fiveD = 5.0 * depth;
    const bool middle = direction == WindDirection::Deg0 ? e <= fiveD : e < fiveD;
    if (middle) {
        return {2, toDouble(fifthOfE), toDouble(depth - fifthOfE), std::nullopt};
    }
    return {3, d, std::nullopt, std::nullopt};
}

double windwardWallCoef(Ext r) {
    return roundTo(divide((r - 0.25) * 0.1, 0.75) + 0.7, 2);
}

double leewardWallCoef(Ext r) {
    return roundTo(-0.3 - divide((r - 0.25) * 0.2, 0.75), 2);
}

} // namespace zarvo::calc
