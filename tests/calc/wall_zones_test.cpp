#include "calc/wall_zones.h"

#include "calc/zone_geometry.h"
#include "core/number_text.h"
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace zarvo::calc;
using zarvo::numberText;

TEST(DistanceE, IsTheSmallerOfTwiceTheHeightAndTheWidth) {
    EXPECT_EQ(distanceE(6, 30), 12);
    EXPECT_EQ(distanceE(6, 12), 12);
    EXPECT_EQ(distanceE(20, 30), 30);
    EXPECT_EQ(distanceE(10, 12.5), 12.5);
}

// Extents as the fields show them: number texts, "-" for a zone the case
// does not have.
std::string shown(const std::optional<double>& value) {
    return value ? numberText(*value) : "-";
}

TEST(WallExtents, CasesOnBothOrientations) {
    const struct {
        double e, d;
        WindDirection direction;
        int wallCase;
        const char *a, *b, *c;
    } cases[] = {
        // e = d is still case 1; C then has no depth.
        {12, 12, WindDirection::Deg0, 1, "2.4", "9.6", "0"},
        {12, 30, WindDirection::Deg90, 1, "2.4", "9.6", "18"},
        {12, 30, WindDirection::Deg0, 1, "2.4", "9.6", "18"},
        {30, 12, WindDirection::Deg0, 2, "6", "6", "-"},
        {30, 12, WindDirection::Deg90, 2, "6", "6", "-"},
        // e = 5d: the middle case for wind 0, the last one for wind +90.
        {20, 4, WindDirection::Deg0, 2, "4", "0", "-"},
        {20, 4, WindDirection::Deg90, 3, "4", "-", "-"},
        {12.5, 2.5, WindDirection::Deg0, 2, "2.5", "0", "-"},
        {12.5, 2.5, WindDirection::Deg90, 3, "2.5", "-", "-"},
        {30, 5, WindDirection::Deg0, 3, "5", "-", "-"},
        {30, 5, WindDirection::Deg90, 3, "5", "-", "-"},
    };
    for (const auto& c : cases) {
        const WallExtents got = wallExtents(c.e, c.d, c.direction);
        const std::string name = "e=" + numberText(c.e) + " d=" + numberText(c.d) +
                                 (c.direction == WindDirection::Deg0 ? " wind 0" : " wind 90");
        EXPECT_EQ(got.wallCase, c.wallCase) << name;
        EXPECT_EQ(numberText(got.a), c.a) << name;
        EXPECT_EQ(shown(got.b), c.b) << name;
        EXPECT_EQ(shown(got.c), c.c) << name;
    }
}

TEST(WallCoefficients, FollowHeightOverDepthBetweenItsBoundsAndHoldBeyond) {
    const struct {
        double h, d;
        double cpeD, cpeE;
    } cases[] = {
        // r <= 0.25: the values at 0.25.
        {3, 30, 0.7, -0.3},
        {6, 30, 0.7, -0.3},
        {3, 12, 0.7, -0.3},
        // 0.25 < r < 1: the lines through 0.25 and 1.
        {4, 10, 0.72, -0.34},
        {6, 12, 0.73, -0.37},
        {9, 10, 0.79, -0.47},
        // 1 <= r <= 5: D stays 0.8, E goes on to -0.7; exact halves go to the
        // even neighbour (-0.525, -0.575, -0.625).
        {12, 12, 0.8, -0.5},
        {15, 10, 0.8, -0.52},
        {30, 12, 0.8, -0.58},
        {36, 12, 0.8, -0.6},
        {35, 10, 0.8, -0.62},
        {60, 12, 0.8, -0.7},
        // r > 5: the values at 5.
        {60, 10, 0.8, -0.7},
        {100, 10, 0.8, -0.7},
    };
    for (const auto& c : cases) {
        const auto r = heightDepthRatio(c.h, c.d);
        EXPECT_EQ(windwardWallCoef(r), c.cpeD) << c.h << "/" << c.d;
        EXPECT_EQ(leewardWallCoef(r), c.cpeE) << c.h << "/" << c.d;
    }
}

TEST(HeightDepthRatio, ShowsTwoDecimalsAndRefusesAZeroDepth) {
    EXPECT_EQ(shownHeightDepthRatio(6, 12), 0.5);
    EXPECT_EQ(shownHeightDepthRatio(6, 30), 0.2);
    EXPECT_EQ(shownHeightDepthRatio(10, 3), 3.33);
    try {
        heightDepthRatio(6, 0);
        ADD_FAILURE() << "6/0 accepted";
    } catch (const zarvo::MathError& e) {
        EXPECT_EQ(std::string(e.what()), "Floating point division by zero");
    }
    try {
        heightDepthRatio(0, 0);
        ADD_FAILURE() << "0/0 accepted";
    } catch (const zarvo::MathError& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid floating point operation");
    }
}

TEST(ZoneGeometry, PartsOfEAndCanopyStrips) {
    EXPECT_EQ(numberText(halfOfE(12)), "6");
    EXPECT_EQ(numberText(quarterOfE(12)), "3");
    EXPECT_EQ(numberText(tenthOfE(12)), "1.2");
    EXPECT_EQ(numberText(middleZoneWidth(30, 12)), "24");
    // A tall building: e = b, so G is half of b and each F a quarter.
    EXPECT_EQ(numberText(middleZoneWidth(30, 30)), "15");
    EXPECT_EQ(numberText(quarterOfE(30)), "7.5");
    EXPECT_EQ(numberText(canopyEdgeStrip(30)), "3");
    EXPECT_EQ(numberText(canopyEdgeStrip(12)), "1.2");
    EXPECT_EQ(numberText(canopyRidgeStrip(12)), "2.4");
}

} // namespace
