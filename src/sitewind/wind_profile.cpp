#include "sitewind/wind_profile.h"

#include "core/numbers.h"

#include <cmath>
#include <string>

namespace zarvo::sitewind {

namespace {

// ln(z / z0). The ratio is stored as a double before the logarithm, as every
// value passed to ln is. A ratio of 0 is refused as an invalid operation,
// like a negative one: the height lies outside the profile.
Ext logHeightRatio(double z, double z0) {
    const double ratio = toDouble(divide(z, z0));
    if (!(ratio > 0)) {
        throw MathError(std::string(kInvalidOperation));
    }
    return naturalLog(ratio);
}

} // namespace

int profileRowHeight(std::size_t row) {
    return 150 - 2 * static_cast<int>(row);
}

double profileBasicVelocity(double vb0, double cdir, double cseason) {
    return toDouble(static_cast<Ext>(vb0) * cdir * cseason);
}

ProfileRow profileRow(int height, const ProfileSite& site) {
    constexpr double kI = kProfileTurbulenceFactor;
    constexpr double co = kProfileOrographyFactor;
    ProfileRow row;
    const bool belowMinimum = height <= site.zmin;
    row.z = belowMinimum ? std::trunc(site.zmin) : height;

    const Ext logRatio = logHeightRatio(row.z, site.z0);
    row.cr = roundTo(site.kr * logRatio, 3);
    // z = z0 gives ln 1 = 0 here: "Floating point division by zero".
    row.Iv = roundTo(divide(kI, co * logRatio), 3);
    const Ext vb = site.vb;
    // One division, so that an exact half stays one: 10 m/s gives 0.0625, 0.062.
    row.qb = roundQuotientTo(0.625 * vb * vb, 1000, 3);
    const Ext cr = row.cr;
    row.ce = roundTo(cr * cr * co * co * (1.0 + 7.0 * static_cast<Ext>(row.Iv)), 3);
    // Above zmin a height of 0 m or less has no pressure; that needs a
    // negative zmin (and a negative z0 for the logarithm to exist).
    row.qp = !belowMinimum && row.z <= 0 ? 0.0 : roundTo(static_cast<Ext>(row.ce) * row.qb, 3);
    return row;
}

} // namespace zarvo::sitewind
