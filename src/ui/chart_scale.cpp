#include "ui/chart_scale.h"

#include <cmath>
#include <utility>

namespace zarvo::ui {

namespace {

// The reach of an axis with nothing to show.
constexpr double kEmptyReach = 1;

} // namespace

double AxisScale::tick(int i) const {
    const double units = static_cast<double>(i) * mantissa;
    // Dividing by an exact power of ten rounds once: 3 x 0.1 would give
    // 0.30000000000000004, 3 / 10 gives 0.3.
    return exponent >= 0 ? units * std::pow(10.0, exponent) : units / std::pow(10.0, -exponent);
}

AxisScale pressureScale(double largest) {
    // The smallest value a table's rounding leaves is 0.001; anything far
    // below it or not finite would make no scale.
    const double reach = std::isfinite(largest) && largest > 1e-300 ? largest : kEmptyReach;
    AxisScale scale;
    scale.exponent = static_cast<int>(std::floor(std::log10(reach / 4)));
    // Ten steps of 5 x 10^exponent always reach past `reach`.
    for (const auto& [mantissa, minorSteps] : {std::pair{1, 5}, {2, 2}, {5, 5}}) {
        scale.mantissa = mantissa;
        scale.minorSteps = minorSteps;
        if (scale.tick(10) >= reach) {
            break;
        }
    }
    // A reach on a step ends there, not one step later.
    scale.steps = static_cast<int>(std::ceil(reach / scale.step() - 1e-9));
    return scale;
}

} // namespace zarvo::ui
