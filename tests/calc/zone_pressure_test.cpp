#include "calc/zone_pressure.h"

#include "core/number_text.h"

#include <gtest/gtest.h>

namespace {

using namespace zarvo::calc;
using zarvo::numberText;

TEST(NetPressure, ExtendedPrecisionDecidesTheTies) {
    const struct {
        double cpe, cpi, qp;
        int decimals;
        const char* expected;
    } cases[] = {
        // (0.73 + 0.3) * 0.5 lies just below 0.515 in extended precision;
        // double arithmetic would give 0.52.
        {0.73, -0.3, 0.5, 2, "0.51"},
        // 0.53 * 0.5 just below 0.265; double arithmetic would give 0.27.
        {0.73, 0.2, 0.5, 2, "0.26"},
        {0.69, -0.3, 0.5, 2, "0.49"},
        // Zone E keeps 3 decimals.
        {-0.37, -0.3, 0.5, 3, "-0.035"},
        {-0.37, 0.2, 0.5, 3, "-0.285"},
        {-0.29, -0.3, 0.5, 3, "0.005"},
        {-1.2, -0.3, 0.5, 2, "-0.45"},
        {-0.5, 0.2, 0.5, 2, "-0.35"},
        {-0.8, -0.3, 0.5, 2, "-0.25"},
        {-0.3, -0.3, 0.5, 2, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(netPressure(c.cpe, c.cpi, c.qp, c.decimals)), c.expected)
            << c.cpe << " " << c.cpi << " " << c.qp;
    }
}

TEST(NetPressure, ZoneEKeepsThreeDecimalsWhereTheOthersKeepTwo) {
    // (c - cpi) * qp = -0.1234
    EXPECT_EQ(netPressure(-0.4234, -0.3, 1, kLeewardWallDecimals), -0.123);
    EXPECT_EQ(netPressure(-0.4234, -0.3, 1), -0.12);
}

TEST(CanopyPressure, NetCoefficientTimesQp) {
    EXPECT_EQ(canopyPressure(0.8, -1.2), -0.96);
    EXPECT_EQ(canopyPressure(0.5, 0.5), 0.25);
    EXPECT_EQ(canopyPressure(0.5, -1.5), -0.75);
}

} // namespace
