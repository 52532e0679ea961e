#include "sitewind/wind_profile.h"

#include "calc/input_limits.h"

namespace zarvo::sitewind {

int profileRowHeight(std::size_t row) {
    return 150 - 2 * static_cast<int>(row);
}

ProfileRow profileRow(int height, const ProfileSite& site) {
    ProfileRow row;
    const bool belowMinimum = height <= site.zmin;
    row.z = calc::profileTableHeight(height, site.zmin);

    calc::PeakPressure links;
    calc::exposureAt(site, row.z, kProfileDecimals, links);
    row.cr = *links.cr;
    row.Iv = *links.Iv;
    row.qb = *links.qb;
    row.ce = *links.ce;
    // Above zmin a height of 0 m or less has no pressure; that needs a
    // negative zmin (and a negative z0 for the logarithm to exist).
    row.qp = !belowMinimum && row.z <= 0
                 ? 0.0
                 : calc::peakPressure(row.ce, row.qb, kProfileDecimals, site.rounding);
    return row;
}

Profile windProfile(const calc::Site& site, std::span<const calc::WholeInput> heights) {
    Profile profile;
    profile.failure = calc::stopAtFailure([&] {
        // A site without wind has no profile.
        calc::checkLimits({{site.qb0, calc::kQb0Limit}});
        profile.vb0 = calc::basicVelocity0(site.qb0.value(), site.rounding);
        const calc::SiteWind wind = calc::siteWind(*profile.vb0, calc::readFactors(site));
        profile.kr = wind.kr;
        std::vector<ProfileRow> rows;
        rows.reserve(heights.size());
        for (const calc::WholeInput& height : heights) {
            rows.push_back(profileRow(height.value(), wind));
        }
        profile.rows = std::move(rows);
    });
    return profile;
}

} // namespace zarvo::sitewind
