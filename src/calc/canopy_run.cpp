#include "calc/canopy_run.h"

#include "calc/wall_zones.h"
#include "calc/zone_geometry.h"
#include "calc/zone_pressure.h"

namespace zarvo::calc {

namespace {

void canopySteps(const schemes::Scheme& scheme, const CanopyInputs& in, CanopyResult& r) {
    // Refused inputs stop the run before it writes anything; a canopy has
    // no cpi.
    checkRunInputs(in);
    const Opening opening = openRun(in, r.vb0, r.h);
    const double h = opening.h;
    r.kr = opening.factors.kr;
    const Rounding rounding = in.site.rounding;
    const SiteWind wind = siteWind(*r.vb0, opening.factors);
    const PlanSides sides = orient(opening.longSide, opening.shortSide, scheme.direction);
    r.plan = CanopyPlan{sides.b, canopyEdgeStrip(sides.b), sides.d, canopyEdgeStrip(sides.d),
                        canopyRidgeStrip(sides.d)};

    // The coefficients are read before h/d.
    std::array<double, kRoofCoefCount> cpNet{};
    for (std::size_t i = 0; i < scheme.roofZones; ++i) {
        cpNet[i] = in.roof[i].value();
    }
    r.hd = shownHeightDepthRatio(h, sides.d, rounding);
    peakPressureAt(wind, profileHeight(h, opening.factors.zmin), kRunDecimals, r.peak);

    std::array<double, kRoofCoefCount> w{};
    for (std::size_t i = 0; i < scheme.roofZones; ++i) {
        w[i] = canopyPressure(*r.peak.qp, cpNet[i], rounding);
    }
    r.pressures = w;
    // cf is read last: a cf the user typed wrong leaves the zones computed.
    if (in.cf) {
        r.forcePressure = canopyPressure(*r.peak.qp, in.cf->value(), rounding);
    }
}

} // namespace

CanopyResult runCanopy(const schemes::Scheme& scheme, const CanopyInputs& in) {
    CanopyResult result;
    result.failure = stopAtFailure([&] { canopySteps(scheme, in, result); });
    return result;
}

} // namespace zarvo::calc
