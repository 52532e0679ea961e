#include "calc/peak_pressure.h"

#include "core/numbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace zarvo::calc;
using zarvo::MathError;

struct Chain {
    double vb0, vb, cr, Iv, qb, ce, qp;
};

Chain runChain(double qb0, double cdir, double cseason, double h, double kr, double z0,
               double zmin) {
    Chain c{};
    c.vb0 = basicVelocity0(qb0);
    c.vb = basicVelocity(c.vb0, cdir, cseason);
    const auto logRatio = logHeightRatio(profileHeight(h, zmin), z0);
    c.cr = roughnessFactor(kr, logRatio);
    c.Iv = turbulenceIntensity(kTurbulenceFactor, kOrographyFactor, logRatio);
    c.qb = basicPressure(c.vb);
    c.ce = exposureFactor(kOrographyFactor, c.cr, c.Iv);
    c.qp = peakPressure(c.ce, c.qb);
    return c;
}

TEST(PeakPressure, WorkedExamples) {
    const struct {
        const char* name;
        double qb0, cdir, cseason, h, kr, z0, zmin;
        Chain expected;
    } cases[] = {
        // Terrain IV, a 6 m building: the profile is taken at zmin = 10 m.
        {"start-up", 0.43, 1, 1, 6, 0.2343, 1, 10, {26.23, 26.23, 0.54, 0.43, 0.43, 1.17, 0.5}},
        // cdir enters qb squared.
        {"cdir 0.9", 0.43, 0.9, 1, 6, 0.2343, 1, 10, {26.23, 23.607, 0.54, 0.43, 0.35, 1.17, 0.41}},
        // No upper limit of the height.
        {"250 m", 0.43, 1, 1, 250, 0.2343, 1, 10, {26.23, 26.23, 1.29, 0.18, 0.43, 3.76, 1.62}},
        // Terrain II at 20 m.
        {"terrain II", 0.43, 1, 1, 20, 0.19, 0.05, 2, {26.23, 26.23, 1.14, 0.17, 0.43, 2.85, 1.23}},
    };
    for (const auto& c : cases) {
        const Chain got = runChain(c.qb0, c.cdir, c.cseason, c.h, c.kr, c.z0, c.zmin);
        EXPECT_EQ(got.vb0, c.expected.vb0) << c.name;
        EXPECT_DOUBLE_EQ(got.vb, c.expected.vb) << c.name;
        EXPECT_EQ(got.cr, c.expected.cr) << c.name;
        EXPECT_EQ(got.Iv, c.expected.Iv) << c.name;
        EXPECT_EQ(got.qb, c.expected.qb) << c.name;
        EXPECT_EQ(got.ce, c.expected.ce) << c.name;
        EXPECT_EQ(got.qp, c.expected.qp) << c.name;
    }
}

TEST(PeakPressure, ProfileHeightIsAtLeastZmin) {
    EXPECT_EQ(profileHeight(6, 10), 10);
    EXPECT_EQ(profileHeight(10, 10), 10);
    EXPECT_EQ(profileHeight(10.5, 10), 10.5);
    EXPECT_EQ(profileHeight(250, 10), 250);
}

// The run and the profile table part only below a zmin with decimals: the
// run takes zmin itself, the table its integer part.
TEST(PeakPressure, HeightBelowZminByTheRunAndByTheProfileTable) {
    struct Case {
        double height, zmin, run, table;
    };
    const Case cases[] = {
        {6, 10, 10, 10},    {10, 10, 10, 10}, {12, 10, 12, 12}, {2, 2.5, 2.5, 2},
        {2.5, 2.5, 2.5, 2}, {4, 2.5, 4, 4},   {0, 0.7, 0.7, 0}, {150, 2.5, 150, 150},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(profileHeight(c.height, c.zmin), c.run) << c.height << " m, zmin " << c.zmin;
        EXPECT_EQ(profileTableHeight(c.height, c.zmin), c.table)
            << c.height << " m, zmin " << c.zmin;
    }
}

void expectMathError(const std::function<void()>& f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "no error, expected " << message;
    } catch (const MathError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST(PeakPressure, UndefinedInputsRaiseTheFloatingPointErrors) {
    const std::string divByZero = "Floating point division by zero";
    const std::string invalid = "Invalid floating point operation";
    expectMathError([] { basicVelocity0(-0.43); }, invalid);
    expectMathError([] { logHeightRatio(10, 0); }, divByZero);
    expectMathError([] { logHeightRatio(0, 0); }, invalid);
    expectMathError([] { logHeightRatio(10, -1); }, invalid);
    expectMathError([] { logHeightRatio(0, 1); }, invalid);
    // z = z0: ln 1 = 0, cr is 0 but Iv divides by it.
    EXPECT_EQ(roughnessFactor(0.2343, logHeightRatio(10, 10)), 0);
    expectMathError([] { turbulenceIntensity(1, 1, logHeightRatio(10, 10)); }, divByZero);
}

TEST(PeakPressure, RoundsOnlyTheStoredResults) {
    // 40 * sqrt(0.43) = 26.2297..., vb,0 keeps 2 decimals but vb does not.
    EXPECT_EQ(basicVelocity0(0.43), 26.23);
    EXPECT_DOUBLE_EQ(basicVelocity(26.23, 0.9, 0.8), 26.23 * 0.9 * 0.8);
    // ce from the rounded cr and Iv: 0.54^2 * (1 + 7 * 0.43) = 1.169316.
    EXPECT_EQ(exposureFactor(1, 0.54, 0.43), 1.17);
    // qp from the rounded ce and qb: 1.17 * 0.43 = 0.5031.
    EXPECT_EQ(peakPressure(1.17, 0.43), 0.5);
}

} // namespace
