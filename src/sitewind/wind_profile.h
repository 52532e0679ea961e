// The peak velocity pressure qp(z) over height (EN 1991-1-4, section 4) as
// the wind-profile window tabulates it: heights from 150 m down to 0 m in
// steps of 2 m, every factor rounded to 3 decimals, and below zmin the
// values at the integer part of zmin.
#pragma once

#include <cstddef>

namespace zarvo::sitewind {

// kI and co: no turbulence or orography adjustment.
inline constexpr double kProfileTurbulenceFactor = 1.0;
inline constexpr double kProfileOrographyFactor = 1.0;

// The tabulated heights: row 0 is 150 m, row 75 is 0 m.
inline constexpr std::size_t kProfileRows = 76;
int profileRowHeight(std::size_t row);

// The site as the profile reads it.
struct ProfileSite {
    double kr = 0;
    double z0 = 0;
    double zmin = 0;
    double vb = 0; // vb,0 * cdir * cseason
};

// vb = vb,0 * cdir * cseason, not rounded.
double profileBasicVelocity(double vb0, double cdir, double cseason);

// One row of the profile.
struct ProfileRow {
    double z = 0; // the height the values belong to, and the chart point's Y
    double cr = 0;
    double Iv = 0;
    double qb = 0;
    double ce = 0;
    double qp = 0;
};

// The values at the tabulated height `height`. At or below zmin the height
// becomes the integer part of zmin. Where ln(z / z0) is undefined (z0 = 0, a
// ratio that is not positive) or zero (z = z0), the floating-point error is
// raised instead of an infinite or undefined value.
ProfileRow profileRow(int height, const ProfileSite& site);

} // namespace zarvo::sitewind
