// The peak velocity pressure qp(z) over height (EN 1991-1-4, section 4) as
// the wind-profile window tabulates it: heights from 150 m down to 0 m in
// steps of 2 m, the chain of calc/peak_pressure.h with every link rounded
// to 3 decimals (none in exact), and below zmin the values at the integer
// part of zmin.
#pragma once

#include "calc/input.h"
#include "calc/peak_pressure.h"
#include "calc/run_error.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace zarvo::sitewind {

inline constexpr int kProfileDecimals = 3;

// The tabulated heights: row 0 is 150 m, row 75 is 0 m.
inline constexpr std::size_t kProfileRows = 76;
int profileRowHeight(std::size_t row);

// The site as the profile reads it: kr, z0, zmin and vb.
using ProfileSite = calc::SiteWind;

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

// The whole profile of the window: vb,0 from qb,0, then a row for every
// height. The rows come all or not at all: a height where the profile is
// undefined leaves none.
struct Profile {
    std::optional<double> vb0;
    std::optional<double> kr; // the terrain factor taken (from z0 in exact)
    std::optional<std::vector<ProfileRow>> rows;
    std::optional<calc::RunError> failure;
};
Profile windProfile(const calc::Site& site, std::span<const calc::WholeInput> heights);

} // namespace zarvo::sitewind
