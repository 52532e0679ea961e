// Which plan side faces the wind. For wind 0 the wind blows on the long side:
// the crosswind width b is the long side and the depth d the short side. For
// wind +90 the plan is turned and the two swap.
#pragma once

#include "schemes/wind_direction.h"

namespace zarvo::calc {

using schemes::WindDirection;

struct PlanSides {
    double b; // crosswind width
    double d; // along-wind depth
};

constexpr PlanSides orient(double longSide, double shortSide, WindDirection direction) {
    return direction == WindDirection::Deg0 ? PlanSides{longSide, shortSide}
                                            : PlanSides{shortSide, longSide};
}

} // namespace zarvo::calc
