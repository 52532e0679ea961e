#include "calc/wall_zones.h"

#include "core/number_text.h"
#include "schemes/blended_tables.h"
#include "schemes/scheme_catalogue.h"

namespace zarvo::calc {

double distanceE(double h, double b) {
    const double twiceH = toDouble(2.0 * static_cast<Ext>(h));
    return twiceH < b ? twiceH : b;
}

Ext heightDepthRatio(double h, double d) {
    return divide(h, d);
}

double shownHeightDepthRatio(double h, double d, Rounding rounding) {
    return roundStep(heightDepthRatio(h, d), 2, rounding);
}

WallExtents wallExtents(double e, double d, WindDirection direction) {
    const Ext depth = d;
    const Ext fifthOfE = divide(e, 5.0);
    if (e <= depth) {
        return {1, toDouble(fifthOfE), toDouble(0.8 * static_cast<Ext>(e)), toDouble(depth - e)};
    }
    const Ext fiveD = 5.0 * depth;
    const bool middle = direction == WindDirection::Deg0 ? e <= fiveD : e < fiveD;
    if (middle) {
        return {2, toDouble(fifthOfE), toDouble(depth - fifthOfE), std::nullopt};
    }
    return {3, d, std::nullopt, std::nullopt};
}

// The coefficients follow h/d between the table's points (kWallTablePoints)
// and stay at their end values beyond.
double windwardWallCoef(Ext r, Rounding rounding) {
    if (r <= kWallTablePoints[0].ratio) {
        return kWallTablePoints[0].windward;
    }
    if (r >= kWallTablePoints[1].ratio) {
        return kWallTablePoints[1].windward;
    }
    return roundStep(divide((r - 0.25) * 0.1, 0.75) + 0.7, 2, rounding);
}

double windwardWallCoef(Ext r, double area, Rounding rounding) {
    return schemes::loadedAreaCoefficient(kWindwardWallCpe1, windwardWallCoef(r, rounding), area,
                                          rounding);
}

std::array<double, 3> sideWallCoefs(double area, Rounding rounding) {
    std::array<double, 3> cpe{};
    for (std::size_t i = 0; i < cpe.size(); ++i) {
        cpe[i] =
            schemes::loadedAreaCoefficient(kSideWallCpe1[i], kSideWallCpe10[i], area, rounding);
    }
    return cpe;
}

std::array<std::string, kWallCoefCount> defaultWallRow(double area) {
    const std::array<double, 3> sides = sideWallCoefs(area);
    return {numberText(sides[0]), numberText(sides[1]), numberText(sides[2]),
            numberText(kDefaultWindwardWallCpe10), numberText(kDefaultLeewardWallCpe10)};
}

double leewardWallCoef(Ext r, Rounding rounding) {
    if (r <= kWallTablePoints[0].ratio) {
        return kWallTablePoints[0].leeward;
    }
    if (r < 1) {
        return roundStep(-0.3 - divide((r - 0.25) * 0.2, 0.75), 2, rounding);
    }
    if (r <= 5) {
        // -0.5 - ((r - 1) * 0.2) / 4 as (-10 - (r - 1)) / 20, with no decimal
        // constant to move an exact half: r = 1.5 gives -0.525, rounded to -0.52.
        return roundQuotientStep(-10 - (r - 1), 20, 2, rounding);
    }
    return kWallTablePoints[2].leeward;
}

double correlationFactor(Ext r, Rounding rounding) {
    if (r <= 1) {
        return 0.85;
    }
    if (r >= 5) {
        return 1.0;
    }
    return roundStep(0.85 + divide((r - 1) * 0.15, 4), 3, rounding);
}

double correlatedCoef(double f, double cpe, Rounding rounding) {
    return roundStep(static_cast<Ext>(f) * cpe, 2, rounding);
}

} // namespace zarvo::calc
