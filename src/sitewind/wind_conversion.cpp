#include "sitewind/wind_conversion.h"

#include "core/numbers.h"

namespace zarvo::sitewind {

double pressureFromVelocity(double vb0) {
    const Ext v = vb0;
    // v^2 * 6.125 * 0.0001 as one division: 20 m/s gives 0.245, an exact half,
    // rounded to 0.24.
    return roundQuotientTo(v * v * 6.125, 10000, 2);
}

} // namespace zarvo::sitewind
