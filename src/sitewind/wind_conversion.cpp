#include "sitewind/wind_conversion.h"

#include "core/numbers.h"

namespace zarvo::sitewind {

double velocityFromPressure(double qb0) {
    return roundTo(40.0 * squareRoot(qb0), 2);
}

double pressureFromVelocity(double vb0) {
    const Ext v = vb0;
    return roundTo(v * v * 6.125 * 0.0001, 2);
}

} // namespace zarvo::sitewind
