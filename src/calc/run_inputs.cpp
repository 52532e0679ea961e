#include "calc/run_inputs.h"

#include "calc/input_limits.h"

namespace zarvo::calc {

bool checkRunInputs(const RunInputs& in) {
    const Site& site = in.site;
    if (!checkLimits({{site.qb0, kQb0Limit},
                      {in.h, kHeightLimit},
                      {in.longSide, kLongSideLimit},
                      {in.shortSide, kShortSideLimit}})) {
        return false;
    }
    // Exact takes kr from z0, not from its field.
    if (site.rounding == Rounding::Steps && !checkLimits({{site.kr, kKrLimit}})) {
        return false;
    }
    return checkLimits({{site.cdir, kCdirLimit},
                        {site.cseason, kCseasonLimit},
                        {site.z0, kZ0Limit},
                        {site.zmin, kZminLimit}});
}

Opening openRun(const RunInputs& in, std::optional<double>& vb0, std::optional<double>& h) {
    vb0 = basicVelocity0(in.site.qb0.value(), in.site.rounding);
    Opening opening{};
    opening.h = in.h.value();
    h = opening.h;
    opening.longSide = in.longSide.value();
    opening.shortSide = in.shortSide.value();
    opening.factors = readFactors(in.site);
    return opening;
}

} // namespace zarvo::calc
