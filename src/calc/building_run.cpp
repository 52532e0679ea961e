#include "calc/building_run.h"

#include "calc/input_limits.h"
#include "calc/zone_geometry.h"
#include "calc/zone_pressure.h"

namespace zarvo::calc {

namespace {

void buildingSteps(const schemes::Scheme& scheme, const BuildingInputs& in, BuildingResult& r) {
    // Refused inputs stop the run before it writes anything.
    if (checkRunInputs(in)) {
        checkLimits({{in.cpi, kCpiLimit}});
    }
    const Opening opening = openRun(in, r.vb0, r.h);
    const double h = opening.h;
    r.kr = opening.factors.kr;
    const Rounding rounding = in.site.rounding;
    // cpi is read before vb is computed.
    const double cpi = in.cpi.value();
    const SiteWind wind = siteWind(*r.vb0, opening.factors);
    const PlanSides sides = orient(opening.longSide, opening.shortSide, scheme.direction);
    r.sides = sides;

    const double e = distanceE(h, sides.b);
    r.e = DistanceE{e, halfOfE(e), quarterOfE(e), tenthOfE(e)};
    r.walls = wallExtents(e, sides.d, scheme.direction);
    if (scheme.middleZoneWidth) {
        r.middleZoneWidth = middleZoneWidth(sides.b, e);
    }
    r.hd = shownHeightDepthRatio(h, sides.d, rounding);

    std::array<double, kWallCoefCount> cpe{};
    for (std::size_t i = 0; i < kWallCoefCount; ++i) {
        cpe[i] = in.walls[i].value();
    }
    std::array<double, kRoofCoefCount> roof{};
    for (std::size_t i = 0; i < scheme.roofZones; ++i) {
        roof[i] = in.roof[i].value();
    }

    // One reference height ze = h for walls and roof: the windward wall is
    // not divided into height strips.
    peakPressureAt(wind, profileHeight(h, opening.factors.zmin), kRunDecimals, r.peak);
    const double qp = *r.peak.qp;

    const Ext ratio = heightDepthRatio(h, sides.d);
    r.heightDepthRatio = toDouble(ratio);
    WallCoefficients walls{windwardWallCoef(ratio, in.loadedArea.value(), rounding),
                           leewardWallCoef(ratio, rounding)};
    if (in.correlation) {
        const double f = correlationFactor(ratio, rounding);
        r.correlationFactor = f;
        walls = {correlatedCoef(f, walls.windward, rounding),
                 correlatedCoef(f, walls.leeward, rounding)};
    }
    r.wallCoefficients = walls;
    r.windwardPressure =
        netPressure(r.wallCoefficients->windward, cpi, qp, kZoneDecimals, rounding);

    ZonePressures w;
    w[Zone::A] = netPressure(cpe[0], cpi, qp, kZoneDecimals, rounding);
    w[Zone::B] = netPressure(cpe[1], cpi, qp, kZoneDecimals, rounding);
    w[Zone::C] = netPressure(cpe[2], cpi, qp, kZoneDecimals, rounding);
    w[Zone::D] = *r.windwardPressure;
    w[Zone::E] = netPressure(r.wallCoefficients->leeward, cpi, qp, kLeewardWallDecimals, rounding);
    for (std::size_t i = 0; i < scheme.roofZones; ++i) {
        w.w[kFirstRoofZone + i] = netPressure(roof[i], cpi, qp, kZoneDecimals, rounding);
    }
    r.pressures = w;
}

} // namespace

BuildingResult runBuilding(const schemes::Scheme& scheme, const BuildingInputs& in) {
    BuildingResult result;
    result.failure = stopAtFailure([&] { buildingSteps(scheme, in, result); });
    return result;
}

} // namespace zarvo::calc
